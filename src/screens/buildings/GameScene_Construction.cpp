// Constructing and upgrading buildings, paying in jewels for what the city lacks, the supervisors' slots, and
// collecting products.
#include "app/GameApplication.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "engine/Engine.h"
#include "host/Deployment.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_SoldierFactoryOfCity.h"
#include "model/country/OM_NotEnoughCost.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Reminders.h"
#include "scene/Requests.h"
#include "screens/buildings/construction/UI_ConfirmBuyMissingResource.h"
#include "screens/buildings/construction/UI_ConfirmUpgradeContent.h"
#include "screens/buildings/construction/UI_FullPopupConstruction.h"
#include "screens/buildings/supervisors/UI_UnlockCastleManagerSlot.h"
#include "screens/hud/UILayer.h"
#include "screens/shared/citymap/OM_Building.h"
#include "tables/BuildingRoles.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/TamperCheck.h"
#include "tables/columns/BuildingColumns.h"
#include "tables/columns/CommonColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/dialogs/UI_ConfirmWithTitle.h"

namespace {

constexpr int kPlaceholderId = OM_BuildingOfCity::kPlacingId;
// A fixed spot, so that placing in the tutorial starts on the same tile wherever the view happens
// to be.
constexpr Point kTutorialTile{26, 26};
constexpr int kErrorTrainingInProgress = 23;
constexpr Color3B kLinkColour{125, 167, 236};

// Named because sendOrOfferPurchase and sendRequest_BuyMissingResource both compare commands with
// it to choose the last argument of sendWithReplay.
constexpr std::string_view kScoutCommand = "scout.city2";

constexpr int kRequestedByShop = 0;
constexpr int kStoreKind = 2;

// The side of the building's square footprint in tiles: 3 stands for 3 by 3. The last tile on each
// axis is therefore the first plus side - 1.
int footprintOf(IdOf<BuildingType> type) {
    return baseTable().getByteBuildingPropertyWithBuildingType(type, BuildingTypeCol::Size);
}

// Notes what the city lacks for the type, and gives the resulting code.
int checkConstructionCost(OM_City& city, int type) {
    // Clearing comes before the check, so that amounts left by an earlier shortage don't mix with
    // this one.
    cleanNotEnoughCost();
    const int code = UI_FullPopupConstruction::checkBuildConstructCondition(
        type, city, city.getBuilding(BuildingType::Castle), ConstructCheck::Costs);
    // The code is both stored and returned: construction passes the returned one straight on,
    // while upgrades read the stored one back later.
    setErrorCodeForNotEnoughCost(code);
    return code;
}

// Keeps a footprint's first tile within the area along one axis. With origin 10, area 20 and side
// 3, a wanted 5 becomes 10, 17 stays, and 40 becomes 28. Fractions are dropped before comparing.
int clampToArea(float tile, float origin, int area, int side) {
    const int first = static_cast<int>(origin);
    const int wanted = static_cast<int>(tile);
    return wanted < first ? first : std::min(wanted, first + area - side + 1);
}

// Builds a city building's row by hand, so that the building being placed goes through
// addBuildingOfCity like any other. The order and types of the fields are what that reader
// expects; keep them in step. The corners are inclusive: x 26 with side 3 ends at 28.
SFSArray placeholderRow(int type, int x, int y, int side) {
    return {Int(kPlaceholderId),
            Short(type),
            Byte(0),
            Int(x),
            Int(y),
            Int(x + side - 1),
            Int(y + side - 1),
            Byte(0),
            Byte(0),
            Utf(""),
            Utf(""),
            Utf(""),
            Long(-1),
            Utf("")};
}

// Why the building's own work keeps it from being upgraded; empty when nothing does.
std::string upgradeRefusal(const OM_City& city, const OM_BuildingOfCity& building) {
    // A training building is judged by its own slots alone and returns here, so the research test
    // below is for the other kinds.
    if (isTrainingBuilding(building.type)) {
        const auto trainsHere = [&](const OM_SoldierFactoryOfCity& slot) {
            // Slots of all the city's training buildings share one list, hence the match on the
            // building's id; an empty slot doesn't hold up the upgrade.
            return slot.buildingId == building.id && !slot.isEmpty();
        };
        return city.soldierFactories && city.soldierFactories->findIf(trainsHere)
                   ? getErrorMsg(kErrorTrainingInProgress)
                   : "";
    }
    // The research center is recognised by its imageType, but the running research is looked up by
    // its type.
    if (building.imageType == BuildingType::ResearchCenter && g_Country->getOnUpgradeResearch(building.type))
        return getStringForIPhone("tErrorMsg_CannotUpgrade_OnResearch");
    return {};
}

// Adds a tappable text link in the confirmation's lower right corner, 30 to the left of it and 30
// above.
void addMoreLink(UI_ConfirmWithTitle& confirmation, MenuHandler handler) {
    Node* link = makeNode();
    const auto* label = UI_Common::addLabel(link, getStringForIPhone("tStringHelp_More"), kAnchorBottomLeft, {},
                                            {.size = 18, .colour = kLinkColour});
    // The link takes the label's size before the tap area is added, so that the two cover the same
    // ground.
    link->setContentSize(label->contentSize());
    UI_Common::addTapArea(link, std::move(handler), {.priority = TouchPriority::Alert});
    place(&confirmation, link, kAnchorBottomRight, confirmation.getRightBottomPosition() + Point{-30, 30}, 2);
}

} // namespace

