// The tutorial layers' boxes, pictures, fills and arrows, which are still to come: a script shows nothing of them.
#include "core/NotBuiltYet.h"
#include "screens/tutorial/Tutorial_FocusLayer.h"
#include "screens/tutorial/Tutorial_Text.h"

// Hands out a real layer and not null, so a caller has an object on which showFocus and hideFocus
// can be called.
Tutorial_FocusLayer* Tutorial_FocusLayer::create() {
    notBuiltYet();
    return make<Tutorial_FocusLayer>();
}

void Tutorial_FocusLayer::showFocus(int, bool, int, int, const std::string&) {
    notBuiltYet();
}

// The callback is a by-value parameter that ends with the call and is not run here, so a step that
// waits for it gets no signal from this method.
void Tutorial_FocusLayer::showAFocus(int, int, NodeCallback) {
    notBuiltYet();
}

// Chosen over the form above by its second argument: a string picks this one, an int the other.
void Tutorial_FocusLayer::showAFocus(int, const std::string&, NodeCallback) {
    notBuiltYet();
}

void Tutorial_FocusLayer::hideFocus(Node*) {
    notBuiltYet();
}

void Tutorial_FocusLayer::startQuestGuide() {
    notBuiltYet();
}

void Tutorial_Text::showBoxText(int, int, const std::string&) {
    notBuiltYet();
}

// Takes the same parameters as showBoxText, so only the name tells the two apart.
void Tutorial_Text::showBoxFText(int, int, const std::string&) {
    notBuiltYet();
}

void Tutorial_Text::hideBoxText() {
    notBuiltYet();
}

void Tutorial_Text::showBGText(int, int) {
    notBuiltYet();
}

// The number of ints picks the overload: two go to the form above, three come here.
void Tutorial_Text::showBGText(int, int, int) {
    notBuiltYet();
}

void Tutorial_Text::goNextBGText() {
    notBuiltYet();
}

void Tutorial_Text::showLetterText(int, int) {
    notBuiltYet();
}

void Tutorial_Text::showBG(int) {
    notBuiltYet();
}

void Tutorial_Text::hideBG() {
    notBuiltYet();
}

void Tutorial_Text::showBG2(int, bool, const std::string&) {
    notBuiltYet();
}

void Tutorial_Text::hideBG2() {
    notBuiltYet();
}

void Tutorial_Text::hideSkipBtn() {
    notBuiltYet();
}

void Tutorial_Text::fillOn(int) {
    notBuiltYet();
}

void Tutorial_Text::fillOff() {
    notBuiltYet();
}

void Tutorial_Text::showImage(int, Point) {
    notBuiltYet();
}

void Tutorial_Text::hideImage(int) {
    notBuiltYet();
}

// Both parameters are ints, so swapped arguments still compile.
void Tutorial_Text::setImageOpacity(int, int) {
    notBuiltYet();
}
