/*
 * Builds the popup from the bottom up: create() sets up an empty layer of fixed width, an init
 * method stacks button, stats and grade while y keeps the height reached, and finish() adds the
 * name row, close button and background and sets the final height. The piece, its box and the
 * action button are held weakly, so the later calls check them or pass on null. What the action
 * button says and does depends on which full popup is open beneath.
 */
#include "screens/shared/popups/UI_EquipmentInfoPopup.h"

#include "core/Format.h"
#include "core/GameStatus.h"
#include "core/Texts.h"
#include "engine/Director.h"
#include "model/items/OM_Equipment.h"
#include "scene/FullPopupKind.h"
#include "screens/equipment/EquipmentDoor.h"
#include "screens/shared/gear/EquipmentActions.h"
#include "screens/shared/gear/UI_EquipmentBoxes.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/HeroColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentCommon.h"
#include "widgets/menus/ExMenuItemSprite.h"

#include <cmath>

namespace {

using Popup = UI_EquipmentInfoPopup;

constexpr float kInset = 16;
constexpr float kNameRowHeight = 50;
constexpr float kButtonWidth = 186;
constexpr Color3B kUnidentifiedGrey{201, 201, 201};
constexpr Color4B kInvisible{255, 0, 0, 0};
constexpr float kCloseScale = 0.85f;
constexpr float kGoldScale = 0.7f;

bool inMarketInventory() {
    return isFullPopupOpen(FullPopupKind::MarketMySaleList);
}

// Where an unidentified piece is offered for identification rather than for the caller's action.
bool offersIdentify() {
    return inMarketInventory() || (isFullPopupOpen(FullPopupKind::ManageHero) && ::isEquipMode());
}

} // namespace

Popup* UI_EquipmentInfoPopup::allocUI_EquipmentInfoPopup(OM_Equipment* piece, std::string_view actionKey,
                                                         const MenuHandler& onAction, const MenuHandler& onClose,
                                                         UI_EquipmentBoxBase* box, const OM_HeroOfCity* hero) {
    // Without a piece the caller still gets a layer, but one of zero height with no contents and
    // no close button, since finish() never runs.
    auto* popup = make<Popup>();
    popup->create(box);
    if (piece)
        popup->initUI_EquipmentInfoPopup(piece, actionKey, onAction, onClose, hero);
    return popup;
}

Popup* UI_EquipmentInfoPopup::allocUI_EquipmentInfoPopupWithRentalEquip(Row rentalRow,
                                                                        const std::optional<std::string>& actionKey,
                                                                        const MenuHandler& onAction,
                                                                        const MenuHandler& onClose,
                                                                        UI_EquipmentBoxBase* box) {
    auto* popup = make<Popup>();
    popup->create(box);
    if (rentalRow)
        popup->initUI_EquipmentInfoPopupWithRentalEquip(rentalRow, actionKey, onAction, onClose);
    return popup;
}

void UI_EquipmentInfoPopup::create(UI_EquipmentBoxBase* box) {
    initWithColor(kInvisible, TouchPriority::PopupButton);
    setTouchEnabled(true);
    setContentSize({kWidth, 0});
    box_ = box;
}