// --- Construction ---

bool GameScene::checkFreeBuilder(const OM_City& city) {
    // Returns true when a builder is free. Otherwise it tells the player why not and returns
    // false, so a caller has only to stop.
    if (city.getRemainBuilderCount() > 0)
        return true;

    // The tutorial can't go on past a refusal, so it is dropped before any message shows.
    abortNewTutorial();
    // The offer to unlock a slot is made only if a locked castle slot is left and
    // HeroSlotUnlockAnimation is off. In the other two cases the player gets a plain alert with no
    // action attached.
    if (!city.isExistLockedCastleSlot())
        showAlert(getStringForIPhone_DBFirst("tST_20140916_021"));
    else if (isOn(Setting::HeroSlotUnlockAnimation))
        showAlert(getStringForIPhone_DBFirst("tST_20150917_001"));
    else
        showQuestion(getStringForIPhone_DBFirst("tST_20140916_020"), {this, &GameScene::gotoUnlockCastleSlot});
    return false;
}

// Takes the building type from the sender's tag and chooses among three routes. Ground is
// requested at once with no tile to pick, paths open their own edit mode, and the rest are placed
// by hand. Only the last route needs a free builder.
void GameScene::selectorConstruct(Node* sender) {
    OM_City* city = currentCity();
    if (!city || !sender)
        return;
    // Clears two neighbouring slots, the second addressed by its offset from the first, so no
    // earlier pick carries over.
    setTSlotValue(TSlot::PickedBuilding, -1);
    setTSlotValue(TSlot::PickedBuilding + 1, -1);

    const int type = sender->tag();
    if (baseTable().isGroundBuilding(type)) {
        // With the new level costs the body also carries the city type, and a shortage leads to
        // the purchase offer. Without them the type alone is sent and costs aren't checked here.
        if (baseTable().isEnableNewBuildingLevelCost())
            sendOrOfferPurchase("city.expand2", cityBody({Short(type), Int(city->cityType)}),
                                checkConstructionCost(*city, type));
        else
            sendForCity("city.expand", MsgFlags::Busy, {Short(type)});
    } else if (baseTable().isPathTypeBuilding(type)) {
        // Set before the mode opens, so that the path editor can find which type to lay.
        g_nPathBuildingType = type;
        selectorBack();
        selectorGotoEditPathMode();
    } else if (checkFreeBuilder(*city)) {
        startPlacing(*city, type);
    }
}

