// Constructing, upgrading, moving, tearing down, speeding up and completing the selected city's buildings.
#include "core/Assert.h"
#include "core/GameTime.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "core/TheAudioCode.h"
#include "messages/Progress.h"
#include "messages/Routes.h"
#include "messages/Shortages.h"
#include "messages/city/Completion.h"
#include "model/OM_City.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/heroes/OM_HeroTrainingOfCity.h"
#include "scene/Alerts.h"
#include "scene/CityRefresh.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/city/CityDoor.h"
#include "screens/items/ItemDoor.h"
#include "screens/map/MapDoor.h"
#include "screens/shared/TutorialSupport.h"
#include "screens/shared/citymap/OM_Building.h"
#include "screens/troops/TroopDoor.h"
#include "screens/tutorial/TutorialDoor.h"
#include "tables/BuildingRoles.h"
#include "tables/CostColumns.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BuildingColumns.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/HeroColumns.h"

namespace {

using Col = OM_BuildingOfCity::Col;

// In upgrade, speed-up by jewels or item, and completion, this code leads to
// Show::RefreshBuilding, since the client then shows a building that the server does not have.
constexpr int kUnknownBuilding = 1;

// Null when no city is selected or the city has no such building, so a caller has to test the
// result before using it.
OM_BuildingOfCity* findBuilding(int buildingId) {
    return currentCity() ? currentCity()->getBuildingOfCity(buildingId) : nullptr;
}

// The queue panel reads the jobs, so it rests while one changes.
Weak<OM_BuildingOfCity> applyBuildingRow(Row row) {
    // The panel is only stopped here. Starting it again is left to the caller, which does so once
    // the model is settled, as construct and upgrade do with refreshQueueInfo. An answer without a
    // row changes nothing and gives an empty reference.
    stopActionQueueInfo(QueueKind::Construction);
    if (!row)
        return nullptr;
    currentCity()->addBuildingOfCity(row);
    // The row may have updated a known building or added a new one, so the building is looked up
    // by its id in either case. The result is weak, which lets a caller notice when a later step
    // has removed the building.
    return findBuilding(row.getInt(Col::Id));
}

// The paths that a new or moved building now stands on.
void destructPaths(Row buildingIds) {
    if (buildingIds.empty())
        return;
    // The ids are those sent with the request and may be out of date by now. An id that finds
    // nothing, or finds something other than a path, is skipped, so no other kind of building is
    // deleted here.
    for (const SFSDataWrapper& id : *buildingIds.array())
        if (OM_BuildingOfCity* path = findBuilding(id.toInt()); path && baseTable().isPathTypeBuilding(path->type))
            currentCity()->deleteBuildingOfCity(path);
    refreshPaths();
}

void completeAfterSpeedup(const Weak<OM_BuildingOfCity>& building) {
    // The speed-up popup would go on counting down a job that is over, and offer to hurry it.
    hideUseItem();
    // True marks a job ended by a speed-up; construct and complete pass false to the same
    // function.
    checkAfterBldgComplete(*currentCity(), building, true);
    // Tested after the call above and not before it, because the reference is weak and turns empty
    // if the building has gone in the meantime.
    if (building)
        completeConstructionWithBuildingOfCity(building.get(), MsgFlags::Busy);
}

// A speed-up of a building that is gone closes its popup; the error table tells the player.
bool closeItemUseIfUnknown(int code) {
    if (code == kUnknownBuilding)
        hideUseItem();
    return false;
}

// For the first tutorial: the building's row at a level.
SFSArray tutorialBuildingRow(const OM_BuildingOfCity& building, int level, bool busy, const std::string& start,
                             const std::string& end) {
    // The fields have to stay in the order that OM_BuildingOfCity::Col expects, because the row is
    // read like one from the server. The lower edge is derived from the width, which makes the
    // footprint square: x1 = 10, x2 = 12 and y1 = 20 give y2 = 20 + 12 - 10 = 22.
    const TileRect& tiles = building.tiles;
    return {Int(building.id),
            Short(building.type),
            Byte(level),
            Int(tiles.x1),
            Int(tiles.y1),
            Int(tiles.x2),
            Int(tiles.y1 + tiles.x2 - tiles.x1),
            Byte(building.flipped),
            Byte(busy),
            Utf(start),
            Utf(end)};
}

// Covers both sides of the exchange. In the tutorial makeResponseBody builds the row that the
// server would have sent, and doBodyAction reads it in the same way, so a change to the row's
// layout concerns both.
class MsgBldgConstruct : public SFSMsgArray {
public:
    static constexpr Request request{.command = "bldg.construct",
                                     .body = {Long("country"), Long("city"), Short("type"), Int("x1"), Int("y1"),
                                              Int("x2"), Int("y2"), Byte("flipped"), List("paths"), Int("costCut")},
                                     .echo = {"city", "paths"},
                                     .guard = Guard::SelectedCity,
                                     .errorEndsTutorial = true};

