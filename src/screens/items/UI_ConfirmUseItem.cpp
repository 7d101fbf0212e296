/*
 * Builds the popup that offers items for a given use, and keeps it current while it is open. The
 * creators first store the context, such as a building, a hero, an equipment or a running job, and
 * then call the private init, which copies the items and derives the price, the rows and the
 * layout from that context. The use type decides which extras surround the item rows: a heading,
 * an extra first row, a closing text and a band that leads to the shop. Later, refresh() rebuilds
 * the rows from the stored items, and the gauge's callbacks update the price or close the popup.
 * Closing is always delayed a little and goes through hideUseItem().
 */
#include "screens/items/UI_ConfirmUseItem.h"

#include "core/Format.h"
#include "core/Numbers.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "engine/Engine.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuffOfCity.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "model/lands/OM_C6Dungeon.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "screens/items/ItemDoor.h"
#include "screens/items/UI_UseItemUnit.h"
#include "screens/shared/costs/UI_NewResourceUnitWithCapa.h"
#include "screens/shared/costs/UI_RemainGauge.h"
#include "tables/OM_BaseTable.h"
#include "tables/RowList.h"
#include "tables/columns/ItemColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/RowStack.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

#include <cmath>

namespace {

using Popup = UI_ConfirmUseItem;

constexpr float kWidth = UI_UseItemUnit::kWidth;
constexpr float kGap = 8;
constexpr float kTitleHeight = 54;
constexpr float kBottomMargin = 26;
constexpr float kListInset = 10;
// Limits the list box with its insets, so the visible window is at most 280 high.
constexpr float kMaxListHeight = 300;
constexpr float kShopBandHeight = 60;
constexpr float kResourceRowHeight = 58;
// Gold alone, where the other resources share one storage, needs a shorter bar.
constexpr float kStockBarWidth = 300;
constexpr float kNarrowStockBarWidth = 130;

constexpr float kCloseDelay = 0.2f;
constexpr float kFinishDelay = 0.3f;
constexpr int kShopCategory = 1;
constexpr int kSecondsPerDay = 86400;
constexpr int kNoResourceLimit = 999'999'999;

// Whole days cost as much as the item that saves one. Without that item they have no price, and nor has the job.
int jewelsToFinish(std::int64_t seconds) {
    // 200000 seconds are 2 whole days and 27200 seconds: the cost of 27200 seconds plus twice the
    // day item's price.
    const std::int64_t days = seconds / kSecondsPerDay;
    const Row dayItem = baseTable().getBaseItemInfo(ItemId::DaySpeedUp);
    if (days > 0 && !dayItem)
        return 0;
    // The days are 64 bits wide, so the sum is too, and a very long job is clamped instead of
    // overflowing an int.
    return clampToInt(baseTable().getBaseSpeedUpCost(static_cast<int>(seconds % kSecondsPerDay)) +
                      days * dayItem.getInt(ItemCol::Price));
}

// An extension needs a buff that is still running as well as a table row that permits it. A price
// of zero jewels is accepted, a negative one rules the extension out.
bool canExtend(int buffType, Row buff) {
    const OM_BuffOfCity* running = callIf(currentCity(), &OM_City::getBuffOfCity, buffType);
    return buff.getInt(BuffCol::Extendable) != 0 && buff.getInt(BuffCol::ExtendSeconds) > 0 &&
           buff.getInt(BuffCol::ExtendJewels) >= 0 && running && running->getRemainTime() > 0;
}

// One line for each resource number from the first to the last, both included. The bar width is
// chosen once from the first resource and used for every line.
Node* makeStocks(int firstResource, int lastResource) {
    const bool narrow = !isOn(Setting::PerResourceStorage) && IdOf<Resource>(firstResource).is(Resource::Gold);
    RowStack* stocks = RowStack::create(kWidth);
    for (int resource = firstResource; resource <= lastResource; ++resource) {
        Node* line = stocks->addCentred(makeNode({kWidth, kResourceRowHeight}));
        placeInside(line,
                    UI_NewResourceUnitWithCapa::allocUI_NewResourceUnitWithCapaWithLimitWithSelector(
                        {}, resource, kNoResourceLimit, narrow ? kNarrowStockBarWidth : kStockBarWidth),
                    kAnchorCentre);
    }
    return stocks;
}

} // namespace

// --- Creators ---

Popup* UI_ConfirmUseItem::allocUI_ConfirmUseItem(const std::string& title, const RowList& items, UseItemType type) {
    // Made and initialised in two steps, unlike a plain makeInit, so that the other creators can
    // store their context in between.
    auto* popup = make<Popup>();
    popup->initUI_ConfirmUseItem(title, items, type);
    return popup;
}

