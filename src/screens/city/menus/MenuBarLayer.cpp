/*
 * Lays a bar at the window's foot and lists the buttons added to it, each with its caption's
 * picture name. initMenuBar notes the language, and refreshCaptions compares against that note,
 * replacing the pictures only after a change.
 */
#include "screens/city/menus/MenuBarLayer.h"

#include "engine/Engine.h"
#include "model/OM_User.h"
#include "widgets/UI_Common.h"

#include <algorithm>

int menuLanguage() {
    return g_User ? g_User->getLanguageType() : 0;
}

void MenuBarLayer::initMenuBar(float barWidth) {
    initModal(kTransparent, TouchPriority::Overlay);
    language_ = menuLanguage();
    bar_ = placeInside(this, UI_Common::makeHorizonBox("ui_basic_1Dmenu_back", barWidth, kMirrored), kAnchorBottom);
}

UI_Button* MenuBarLayer::addMenuButton(Node* parent, std::string_view image, float x, const MenuHandler& handler) {
    // The tag is the list's size before the button joins it, so the first gets 0 and buttonAt
    // finds a button by its tag.
    UI_Button* button = UI_Common::addButtonForMainMenu(parent, image, handler, kAnchorBottomLeft, {x, 0},
                                                        {.tag = static_cast<int>(buttons_.size())});
    buttons_.push_back({std::string(image), button});
    return button;
}

UI_Button* MenuBarLayer::buttonAt(int index) const {
    return index >= 0 && index < std::ssize(buttons_) ? buttons_[index].button.get() : nullptr;
}

float MenuBarLayer::getCoverTop() const {
    // Buttons may stand higher than the bar: tops of 90 and 110 give 110. With neither bar nor
    // buttons it is 0.
    float top = bar_ ? bar_->worldBox().top() : 0;
    for (const MenuButton& entry : buttons_)
        if (entry.button)
            top = std::max(top, entry.button->worldBox().top());
    return top;
}

bool MenuBarLayer::refreshCaptions() {
    if (language_ == menuLanguage())
        return false;
    language_ = menuLanguage();
    for (const auto& [image, button] : buttons_)
        button->replaceImageForMainMenu(UI_Button::getMenuTextResourceName(image));
    return true;
}

bool MenuBarLayer::onTouchBegan(const Touch& touch) {
    if (!isVisibleInTree() || !isTouchForMe(touch.location))
        return false;
    touchBeganOfMenu(touch);
    return true;
}