// Puts a provisional building into the city and selects it for dragging. Nothing is sent to the
// server until constructBuildingOK.
void GameScene::startPlacing(OM_City& city, int buildingType) {
    showRedesignMode(true, GameStatus::PlacingBuilding);

    const int side = footprintOf(buildingType);
    Point tile = kTutorialTile;
    // Outside the tutorial the building starts at the middle of the window, pulled back into the
    // smaller of the two areas so that it satisfies both limits.
    if (!g_bTutorial) {
        const Point centre = isoCoordsForPointWithUIPoint(windowCentre());
        const int area = std::min(getAreaSize(), getMonsterAreaSize());
        tile = {clampToArea(centre.x, getOrigin().x, area, side), clampToArea(centre.y, getOrigin().y, area, side)};
    }
    // The row must be added before the lookup below, which finds the new building by the reserved
    // placeholder id.
    city.addBuildingOfCity(placeholderRow(buildingType, static_cast<int>(tile.x), static_cast<int>(tile.y), side));

    OM_BuildingOfCity* placeholder = city.getBuildingOfCity(kPlaceholderId);
    g_ConstructBuildingOfCity = placeholder;
    if (OM_Building* display = placeholder ? placeholder->display.get() : nullptr) {
        selectBuilding(display);
        // Checks the starting tile at once, so the building shows whether it fits before the
        // player has moved it.
        display->checkPlacableWithMovingSpritePos(display->getSpritePosition());
    }
    refreshBuildings();
    callIf(hud_, &UILayer::hideFullPopupConstruction);
    advanceTutorial();
}

// Confirms the spot: gathers the request from the placeholder, removes the placeholder, then sends
// the request or offers to buy what is missing. The order matters, since type, tiles, flip and the
// buildings to clear are all read from objects that the cleanup lets go.
void GameScene::constructBuildingOK() {
    OM_City* city = currentCity();
    OM_BuildingOfCity* placeholder = g_ConstructBuildingOfCity.get();
    OM_Building* display = placeholder ? placeholder->display.get() : nullptr;
    // A blocked spot keeps the building on the finger: its red ground is the refusal.
    if (!city || !display || !display->moveOK())
        return;

    const int type = static_cast<int>(placeholder->type);
    const Point corner = display->getTileUpCornerPos();
    const int x = static_cast<int>(corner.x);
    const int y = static_cast<int>(corner.y);
    const int side = footprintOf(type);
    SFSArray body =
        cityBody({Short(type), Int(x), Int(y), Int(x + side - 1), Int(y + side - 1), Byte(display->isFlipped())});
    // The body is positional. The buildings to clear come after the flip flag, then the
    // percentage, and with new level costs the city type and the jewel price follow at the end.
    body.addSFSArray(display->getDestructBuildingAry());
    body.addInt(UI_ConfirmUpgradeContent::getDecreaseCostTimePercentage());

    deselectBuilding();
    // The placeholder leaves the city whether or not the request goes out; the global reference is
    // reset with it so that no later step finds the deleted building.
    city->deleteBuildingOfCity(placeholder);
    g_ConstructBuildingOfCity.reset();
    showBuildingConstructMenu(false);
    showRedesignMode(false, GameStatus::PlacingBuilding);
    refreshBuildings();

    const int jewels = baseTable().getConstructionRecord(type).getInt(BuildingLevelCol::Jewels);
    // The tables are verified only for a type with a jewel price of its own; one priced at 0 goes
    // straight on.
    if (jewels > 0 && !verifyBaseTables())
        return;
    if (baseTable().isEnableNewBuildingLevelCost()) {
        body.addInt(static_cast<int>(city->cityType));
        // Checked after the placeholder has gone. The result decides both the price appended to
        // the body and whether the request leaves now.
        const int costCode = checkConstructionCost(*city, type);
        sendOrOfferPurchase("bldg.construct2", withTutorialProgress(std::move(body)), costCode);
        // Only an offer is on screen at this point, nothing has been sent, so no jewel use may be
        // logged yet.
        if (costCode == kResourcesMissing)
            return;
    } else {
        send("bldg.construct", MsgFlags::Busy, withTutorialProgress(std::move(body)));
    }
    if (jewels > 0) {
        sendNewLog_UseJewel(formatText("%s.%d", "bldg.construct", type), jewels, -1);
        sendIAPLog(type, -1, jewels, -1, "bldg.construct");
    }
}