    static int doBodyAction(const Answer& answer) {
        // The model takes the building before the scene is tested, so it is kept even when there
        // is nothing to redraw.
        const Weak<OM_BuildingOfCity> building = applyBuildingRow(answer.row(0));
        if (!expect(g_GameScene))
            return 0;
        const int type = answer.row(0).getShort(Col::Type);
        // While paths are being edited, the new piece is a path itself and only the paths and
        // their cost are redrawn. Otherwise the building may stand on paths, and the echoed ones
        // are removed.
        if (answer.has(MsgFlags::PathEditing)) {
            refreshPaths();
            refreshEditPathCostLabelColor();
        } else {
            destructPaths(answer.echo("paths").array());
        }
        requestCityInfoResource();
        requestCountryInfoItem();
        requestCountryInfoRefresh();
        if (baseTable().isPathTypeBuilding(type))
            checkQuests({MissionType::DecorationCount});

        // A building that arrives without a running job is finished already. It goes straight to
        // the completion steps and skips the queue, the sound and the quest check below.
        if (building && !building->busy) {
            checkAfterBldgComplete(*currentCity(), building, false);
            return 0;
        }
        refreshBuildings();
        refreshQueueInfo(QueueKind::Construction, true);
        playEffect(SoundEffect::ConstructionStart);
        if (building)
            requestMissingTrainingSlots(*building);
        checkBuildingQuests(type);
        return 0;
    }

    // From the first refusal on, the lower codes say that the map is not as the client has it; the others name what
    // is short. The codes below are general errors.
    enum Error { FirstRefusal = 2, LastMapRefusal = 5 };

    // Code 1 returns false as a general error. Codes 2 to 5 show RefreshBuilding, and from 6 on
    // CheckInfo is shown. The label with the cost of paths is redrawn only if refreshShortCost
    // reports that it did something.
    static bool handleError(int code, const Answer&) {
        if (code < FirstRefusal)
            return false;
        if (refreshShortCost(code))
            refreshEditPathCostLabelColor();
        showError(code <= LastMapRefusal ? Show::RefreshBuilding : Show::CheckInfo, code);
        return true;
    }

    // Plays the server's part in the tutorial: it charges the cost, prepares the training slots
    // and returns the row of a building under construction. Without a selected city there is no
    // answer to give.
    static std::optional<SFSArray> makeResponseBody(const Outgoing& asked) {
        OM_City* city = currentCity();
        if (!city)
            return std::nullopt;
        const Row cost = baseTable().getConstructionRecord(asked.getInt("type"));
        // Runs over the cost columns from Gold to Crystal, so these have to stay next to each
        // other in the table. A cost of 200 is booked as -200, and columns with no cost are passed
        // over.
        for (int column = BuildingLevelCol::Gold; column <= BuildingLevelCol::Crystal; ++column)
            if (cost.getInt(column) > 0)
                city->addResourceQty(BaseBuildingLevel::getResourceTypeFromCostIndex(column), -cost.getInt(column));
        if (expect(g_GameScene))
            refreshCityInfoResource();

        const std::string now = getServerDateString(serverNow());
        // The end lies the table's building time after now: a record of 60 seconds gives an end
        // one minute after the start.
        const std::string end = getServerDateString(serverNow() + cost.getInt(BuildingLevelCol::Seconds));
        // The slots are in the city before doBodyAction runs and asks for the ones that are
        // missing.
        city->setSoldierFactoryArrayOfCity(emptyTrainingSlots(now), false);
        // Level 0 with busy set describes a first construction still under way. Place and
        // orientation are returned just as they were asked for.
        return SFSArray{Nested({Int(kTutorialBuildingId), asked.at("type"), Byte(0), asked.at("x1"), asked.at("y1"),
                                asked.at("x2"), asked.at("y2"), asked.at("flipped"), Byte(true), Utf(now), Utf(end)})};
    }