Popup* UI_ConfirmUseItem::allocUI_ConfirmUseItem(const std::string& title, const RowList& items, UseItemType type,
                                                 OM_HeroOfCity* hero) {
    auto* popup = make<Popup>();
    popup->hero_ = hero;
    popup->initUI_ConfirmUseItem(title, items, type);
    return popup;
}

Popup* UI_ConfirmUseItem::allocUI_ConfirmUseItem(const std::string& title, const RowList& items, UseItemType type,
                                                 OM_Equipment* equipment) {
    auto* popup = make<Popup>();
    // Must be set before init, because the item rows and the intensify row are built with it.
    popup->equipment_ = equipment;
    popup->initUI_ConfirmUseItem(title, items, type);
    return popup;
}

Popup* UI_ConfirmUseItem::allocUI_ConfirmUseItem(const std::string& title, const RowList& items, UseItemType type,
                                                 OM_BuildingOfCity* building) {
    auto* popup = make<Popup>();
    // Only the id is kept. For UnlockManagerSlot init looks the building up again in the current
    // city; for other uses building_ stays empty.
    popup->buildingId_ = building ? building->id : -1;
    popup->initUI_ConfirmUseItem(title, items, type);
    return popup;
}

Popup* UI_ConfirmUseItem::allocUI_ConfirmUseItem(const std::string& title, const RowList& items, UseItemType type,
                                                 SpeedupKind kind, const OM_RemainTimeInfo* time, int buildingId,
                                                 int slot) {
    auto* popup = make<Popup>();
    // The job has to be known before init, which works out the price and makes the gauge from it.
    popup->setJob(kind, time);
    popup->buildingId_ = buildingId;
    popup->slot_ = slot;
    popup->initUI_ConfirmUseItem(title, items, type);
    return popup;
}

Popup* UI_ConfirmUseItem::allocUI_ConfirmUseItem(const std::string& title, const RowList& items, UseItemType type,
                                                 SpeedupKind kind, const OM_RemainTimeInfo* time,
                                                 OM_BuildingOfCity* building, int researchId) {
    // The two -1 stand for no building id and no slot: a research job is described by its building
    // and research id, which are stored once the popup is built.
    Popup* popup = allocUI_ConfirmUseItem(title, items, type, kind, time, -1, -1);
    popup->setData_ForResearch(building, researchId);
    return popup;
}

Popup* UI_ConfirmUseItem::allocUI_ConfirmUseItemWithResource(const std::string& title, const RowList& items,
                                                             UseItemType type, int firstResource, int lastResource) {
    // The two resource numbers travel in the fields for building id and slot; makeHeading() reads
    // them back from there as the range of stocks to show.
    return allocUI_ConfirmUseItem(title, items, type, SpeedupKind::None, nullptr, firstResource, lastResource);
}

Popup* UI_ConfirmUseItem::allocUI_ConfirmUseItemWithSpeedupType(const std::string& title, const RowList& items,
                                                                UseItemType type, SpeedupKind kind, int dungeonType) {
    const OM_C6Dungeon* dungeon = callIf(g_Country, &OM_Country::getC6Dungeon, dungeonType);
    if (!dungeon)
        return nullptr;
    // A dungeon without a cool-down still gets its popup, with no job time and therefore a price
    // of 0.
    const auto& coolDown = dungeon->coolDownTime;
    Popup* popup = allocUI_ConfirmUseItem(title, items, type, kind, coolDown ? &*coolDown : nullptr, -1, -1);
    popup->setData_ForC6Dungeon(dungeonType);
    return popup;
}

// --- Creators over numbers and wire lists ---

Popup* UI_ConfirmUseItem::allocUI_ConfirmUseItem(const std::string& title, const SFSArray* rows, int useType) {
    // The temporary list may end with this call, since init copies the rows into items_.
    return allocUI_ConfirmUseItem(title, RowList(Rows(rows)), static_cast<UseItemType>(useType));
}

Popup* UI_ConfirmUseItem::allocUI_ConfirmUseItem(const std::string& title, const SFSArray* rows, int useType,
                                                 OM_HeroOfCity* hero) {
    return allocUI_ConfirmUseItem(title, RowList(Rows(rows)), static_cast<UseItemType>(useType), hero);
}

Popup* UI_ConfirmUseItem::allocUI_ConfirmUseItem(const std::string& title, const SFSArray* rows, int useType,
                                                 OM_Equipment* equipment) {
    return allocUI_ConfirmUseItem(title, RowList(Rows(rows)), static_cast<UseItemType>(useType), equipment);
}

