// Using and buying items, shortening jobs with them or with jewels, collecting what has finished, and the requests
// about presents and the attendance chart.
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_SoldierFactoryOfCity.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Requests.h"
#include "scene/SceneRefs.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/items/UI_BuffUnit.h"
#include "screens/items/UI_ConfirmUseItem.h"
#include "screens/troops/TroopDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/TamperCheck.h"
#include "tables/columns/ItemColumns.h"
#include "widgets/menus/ButtonInfo.h"

namespace {

constexpr int kMaxCountedConstructions = 10;
// As a slot number this makes getSoldierWithBuildingOfCity collect from every slot of the
// building.
constexpr int kAllSlots = -1;
// The two sale slot numbers go both into the market request and into its log entry.
constexpr int kEquipmentSaleSlot = 0;
constexpr int kResourceSaleSlot = 1;

// A request that has gone out, as the jewel logs describe it. No command means that there is nothing to log.
struct Spending {
    std::string_view command;
    // What these two hold depends on the command: type and level for a construction, building type
    // and soldier type for training, building type and research id for research.
    int subject = -1;
    int detail = -1;
};

// A building that isn't found still gives a command, with type -1 and level 0, so the spending is
// logged all the same.
Spending onConstruction(std::string_view command, int buildingId) {
    const OM_BuildingOfCity* building = callIf(currentCity(), &OM_City::getBuildingOfCity, buildingId);
    return {command, building ? static_cast<int>(building->type) : -1, building ? building->level : 0};
}

// Borrows only the building type from onConstruction; the level is replaced by the type of soldier
// in the slot.
Spending onTraining(std::string_view command, int buildingId, int slot) {
    const auto* factory = callIf(currentCity(), &OM_City::getSoldierFactoryOfCity, buildingId, slot);
    return {command, onConstruction(command, buildingId).subject,
            factory ? static_cast<int>(factory->soldierType) : -1};
}

void logSpending(OrrimundLayer& scene, const Spending& spending, int jewels, int itemId = -1) {
    if (!spending.command.empty())
        scene.logJewelUse(spending.command, jewels, itemId, spending.subject, spending.detail);
}

// The server checks the item count and the jewels against its own, to notice a client that is out of date.
SFSArray withItemUse(SFSArray values, int itemId, PayKind pay) {
    // The four values are appended, so whatever names the target of the item must already be in
    // the array.
    for (const auto& value : {Int(itemId), Int(pay), Int(g_Country->getItemCount(itemId)), Int(g_Country->jewels)})
        values.add(value);
    return values;
}

// Empty for the items that have a request of their own.
std::string_view commandOfGroup(ItemGroup group) {
    switch (group) {
    case ItemGroup::Buff: return "item.buff";
    case ItemGroup::OneReward: return "item.open.one";
    case ItemGroup::ManyRewards: return "item.open.many";
    case ItemGroup::Trap: return "def.lay.trap";
    // Without a valid rental, or with the setting off, the command is empty and sendMsgUseItem
    // goes on to useSingularItem.
    case ItemGroup::RentalExtension:
        return isOn(Setting::EquipmentRental) && g_Country->isValidEquipmentRental() ? "rentalequip.extend" : "";
    default: return {};
    }
}

// The item's target is read from the open confirm popup, not passed in. Without a popup or a
// running job nothing is sent, and the empty result keeps the caller from logging.
Spending useSpeedupItem(GameScene& scene, int itemId, PayKind pay) {
    const UI_ConfirmUseItem* popup = scene.getConfirmUseItem();
    const OM_RemainTimeInfo* job = popup ? popup->getRemainTimeInfo() : nullptr;
    if (!job || job->getRemainTime() <= 0)
        return {};

    // Sends the target's fields followed by the item's, and hands the spending back so that each
    // case can return it directly.
    const auto use = [&](const Spending& spending, SFSArray target) {
        sendForCity(spending.command, MsgFlags::Busy, withItemUse(std::move(target), itemId, pay));
        return spending;
    };
    const int buildingId = popup->getBuildingID();
    const int slot = popup->getSlotID();
    switch (popup->getSpeedupType()) {
    case SpeedupKind::Building: return use(onConstruction("bldg.speed.item", buildingId), {Int(buildingId)});
    case SpeedupKind::Training:
        return use(onTraining("training.speed.item", buildingId, slot), {Int(buildingId), Int(slot)});
    case SpeedupKind::Research:
        if (const OM_BuildingOfCity* centre = popup->getBuildingOfCity())
            return use({"research.speed.item", static_cast<int>(centre->type), popup->getResearchID()},
                       {Int(centre->id), Short(centre->type), Short(popup->getResearchID())});
        break;
    // This request is sent by a method of its own, and the empty result below means that nothing
    // is logged for it here.
    case SpeedupKind::SixthLandDungeon: scene.requestC6SpeedItem(popup->getC6DungeonType(), itemId, pay); break;
    case SpeedupKind::None: break;
    }
    return {};
}

// Handles items by their id, each through its own request. The number returned with the command is
// only for the log: a level, a building type, a slot or a capacity, as read from the city or
// popup.
Spending useSingularItem(GameScene& scene, const OM_City& city, int itemId, PayKind pay) {
    const UI_ConfirmUseItem* popup = scene.getConfirmUseItem();
    switch (static_cast<ItemId>(itemId)) {
    case ItemId::RefreshRecruits: {
        const OM_BuildingOfCity* hall = city.getBuilding(BuildingType::HallOfHeroes);
        scene.sendResetRecruit(pay);
        return {"city.reset.recruit", hall ? hall->level : 0};
    }
    case ItemId::TrainingSlotShort:
    case ItemId::TrainingSlotLong:
    case ItemId::HealingSlotShort:
    case ItemId::HealingSlotLong: {
        if (!popup)
            return {};
        // The popup's speed-up kind carries a building type here, because selectorActivateSlot
        // cast the type into that parameter when it opened the popup.
        const int buildingType = static_cast<int>(popup->getSpeedupType());
        scene.sendActivateSlot(pay, popup->getBuildingID(), popup->getSlotID(), buildingType, itemId);
        return {"training.slot", buildingType};
    }
    case ItemId::EquipmentSaleSlot:
        scene.requestExpandMarketSlot(kEquipmentSaleSlot, pay);
        return {"market.slot", kEquipmentSaleSlot};
    case ItemId::ResourceSaleSlot:
        scene.requestExpandMarketSlot(kResourceSaleSlot, pay);
        return {"market.slot", kResourceSaleSlot};
    case ItemId::EquipmentInventory:
        scene.requestExpandInventorySlot(pay);
        return {"city.capa.equip", city.equipmentCapacity};
    case ItemId::HeroCapacity: scene.sendIncreaseHeroCapacity(pay); return {"city.capa.hero", city.extraHeroSlots};
    // Without a popup the hero is passed as null. The empty result keeps this use out of the log
    // made by sendMsgUseItem.
    case ItemId::HeroExperience: scene.sendIncreaseHeroExp(pay, popup ? popup->getHeroOfCity() : nullptr); return {};
    default: return {};
    }
}

// Items without a row in the base table are left out, so the list can be shorter than asked for,
// or empty.
RowList itemRows(std::initializer_list<ItemId> items) {
    std::vector<Row> rows;
    for (const ItemId item : items)
        if (const Row row = baseTable().getBaseItemInfo(item))
            rows.push_back(row);
    return RowList(std::move(rows));
}

void offerSpeedups(OrrimundLayer& scene, SpeedupKind kind, const OM_RemainTimeInfo* job, int buildingId, int slot) {
    scene.showUseItem(getStringForIPhone("tTitleUseItem_Speedup"),
                      baseTable().getBaseItemAryWithGroup(ItemGroup::SpeedUp), UseItemType::Speedup, kind, job,
                      buildingId, slot);
}

} // namespace

