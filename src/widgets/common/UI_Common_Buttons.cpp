/*
 * Makes buttons and invisible tap areas and places them on a parent. The button helpers differ in
 * how they choose the frames, width and text, then place the result at one shared z. Tap areas are
 * built differently: a menu item the size of a node, inside a menu of its own laid over that node.
 * The help helpers add the tutorial rules on top and can return null, so their callers must be
 * ready for no button at all.
 */
#include "widgets/UI_Common.h"

#include "core/Globals.h"
#include "core/GuideFlags.h"
#include "widgets/menus/ExMenu.h"
#include "widgets/menus/ExMenuItem.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kButtonZ = 1;
constexpr int kHelpAreaZ = 101;
constexpr std::string_view kHelpImage = "Icon_box_buildingPop_helpBtn";
constexpr Opacity kHelpButtonOpacity = 175;

struct FixedWidthButton {
    std::string_view image;
    float width = 0;
    ButtonFrames frames;
};

// These image names stand for a width and a set of frames, and are not loaded as pictures
// themselves. ButtonImage::Middle, for example, becomes a 220-wide button in the ButtonLook::Large
// frames.
constexpr std::array<FixedWidthButton, 6> kFixedWidthButtons{{
    {ButtonImage::Mini, 144, ButtonLook::Large},
    {ButtonImage::Small, 186, ButtonLook::Large},
    {ButtonImage::Middle, 220, ButtonLook::Large},
    {ButtonImage::Large, 250, ButtonLook::Large},
    {ButtonImage::SmallJewel, 186, ButtonLook::LargeJewel},
    {ButtonImage::MiddleJewel, 220, ButtonLook::LargeJewel},
}};

} // namespace

UI_Button* UI_Common::addButton(Node* parent, std::string_view image, MenuHandler handler, Point anchor, Point position,
                                const ButtonOptions& options) {
    if (!parent)
        return nullptr;
    // A name found in the table takes the stretching path; any other name is used as the button's
    // own image.
    const auto fixed = std::ranges::find(kFixedWidthButtons, image, &FixedWidthButton::image);
    if (fixed == kFixedWidthButtons.end())
        return place(parent, UI_Button::allocUI_Button(image, std::move(handler), options), anchor, position, kButtonZ);

    // The caller's options are const and may be reused for further buttons, so the flag is cleared
    // in a copy.
    ButtonOptions stretched = options;
    stretched.normalAlwaysOn = false;
    return addButtonStretching(parent, fixed->frames, fixed->width, std::move(handler), anchor, position, stretched);
}

UI_Button* UI_Common::addNewButton(Node* parent, std::string_view textKey, const ButtonFrames& look, float width,
                                   MenuHandler handler, Point anchor, Point position, ButtonOptions options) {
    // The key given as a parameter replaces one already set in the options. The options are taken
    // by value, so the caller's object is untouched.
    options.textKey = textKey;
    return addButtonStretching(parent, look, width, std::move(handler), anchor, position, options);
}

UI_Button* UI_Common::addNewButton_DBFirst(Node* parent, std::string_view textKey, const ButtonFrames& look,
                                           float width, MenuHandler handler, Point anchor, Point position,
                                           ButtonOptions options) {
    // Only this flag sets it apart from addNewButton, so changes to that method reach both.
    options.serverTextFirst = true;
    return addNewButton(parent, textKey, look, width, std::move(handler), anchor, position, std::move(options));
}

UI_Button* UI_Common::addRedButton(Node* parent, std::string_view textKey, float width, MenuHandler handler,
                                   Point anchor, Point position, const ButtonOptions& options, bool small) {
    const ButtonFrames& look = small ? ButtonLook::SmallRed : ButtonLook::LargeRed;
    return addNewButton(parent, textKey, look, width, std::move(handler), anchor, position, options);
}

UI_Button* UI_Common::addButtonStretching(Node* parent, const ButtonFrames& frames, float width, MenuHandler handler,
                                          Point anchor, Point position, const ButtonOptions& options) {
    UI_Button* button = UI_Button::allocUI_ButtonStretching(frames, width, std::move(handler), options);
    return place(parent, button, anchor, position, kButtonZ);
}

UI_Button* UI_Common::addButtonStretching_DBFirst(Node* parent, const ButtonFrames& frames, float width,
                                                  MenuHandler handler, Point anchor, Point position,
                                                  const ButtonOptions& options) {
    UI_Button* button = UI_Button::allocUI_ButtonStretching_DBFirst(frames, width, std::move(handler), options);
    return place(parent, button, anchor, position, kButtonZ);
}

