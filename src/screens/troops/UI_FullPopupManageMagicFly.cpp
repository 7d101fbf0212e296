/*
 * Lets one soldier type and a count be chosen as the tower's flyers, working on a copy of the
 * standing soldiers until confirmed. The contents own that pool; the list and its units change it
 * through a pointer. A tap on a unit reaches selectorChangeSoldierList, which returns the former
 * choice to the pool, takes out the new one and has the list rebuilt. A moved slider goes through
 * the unit's setInitCount to the pool and on to the info node, whose type and count the confirm
 * button sends. Throughout, the chosen type's pool entry and its chosen count add up to all its
 * soldiers.
 */
#include "screens/troops/UI_FullPopupManageMagicFly.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "scene/SceneRefs.h"
#include "screens/troops/TroopDoor.h"
#include "screens/troops/UI_DefenseTowerMagicFlyInfo.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_SoldierIcon.h"
#include "widgets/menus/CountControl.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

namespace {

constexpr float kContentWidth = 894;
// The list's foot stands at this height, which leaves a strip below it for the confirm button.
constexpr float kListTop = 60;
constexpr float kGap = 8;
// The width is fixed, while the height is a minimum that a unit with a slider can exceed.
constexpr Size kUnitSize{490, 84};
constexpr float kUnitIconScale = 0.6f;
constexpr float kSliderScale = 0.6f;
// The mark for no type, also used when there is no city.
constexpr uint8_t kNone = 255;

const OM_City* city() {
    return currentCity();
}

uint8_t cityFlyerType() {
    return city() ? static_cast<uint8_t>(city()->magicFlyerType) : kNone;
}

int cityFlyerCount() {
    // Standing soldiers do not include these flyers, which is why the sums below add them back.
    return city() ? city()->magicFlyerCount : 0;
}

} // namespace

// --- A unit ---

UI_SetMagicFlySoldierUnit* UI_SetMagicFlySoldierUnit::allocUI_SetMagicFlySoldierUnit(
    UI_SetMagicFlyContents* contents, const MenuHandler& onSelect, uint8_t selectedType, int max,
    std::vector<StandingSoldiers>* pool, bool first, const SoldierChoice& row) {
    return makeInit(&UI_SetMagicFlySoldierUnit::initUI_SetMagicFlySoldierUnit, contents, onSelect, selectedType, max,
                    pool, first, row);
}

// This form takes parallel arrays instead of a pool. It copies them into a pool of the unit's own
// and keeps views of the caller's arrays, which setInitCount writes to, so they must stay alive as
// long as the unit can change its count.
UI_SetMagicFlySoldierUnit* UI_SetMagicFlySoldierUnit::allocUI_SetMagicFlySoldierUnit(
    RefObject* target, const MenuHandler& onSelect, uint8_t selectedType, int /*touchPriority*/, int max, int* standing,
    int* types, int n, uint8_t first, const SFSArray* row, ColorLayer* /*sharedView*/) {
    auto* unit = make<UI_SetMagicFlySoldierUnit>();
    if (standing && types && n > 0) {
        unit->standingOut_ = {standing, static_cast<std::size_t>(n)};
        unit->typesOut_ = {types, static_cast<std::size_t>(n)};
        // The pool must be filled before the init below, which reads this type's count from it.
        for (int index = 0; index < n; ++index)
            unit->ownPool_.push_back({static_cast<SoldierType>(types[index]), standing[index]});
    }
    unit->initUI_SetMagicFlySoldierUnit(dynamic_cast<UI_SetMagicFlyContents*>(target), onSelect, selectedType, max,
                                        &unit->ownPool_, first != 0, soldierChoiceOf(row));
    return unit;
}