Popup* UI_ConfirmUseItem::allocUI_ConfirmUseItem(const std::string& title, const SFSArray* rows, int useType,
                                                 OM_BuildingOfCity* building) {
    return allocUI_ConfirmUseItem(title, RowList(Rows(rows)), static_cast<UseItemType>(useType), building);
}

Popup* UI_ConfirmUseItem::allocUI_ConfirmUseItem(const std::string& title, const SFSArray* rows, int useType,
                                                 int speedupType, const OM_RemainTimeInfo* time, int buildingId,
                                                 int slotId) {
    return allocUI_ConfirmUseItem(title, RowList(Rows(rows)), static_cast<UseItemType>(useType),
                                  static_cast<SpeedupKind>(speedupType), time, buildingId, slotId);
}

Popup* UI_ConfirmUseItem::allocUI_ConfirmUseItem(const std::string& title, const SFSArray* rows, int useType,
                                                 int speedupType, const OM_RemainTimeInfo* time,
                                                 OM_BuildingOfCity* building, int researchId) {
    return allocUI_ConfirmUseItem(title, RowList(Rows(rows)), static_cast<UseItemType>(useType),
                                  static_cast<SpeedupKind>(speedupType), time, building, researchId);
}

Popup* UI_ConfirmUseItem::allocUI_ConfirmUseItemWithResource(const std::string& title, const SFSArray* rows,
                                                             int useType, int firstType, int lastType) {
    return allocUI_ConfirmUseItemWithResource(title, RowList(Rows(rows)), static_cast<UseItemType>(useType), firstType,
                                              lastType);
}

Popup* UI_ConfirmUseItem::allocUI_ConfirmUseItemWithSpeedupType(const std::string& title, const SFSArray* rows,
                                                                int useType, int speedupType, int dungeonType) {
    return allocUI_ConfirmUseItemWithSpeedupType(title, RowList(Rows(rows)), static_cast<UseItemType>(useType),
                                                 static_cast<SpeedupKind>(speedupType), dungeonType);
}

void UI_ConfirmUseItem::initUI_ConfirmUseItem(const std::string& title, const SFSArray* rows, int useType,
                                              int speedupType, const OM_RemainTimeInfo* time, int buildingId,
                                              int slotId, OM_Equipment* equipment, OM_HeroOfCity* hero) {
    // The context is stored in full before the last line builds anything from it. The research id
    // and the dungeon type are not part of it and keep their values.
    setJob(static_cast<SpeedupKind>(speedupType), time);
    buildingId_ = buildingId;
    slot_ = slotId;
    equipment_ = equipment;
    hero_ = hero;
    initUI_ConfirmUseItem(title, RowList(Rows(rows)), static_cast<UseItemType>(useType));
}

void UI_ConfirmUseItem::setJob(SpeedupKind kind, const OM_RemainTimeInfo* time) {
    speedupType_ = kind;
    // Keeps a copy, so the caller's time need not outlive the popup.
    time_ = copyOf(time);
}

void UI_ConfirmUseItem::setData_ForResearch(OM_BuildingOfCity* building, int researchId) {
    building_ = building;
    researchId_ = researchId;
}

OM_BuildingOfCity* UI_ConfirmUseItem::getBuildingOfCity() const {
    return building_;
}

OM_HeroOfCity* UI_ConfirmUseItem::getHeroOfCity() const {
    return hero_;
}

// --- Layout ---