// --- Upgrades ---

void GameScene::showUpgradeConfirm(Node* sender) {
    // Read before deselecting, so nothing more is needed from the sender afterwards.
    const int buildingId = tagOf(sender);
    deselectBuilding();
    const OM_City* city = currentCity();
    OM_BuildingOfCity* building = city ? city->getBuildingOfCity(buildingId) : nullptr;
    if (!building || !checkFreeBuilder(*city))
        return;
    if (const auto refusal = upgradeRefusal(*city, *building); !refusal.empty()) {
        showAlert(refusal);
        return abortNewTutorial();
    }

    // The record looked up is that of the level to be reached: a building at level 4 needs record
    // 5. At the top level there is none, and no confirmation opens.
    const int level = building->level + 1;
    const Row upgrade = baseTable().getUpgradeRecord(building->type, level);
    if (!upgrade)
        return;
    // A shortage left from an earlier confirmation must not be charged to this one.
    cleanNotEnoughCost();
    auto* content = UI_ConfirmUpgradeContent::allocUI_ConfirmUpgradeContent(building, upgrade);
    auto* confirmation = showConfirmWithTitle(formatText(getStringForIPhone("tConfirmTitleForUpgrade"), level), content,
                                              {this, &GameScene::upgradeBuilding},
                                              {this, &GameScene::selectorCloseConfirm}, {.info = content});
    if (!confirmation)
        return;
    addMoreLink(*confirmation, {this, &GameScene::selectorMoreUpgrade});

    // Missing resources leave the button usable, because pressing it leads to the purchase offer,
    // and the code is stored for that press. Any other nonzero code blocks the button; 0 leaves it
    // alone.
    if (const int code = content->getErrorCode(); code == kResourcesMissing)
        setErrorCodeForNotEnoughCost(code);
    else if (code != 0)
        confirmation->setDisableButton();
    if (g_bNewTutorial)
        advanceTutorial();
}

void GameScene::upgradeBuilding(Node* sender) {
    hideMenuInNewTutorial();
    const OM_City* city = currentCity();
    if (!city)
        return;
    // The building is reached through the confirmation's content, so it has to be fetched before
    // selectorCloseConfirm takes the confirmation away.
    const OM_BuildingOfCity* building =
        callIf(buttonInfoOf<UI_ConfirmUpgradeContent>(sender), &UI_ConfirmUpgradeContent::getBuildingOfCity);
    selectorCloseConfirm();
    if (!building)
        return;

    SFSArray body = cityBody({Int(building->id), Int(UI_ConfirmUpgradeContent::getDecreaseCostTimePercentage())});
    // Without new level costs the request carries only the building and the percentage, and no
    // purchase is offered.
    if (!baseTable().isEnableNewBuildingLevelCost())
        return send("bldg.upgrade", MsgFlags::Busy, withTutorialProgress(std::move(body)));
    body.addInt(static_cast<int>(city->cityType));
    // Uses the code stored by showUpgradeConfirm; costs are not checked again between opening the
    // confirmation and pressing its button.
    sendOrOfferPurchase("bldg.upgrade2", withTutorialProgress(std::move(body)), getErrorCodeForNotEnoughCost());
}

void GameScene::selectorCloseConfirm() {
    hideConfirmWithTitle();
}

// --- Buying what is missing ---

