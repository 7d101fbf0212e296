/*
 * Builds a strip of tabs that show either captions or pictures, with an invisible menu item for
 * each and a highlight that moves from tab to tab. The tabs share one width except the last, which
 * takes what is left up to the strip's right end; faces and highlight both allow for that. Icons
 * and their flashing copies are found again by tag, so flashing works on picture tabs alone. The
 * second strip class switches between two highlights, one of them kept for the last tab.
 */
#include "widgets/tabs/UI_TabBG.h"

#include "widgets/UI_Common.h"
#include "widgets/actions/FocusBlink.h"
#include "widgets/menus/ExMenu.h"
#include "widgets/tabs/TabParts.h"

namespace {

constexpr int kIconTagBase = 1000;
constexpr int kFlashTagBase = 2000;
constexpr Color3B kCaptionColour{244, 237, 198};

} // namespace

UI_TabBG* UI_TabBG::allocUI_TabBG(const std::vector<std::string>& names, int width, const TabStripLook& look,
                                  const MenuHandler& onTab) {
    return makeInit(&UI_TabBG::initUI_TabBG, names, width, look, onTab);
}

void UI_TabBG::initUI_TabBG(const std::vector<std::string>& names, int width, const TabStripLook& look,
                            const MenuHandler& onTab) {
    if (names.empty())
        return;
    tabCount_ = static_cast<int>(names.size());
    // The tabs are a whole number of pixels wide.
    const int wholeTabWidth = width / tabCount_ + 1;
    // A width of 700 and three tabs give 234; three of those would be 702, so the last tab's
    // length is measured separately.
    tabWidth_ = static_cast<float>(wholeTabWidth);
    UI_Common::addHorizonStretchingBox(this, look.barPrefix, width, kMirrored);

    Node* menu = place(this, ExMenu::menuWithItems(), kAnchorBottomLeft, {});
    for (int index = 0; index < tabCount_; ++index) {
        const float left = tabLeft(index);
        if (!isLastTab(index))
            dividerWidth_ = widthOf(addSprite(this, look.dividerFrame, kAnchorBottomLeft, {left + tabWidth_, 0}, 1));
        addTabItem(menu, index, {left, 0, tabWidth_, contentHeight()}, onTab);
    }
    for (int index = 0; index < tabCount_; ++index)
        addFace(index, names[index], look);
    addHighlight(look);
    setSelectedEffect(0);
}

void UI_TabBG::addFace(int index, const std::string& name, const TabStripLook& look) {
    // A last tab 231 long has its face 115 from the right end.
    const int lastTabHalf = getLastTabLength() / 2;
    const float x =
        isLastTab(index) ? contentWidth() - static_cast<float>(lastTabHalf) : tabLeft(index) + tabWidth_ / 2;
    const Point centre{x, contentHeight() / 2};
    // For picture tabs the name is a frame name; a missing frame leaves the tab without an icon
    // and so without a flash.
    if (look.fontSize != TabStripLook::kPictureTabs) {
        UI_Common::addLabel(this, name, kAnchorCentre, centre, {.size = look.fontSize, .colour = kCaptionColour});
    } else if (Sprite* icon = addSprite(this, name, kAnchorCentre, centre, 1)) {
        icon->setRotation(look.rotation);
        icon->setTag(kIconTagBase + index);
    }
}

void UI_TabBG::addHighlight(const TabStripLook& look) {
    selectedNode_ = place(this, makeNode({tabWidth_, 0}), kAnchorBottom, {}, 1);
    const auto add = [this](std::string_view frame) {
        Sprite* sprite = frame.empty() ? nullptr : addSprite(selectedNode_, frame, kAnchorBottom, {tabWidth_ / 2, 2});
        if (sprite)
            selectedNode_->setContentSize({tabWidth_, sprite->contentHeight()});
        return sprite;
    };
    // Only this frame is stretched to the tab; the overlay keeps its own width.
    if (Sprite* stretched = add(look.selectedFrame))
        stretchTo(stretched, {tabWidth_, stretched->contentHeight()});
    add(look.selectedOverlayFrame);
}

int UI_TabBG::getLastTabLength() const {
    return static_cast<int>(contentWidth() - tabLeft(tabCount_ - 1));
}

void UI_TabBG::setSelectedEffect(int index) {
    moveHighlight(selectedNode_, index, 1);
}

void UI_TabBG::moveHighlight(Node* node, int index, float scaleX) const {
    if (!node)
        return;
    const bool last = isLastTab(index);
    // The last tab's highlight hangs from the strip's right end and is scaled to the length there,
    // by 231 / 234 for instance; scaleX counts for the other tabs only.
    node->setAnchor(last ? kAnchorBottomRight : kAnchorBottom);
    node->setPosition({last ? contentWidth() : tabLeft(index) + tabWidth_ / 2, 0});
    node->setScaleX(last ? getLastTabLength() / tabWidth_ : scaleX);
}

void UI_TabBG::startFlashSprite(int index, std::string_view frameName) {
    const Node* icon = childByTag(kIconTagBase + index);
    if (!icon)
        return;
    // A flash made earlier is used again, so frameName matters only the first time.
    Node* flash = childByTag(kFlashTagBase + index);
    if (!flash) {
        flash = addSprite(this, frameName, icon->anchor(), icon->position(), 1);
        if (flash) {
            flash->setRotation(icon->rotation());
            flash->setTag(kFlashTagBase + index);
        }
    }
    startFocusBlink(flash);
}

void UI_TabBG::stopFlashSprite(int index) {
    if (Node* flash = childByTag(kFlashTagBase + index)) {
        flash->stopAllActions();
        // Hidden and not removed, so the next start finds it by its tag.
        flash->setVisible(false);
    }
}

void UI_TabBG_2BG::setLastTabHighlight(Node* node) {
    lastHighlight_ = place(this, node, kAnchorBottomRight, {}, 1);
    // Stays hidden until setSelectedEffect picks the last tab.
    if (node)
        node->setVisible(false);
}

void UI_TabBG_2BG::setSelectedEffect(int index) {
    Node* shown = isLastTab(index) ? lastHighlight_.get() : highlight();
    for (Node* node : {highlight(), lastHighlight_.get()})
        if (node)
            node->setVisible(node == shown);
    // The 0.7 narrows the ordinary highlight; the last tab's is fitted to its length instead.
    moveHighlight(shown, index, 0.7f);
}