// Builds the unit from the bottom up: divider, slider if chosen, then the face and the name. The
// height is known only after the face is scaled, so the face is added at a provisional place and
// moved to the top afterwards.
void UI_SetMagicFlySoldierUnit::initUI_SetMagicFlySoldierUnit(UI_SetMagicFlyContents* contents,
                                                              const MenuHandler& onSelect, uint8_t selectedType,
                                                              int max, std::vector<StandingSoldiers>* pool, bool first,
                                                              const SoldierChoice& row) {
    contents_ = contents;
    max_ = std::max(max, 0);
    pool_ = pool;
    type_ = static_cast<uint8_t>(row.type);
    standing_ = row.standing;
    flyers_ = row.assigned;
    const bool selected = type_ == selectedType;

    float bottom = first ? 0 : heightOf(UI_Common::addFullPopupListDivider(this, kUnitSize.width));
    if (selected) {
        // The city's own flyer type starts from the number now posted, another type from 0.
        // selectorChangeSoldierList applies the same rule to the pool.
        const int start = type_ == cityFlyerType() ? cityFlyerCount() : 0;
        auto* control = CountControl::allocCountControl({.maximum = max_,
                                                         .limit = max_,
                                                         .count = std::min(start, max_),
                                                         .least = 0,
                                                         .sliderScale = kSliderScale,
                                                         .changed = [this](int count) { setInitCount(count); }});
        // The slider gives way so that the field and Max stay inside the unit.
        control_ = place(this, control, kAnchorBottomRight, {kUnitSize.width - kGap, bottom + 10});
        bottom = topOf(control);
    }
    const int count = OM_City::getStandingSoldierCount_ForSetTroop(type_, *pool_);
    // The chosen type's face explains it.
    UI_SoldierIcon* icon = selected
                               ? UI_Common::addSoldierIconWithHelp(this, type_, kAnchorTopLeft, {kGap, 0},
                                                                   {.count = count}, TouchPriority::Default)
                               : UI_Common::addSoldierIcon(this, type_, kAnchorTopLeft, {kGap, 0}, {.count = count});
    icon->setScale(kUnitIconScale);
    // With the slider's top at 40 and a face 60 high this is 116; without a slider, a bottom of 2
    // gives 78 and the minimum of 84 holds.
    const float height = std::max(kUnitSize.height, bottom + heightOf(icon) + 2 * kGap);
    setContentSize({kUnitSize.width, height});
    icon->setPosition({kGap, height - kGap});
    icon_ = icon;
    float nameX = rightOf(icon) + kGap;
    // The help stands beside the face, level with its top, and the name beyond it.
    if (UI_Button* help = icon->getHelpButton()) {
        const Size size = help->scaledSize();
        help->setPosition({rightOf(icon) + kGap / 2 + size.width / 2, topOf(icon) - size.height / 2});
        nameX = rightOf(help) + kGap / 2;
    }
    UI_Common::addLabel(this, baseTable().getSoldierTypeText(type_), kAnchorTopLeft, {nameX, height - kGap},
                        {.size = 18});
    // The tag carries the soldier type; selectorChangeSoldierList reads it to learn which unit was
    // tapped.
    UI_Common::addTapArea(this, onSelect, {.tag = type_}, -1);
    // This comes last because it updates the control and the icon. It also brings the pool in line
    // with the starting count, which max_ may have cut.
    if (selected)
        setInitCount(control_->count());
}

// Sets the chosen count and works out the rest from the fixed totals rather than from the last
// step, so repeated calls do not add up. With 100 standing and 20 flying, choosing 50 leaves 70.
void UI_SetMagicFlySoldierUnit::setInitCount(int count) {
    chosen_ = std::clamp(count, 0, max_);
    if (control_ && control_->count() != chosen_)
        control_->showCount(chosen_);
    const int rest = flyers_ + standing_ - chosen_;
    OM_City::setStandingSoldierCount_ForSetTroop(type_, rest, *pool_);
    // Only a unit built from arrays has entries here; otherwise the loop does nothing.
    for (std::size_t index = 0; index < standingOut_.size(); ++index)
        if (typesOut_[index] == type_)
            standingOut_[index] = rest;
    if (icon_)
        icon_->setCount(rest);
    callIf(contents_, &UI_SetMagicFlyContents::changeTroopCount, chosen_, type_);
}

// The control takes the new maximum too, so that a type chosen while the tower held none can be posted once its
// capacity is raised, without being chosen again.
void UI_SetMagicFlySoldierUnit::resetMax(int max) {
    max_ = std::max(max, 0);
    if (control_)
        control_->resetMaximum(max_);
}

void UI_SetMagicFlySoldierUnit::hideKeyPad() {
    if (control_)
        control_->hideKeyPad(true);
}