void UI_EquipmentInfoPopup::initUI_EquipmentInfoPopup(OM_Equipment* piece, std::string_view actionKey,
                                                      const MenuHandler& onAction, const MenuHandler& onClose,
                                                      const OM_HeroOfCity* hero) {
    // An id of -1 marks a piece that is only described, not owned.
    const bool owned = piece->id != -1;
    piece_ = piece;
    float y = kInset;
    if (onAction) {
        ButtonOptions options{.fontSize = 18, .tag = owned ? -1 : piece->type, .info = owned ? this : nullptr};
        // With an action, a piece that is not owned is forgotten here: getEquipmentInfo() then
        // returns null, and the handler has to go by the type in the button's tag.
        if (!owned)
            piece_ = nullptr;
        // Identifying replaces both the text and the handler. The caller's onAction then only
        // decides that there is a button at all.
        const bool identify = !piece->identified && offersIdentify();
        UI_Button* button = UI_Common::addNewButton(
            this, identify ? std::string_view("tButtonTextIdentify") : actionKey, ButtonLook::Small, kButtonWidth,
            identify ? MenuHandler{this, &Popup::selectorIdentify} : onAction, kAnchorBottom, {kWidth / 2, 10},
            options);
        actionButton_ = button;
        // The button's foot is at 10, but the contents start at kInset plus its height. A button
        // 60 high ends at 70 and the contents begin at 76, a gap of 6.
        y = kInset + heightOf(button);
    }

    if (piece->identified) {
        // The flag needs both the blacksmith's popup and the sell text, so another action offered
        // there does not set it.
        const bool tradeCost =
            isFullPopupOpen(FullPopupKind::Blacksmith) && actionKey == std::string_view("tButtonTextSell");
        y +=
            UI_EquipmentCommon::addEquipStatDetail(this, piece, kWidth - 2 * kInset, {kInset, y}, hero, tradeCost) + 12;
        ExLabelTTF* grade = UI_Common::addLabel(this, piece->getGradeText(), kAnchorBottomLeft, {kInset, y},
                                                {.size = 20, .colour = piece->getGradeColor()});
        y += heightOf(grade);
        // A step of 3 gives the name followed by "+3"; a step of 0 leaves the name alone.
        const std::string name =
            piece->step > 0 ? formatText("%s +%d", piece->getEquipmentName(), piece->step) : piece->getEquipmentName();
        // An identified piece is complete here. What follows shows only level, value and a grey
        // mark, and so keeps the stats and grade of an unidentified piece hidden.
        return finish(name, piece->getGradeColor(), y, onClose);
    }

    const Size level = UI_Common::addStatLabel(this, "LV", kAnchorBottomLeft, {kInset, y});
    UI_Common::addNumberWithValue(this, piece->getLevel(), kAnchorLeft,
                                  {kInset + level.width + 8, y + level.height / 2});
    y += level.height + 12;
    // The value row is left out when a hero is given or the market inventory is open; y then stays
    // put, so the rows above close up.
    if (!hero && !inMarketInventory()) {
        // What the blacksmith would pay, reckoned as the sale itself reckons it.
        const int value =
            owned ? UI_EquipmentCommon::getSalePrice(*piece) : baseTable().getEquipmentPriceWithType(piece->type);
        const Size cost = UI_Common::addStatLabel(this, "Cost", kAnchorBottomLeft, {kInset, y});
        Sprite* gold = UI_Common::addResourceIcon(this, Resource::Gold, kAnchorLeft,
                                                  {kInset + cost.width + 1, y + cost.height / 2}, kGoldScale);
        // The icon can be missing. The number then starts 12 beyond the "Cost" label instead of 12
        // beyond the icon.
        const float goldRight = gold ? rightOf(gold) : kInset + cost.width;
        UI_Common::addNumberWithValue(this, value, kAnchorLeft, {goldRight + 12, y + cost.height / 2});
        y += cost.height + 8;
    }
    ExLabelTTF* hidden = UI_Common::addLabel(this, getStringForIPhone("tStringUnidentified"), kAnchorBottomLeft,
                                             {kInset, y}, {.size = 20, .colour = kUnidentifiedGrey});
    y += heightOf(hidden) + 8;
    finish(piece->getEquipmentName(), kUnidentifiedGrey, y, onClose);
}

void UI_EquipmentInfoPopup::initUI_EquipmentInfoPopupWithRentalEquip(Row rentalRow,
                                                                     const std::optional<std::string>& actionKey,
                                                                     const MenuHandler& onAction,
                                                                     const MenuHandler& onClose) {
    const int type = rentalRow.getShort(EquipmentRentalCol::Type);
    const int grade = rentalRow.getUnsignedByte(EquipmentRentalCol::Grade);
    const int step = rentalRow.getInt(EquipmentRentalCol::Step);
    // The stats come from the row and the bonus for the step is added to them in place, so this
    // must happen before they are drawn below.
    HeroStats stats = readHeroStats(rentalRow, EquipmentRentalCol::ATK);
    OM_Equipment::addBonusStatOfIntensificationStep(type, step, stats);

    float y = kInset;
    // Both a handler and a text are needed for a button. It carries the popup, but piece_ is never
    // set in this form, so getEquipmentInfo() returns null for a rented piece.
    if (onAction && actionKey) {
        UI_Button* button = UI_Common::addButton(this, ButtonImage::Small, onAction, kAnchorBottom, {kWidth / 2, 10},
                                                 {.textKey = *actionKey, .tag = -1, .info = this});
        y = kInset + heightOf(button);
    }
    y += UI_EquipmentCommon::addEquipStat(this, type, false, stats, {kInset, y}) + 12;
    const Color3B colour = OM_BaseTable::getEquipmentGradeColor(grade);
    ExLabelTTF* gradeLabel = UI_Common::addLabel(this, baseTable().getEquipmentGradeText(grade), kAnchorBottomLeft,
                                                 {kInset, y}, {.size = 20, .colour = colour});
    y += heightOf(gradeLabel);
    ExLabelTTF* mark = UI_Common::addLabel(this, getStringForIPhone("tString_EquipmentRentalMark"), kAnchorLeft,
                                           {kInset, y + 12}, {.size = 20, .colour = kYellow});
    y += heightOf(mark);
    const std::string name = baseTable().getEquipmentTypeText(type);
    finish(step > 0 ? formatText("%s +%d", name, step) : name, colour, y, onClose);
}

