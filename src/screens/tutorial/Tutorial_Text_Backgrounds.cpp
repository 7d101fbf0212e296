// The story's full-screen pictures and their skip button, the colour fill, and the pictures laid on a background.
#include "core/Format.h"
#include "core/Globals.h"
#include "core/UiScale.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/render/PictureCaches.h"
#include "model/quests/OM_ScriptInterpreter.h"
#include "scene/CallIf.h"
#include "scene/Script.h"
#include "screens/tutorial/ScriptTurn.h"
#include "screens/tutorial/TutorialDoor.h"
#include "screens/tutorial/Tutorial_Text.h"
#include "widgets/UI_Common.h"

#include <algorithm>

namespace {

enum ChildTag { kFirstBackground = 101, kSecondBackground = 102, kBackground2 = 105 };

// The one background that is drawn to the map's scale instead of covering the window.
constexpr int kMapScaledBackground = 5;

constexpr float kBackgroundFade = 1;
constexpr float kFillIn = 0.5f;
constexpr float kFillOut = 1;
constexpr float kSkipInset = 8;
constexpr float kSkipInset2 = 30;

// Scaled so that it covers the whole window; what overflows goes off the sides or the bottom.
Sprite* coveringPicture(const std::string& file) {
    Sprite* picture = Sprite::fromFile(file);
    if (picture && !picture->contentSize().isZero()) {
        const Size window = windowSize();
        picture->setScale(std::max(window.width / picture->contentWidth(), window.height / picture->contentHeight()));
    }
    return picture;
}

// A resumed script replays its fills only to set the screen as it was; it must not be taken on by them.
bool isReplaying() {
    return g_ScriptHeader && g_ScriptHeader->paused;
}

} // namespace

// --- Backgrounds ---

void Tutorial_Text::showBG(int picture) {
    hideSkipBtn();
    const int tag = fadeOutBG();
    Sprite* shown = nullptr;
    if (picture == kMapScaledBackground) {
        shown = Sprite::fromFile(formatText("BigBG/bg_tutorial_%d.png", picture));
        callIf(shown, &Node::setScale, mapPictureScale());
    } else {
        shown = coveringPicture(formatText("BigBG/bg_tutorial_%d.jpg", picture));
    }
    addBackground(shown, tag);
    backgroundTag_ = tag;
    addSkipButton(picture, kSkipInset * uiScale());
}

void Tutorial_Text::showBG2(int picture, bool withSkip, const std::string& folder) {
    hideSkipBtn();
    fadeOutBG();
    addBackground(coveringPicture(formatText("%s/bg_tutorial_%d.jpg", std::string_view(folder), picture)),
                  kBackground2);
    background2Tag_ = kBackground2;
    if (withSkip)
        addSkipButton(picture, kSkipInset2 * uiScale());
}

// Without its picture the story still keeps its time, and goes on after the fade it would have had.
Node* Tutorial_Text::addBackground(Node* picture, int tag) {
    if (!picture) {
        runAction(sequence(delay(kBackgroundFade), callNextScriptForThisCommand()));
        return nullptr;
    }
    picture->setAnchor(kAnchorTop);
    picture->setPosition(contentSize().at(kAnchorTop));
    picture->setOpacity(0);
    addChild(picture, 0, tag);
    picture->runAction(sequence(fadeIn(kBackgroundFade), callNextScriptForThisCommand()));
    return picture;
}

UI_Button* Tutorial_Text::addSkipButton(int tag, float inset) {
    UI_Button* skip =
        UI_Common::addButton(this, "bg_skip", {this, &Tutorial_Text::selectorSkipBG}, kAnchorBottomRight,
                             {contentWidth() - inset, inset}, {.tag = tag, .priority = TouchPriority::Dialog});
    skipButton_ = skip;
    return skip;
}