void UI_SetMagicFlySoldierUnit::resetTextFieldPosition() {
    if (control_)
        control_->resetTextFieldPosition();
}

// --- The list ---

UI_SetMagicFlySoldierList*
UI_SetMagicFlySoldierList::allocUI_SetMagicFlySoldierList(unsigned height, std::vector<StandingSoldiers>* pool,
                                                          UI_SetMagicFlyContents* contents, MenuHandler onSelect) {
    return makeInit(&UI_SetMagicFlySoldierList::initUI_SetMagicFlySoldierList, height, pool, contents,
                    std::move(onSelect));
}

void UI_SetMagicFlySoldierList::initUI_SetMagicFlySoldierList(unsigned height, std::vector<StandingSoldiers>* pool,
                                                              UI_SetMagicFlyContents* contents, MenuHandler onSelect) {
    pool_ = pool;
    contents_ = contents;
    onSelect_ = std::move(onSelect);
    size_ = UI_Common::addVerticalStretchingBox(this, "ui_1Dpop_contentBox_2", static_cast<float>(height));
    setContentSize(size_);
    // The selection and the size are set before setPage, which reads them to build and scroll the
    // rows.
    selected_ = focus_ = cityFlyerType();
    setPage(true);
}

// The most that can be posted is every soldier of the type, standing or chosen, within the
// capacity. With 70 in the pool, 50 chosen and a capacity of 100, the 120 is cut to 100. Without a
// unit to ask, the city's flyers of the type are added instead. A negative capacity counts as 0,
// since std::clamp needs an upper bound no smaller than the lower.
int UI_SetMagicFlySoldierList::maxFor(int standing, std::optional<int> unitCount, int cityFlyersOfType, int capacity) {
    const int count = standing + (unitCount ? *unitCount : cityFlyersOfType);
    return std::clamp(count, 0, std::max(capacity, 0));
}

int UI_SetMagicFlySoldierList::calculateMax() const {
    // With no type chosen or no city there is nothing to post.
    if (selected_ == kNone || !city())
        return 0;
    const int standing = OM_City::getStandingSoldierCount_ForSetTroop(selected_, *pool_);
    const std::optional<int> unitCount = current_ ? std::optional(current_->getUnitCount()) : std::nullopt;
    return maxFor(standing, unitCount, selected_ == cityFlyerType() ? cityFlyerCount() : 0, city()->getMagicFlyCapa());
}

// Rebuilds all the rows from the pool, for the first page and for later ones alike.
void UI_SetMagicFlySoldierList::setPage(bool /*first*/) {
    if (list_)
        list_->removeFromParent();
    // Cleared before calculateMax runs: the old unit's count may belong to another type, and the
    // pool has already been settled for the new one. The maximum then rests on the city's flyers.
    current_ = nullptr;
    Node* page = makeNode();
    const std::vector<SoldierChoice> rows =
        city() ? city()->getSoldierListForMagicFly(*pool_) : std::vector<SoldierChoice>{};
    const int max = calculateMax();
    float y = 0;
    float focusPoint = -1;
    // Rows are stacked upwards from the last, so the first ends on top. The last row, at the very
    // bottom, is the one without a divider.
    for (auto index = rows.size(); index-- > 0;) {
        auto* unit = UI_SetMagicFlySoldierUnit::allocUI_SetMagicFlySoldierUnit(
            contents_.get(), onSelect_, selected_, max, pool_, index + 1 == rows.size(), rows[index]);
        place(page, unit, {0.5f, 0}, {size_.width / 2, y});
        if (unit->getSoldierType() == selected_)
            current_ = unit;
        if (unit->getSoldierType() == focus_)
            focusPoint = y + heightOf(unit) / 2;
        y += heightOf(unit);
    }
    page->setContentSize({size_.width, y});
    const Rect window{0, kGap, size_.width, std::max(size_.height - 2 * kGap, 0.0f)};
    list_ = ExClippingScrollLayer::addList(this, page, window);
    // Scrolls the focused row's middle to the window's middle: with a window from 8, 400 high, and
    // a row centred at 300, the page goes to 8 + 200 - 300 = -92. A focusPoint still at -1 means
    // that no row matched, and this step is skipped.
    if (focusPoint >= 0) {
        list_->setPosition({list_->position().x, window.y + window.height / 2 - focusPoint});
        list_->fixPosition();
    }
    list_->setPrevPosition();
}