    static SFSArray makeResponsePS(const Outgoing& message) { return makeShortResponsePS(message, 1); }

private:
    // The building's row and its training slots both carry this id, which is what ties them
    // together.
    static constexpr int kTutorialBuildingId = 10000;
    static constexpr int kTrainingSlots = 4;

    // The tutorial's building is a barrack.
    static SFSArray emptyTrainingSlots(const std::string& now) {
        SFSArray rows;
        // Slots 0 to 3 are made, all without a soldier type and with equal times, so no training
        // is running in them. Only slot 0 gets a 1 in the seventh field; the others get 0.
        for (int slot = 0; slot < kTrainingSlots; ++slot)
            rows.add(SFSArray{Int(kTutorialBuildingId), Int(slot), Byte(SoldierType::None), Int(0), Utf(now), Utf(now),
                              Byte(slot == 0), Byte(0), Utf(now), Utf(now)});
        return rows;
    }
};

// The same, with the tutorial's progress and jewels for the resources that are missing.
class MsgBldgConstruct2 final : public MsgBldgConstruct {
public:
    // The first ten fields are those of bldg.construct and four more follow. All the handling is
    // inherited, the tutorial's answer included, and that answer reads fields by name, so the
    // additions do not disturb it.
    static constexpr Request request{.command = "bldg.construct2",
                                     .body = {Long("country"), Long("city"), Short("type"), Int("x1"), Int("y1"),
                                              Int("x2"), Int("y2"), Byte("flipped"), List("paths"), Int("costCut"),
                                              Int("cityType"), Int("tutorial"), Int("step"), Int("jewels")},
                                     .echo = {"city", "paths", "jewels"},
                                     .guard = Guard::SelectedCity,
                                     .errorEndsTutorial = true};
};

class MsgBldgUpgrade : public SFSMsgArray {
public:
    static constexpr Request request{.command = "bldg.upgrade",
                                     .body = {Long("country"), Long("city"), Int("building"), Int("costCut")},
                                     .echo = {"city"},
                                     .guard = Guard::SelectedCity,
                                     .errorEndsTutorial = true};
    enum Error { BuildingBusy = 5 };

    static int doBodyAction(const Answer& answer) {
        const Weak<OM_BuildingOfCity> building = applyBuildingRow(answer.row(0));
        if (!expect(g_GameScene))
            return 0;
        if (building)
            checkQuests(
                {OM_BaseTable::isDefenseTower(building->type) ? MissionType::TowerLevel : MissionType::BuildingLevel});
        // Only one of the two displays is refreshed, and a producing building is tested first, so
        // a Hall of Heroes comes to its own branch only when it is not producing.
        if (building && building->producing)
            refreshGetResourceUI_ForProductionBuilding(building.get());
        else if (building && building->type == BuildingType::HallOfHeroes)
            refreshGetResourceUI_ForTrainingBuilding(building.get());

        playEffect(SoundEffect::ConstructionStart);
        requestCityInfoResource();
        requestCountryInfoItem();
        refreshQueueInfo(QueueKind::Construction, true);
        // The building is selected again to show its new state, but not under an open popup, nor
        // when it has no display in the scene.
        if (building && building->display && !isPopupOpened())
            selectBuilding(building->display.get());
        refreshBuildings();
        if (answer.paidJewels())
            requestCountryInfoRefresh();
        // The upgrade routes have no tutorial rule of their own, so this answer itself has to move
        // the script on.
        if (g_bNewTutorial)
            doNextScript();
        return 0;
    }

