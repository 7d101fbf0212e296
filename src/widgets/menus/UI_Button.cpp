/*
 * Wraps a menu with a single item into one node and lays a caption, number or caption picture over
 * it. Each maker builds an item, then calls addItem, which creates the menu and gives the button
 * the item's size; text and numbers come after that, since they are centred by this size. Later
 * calls are mostly passed on to the item or the menu, which are used without a test and so must
 * have been added. Captions and numbers are held weakly and tested, because a button may have
 * none.
 */
#include "widgets/menus/UI_Button.h"

#include "core/GlobalReset.h"
#include "core/Texts.h"
#include "model/OM_User.h"
#include "widgets/UI_Common.h"
#include "widgets/menus/ExMenu.h"
#include "widgets/menus/ExMenuItemSprite_Streching.h"

Weak<Node> g_uiFocusBtnForNewTutorial;
static const GlobalReset reset(g_uiFocusBtnForNewTutorial);

namespace {

constexpr Opacity kDisabledOpacity = 125;
constexpr float kCaptionLift = 2;
constexpr float kCaptionMargin = 8;

// For frames that a button may lack: null comes back and nothing is reported.
Sprite* optionalFrame(const std::string& name) {
    return Sprite::fromFrame(name, IfMissing::StayQuiet);
}

// For "shop" this looks up "shop.png", "shop_sel.png" and "shop_disable.png". Without the last, a
// second sprite with the normal frame is greyed, so the normal image keeps its colour. Without a
// normal image there is nothing to copy and the disabled one stays null too.
ExMenuItemSprite* makePictureItem(std::string_view image, MenuHandler handler, int tag) {
    const std::string name(image);
    Sprite* normal = Sprite::fromFrame(name + ".png");
    Sprite* disabled = optionalFrame(name + "_disable.png");
    if (!disabled && normal) {
        disabled = Sprite::fromFrame(normal->spriteFrame());
        disabled->setColor(kGrey);
    }
    return ExMenuItemSprite::itemFromNormalSprite(normal, optionalFrame(name + "_sel.png"), disabled,
                                                  std::move(handler), tag);
}

Sprite* addCaptionImage(Node* image, const std::string& frameName, float raisedBy) {
    // The caption is a child of the image, so it belongs to that one state of the item. With an
    // offset of 5 it sits 7 above the image's lower edge.
    return image ? placeInside(image, optionalFrame(frameName), kAnchorBottom, {0, raisedBy + kCaptionLift}) : nullptr;
}

} // namespace

UI_Button* UI_Button::allocUI_Button(std::string_view image, MenuHandler handler, const ButtonOptions& options) {
    return makeInit(&UI_Button::initUI_Button, image, std::move(handler), options);
}

void UI_Button::initUI_Button(std::string_view image, MenuHandler handler, const ButtonOptions& options) {
    addItem(makePictureItem(image, std::move(handler), options.tag), options);
    addCaption(options);
}

UI_Button* UI_Button::allocUI_Button(std::string_view image, int number, MenuHandler handler,
                                     const ButtonOptions& options) {
    auto* button = make<UI_Button>();
    button->addItem(makePictureItem(image, std::move(handler), options.tag), options);
    // Has to follow addItem: before it the button has no size to centre the number in.
    button->number_ = UI_Common::addNumberWithValue(button, number, kAnchorCentre, button->contentSize().centre());
    return button;
}

UI_Button* UI_Button::allocUI_ButtonForMainMenu(std::string_view image, MenuHandler handler,
                                                const ButtonOptions& options) {
    auto* button = make<UI_Button>();
    ExMenuItemSprite* item = makePictureItem(image, std::move(handler), options.tag);
    const std::string caption = getMenuTextResourceName(image);
    button->captionImage_ = addCaptionImage(item->normalImage(), caption + ".png", options.textOffset);
    // The selected image is optional, and without it there is no selected caption either.
    button->selectedCaptionImage_ = addCaptionImage(item->selectedImage(), caption + "_sel.png", options.textOffset);
    button->addItem(item, options);
    return button;
}

UI_Button* UI_Button::allocUI_ButtonStretching(const ButtonFrames& frames, float width, MenuHandler handler,
                                               const ButtonOptions& options) {
    auto* button = make<UI_Button>();
    button->addItem(
        ExMenuItemSprite_Streching::itemFromNormalSpriteFrameName(frames, width, std::move(handler), options.tag),
        options);
    // addItem has set this flag from the options alone, so it is set again here to let the frames
    // switch it on as well. The caption made next may take up the width less 8 on each side, that
    // is 104 on a button of 120.
    button->item_->setNormalAlwaysOn(frames.normalAlwaysOn || options.normalAlwaysOn);
    button->addCaption(options);
    // A translation that runs long stays on its button.
    shrinkToWidth(button->caption_, width - 2 * kCaptionMargin);
    return button;
}

UI_Button* UI_Button::allocUI_ButtonStretching_DBFirst(const ButtonFrames& frames, float width, MenuHandler handler,
                                                       ButtonOptions options) {
    // The options are taken by value, so the caller's own are not changed.
    options.serverTextFirst = true;
    return allocUI_ButtonStretching(frames, width, std::move(handler), options);
}