UI_Button* UI_Common::addNumberButton(Node* parent, std::string_view image, int number, MenuHandler handler,
                                      Point anchor, Point position, const ButtonOptions& options) {
    UI_Button* button = UI_Button::allocUI_Button(image, number, std::move(handler), options);
    return place(parent, button, anchor, position, kButtonZ);
}

UI_Button* UI_Common::addButtonForMainMenu(Node* parent, std::string_view image, MenuHandler handler, Point anchor,
                                           Point position, const ButtonOptions& options) {
    UI_Button* button = UI_Button::allocUI_ButtonForMainMenu(image, std::move(handler), options);
    return place(parent, button, anchor, position, kButtonZ);
}

UI_Button* UI_Common::addFocusButton(Node* parent, std::string_view prefix, Size size, MenuHandler handler,
                                     Point anchor, Point position, const ButtonOptions& options) {
    UI_Button* button = UI_Button::allocUI_ButtonStretching(prefix, size, std::move(handler), options);
    return place(parent, button, anchor, position, kButtonZ);
}

UI_Button* UI_Common::addFoldExpandButton(Node* parent, bool expanded, MenuHandler fold, MenuHandler expand,
                                          Point position) {
    // Only the handler that fits the current state is moved into the button; the other is dropped.
    // The button does not switch by itself, so the caller builds a new one after folding or
    // expanding.
    UI_Button* button = addButton(parent, "ui_Btn_nextdepth", std::move(expanded ? fold : expand), kAnchorCentre,
                                  position, {.normalAlwaysOn = true});
    // One image serves both states: upright when expanded, turned by 270 degrees when folded.
    if (button && !expanded)
        button->setRotation(270);
    return button;
}

// The node must not be null, as its size is read at once. Item and menu copy that size, so a node
// resized later keeps a tap area of the old size. Call this after the node has its final content
// size.
ExMenuItem* UI_Common::addTapArea(Node* node, MenuHandler handler, const ButtonOptions& options, int z) {
    ExMenuItem* item = ExMenuItem::itemWithTarget(std::move(handler));
    item->setTag(options.tag);
    item->setButtonInfo(options.info);
    item->setContentSize(node->contentSize());

    // The menu covers the node from its bottom left corner and the item fills the menu, so a tap
    // anywhere on the node counts.
    ExMenu* menu = place(node, ExMenu::menuWithPriority(options.priority), kAnchorBottomLeft, {}, z);
    menu->setContentSize(node->contentSize());
    return place(menu, item, kAnchorBottomLeft, {});
}

UI_Button* UI_Common::addGreenHelpButton(Node* parent, MenuHandler handler, Point position,
                                         const ButtonOptions& options, std::optional<float> scale) {
    // The parent is tested here because the code below uses the button without a null check, and
    // addButton returns null for a null parent.
    if (g_bTutorial || !parent)
        return nullptr;
    UI_Button* button = addButton(parent, kHelpImage, std::move(handler), kAnchorCentre, position, options);
    if (scale) {
        button->setImageScale(*scale);
        button->setAnchor(kAnchorBottomLeft);
        // With the anchor moved to the bottom left, the position is shifted back by the scaled
        // half size to keep the picture centred on the point asked for. A content size of 40 by 40
        // at scale 0.5 shifts it by 10 each way.
        button->setPosition(position - button->contentSize().centre() * *scale);
    } else {
        // Only a button at its normal size is made translucent; a scaled one keeps its opacity.
        button->setOpacity(kHelpButtonOpacity);
    }
    // In the new tutorial the button is shown but can't be pressed, whereas g_bTutorial leaves it
    // out altogether.
    if (g_bNewTutorial)
        button->setEnabled(false);
    return button;
}

UI_Button* UI_Common::addBuildingPopupHelpButton(Node* parent, MenuHandler handler, Point anchor, Point position) {
    return addButton(parent, kHelpImage, std::move(handler), anchor, position);
}

ExMenuItem* UI_Common::addHelpButtonOnNode(Node* node, MenuHandler handler, const HelpOptions& options) {
    // The option lifts the ban for the new tutorial only; while g_bTutorial is set no help area is
    // made, whatever the options say.
    if (!node || g_bTutorial || (g_bNewTutorial && !options.allowedInNewTutorial))
        return nullptr;
    ExMenuItem* item = addTapArea(node, std::move(handler),
                                  {.tag = options.tag, .info = options.info, .priority = options.priority}, kHelpAreaZ);
    item->setClickHelpID(options.clickHelpID);
    // An area with a click-help ID can take the focus, but the focus sprite is created only while
    // no history is recorded for that ID. Areas with kNoClickHelp get neither.
    if (options.clickHelpID != kNoClickHelp) {
        item->setFocusEnable();
        if (!getClickHelpHistory(options.clickHelpID))
            item->initFocusSprite();
    }
    return item;
}