    // Only kNoData is passed on; every other code ends here. Codes 1 and 5 mean that the building
    // is not as the client has it, so RefreshBuilding is shown. Any other code, 2 for example,
    // shows CheckInfo.
    static bool handleError(int code, const Answer&) {
        if (code == kNoData)
            return false;
        refreshShortCost(code);
        showError(code == kUnknownBuilding || code == BuildingBusy ? Show::RefreshBuilding : Show::CheckInfo, code);
        return true;
    }
};

class MsgBldgUpgrade2 final : public MsgBldgUpgrade {
public:
    // Fields are added behind those of bldg.upgrade and the handling is inherited. jewels is
    // echoed here as well, which the plain upgrade does not do.
    static constexpr Request request{.command = "bldg.upgrade2",
                                     .body = {Long("country"), Long("city"), Int("building"), Int("costCut"),
                                              Int("cityType"), Int("tutorial"), Int("step"), Int("jewels")},
                                     .echo = {"city", "jewels"},
                                     .guard = Guard::SelectedCity,
                                     .errorEndsTutorial = true};
};

class MsgBldgMove final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "bldg.move",
                                     .body = {Long("country"), Long("city"), Int("building"), Int("x1"), Int("y1"),
                                              Int("x2"), Int("y2"), Byte("flipped"), List("paths")},
                                     .echo = {"city", "paths"},
                                     .guard = Guard::SelectedCity};

    static int doBodyAction(const Answer& answer) {
        const Row row = answer.row(0);
        if (row)
            currentCity()->addBuildingOfCity(row);
        // Paths under the new place belong to the model, so they go before the scene is tested.
        destructPaths(answer.echo("paths").array());
        if (!g_GameScene)
            return 0;
        if (OM_BuildingOfCity* building = findBuilding(row.getInt(Col::Id)))
            checkBuildingInMonsterAreaWithBuilding(building);
        refreshBuildings();
        return 0;
    }
};

class MsgBldgDestruct final : public SFSMsgArray {
public:
    // The body may be absent, because the building to remove is known from the echo alone.
    static constexpr Request request{.command = "bldg.destruct",
                                     .body = {Long("country"), Long("city"), Int("building")},
                                     .echo = {"city", "building"},
                                     .guard = Guard::SelectedCity,
                                     .bodyOptional = true};

    static int doBodyAction(const Answer& answer) {
        OM_City& city = *currentCity();
        // A building that is no longer there leaves nothing to do, so a repeated answer for the
        // same id ends here without error.
        OM_BuildingOfCity* building = city.getBuildingOfCity(answer.echoInt("building"));
        if (!building)
            return 0;
        // Both values are copied before remove() deletes the building, since the pointer must not
        // be used after that. The type decides which contents are dropped and which name is shown,
        // while imageType decides whether the building was a research center.
        const BuildingType type = building->type;
        const BuildingType function = building->imageType;
        remove(city, *building);
        if (!expect(g_GameScene))
            return 0;

        if (answer.has(MsgFlags::PathEditing))
            refreshPaths();
        // For a research center nothing is dropped locally; its research is only asked for anew.
        // The other kinds go through forgetContents, which gets the echoed id because the building
        // no longer exists.
        if (function == BuildingType::ResearchCenter)
            requestCountryInfoResearch(MsgFlags::Silent);
        else
            forgetContents(city, type, answer.echoInt("building"));
        refreshBuildings();
        refreshQueueInfo(QueueKind::Construction, true);
        refreshCityInfoResource();
        if (!baseTable().isPathTypeBuilding(type))
            showSimpleAnimationMessage(formatText(getStringForIPhone("tStringSimpleInfoMessage_BldgDestruct"),
                                                  baseTable().getBuildingTypeText(type, TextCol::Name)));
        return 0;
    }

private:
    // Whatever refers to the building is released first: its animation and resource display, the
    // queue panel, hero training and the heroes assigned to it. The deletion has to come last,
    // because the argument refers to the very object that it destroys.
    static void remove(OM_City& city, OM_BuildingOfCity& building) {
        if (g_GameScene) {
            clearRewardAnimation(&building);
            removeGetResourceUI(building.id);
            stopActionQueueInfo(QueueKind::Construction);
        }
        // Only a Time Dungeon has hero training to drop, and the city's list of trainings may be
        // null.
        if (building.imageType == BuildingType::TimeDungeon && city.heroTrainings)
            city.heroTrainings->deleteHeroTrainingOfCity(building.id);
        city.dismissHeroWithBuildingID(building.id, building.managerSlots);
        city.deleteBuildingOfCity(&building);
    }