void GameScene::sendOrOfferPurchase(std::string_view command, SFSArray body, int costCode, MsgFlags flags) {
    const bool missing = costCode == kResourcesMissing;
    // With kResourcesMissing and a need of 12 jewels the body ends in 12 and waits for the
    // player's consent; with any other code it ends in 0 and goes out now.
    body.addInt(missing ? getNeedJewelForNotEnoughCost() : 0);
    if (missing)
        showBuyMissingResource(command, body);
    else if (hasFlag(flags, MsgFlags::Switch))
        sendWithReplay(command, body, flags, command == kScoutCommand);
    else
        send(command, flags, body);
}

void GameScene::showBuyMissingResource(std::string_view command, const SFSArray& body) {
    abortNewTutorial();
    // Keeps the command and its finished body, price included, so that consent only has to send
    // them unchanged.
    setBuyMissingResourceMessageInfo(std::string(command), body);
    // The confirmation that led here is closed first, because the offer is shown through the same
    // confirmation.
    hideConfirmWithTitle();
    showConfirmWithTitle(getStringForIPhone_DBFirst("tST_20141002_001"),
                         UI_ConfirmBuyMissingResource::allocUI_ConfirmBuyMissingResource(),
                         {this, &GameScene::sendRequest_BuyMissingResource}, {this, &GameScene::selectorCloseConfirm});
}

void GameScene::sendRequest_BuyMissingResource() {
    // When jewels are short this leaves early: the shop opens, and both the offer and the kept
    // request stay as they are.
    if (!checkJewels(getNeedJewelForNotEnoughCost()))
        return;
    selectorCloseConfirm();

    // Both are copied out of the shared header, so clearing it at the end can't touch what is
    // being sent. If either is absent nothing is sent, but the shortage is still cleared.
    const auto command = g_pNotEnoughCostHeader ? g_pNotEnoughCostHeader->command : std::nullopt;
    const auto body = g_pNotEnoughCostHeader ? g_pNotEnoughCostHeader->params : std::nullopt;
    if (command && body) {
        // These commands go through sendWithReplay with the Switch flag, as sendOrOfferPurchase
        // does for flagged ones; the rest go out as ordinary busy requests once the tables verify.
        if (command == "city.new.attack.q3" || command == "attack.c6.q" || command == kScoutCommand)
            sendWithReplay(*command, *body, MsgFlags::Switch, command == kScoutCommand);
        else if (verifyBaseTables())
            send(*command, MsgFlags::Busy, *body);
    }
    // Forgets the shortage once it has been dealt with, so its price and command don't reach the
    // next confirmation.
    cleanNotEnoughCost();
}

// --- Jewels ---

bool GameScene::checkJewels(int price) {
    if (!g_Country)
        return false;
    if (g_Country->jewels >= price)
        return true;
    selectorMenu_BuyJewel();
    return false;
}

void GameScene::selectorMenu_BuyJewel() {
    abortNewTutorial();
    // During either tutorial the shop stays closed, so a failed checkJewels then ends without
    // opening anything.
    if (g_bTutorial || g_bNewTutorial)
        return;
    callIf(hud_, &UILayer::downAll2Depth, false);
    hideSubWindow();
    if (!g_Country)
        return;
    // Noted before the request leaves, so it is in place by the time the product list arrives.
    setTSlotValue(TSlot::ProductListRequester, kRequestedByShop);
    sendForCountry("iap.info.android", MsgFlags::Busy,
                   {Int(callIf(g_User, &OM_User::getLanguageType)), Short(kClientVersion), Byte(kStoreKind)});
}

// Follows the question asked by checkFreeBuilder, hence the alert to hide first. The castle must
// be on the map, since the content is built around its display.
void GameScene::gotoUnlockCastleSlot() {
    hideAlert();
    const OM_City* city = currentCity();
    const OM_BuildingOfCity* castle = city ? city->getBuilding(BuildingType::Castle) : nullptr;
    if (!castle || !castle->display)
        return;
    auto* content =
        UI_UnlockCastleManagerSlot::allocUI_UnlockCastleManagerSlot(castle->display.get(), castle->managerSlots - 1);
    showConfirmWithTitle(getStringForIPhone("tStringConfirmTitleForUnlockManagerSlot"), content,
                         {this, &GameScene::sendUnlockManager}, {this, &GameScene::selectorCloseConfirm},
                         {.info = content});
}

