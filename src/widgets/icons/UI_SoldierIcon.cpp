/*
 * Draws a soldier type's face in a frame, with a class mark and an optional count. All drawing
 * goes through refresh, which clears the icon and builds it again from the options. The count's
 * label is remembered weakly, so the setters and fades can change it without a redraw, and they do
 * nothing when there is no such label.
 */
#include "widgets/icons/UI_SoldierIcon.h"

#include "core/Format.h"
#include "engine/Actions.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "tables/PictureNames.h"
#include "widgets/UI_Common.h"
#include "widgets/sprites/ExSprite_ForZZZAni.h"

UI_SoldierIcon* UI_SoldierIcon::allocUI_SoldierIcon(IdOf<SoldierType> type, const SoldierIconOptions& options) {
    auto* icon = make<UI_SoldierIcon>();
    icon->refresh(type, options);
    return icon;
}

ExSprite_ForZZZAni* UI_SoldierIcon::addSoldierClassMark(Node* parent, IdOf<SoldierClass> soldierClass, Point anchor,
                                                        Point position, float scale, bool animated) {
    // The marks cover the classes from Assault to Dragon; anything outside that range has no frame
    // to ask for.
    if (soldierClass.named() < SoldierClass::Assault || soldierClass.named() > SoldierClass::Dragon)
        return nullptr;
    const std::string frame = formatText("%d_soldier_class.png", soldierClass.named());
    ExSprite_ForZZZAni* mark = place(parent, ExSprite_ForZZZAni::spriteWithSpriteFrameName(frame), anchor, position);
    if (!mark)
        return nullptr;
    mark->setScale(scale);
    anchorAtCentre(mark);
    if (animated)
        mark->startAni(scale);
    return mark;
}

void UI_SoldierIcon::refresh(IdOf<SoldierType> type, const SoldierIconOptions& options) {
    removeAllChildren();
    // The label went with the children. Until addCount makes a new one, the count setters have
    // nothing to act on. The help button is kept, as it is not a child of the icon.
    countLabel_.reset();
    addBackground(this, kIconBoxFrame);
    if (!type.is(SoldierType::None)) {
        type_ = type.named();
        addFace(options.grey);
    }
    // Tests whether a count was given, not its value, so a count of 0 still gets its box.
    if (options.count)
        addCount(type, *options.count, options.colour);
    if (options.selectable)
        addSprite(this, "Icon_box_Troop_sel.png", kAnchorBottomLeft, {});
}

void UI_SoldierIcon::addFace(bool grey) {
    int soldierClass = 0;
    // The lookup also fills in the class. If the face's frame is missing, the picture for None
    // stands in, but the mark still shows the class found for the real type.
    Sprite* face = Sprite::fromFrame(getSoldierIconResourceNameWithSoldierType(type_, &soldierClass));
    if (!face)
        face = Sprite::fromFrame(getSoldierIconResourceNameWithSoldierType(SoldierType::None));
    if (!placeInside(this, face, kAnchorCentre))
        return;
    constexpr float markScale = 0.6f;
    // The margin shrinks with the mark: 8 * 0.6 = 4.8, so on a face 80 high the mark's corner lies
    // at (4.8, 75.2).
    constexpr float inset = 8 * markScale;
    addSoldierClassMark(face, soldierClass, kAnchorTopLeft, {inset, face->contentHeight() - inset}, markScale);
    if (grey) {
        constexpr int greyedOpacity = 125;
        face->setColor(kGrey);
        face->setOpacity(greyedOpacity);
    }
}

void UI_SoldierIcon::addCount(IdOf<SoldierType> type, int count, Color3B colour) {
    constexpr float boxY = 10;
    const Sprite* box = addSprite(this, kAmountBoxFrame, kAnchorBottom, {contentWidth() / 2, boxY});
    const Point centre{contentWidth() / 2, boxY + heightOf(box) / 2};
    // The "?" is not stored in countLabel_, so later calls to setCount or the fades leave it as it
    // is.
    if (count == kUnknownSoldierCount) {
        UI_Common::addLabel(this, "?", kAnchorCentre, centre, {.size = 22, .colour = kLightGrey});
        return;
    }
    // Counted once, at drawing time; the number does not follow the city afterwards. Without a
    // current city it is 0.
    if (count == kStandingSoldierCount)
        count = currentCity() ? currentCity()->getStandingSoldierCount(type) : 0;
    countLabel_ = UI_Common::addNumberWithValue(this, count, kAnchorCentre, centre, colour);
}

void UI_SoldierIcon::setCount(int count) {
    // The special counts mean something only to refresh; here -1 would be written as "-1".
    setCountString(std::to_string(count));
}

void UI_SoldierIcon::setCountString(std::string_view digits) {
    if (countLabel_)
        countLabel_->setText(digits);
}

void UI_SoldierIcon::setColorCountValue(Color3B colour) {
    if (countLabel_)
        countLabel_->setColor(colour);
}

void UI_SoldierIcon::fadeInCountValue(float seconds) {
    // Only the number fades; its box stays visible.
    if (countLabel_)
        countLabel_->runAction(fadeIn(seconds));
}

void UI_SoldierIcon::fadeOutCountValue(float seconds) {
    if (countLabel_)
        countLabel_->runAction(fadeOut(seconds));
}

void UI_SoldierIcon::setHelpButton(UI_Button* button) {
    helpButton_ = button;
}

UI_Button* UI_SoldierIcon::getHelpButton() const {
    return helpButton_;
}

void UI_SoldierIcon::setScaleWithRepositionHelp(float scale) {
    setScale(scale);
    // The icon's scale does not reach a button that is not its child, so the button has to be
    // moved by hand.
    if (helpButton_)
        helpButton_->setPosition(position() - contentSize().at(anchor()) + scaledSize().at(kAnchorTopRight));
}