// --- Items ---

void GameScene::sendMsgUseItem(int itemId, PayKind pay, int ownedCount, int jewelCost) {
    // Uses an owned item or buys and uses one in a single step. The base tables are verified only
    // when jewels are spent, since the price comes from them.
    const OM_City* city = currentCity();
    const Row item = baseTable().getBaseItemInfo(itemId);
    const bool bought = pay != PayKind::Owned;
    if (!city || !item || (bought && !verifyBaseTables()))
        return;

    const auto group = item.get<ItemGroup>(ItemCol::Group);
    // Starts with the group's command and the item's buff type. The next two branches replace
    // both, and only the last one sends with them.
    Spending spending{commandOfGroup(group), item.getInt(ItemCol::BuffType)};
    // Speed-ups must be tested before the empty command: commandOfGroup gives them an empty one
    // too, and they would otherwise end up in useSingularItem.
    if (group == ItemGroup::SpeedUp) {
        spending = useSpeedupItem(*this, itemId, pay);
    } else if (spending.command.empty()) {
        spending = useSingularItem(*this, *city, itemId, pay);
    } else {
        // The body is item id, pay kind, item count, jewels and buff type. Only a buff adds the
        // owned count and the jewel cost after these.
        SFSArray values = withItemUse({}, itemId, pay);
        values.addInt(spending.subject);
        if (group == ItemGroup::Buff) {
            // A buff that may not be applied stops here, before anything is sent or logged.
            if (!UI_BuffUnit::checkBuffApplyOK(spending.subject))
                return;
            values.addInt(ownedCount);
            values.addInt(jewelCost);
        }
        sendForCity(spending.command, MsgFlags::Busy, values);
    }
    // An owned item costs no jewels now, so only a bought one is logged, at the table's price.
    if (bought)
        logSpending(*this, spending, item.getInt(ItemCol::Price), itemId);
}