void UI_ConfirmUseItem::initUI_ConfirmUseItem(const std::string& title, const RowList& items, UseItemType type) {
    initModal(kDialogDim, TouchPriority::Dialog);
    // Set before any part is built, as each of the make functions below chooses by it.
    useType_ = type;
    // Empty rows are dropped here, so the index of the last entry in items_ is also that of the
    // last visible item row.
    for (Row item : items)
        if (item)
            items_.add(*item.array());
    // Comes before setupPage(), which hands the building to the item rows and takes the unlock
    // text from its type.
    if (type == UseItemType::UnlockManagerSlot)
        building_ = callIf(currentCity(), &OM_City::getBuildingOfCity, buildingId_);
    // Works out the price now, because the instant finish row shows instantFinishCost_ as soon as
    // it is made.
    getJewelToFinishInstantly(true);

    // The rows are built before their box, whose height depends on them: rows of 150 give a box of
    // 170, rows of 400 would give 420 and are held at 300.
    Node* rows = setupPage();
    Node* listBox =
        UI_Common::makeVerticalBox("ui_2Dpop_contentBox", std::min(heightOf(rows) + 2 * kListInset, kMaxListHeight));
    // The gap follows only if there is a heading; uses without one start directly with the list
    // box.
    RowStack* content = RowStack::create(widthOf(listBox));
    if (content->addCentred(makeHeading()))
        content->addSpace(kGap);
    content->addCentred(listBox);
    content->addCentred(makeShopBand(widthOf(listBox)));

    Node* box = UI_Common::addBoxWithTitle(this, title, std::trunc(kTitleHeight + heightOf(content) + kBottomMargin),
                                           MenuHandler{this, &Popup::selectorClose});
    placeInside(box, content, kAnchorBottom, {0, kBottomMargin});

    // The scroll list hangs on the popup itself, so the foot of the list box is converted to the
    // popup's coordinates. That is right only after the content has been placed in the box.
    const Point foot = toLocal(listBox->toWorld(listBox->contentSize().at(kAnchorBottom)));
    setupListPosition(rows, {foot.x - kWidth / 2, foot.y + kListInset, kWidth, heightOf(listBox) - 2 * kListInset});
}

// Builds a complete set of rows from the stored state, for init and again for each refresh(). The
// order is the extra row, the items as given, then the unlock text.
Node* UI_ConfirmUseItem::setupPage() {
    RowStack* rows = RowStack::create(kWidth);
    const Rows items(&items_);
    // Without items the extra row is itself the lowest unit.
    rows->addCentred(makeExtraRow(items.empty()));
    for (int index = 0; index < items.size(); ++index) {
        const bool lowest = index == items.size() - 1;
        rows->addCentred(UI_UseItemUnit::allocUI_UseItemUnit(lowest, items[index], useType_, building_, equipment_));
    }
    rows->addCentred(makeUnlockText());
    return rows;
}

UI_UseItemUnit* UI_ConfirmUseItem::makeExtraRow(bool lowest) {
    if (useType_ == UseItemType::Speedup) {
        // Remembered so that a changed price can be written into this row; a rebuild replaces it
        // with the new one.
        instantFinishRow_ = UI_UseItemUnit::allocUI_InstantFinish(lowest, instantFinishCost_);
        return instantFinishRow_;
    }
    if (useType_ == UseItemType::Intensify)
        return UI_UseItemUnit::allocUI_NormalIntensify(lowest, equipment_);
    if (useType_ != UseItemType::Buff || items_.empty())
        return nullptr;

    // The last item's buff type stands for the whole list. The check for an empty list above keeps
    // this index valid.
    const int buffType = Rows(&items_)[items_.size() - 1].getInt(ItemCol::BuffType);
    const Row buff = baseTable().getBaseBuffType(buffType);
    return canExtend(buffType, buff) ? UI_UseItemUnit::allocUI_ExtendBuff(lowest, buffType, buff) : nullptr;
}

// The text is looked up by building type, so type 7 asks for tST_NewUnlockSlot_007. A type without
// a text gets no row.
Node* UI_ConfirmUseItem::makeUnlockText() const {
    if (useType_ != UseItemType::UnlockManagerSlot || !building_)
        return nullptr;
    const std::string text = getStringForIPhone_DBFirst(formatText("tST_NewUnlockSlot_%03d", building_->type));
    if (text.empty())
        return nullptr;
    Node* label = makeLabel(text, {.size = 18, .width = kWidth - 2 * kGap});
    Node* padded = makeNode({kWidth, heightOf(label) + 2 * kGap});
    placeInside(padded, label, kAnchorCentre);
    return padded;
}

// Above the list: the time that is left, or the stocks that are being topped up.
Node* UI_ConfirmUseItem::makeHeading() {
    // For this use the two fields hold the first and the last resource, so a popup for resources
    // needs both filled before init.
    if (useType_ == UseItemType::Resources)
        return makeStocks(buildingId_, slot_);
    if (useType_ != UseItemType::Speedup)
        return nullptr;
    // The gauge gets two callbacks into this popup: one closes it when the job is done, the other
    // keeps the price in step with the time left.
    gauge_ = UI_RemainGauge::allocUI_RemainGauge(getRemainTimeInfo(), GaugeStyle::Grows, {this, &Popup::selectorFinish},
                                                 {this, &Popup::selectorRefreshCost});
    return gauge_;
}