    // What the building held is dropped, and the server is asked what is left.
    static void forgetContents(OM_City& city, BuildingType type, int buildingId) {
        // One branch at most applies, and other types drop nothing. The training panel is stopped
        // before the factory goes and refreshed afterwards, so it does not read rows that are
        // being deleted.
        if (isTrainingBuilding(type)) {
            stopActionQueueInfo(QueueKind::Training);
            city.deleteSoldierFactory(buildingId);
            refreshQueueInfo(QueueKind::Training, true);
            requestCityInfo("city.info.soldier", MsgFlags::Silent);
        } else if (OM_BaseTable::isDefenseTower(type)) {
            // Traps and magic flies are emptied for the whole city, not just for the one tower.
            // The requests below bring back what is left, so they have to follow the clearing.
            city.setInstalledTrap({});
            city.setMagicFlyInfo({});
            requestCityInfo("city.info.soldier", MsgFlags::Silent);
            requestCityInfoInstalledTrap(MsgFlags::Silent);
            requestCityInfoMagicFly(MsgFlags::Silent);
        } else if (type == BuildingType::AllianceOffice) {
            // What an alliance building held is kept with the country and not with the city, so
            // g_Country is cleared before the request.
            g_Country->cleanTrapInfo();
            requestCountryInfoTrap(MsgFlags::Silent);
        } else if (type == BuildingType::AllianceStatue) {
            g_Country->cleanPresentInfo();
            requestCountryInfoPresent(MsgFlags::Silent);
        }
    }
};

// Finishes a job at once, for jewels.
class MsgBldgSpeed final : public SFSMsgArray {
public:
    enum Error { ShortOfJewels = 2, AlreadyFinished };
    // AlreadyFinished is not reported to the player: the job is over, which is what was wanted.
    // WithBody marks that this code comes with a body, unlike the two refusals above it.
    static constexpr Request request{.command = "bldg.speed",
                                     .body = {Long("country"), Long("city"), Int("building"), Int("jewels")},
                                     .echo = {"city"},
                                     .guard = Guard::SelectedCity,
                                     .errors = {{kUnknownBuilding, Show::RefreshBuilding},
                                                {ShortOfJewels, Show::JewelShortage},
                                                WithBody({AlreadyFinished, Show::Nothing})}};
    enum Body { Building, Refresh };

    static int doBodyAction(const Answer& answer) {
        // This row holds the jewels left after paying. It is applied first, so the completion
        // steps already work with the new amount.
        g_Country->setRefreshDataForCountry(answer.row(Refresh));
        completeAfterSpeedup(applyBuildingRow(answer.row(Building)));
        return 0;
    }

    static bool handleError(int code, const Answer&) { return closeItemUseIfUnknown(code); }

    static std::optional<SFSArray> makeResponseBody(const Outgoing& asked) {
        // The job's end is set 1000 seconds into the past, so it counts as over as soon as the row
        // is read.
        constexpr int kLongOver = 1000; // seconds
        const OM_BuildingOfCity* building = findBuilding(asked.getInt("building"));
        if (!building)
            return std::nullopt;
        // Keeps the start of the running job where there is one; a building without job times
        // starts now.
        const std::int64_t start = building->jobTime ? building->jobTime->start : serverNow();
        // The row already has the level that the job leads to: a building at level 0 is answered
        // as level 1. With 50 jewels and a price of 10 the second part holds 40, the amount left
        // and not the amount paid.
        return SFSArray{tutorialBuildingRow(*building, building->level + 1, true, getServerDateString(start),
                                            getServerDateString(serverNow() - kLongOver)),
                        SFSArray{Int(g_Country->jewels - asked.getInt("jewels"))}};
    }
};