// The price goes only into the log. The server gets the item, the quantity and whether the
// discount applies.
void GameScene::sendMsgBuyItem(int itemId, bool discounted, int price) {
    constexpr int kQuantity = 1;
    if (verifyBaseTables() &&
        sendForCountry("item.buy", MsgFlags::Busy, {Int(itemId), Int(kQuantity), Int(discounted ? 1 : 0)}))
        logJewelUse("item.buy", price, itemId, kQuantity);
}

void GameScene::selectorAddHeroLimit() {
    hideAlert();
    // The popup stays closed when the country isn't loaded or the table has no such item.
    if (const RowList items = itemRows({ItemId::HeroCapacity}); g_Country && !items.empty())
        showUseItem(getStringForIPhone("tStringAdditionalHeroCapacity"), items);
}

void GameScene::selectorActivateSlot(Node* sender) {
    const auto tapped = trainingSlotOf(sender);
    if (!tapped)
        return;
    const OM_BuildingOfCity* building = tapped->building;
    if (!building || !currentCity())
        return;
    // A hospital's slots take the healing items; any other building with slots gets the training
    // items.
    const RowList items = building->type == BuildingType::Hospital
                              ? itemRows({ItemId::HealingSlotShort, ItemId::HealingSlotLong})
                              : itemRows({ItemId::TrainingSlotShort, ItemId::TrainingSlotLong});
    // The building type travels in the speed-up parameter, and useSingularItem reads it back from
    // there. The null job says that no running time belongs to this popup.
    showUseItem(getStringForIPhone("tStringActivateSlot"), items, UseItemType::Plain,
                static_cast<SpeedupKind>(building->type), nullptr, building->id, tapped->slot);
}

void GameScene::sendActivateSlot(PayKind pay, int buildingId, int slot, int buildingType, int itemId) {
    sendForCity("training.slot", MsgFlags::Busy,
                {Int(buildingId), Int(slot), Short(buildingType), Int(itemId), Int(pay)});
}

// --- Speed-ups ---

void GameScene::speedupBuilding(Node* sender) {
    const OM_BuildingOfCity* building = buildingOfProgressBar(sender);
    // Categories that come after Upgrade in the enum are not offered item speed-ups from the
    // progress bar.
    if (!building || !g_Country || building->getProgressCategoryType() > ProgressCategory::Upgrade)
        return;
    // A building has no slot, so -1 stands in for it.
    offerSpeedups(*this, SpeedupKind::Building, building->getProgressRemainInfo(), building->id, -1);
    deselectBuilding();
    if (g_bTutorial)
        advanceTutorial();
}

void GameScene::speedUpTraining(Node* sender) {
    const auto tapped = trainingSlotOf(sender);
    if (!tapped)
        return;
    const OM_BuildingOfCity* building = tapped->building;
    if (!building)
        return;
    const auto* factory = callIf(currentCity(), &OM_City::getSoldierFactoryOfCity, building->id, tapped->slot);
    // An empty slot has no job whose time could be shortened.
    if (!factory || factory->isEmpty())
        return;
    offerSpeedups(*this, SpeedupKind::Training, &factory->jobTime, building->id, factory->slot);
    if (g_bTutorial)
        advanceTutorial();
}

void GameScene::sendInstantFinish() {
    UI_ConfirmUseItem* popup = getConfirmUseItem();
    if (!popup)
        return;
    // The price is worked out once and passed on, so the amount sent and the amount logged are the
    // same.
    const int jewels = popup->getJewelToFinishInstantly(true);
    switch (popup->getSpeedupType()) {
    case SpeedupKind::Building: return requestBldgSpeedup(popup->getBuildingID(), jewels);
    case SpeedupKind::Training: return requestTrainingSpeedup(popup->getBuildingID(), popup->getSlotID(), jewels);
    case SpeedupKind::Research:
        return requestResearchSpeedup(popup->getBuildingOfCity(), popup->getResearchID(), jewels);
    case SpeedupKind::SixthLandDungeon: return requestC6Speed(popup->getC6DungeonType(), jewels);
    case SpeedupKind::None: return;
    }
}