void UI_SetMagicFlySoldierList::refresh(uint8_t soldierType, uint8_t focusType) {
    selected_ = soldierType;
    focus_ = focusType;
    setPage(false);
}

void UI_SetMagicFlySoldierList::resetMax() {
    const int max = calculateMax();
    // Only the chosen unit has a control to adjust. A type chosen later gets the new maximum when
    // setPage rebuilds the rows.
    if (current_)
        current_->resetMax(max);
}

void UI_SetMagicFlySoldierList::moveClippingRect(Point offset) {
    if (list_) {
        // The clipping, the view's bounds and the text field are brought up to date together, so
        // that they agree after a move.
        list_->moveClippingRect(offset);
        list_->setBoundsUIView();
        list_->resetTextFieldPosition();
    }
}

void UI_SetMagicFlySoldierList::hideKeyPad() {
    if (current_)
        current_->hideKeyPad();
}

void UI_SetMagicFlySoldierList::resetTextFieldPosition() {
    if (current_)
        current_->resetTextFieldPosition();
}

// --- The contents ---

UI_SetMagicFlyContents* UI_SetMagicFlyContents::allocUI_SetMagicFlyContents(double height, int buildingId, int level,
                                                                            int buildingType) {
    return makeInit(&UI_SetMagicFlyContents::initUI_SetMagicFlyContents, height, buildingId, level, buildingType);
}

// Fills the pool with the city's standing soldiers, one entry per table row. A row that is missing
// or has no type still gets an entry, with a count of 0. The flyers now posted are not part of
// these counts.
void UI_SetMagicFlyContents::setInitTroopData() {
    pool_.clear();
    for (Row row : baseTable().getBaseSoldierList()) {
        const auto type = row ? static_cast<SoldierType>(row.getUnsignedByte(0)) : SoldierType::None;
        const int standing = row && type != SoldierType::None && city() ? city()->getStandingSoldierCount(type) : 0;
        pool_.push_back({type, standing});
    }
}

void UI_SetMagicFlyContents::initUI_SetMagicFlyContents(double height, int buildingId, int level, int buildingType) {
    const auto h = static_cast<float>(height);
    initUI_FullPopupContentsWithBG(h);
    buildingId_ = buildingId;
    level_ = level;
    buildingType_ = buildingType;
    // Must come before the list, whose init builds its rows from the pool. The list keeps the
    // address of pool_, so the vector itself must stay where it is.
    setInitTroopData();

    auto* list = UI_SetMagicFlySoldierList::allocUI_SetMagicFlySoldierList(
        static_cast<unsigned>(std::max(h - kListTop, 0.0f)), &pool_, this,
        {this, &UI_SetMagicFlyContents::selectorChangeSoldierList});
    list_ = place(this, list, kAnchorBottomLeft, {kContentWidth - widthOf(list), kListTop}, 1);
    // The info node takes what the list leaves, less 16: with a list of 490 it gets 894 - 490 - 16
    // = 388. It is made after the list, so the starting count that a unit reports while the list
    // is built finds no info_ and changeTroopCount drops it.
    auto* info = UI_DefenseTowerMagicFlyInfo::allocUI_DefenseTowerMagicFlyInfo(
        buildingType, this, buildingId, level, static_cast<int>(kContentWidth - widthOf(list) - 16));
    info_ = place(this, info, kAnchorBottomLeft, {0, h / 2 - heightOf(info) / 2}, 1);
    confirm_ = UI_Common::addButton(this, "ui_Full_Btn_small", {this, &UI_SetMagicFlyContents::selectorConfirm}, {1, 0},
                                    {rightOf(list), 0}, {.textKey = "tButtonTextConfirm"});
    if (confirm_)
        confirm_->setButtonText(getStringForIPhone("tButtonTextConfirm"));
    setContentSize({kContentWidth, h});
}