// Shortens a job with an item.
class MsgBldgSpeedItem final : public SFSMsgArray {
public:
    // The shortage of items takes code 2 here and moves the others up: ShortOfJewels is 3 and
    // AlreadyFinished 4, while in bldg.speed they are 2 and 3.
    enum Error { ShortOfItems = 2, ShortOfJewels, AlreadyFinished };
    static constexpr Request request{.command = "bldg.speed.item",
                                     .body = {Long("country"), Long("city"), Int("building"), Int("item"),
                                              Int("jewels"), Int("ownedItems"), Int("ownedJewels")},
                                     .echo = {"city", "building", "item"},
                                     .guard = Guard::SelectedCity,
                                     .errors = {{kUnknownBuilding, Show::RefreshBuilding},
                                                {ShortOfItems, Show::ItemShortage},
                                                {ShortOfJewels, Show::JewelShortage},
                                                WithBody({AlreadyFinished, Show::Nothing})}};
    enum Body { Building, Refresh, Items };

    static int doBodyAction(const Answer& answer) {
        g_Country->setRefreshDataForCountry(answer.row(Refresh));
        g_Country->setItem(answer.rows(Items));
        applyBuildingRow(answer.row(Building));
        // Looked up by the echoed id and not taken from the row, so the building is found even
        // when the answer brings no row for it.
        OM_BuildingOfCity* building = findBuilding(answer.echoInt("building"));
        if (!g_GameScene || !building)
            return 0;

        // An item may take away only part of the time. With 90 seconds left the popup stays open
        // and shows the new remainder. With nothing left, or no job recorded any more, the
        // building is completed just as after a speed-up by jewels.
        if (building->busy && building->jobTime && building->jobTime->getRemainTime() > 0) {
            refreshCityInfoResource();
            refreshBuildings();
            startSpeedupParticle(building);
            refreshQueueInfo(QueueKind::Construction, true);
            refreshUseItem(building->getProgressRemainInfo());
        } else {
            completeAfterSpeedup(building);
        }
        countItemUse(answer.echoInt("item"));
        return 0;
    }

    static bool handleError(int code, const Answer&) { return closeItemUseIfUnknown(code); }
};

// Takes over a building whose job has run out.
class MsgBldgComplete final : public SFSMsgArray {
public:
    static constexpr Request request{
        .command = "bldg.complete",
        .body = {Long("country"), Long("city"), Int("building"), Int("tutorial"), Int("step")},
        .echo = {"city", "building"},
        .guard = Guard::SelectedCity,
        .errorEndsTutorial = true,
        .errors = {{kUnknownBuilding, Show::RefreshBuilding}}};
    enum Body { Building, Heroes };
    enum Error { NotAsExpected = 3 };

    // Does its own checks of the city and of the echoed id and does not count on the guard. The
    // highlight and the balloon of the waiting building are dealt with before the answer is
    // applied.
    static void beforeAnswer(const Answer& answer) {
        if (!answer.isForSelectedCity() || !answer.echo("building").isNumber())
            return;
        if (OM_BuildingOfCity* building = findBuilding(answer.echoInt("building"))) {
            building->stopHighlightActionForBuildingStatus();
            initBallonType(building);
        }
    }