int Tutorial_Text::fadeOutBG() {
    Node* old = childByTag(backgroundTag_);
    if (!old)
        return kFirstBackground;
    old->setTag(kNoTag);
    old->runAction(sequence(fadeOut(kBackgroundFade), call(&Tutorial_Text::removeBG)));
    return backgroundTag_ == kFirstBackground ? kSecondBackground : kFirstBackground;
}

void Tutorial_Text::hideBG() {
    hideSkipBtn();
    Node* shown = childByTag(backgroundTag_);
    if (!shown)
        return doNextScript();
    shown->runAction(sequence(fadeOut(kBackgroundFade), call([next = nextScriptForThisCommand()](Node* picture) {
                                  doNextScript_RemoveBG(picture, next);
                              })));
}

void Tutorial_Text::hideBG2() {
    hideSkipBtn();
    Node* shown = childByTag(background2Tag_);
    if (!shown)
        return doNextScript();
    shown->runAction(sequence(fadeOut(kBackgroundFade), call([next = nextScriptForThisCommand()](Node* picture) {
                                  doNextScript_RemoveBG(picture, next);
                              })));
}

// The picture goes with its texture, so that the cache holds only what is on the screen.
void Tutorial_Text::removeBG(Node* picture) {
    if (!picture)
        return;
    if (const auto* sprite = dynamic_cast<const Sprite*>(picture))
        textureCache().remove(sprite->texture());
    picture->removeFromParent();
}

void Tutorial_Text::doNextScript_RemoveBG(Node* picture, const NodeCallback& next) {
    removeBG(picture);
    next();
}

// Skips the story's pictures: on to the first command ahead that takes them or the lock away.
void Tutorial_Text::selectorSkipBG(UI_Button* sender) {
    if (sender)
        sender->setEnabled(false);
    if (g_ScriptHeader && tutorialScene()) {
        for (OM_Script* command = getCurrentScript(); command && OM_ScriptHeader::isValidCommand(command->keyword);
             command = g_ScriptHeader->nextOf(command)) {
            if (command->is("BGOFF") || command->is("LOCKOFF")) {
                removeBGText();
                goToScript(command);
                break;
            }
        }
    }
    // What the jump ran may have put up a skip button of its own.
    if (skipButton_.get() == sender)
        hideSkipBtn();
}

UI_Button* Tutorial_Text::skipButton() const {
    return skipButton_.get();
}

void Tutorial_Text::hideSkipBtn() {
    if (UI_Button* skip = skipButton_.get()) {
        skip->setVisible(false);
        skip->removeFromParent();
    }
    skipButton_.reset();
}

// --- The fill ---

void Tutorial_Text::fillOn(int colour) {
    setColor(rgb(colour));
    if (isReplaying())
        return setOpacity(kOpaque);
    setOpacity(0);
    runAction(sequence(fadeIn(kFillIn), callNextScriptForThisCommand()));
}

void Tutorial_Text::fillOff() {
    if (isReplaying())
        return setOpacity(0);
    setOpacity(kOpaque);
    runAction(sequence(fadeOut(kFillOut), callNextScriptForThisCommand()));
}

// --- Pictures on the background ---

void Tutorial_Text::showImage(int picture, Point) {
    if (const Node* background = childByTag(backgroundTag_)) {
        const Size shown = background->scaledSize();
        if (Sprite* image = Sprite::fromFile(formatText("BigBG/image_%d.png", picture))) {
            image->setScale(mapPictureScale());
            image->setAnchor(kAnchorBottomRight);
            image->setPosition({contentWidth() / 2 + shown.width / 2, contentHeight() / 2 - shown.height / 2});
            addChild(image, 0, getAddedImageTag(picture));
        }
    }
    doNextScript();
}

void Tutorial_Text::hideImage(int picture) {
    if (Node* image = childByTag(getAddedImageTag(picture)))
        removeBG(image);
    doNextScript();
}

void Tutorial_Text::setImageOpacity(int picture, int percent) {
    if (Node* image = childByTag(getAddedImageTag(picture)))
        image->setOpacity(static_cast<Opacity>(std::clamp(percent, 0, 100) * 255 / 100));
    doNextScript();
}