void GameScene::requestBldgSpeedup(int buildingId, int jewels) {
    // The building's type and level are read before the request goes out, so the log describes the
    // state that the jewels were spent on.
    const Spending spending = onConstruction("bldg.speed", buildingId);
    // The checks run in order: a price of 0 or less stops before the tables are verified, and the
    // log is written only if sending succeeded.
    if (jewels > 0 && verifyBaseTables() &&
        sendForCity(spending.command, MsgFlags::Busy, {Int(buildingId), Int(jewels)}))
        logSpending(*this, spending, jewels);
}

void GameScene::requestTrainingSpeedup(int buildingId, int slot, int jewels) {
    const Spending spending = onTraining("training.speed", buildingId, slot);
    if (jewels > 0 && verifyBaseTables() &&
        sendForCity(spending.command, MsgFlags::Busy, {Int(buildingId), Int(slot), Int(jewels)}))
        logSpending(*this, spending, jewels);
}

void GameScene::requestResearchSpeedup(OM_BuildingOfCity* building, int researchId, int jewels) {
    if (!building || jewels <= 0 || !verifyBaseTables())
        return;
    // The type comes from the building passed in, so no lookup in the current city is needed,
    // unlike for construction and training.
    const Spending spending{"research.speed", static_cast<int>(building->type), researchId};
    if (sendForCity(spending.command, MsgFlags::Busy,
                    {Int(building->id), Short(building->type), Short(researchId), Int(jewels)}))
        logSpending(*this, spending, jewels);
}

// --- Completion ---

void GameScene::getSoldierWithBuildingOfCity(OM_BuildingOfCity* building, int slot) {
    if (!building)
        return;
    // A single slot is asked for with the Busy flag and leaves the building's status as it is.
    if (slot != kAllSlots)
        return requestTrainingGet(building, slot, MsgFlags::Busy);
    // For all slots the status is set once, then one request goes out per possible slot without
    // the Busy flag. With a maximum of 3, slots 0, 1 and 2 are asked for.
    building->setStatus(BuildingStatus::Collecting);
    for (int each = 0; each < g_nMaxSoldierFactorySlotCount; ++each)
        requestTrainingGet(building, each, MsgFlags::None);
}

void GameScene::selectorComplete(Node* sender) {
    hideMenuInNewTutorial();
    if (const auto tapped = trainingSlotOf(sender))
        getSoldierWithBuildingOfCity(tapped->building, tapped->slot);
}

void GameScene::completeConstructionWithBuildingOfCity(OM_BuildingOfCity* building, MsgFlags flags) {
    if (!building || !currentCity())
        return;
    // The status changes before the server answers, so the building already counts as completing
    // while the request is under way.
    building->setStatus(BuildingStatus::Completing);
    sendForCity("bldg.complete", flags, withTutorialProgress({Int(building->id)}));
    // Counts completions for the rating and stops at the limit: 9 becomes 10, and from then on the
    // preference isn't written any more.
    if (const int completed = getPreferenceConfig(Preference::RatingConstructions);
        completed < kMaxCountedConstructions)
        setPreferenceConfig(Preference::RatingConstructions, completed + 1);
}

// --- Presents ---

void GameScene::requestCountryInfoPresent(MsgFlags flags) {
    sendForShownCountry("country.info.present", flags);
}

// --- Attendance ---

// After entering the city: the chart, when the realm has attendance rewards; else the events.
void OrrimundLayer::checkShowAttendance() {
    setGameMode();
    checkNewGuideOpen(true);
    // The answer about the tutorials goes on from here.
    if (callIf(g_GameScene, &GameScene::requestCountryInfoTuto, false) || g_bSendAttendInfo)
        return;
    // Set before asking, so the chart or the events are started only once while the flag stays on.
    // The return above leaves it unset when the tutorial request was made, so a later call can
    // still get here.
    g_bSendAttendInfo = true;
    if (baseTable().hasRows(Table::BaseRewardSelection))
        callIf(g_GameScene, &GameScene::sendAttendInfo);
    else
        checkShowEvent();
}

void GameScene::sendAttendInfo() {
    sendForCountry("attend.info", MsgFlags::Busy);
}

void GameScene::sendAttendReward() {
    if (!g_Country)
        return;
    // Date and reward are both taken from the country, so the player's choice must be stored there
    // before this is called.
    const auto [year, month, day] = g_Country->attendanceDate;
    const auto [kind, id, quantity] = g_Country->chosenAttendanceReward;
    // The date comes first, as year, month and day, then the reward's kind, id and quantity.
    sendForCity("attend.reward", MsgFlags::Busy, {Int(year), Int(month), Int(day), Int(kind), Int(id), Int(quantity)});
}