Node* UI_ConfirmUseItem::makeShopBand(float width) {
    if (useType_ != UseItemType::Speedup && useType_ != UseItemType::Intensify && useType_ != UseItemType::Resources)
        return nullptr;
    Node* band = makeNode({width, kShopBandHeight});
    // Half of 60 less the gap is 26, a little below the band's centre, which leaves more space
    // towards the list above.
    const float middle = (kShopBandHeight - kGap) / 2;
    const Node* buy = UI_Common::addNewButton(band, "tButtonTextBuy", ButtonLook::Small, 120,
                                              {this, &Popup::selectorViewItemShop}, kAnchorRight, {width, middle});
    const std::string_view key =
        useType_ == UseItemType::Intensify ? "tTextToLinkItemShop_Intensify" : "tTextToLinkItemShop";
    // The text may use the width left of the button, less two gaps, so a long one does not run
    // under it.
    UI_Common::addLabel(band, getStringForIPhone(key), kAnchorLeft, {0, middle},
                        {.size = 20, .width = leftOf(buy) - 2 * kGap});
    return band;
}

void UI_ConfirmUseItem::setupListPosition(Node* rows, Rect window) {
    list_ = ExClippingScrollLayer::addList(this, rows, window, TouchPriority::Dialog - 1);
}

// --- Keeping up to date ---

int UI_ConfirmUseItem::getJewelToFinishInstantly(bool compute) {
    // A job past its end counts as 0 seconds left rather than a negative time; without a job the
    // price is 0.
    if (compute)
        instantFinishCost_ = time_ ? jewelsToFinish(std::max<std::int64_t>(time_->getRemainTime(), 0)) : 0;
    return instantFinishCost_;
}

void UI_ConfirmUseItem::selectorRefreshCost() {
    // Read first, because the next call overwrites the field. The row is touched only if the price
    // has really changed.
    const int before = instantFinishCost_;
    if (getJewelToFinishInstantly(true) != before)
        callIf(instantFinishRow_, &UI_UseItemUnit::setCostJewel, instantFinishCost_);
}

void UI_ConfirmUseItem::refresh(const OM_RemainTimeInfo* time) {
    // Scroll position and window are read while the old list still exists, since the rebuilt one
    // takes over both. The box keeps its size even if the rows now have another height.
    const Point scrolledTo = list_->position();
    const Rect window = list_->getBoundaryRect();
    list_->removeFromParent();
    setupListPosition(setupPage(), window);
    list_->setPosition(scrolledTo);
    // The new rows can be shorter than the old ones, so the restored position may lie outside them
    // and has to be corrected.
    list_->fixPosition();

    // Only a speed-up has a gauge; for other uses the given time is ignored.
    if (!gauge_)
        return;
    if (time)
        time_ = *time;
    // setupPage() made the new instant finish row with the old price, so this must follow both the
    // rebuild and the new time.
    selectorRefreshCost();
    gauge_->setRemainTimeInfo(getRemainTimeInfo());
}

void UI_ConfirmUseItem::refreshCostJewelColor() {
    // The units sit at some depth below the list, so the whole tree is walked and only those nodes
    // that are units are updated.
    for (Node* node : list_->descendants())
        callIf(node, &UI_UseItemUnit::refreshCostJewelColor);
}

// --- Closing ---

void UI_ConfirmUseItem::stopGageAction() {
    callIf(gauge_, &UI_RemainGauge::stopGageAction);
}

// The delay belongs to this popup, so that it cannot take away one that has replaced it meanwhile.
void UI_ConfirmUseItem::hideAfter(float seconds) {
    runAfter(seconds, {this, [] { hideUseItem(); }});
}

void UI_ConfirmUseItem::selectorClose() {
    // The popup stays up for another 0.2 seconds; a gauge still running could call back into it
    // during that time.
    stopGageAction();
    hideAfter(kCloseDelay);
}

void UI_ConfirmUseItem::selectorViewItemShop() {
    // Closing is only scheduled here, so the popup still exists while the lines below run.
    selectorClose();
    // The tab is stored before the shop is opened, so that it is already in place by then.
    setPreferenceConfig(Preference::ItemTab, 0);
    selectorMenu_MyCity_Item(kShopCategory);
}

void UI_ConfirmUseItem::selectorFinish() {
    hideAfter(kFinishDelay);
}

Size UI_ConfirmUseItem::getFocusMenuUISize() const {
    // The row exists only for a speed-up, so there is no button to measure for other uses.
    return callIf(instantFinishRow_, &UI_UseItemUnit::getInstantFinishButtonSize);
}

Point UI_ConfirmUseItem::getFocusMenuUIPosition() const {
    return callIf(instantFinishRow_, &UI_UseItemUnit::getInstantFinishButtonPosition);
}