// Expects y to be the top of the stacked contents. For y = 200 the name is centred at 225, the
// popup becomes 250 high, and the close button's top right corner lies at (508, 270), outside the
// popup's own size.
void UI_EquipmentInfoPopup::finish(std::string_view name, Color3B colour, float y, const MenuHandler& onClose) {
    UI_Common::addLabel(this, name, kAnchorLeft, {kInset, y + kNameRowHeight / 2}, {.size = 20, .colour = colour});
    y += kNameRowHeight;
    UI_Button* close = UI_Common::addButton(this, "ui_varyPop_closeBtn", onClose, kAnchorTopRight,
                                            {kWidth + kCloseOverhang, y + kCloseOverhang}, {.info = this});
    if (close)
        close->setScale(kCloseScale);
    // The background can only be made now that the full height is known. Its order of -1 puts it
    // behind the contents added earlier.
    Node* background = makeNode();
    UI_Common::addVerticalStretchingBox(background, "ui_NewHelpPopup_M", y);
    place(this, background, kAnchorBottomLeft, {}, -1);
    setContentSize({kWidth, y});
}

// Call it once the popup is in its place in the scene, because it measures in window coordinates.
// With a window 640 wide, a margin of 10 and the close button ending at 660, the popup moves 30 to
// the left. The shift is applied to the position unconverted, which fits a parent that is not
// scaled.
void UI_EquipmentInfoPopup::keepOnScreen(float margin) {
    const float right = toWorld({contentWidth() + kCloseOverhang, 0}).x;
    if (const float overflow = right - (windowSize().width - margin); overflow > 0)
        setPosition(position() - Point{overflow, 0});
    // Checked second, so the left edge wins when the popup does not fit. The limit on this side is
    // the window's edge itself; the margin counts only on the right.
    if (const float overflow = -toWorld({}).x; overflow > 0)
        setPosition(position() + Point{overflow, 0});
}

void UI_EquipmentInfoPopup::selectCloseButton() {
    // The box may have gone while the popup was open; the weak reference is then empty.
    if (box_)
        box_->unselectedEffect();
}

void UI_EquipmentInfoPopup::selectorIdentify() {
    offerItemForPiece("tButtonTextIdentify", ItemId::Identify, UseItemType::Identify, piece_.get());
}

// Besides returning the middle of the button's lower edge in world coordinates, this stores the
// button's normal image in g_uiFocusBtnForNewTutorial. Without a button it returns the origin and
// leaves that global as it was.
Point UI_EquipmentInfoPopup::getFocusEquipButtonOfEquipDetailPosition() const {
    if (!actionButton_)
        return {};
    if (ExMenuItemSprite* item = actionButton_->getMenuItemSprite())
        g_uiFocusBtnForNewTutorial = item->normalImage();
    return actionButton_->toWorld({actionButton_->contentWidth() / 2, 0});
}

Size UI_EquipmentInfoPopup::getFocusEquipButtonOfEquipDetailSize() const {
    // A disabled button counts as having no size, although the position above is still given for
    // it.
    return actionButton_ && actionButton_->isEnabled() ? actionButton_->contentSize() : Size{};
}

OM_Equipment* UI_EquipmentInfoPopup::getEquipmentInfo() const {
    return piece_.get();
}