void UI_SetMagicFlyContents::selectorConfirm() {
    // The info node holds the current choice, so it is what gets sent. Until here, the choice has
    // changed the pool and not the city.
    if (info_ && g_GameScene)
        requestSetMagicFly(info_->getPrevMagicFlyType(), info_->getPrevMagicFlyCount());
}

// Takes over a changed capacity without refilling the pool, so the type and the count chosen so
// far are not reset here.
void UI_SetMagicFlyContents::refresh() {
    if (city() && info_)
        info_->resetMaxFlyCount(city()->getMagicFlyCapa());
    if (list_)
        list_->resetMax();
}

void UI_SetMagicFlyContents::changeTroopCount(int count, uint8_t soldierType) {
    if (info_)
        info_->refreshCount(count, soldierType);
}

// Moves the choice to the tapped type. Say A has 100 standing and 20 flying, raised to 50, so the
// pool holds 70. Tapping B returns the 50, which makes 120, and starts B at 0. Tapping A again
// takes out the city's 20, leaving 100, and the count starts from 20, not from the earlier 50.
void UI_SetMagicFlyContents::selectorChangeSoldierList(Node* sender) {
    if (!sender || !info_ || !list_)
        return;
    const auto type = static_cast<uint8_t>(sender->tag());
    if (type != info_->getPrevMagicFlyType()) {
        // The former choice must be returned before changeTroopCount hands the new type and count
        // to the info node. With no former type there is nothing to return.
        if (info_->getPrevMagicFlyType() != kNone)
            OM_City::addStandingSoldierCount_ForSetTroop(info_->getPrevMagicFlyType(), info_->getPrevMagicFlyCount(),
                                                         pool_);
        const int count = type == cityFlyerType() ? cityFlyerCount() : 0;
        OM_City::addStandingSoldierCount_ForSetTroop(type, -count, pool_);
        changeTroopCount(count, type);
    }
    // The rows are rebuilt after the pool is settled, because they are drawn from it. Tapping the
    // type already selected in the list keeps its unit and the count set there.
    if (type != list_->getSelectedSoldierType())
        list_->refresh(type, type);
}

void UI_SetMagicFlyContents::hideKeyPad() {
    if (list_)
        list_->hideKeyPad();
}

void UI_SetMagicFlyContents::resetTextFieldPosition() {
    // The call passes from the popup through the contents and the list to the chosen unit, the one
    // with a text field.
    if (list_)
        list_->resetTextFieldPosition();
}

void UI_SetMagicFlyContents::moveClippingRect(Point offset) {
    if (list_)
        list_->moveClippingRect(offset);
}

// --- The popup ---

UI_FullPopupManageMagicFly* UI_FullPopupManageMagicFly::allocUI_FullPopupManageMagicFly(int buildingId, int level,
                                                                                        int buildingType,
                                                                                        MenuHandler close) {
    return makeInit(&UI_FullPopupManageMagicFly::initUI_FullPopupManageMagicFly, buildingId, level, buildingType,
                    std::move(close));
}

void UI_FullPopupManageMagicFly::initUI_FullPopupManageMagicFly(int buildingId, int level, int buildingType,
                                                                MenuHandler close) {
    // The popup's frame must exist first, since the contents take their height and their centre
    // from it.
    initUI_FullPopup(getStringForIPhone_DBFirst("tST_20140916_001"), std::move(close));
    buildingId_ = buildingId;
    level_ = level;
    buildingType_ = buildingType;
    auto* contents =
        UI_SetMagicFlyContents::allocUI_SetMagicFlyContents(popupHeight(), buildingId, level, buildingType);
    const Point middle{frameNode()->contentWidth() / 2, getHeightOfFullPopup() / 2};
    contents_ = place(this, contents, kAnchorCentre, frameNode()->position() + middle, 1);
}

void UI_FullPopupManageMagicFly::refresh() {
    // The popup holds no counts of its own; the contents read the capacity again and pass it to
    // the info node and the list.
    if (contents_)
        contents_->refresh();
}

void UI_FullPopupManageMagicFly::resetTextFieldPosition() {
    if (contents_)
        contents_->resetTextFieldPosition();
}

void UI_FullPopupManageMagicFly::moveClippingRect(Point offset) {
    if (contents_)
        contents_->moveClippingRect(offset);
}