void GameScene::sendUnlockManager(Node*) {
    // Building and slot come from the open confirmation, so both are read before it closes.
    // Without its content the slot is -1 and the building null.
    const auto* content = confirmation_ ? confirmation_->getContentNode<UI_UnlockCastleManagerSlot>() : nullptr;
    OM_BuildingOfCity* building = content ? callIf(content->getBuilding(), &OM_Building::getBuildingOfCity) : nullptr;
    const int slot = content ? content->getSlotIndex() : -1;

    // The setting chooses the price and the request together: the building's own unlock cost with
    // its own command, or one common price with the castle's command. Changing one choice without
    // the other would charge for the wrong thing.
    const bool perBuilding = isOn(Setting::ManagerSlotsByCastleLevel);
    const int buildingPrice = building ? building->managerUnlockCost : 0;
    if (!checkJewels(perBuilding ? buildingPrice : setting(Setting::ManagerSlotJewelCost)))
        return;
    selectorCloseConfirm();
    if (perBuilding)
        sendBuildingCapaManager(building, slot);
    else
        sendCapaManager();
}

// --- Supervisors' slots ---

namespace {

constexpr int kMaxCountedCollections = 100;

} // namespace

void GameScene::sendCapaManager() {
    // The body holds the present number of unlocked slots, not the number after buying; the log
    // takes the common price and the castle's level.
    const OM_City* city = currentCity();
    if (!city || !verifyBaseTables())
        return;
    const int castleLevel = city->getCastleLevel();
    sendForCity("city.capa.manager", MsgFlags::Busy, {Int(city->unlockedCastleSlots)});
    logJewelUse("city.capa.manager", setting(Setting::ManagerSlotJewelCost), -1, castleLevel);
}

void GameScene::sendBuildingCapaManager(OM_BuildingOfCity* building, int slot) {
    // The building may be null when the confirmation had no content, and then the request is
    // simply not made.
    if (const OM_City* city = currentCity(); city && building && verifyBaseTables())
        sendForCity("city.capa.manager2", MsgFlags::Busy,
                    {Short(building->type), Int(city->getUnlockedManagerSlotCount(building->type)), Int(slot)});
}

// --- Products ---

void GameScene::getResourceWithBuildingOfCity(OM_BuildingOfCity* building) {
    const OM_City* city = currentCity();
    if (!building || !city)
        return;
    // The bonus travels with the request as a whole number of thousandths: 125 means 12.5 percent.
    const int bonusPermill = static_cast<int>(city->getBonusPermill(building->type));
    sendForCity("product.get2", MsgFlags::None, {Int(building->id), Int(bonusPermill)});
    if (const int collections = getPreferenceConfig(Preference::RatingCollections);
        collections < kMaxCountedCollections)
        setPreferenceConfig(Preference::RatingCollections, collections + 1);
}

void GameScene::giveAHelpToSomeone(OM_BuildingOfCity* building) {
    const OM_Country* host = g_Country ? g_Country->visitedCountry.get() : nullptr;
    if (building && building->helperId == -1 && host && host->selectedCity)
        sendForCountry("product.help2", MsgFlags::None,
                       {Long(host->id), Long(host->selectedCity->id), Int(building->id)});
}

// --- The reminder of a construction's end ---

void OrrimundLayer::registLocalNotification_Construction(OM_City* city, int /*buildingId*/, int buildingType,
                                                         int64_t seconds) {
    // No reminder is set during a tutorial. The text is made from the type's name, so the
    // building's id plays no part in it.
    if (isOutsideTutorials())
        announceJob(Preference::NotifyConstruction, NotificationKind::ConstructionDone,
                    "tNotification_Format_Construction", city,
                    baseTable().getBuildingTypeText(buildingType, TextCol::Name), seconds);
}