UI_Button* UI_Button::allocUI_ButtonStretching(std::string_view prefix, Size size, MenuHandler handler,
                                               const ButtonOptions& options) {
    auto* button = make<UI_Button>();
    button->addItem(ExMenuItemSprite_Streching::itemFromNormalSpriteFrameName({.normal = prefix}, size,
                                                                              std::move(handler), options.tag),
                    options);
    // The frame has neither a selected nor a disabled image, so the flag is set whatever the
    // options say.
    button->item_->setNormalAlwaysOn(true);
    return button;
}

std::string UI_Button::getMenuTextResourceName(std::string_view image) {
    const int language = g_User ? g_User->getLanguageType() : 0;
    // Without a user, or with a language outside the range, the names with 0 are used: "shop" then
    // gives "0_menuText_shop".
    const bool hasOwnCaptions = language >= 1 && language < kLanguageCount;
    return formatText("%d_menuText_%s", hasOwnCaptions ? language : 0, image);
}

// Every maker must come through here before it touches menu_ or item_. Menu and item both sit at
// the button's lower left corner, so the button's box and the item's box coincide.
void UI_Button::addItem(ExMenuItemSprite* item, const ButtonOptions& options) {
    item->setNormalAlwaysOn(options.normalAlwaysOn);
    item->setButtonInfo(options.info);
    menu_ = place(this, ExMenu::menuWithPriority(options.priority), kAnchorBottomLeft, {});
    item_ = place(menu_, item, kAnchorBottomLeft, {});
    setContentSize(item->contentSize());
}

void UI_Button::addCaption(const ButtonOptions& options) {
    if (!options.textKey)
        return;
    const std::string& key = *options.textKey;
    // The key is looked up here, as setButtonText takes finished text. A fractional font size is
    // cut down, 18.5 to 18.
    setButtonText(options.serverTextFirst ? getStringForIPhone_DBFirst(key) : getStringForIPhone(key),
                  static_cast<int>(options.fontSize));
}

void UI_Button::setButtonText(std::string_view text, int fontSize, std::optional<Size> area) {
    // The old label is replaced, not changed: a position set with setButtonTextPosition and any
    // shrinking to the button's width are lost, and a pointer from getCaption no longer refers to
    // the button's caption.
    removeChild(caption_);
    caption_ = UI_Common::addLabel(this, text, kAnchorCentre, getLabelPosition(area.value_or(contentSize())),
                                   {.size = fontSize});
}

void UI_Button::setButtonTextPosition(Point anchor, Point position) {
    // Does nothing without a caption, so the text must be set first.
    if (caption_) {
        caption_->setAnchor(anchor);
        caption_->setPosition(position);
    }
}

void UI_Button::setButtonNumber(int number, std::optional<Size> area) {
    // Only updates a number that the button was made with; it does not add one.
    if (number_) {
        number_->setText(std::to_string(number));
        number_->setPosition(getLabelPosition(area.value_or(contentSize())));
    }
}

Point UI_Button::getLabelPosition(Size area) {
    // The area starts at the button's lower left corner. One of 100 by 40 gives 50, 22, the centre
    // raised by 2.
    return area.centre() + Point(0, kCaptionLift);
}

ExLabelTTF* UI_Button::getCaption() const {
    return caption_;
}

void UI_Button::setEnabled(bool enabled) {
    setEnabled(enabled, enabled ? kOpaque : kDisabledOpacity);
}

void UI_Button::setEnabled(bool enabled, Opacity opacity) {
    item_->setEnabled(enabled);
    // The opacity is passed to the item only when the button has a caption.
    if (caption_)
        item_->setOpacity(opacity);
    // Reaches direct children only. Enabling sets them to white, so a tint of their own does not
    // survive.
    for (Node* child : children())
        if (dynamic_cast<Sprite*>(child))
            child->setColor(enabled ? kWhite : kGrey);
}

bool UI_Button::isEnabled() const {
    return item_->isEnabled();
}

void UI_Button::setSelected() {
    item_->selected();
}

void UI_Button::setUnslected() {
    item_->unselected();
}

void UI_Button::setOpacity(Opacity opacity) {
    Node::setOpacity(opacity);
    item_->setOpacity(opacity);
}

void UI_Button::setFlipX(bool flip) {
    item_->setFlipX(flip);
}

void UI_Button::setVisibleImage(bool visible) {
    item_->setVisibleImage(visible);
}

void UI_Button::setImageScale(float scale) {
    item_->setImageScale(scale);
}

void UI_Button::replaceNormalImage(std::string_view image) {
    item_->replaceNormalImage(image);
}

void UI_Button::replaceImageForMainMenu(std::string_view captionImage) {
    const std::string name(captionImage);
    // Takes a full caption name without ".png", as getMenuTextResourceName returns it. A picture
    // that was not found when the button was made is not added now.
    if (captionImage_)
        captionImage_->showFrame(name + ".png", IfMissing::StayQuiet);
    if (selectedCaptionImage_)
        selectedCaptionImage_->showFrame(name + "_sel.png", IfMissing::StayQuiet);
}

ExMenuItemSprite* UI_Button::getMenuItemSprite() const {
    return item_;
}

void UI_Button::setConfirmButtonTag(int tag) {
    // The tag goes on the item because the handler gets the item, not the button, as its sender.
    item_->setTag(tag);
}

void UI_Button::setButtonInfo(const ButtonInfo& info) {
    item_->setButtonInfo(info);
}

void UI_Button::setClaimTouch(bool claim) {
    menu_->setClaimTouch(claim);
}

void UI_Button::setCheckEndQuestGuide(bool check) {
    menu_->setCheckEndQuestGuide(check);
}