    static int doBodyAction(const Answer& answer) {
        const Weak<OM_BuildingOfCity> building = applyBuildingRow(answer.row(Building));
        // A chapter that points at a building waits for the tap that opens it, which a job run out there took
        // instead.
        const bool inChapter = g_bNewTutorial && !tutorialAwaitsBuilding();
        // Heroes are handled even if the building's row is missing, and before the completion
        // steps.
        checkHeroLevelup(answer.rows(Heroes));
        if (building)
            checkAfterBldgComplete(*currentCity(), building, false);
        // The tutorial is tested a second time because the steps in between may have ended it.
        // inChapter keeps the state from before them, so a chapter that began waiting for a
        // building in the meantime does not change the decision.
        if (inChapter && g_bNewTutorial)
            doNextScript();
        if (!building)
            return 0;

        // An Academy is not passed to initCityAbility. It announces the specialty only when it
        // reaches level 1 in the home city, so a later upgrade or an Academy elsewhere brings no
        // message.
        if (building->type != BuildingType::Academy)
            currentCity()->initCityAbility(building->type, building->id);
        else if (building->level == 1 && currentCity()->cityType == CityType::Home)
            announceSpecialty();
        return 0;
    }

    // Code 3 brings the building as the server has it. That row replaces the client's, and true
    // ends the matter without a message, even if the answer was for another city and nothing was
    // applied. Other codes return false and go to the error table.
    static bool handleError(int code, const Answer& answer) {
        if (code != NotAsExpected)
            return false;
        if (answer.isForSelectedCity() && answer.row(Building)) {
            currentCity()->addBuildingOfCity(answer.row(Building));
            refreshBuildings();
        }
        return true;
    }

    // The row is returned with busy off, which ends the job in the model. A building that is not
    // found gives no answer.
    static std::optional<SFSArray> makeResponseBody(const Outgoing& asked) {
        const OM_BuildingOfCity* building = findBuilding(asked.getInt("building"));
        if (!building)
            return std::nullopt;
        // The tutorial finishes a job only with a speed-up, whose answer has already brought the building to its
        // new level: one level more made a new Barracks read level 2.
        return SFSArray{Nested(tutorialBuildingRow(*building, building->level, false, "", ""))};
    }

    static SFSArray makeResponsePS(const Outgoing& message) { return makeShortResponsePS(message, 1); }

private:
    static void announceSpecialty() {
        // Without a chosen specialty there is no resource to name, so nothing is announced.
        if (!g_GameScene || g_Country->specialty == OM_Country::kNotChosen)
            return;
        std::string text = formatText(getStringForIPhone("tStringSpecialResourceConfirm_AcademyBldgComplete"),
                                      baseTable().getResourceTypeText(g_Country->specialty));
        const RowList skills = baseTable().getUnlockedSkillAry(1);
        // The heading for skills is added only when some follow, so an empty list leaves the
        // sentence about the resource on its own.
        if (!skills.empty())
            text += "\n\n" + getStringForIPhone("tUnlockMsg_ForAcademy");
        for (const Row skill : skills)
            text += "\n " + baseTable().getSkillText(skill.getInt(SkillConstraintCol::Skill), SkillTextCol::BattleLog);
        showAnimationMessage(text);
    }
};

} // namespace

void addBuildingRoutes(Routes& routes) {
    // Both construct commands use this rule, so bldg.construct2 is answered under the name
    // bldg.construct too. The timer stops here and runs on with the Resume of bldg.speed.
    constexpr TutorialRule kConstruct{.action = InTutorial::Answer,
                                      .answeredBy = "bldg.construct",
                                      .timer = TutorialTimer::Stop,
                                      .nextScriptAfter = 0.2};
    routes.add<MsgBldgConstruct>({.tutorial = kConstruct});
    routes.add<MsgBldgConstruct2>({.tutorial = kConstruct});
    // These have no tutorial rule and no answer of their own making.
    routes.add<MsgBldgUpgrade, MsgBldgUpgrade2, MsgBldgMove, MsgBldgDestruct>();
    routes.add<MsgBldgSpeed>(
        {.tutorial = {.action = InTutorial::Answer, .timer = TutorialTimer::Resume, .nextScriptAfter = 0.6}});
    // Has no makeResponseBody, so it could not be given the Answer rule of its neighbours without
    // one.
    routes.add<MsgBldgSpeedItem>();
    // Leaves the tutorial's timer as it is, because the speed-up before it has already resumed it.
    routes.add<MsgBldgComplete>({.tutorial = {.action = InTutorial::Answer, .nextScriptAfter = 0.2}});
}
