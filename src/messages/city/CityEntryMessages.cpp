// Entering a city: one of the player's own, or an ally's on a visit.
#include "core/GameStatus.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "messages/Routes.h"
#include "model/OM_Country.h"
#include "model/city/OM_CityHeader.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_BattleHero.h"
#include "model/reports/OM_BattleInfo.h"
#include "model/reports/OM_Report.h"
#include "scene/Alerts.h"
#include "scene/CityRefresh.h"
#include "scene/SceneRefs.h"
#include "scene/TimedActions.h"
#include "screens/alliance/AllianceDoor.h"
#include "screens/city/CityDoor.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/login/LoginDoor.h"
#include "screens/newlands/NewLandDoor.h"
#include "screens/replay/ReplayDoor.h"
#include "screens/reports/ReportDoor.h"
#include "screens/targets/TargetDoor.h"
#include "screens/troops/TroopDoor.h"
#include "screens/tutorial/TutorialDoor.h"
#include "tables/CostColumns.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BuildingColumns.h"
#include "tables/columns/SoldierColumns.h"

namespace {

// Gives null for a missing country or one without a city list, so callers need only one test of
// the result.
OM_City* findCity(const OM_Country* country, std::int64_t cityId) {
    return country && country->cities ? country->cities->getCityByID(cityId) : nullptr;
}

// Just enough for what the first tutorial asks of the player: one barrack and a hundred soldiers.
SFSArray tutorialResources() {
    constexpr int kSoldierType = 1;
    constexpr int kSoldierCount = 100;
    // One slot for each resource value from zero up to Stone, all starting at zero. The soldier
    // and barrack costs are summed into the same slots, so a resource that both need ends up with
    // the total.
    std::array<int, static_cast<int>(Resource::Stone) + 1> amounts{};
    // Drops costs of zero or less and resources outside Gold to Stone. The range test also keeps
    // the index inside the array, so it must stay in step with the size of amounts.
    const auto add = [&](Resource type, int amount) {
        if (amount > 0 && type >= Resource::Gold && type <= Resource::Stone)
            amounts[static_cast<int>(type)] += amount;
    };

    const Row soldier = baseTable().getSoldierTypeInfo(kSoldierType);
    // Relies on the cost columns lying side by side in the table. The cost is for one soldier and
    // is multiplied by the count: a column holding 5 adds 500 of its resource.
    for (int column = SoldierCol::Jewels; column <= SoldierCol::Crystal; ++column)
        add(BaseSoldierType::getResourceTypeFromCostIndex(column), soldier.getInt(column) * kSoldierCount);
    const Row barrack = baseTable().getConstructionRecord(BuildingType::Barrack);
    for (int column = BuildingLevelCol::Gold; column <= BuildingLevelCol::Crystal; ++column)
        add(BaseBuildingLevel::getResourceTypeFromCostIndex(column), barrack.getInt(column));

    SFSArray rows;
    // The size is read before the row is added, so a row carries its own position as the resource
    // number: the first is {0, amount}, the second {1, amount}. Resources with nothing to pay are
    // listed too, with 0.
    for (const int amount : amounts)
        rows.add(SFSArray{Byte(rows.size()), Int(amount)});
    return rows;
}

// Everything about one of the player's cities.
class MsgCityInfoGeneral final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "city.info.general",
                                     .body = {Long("country"), Long("city")},
                                     .echo = {"city"},
                                     .errors = {{kAnyError, Show::NeedSynchronize}}};
    // Positions in the answer, so the order must follow the message. Position 4 isn't read, which
    // is why Factories is set to 5; the names after it count on from there, up to Land at 14.
    enum Body {
        City,
        Resources,
        Buildings,
        Soldiers,
        Factories = 5,
        Heroes,
        Skills,
        Troops,
        Equipment,
        EquipmentBonuses,
        Buffs,
        HeroTrainings,
        ManagerSlots,
        Land
    };
    enum Error { HeroLevelTooLow = 10 };

    // The message flags choose between four ways of taking the same answer: a reconnection in the
    // sixth land, an ordinary reconnection, a switch of city and a full entry. SecondPath is
    // tested before SwitchCity and wins when both are set. Without a city row, kNoData is returned
    // before anything is changed.
    static int doBodyAction(const Answer& answer) {
        if (!answer.row(City))
            return kNoData;
        OM_City::resetWarehouseCapacityInfo();
        OM_City* city = findCity(g_Country.get(), answer.row(City).getLong(OM_City::Col::Id));
        // reconnectInSixthLand() takes a reference, so the city is tested here. One that isn't
        // found falls through to reconnect(), which accepts null.
        if (answer.has(MsgFlags::SecondPath) && city && hasGameStatus(GameStatus::SixthLand))
            reconnectInSixthLand(*city, answer);
        else if (answer.has(MsgFlags::SecondPath))
            reconnect(city, answer);
        else if (answer.has(MsgFlags::SwitchCity))
            switchInSixthLand(city, answer);
        else
            enter(city, answer);
        return 0;
    }

    // True means the code was dealt with here; any code but HeroLevelTooLow returns false before
    // anything is shown. The refused city is found through the id echoed from the request.
    static bool handleError(int code, const Answer& answer) {
        if (code != HeroLevelTooLow)
            return false;
        const OM_City* city = findCity(g_Country.get(), answer.echoLong("city"));
        const Row cityType = city ? baseTable().getBaseCityTypeInfo(city->cityType) : Row();
        // A required level above zero gives the alert with the city's name and that level; zero
        // gives the general error. The alert uses city->name, so a city that isn't found has to
        // come out as level 0 through the empty Row.
        if (const int level = cityType.getUnsignedByte(CityTypeCol::RequiredHeroLevel))
            showAlert(formatText(getStringForIPhone("tStringMaxLevelHero_CanNotVisit"), city->name, level));
        else
            showError(Show::General, code);
        return true;
    }

private:
    // Separate from loadContents() because enter() has work to do between the two. The clear flag
    // is true when old records are to be dropped and false when they are updated in place.
    static void loadCityAndResources(OM_City& city, const Answer& answer, bool clear) {
        city.setData(answer.row(City), CityRowForm::General);
        city.setData(answer.row(Land), CityRowForm::NewLand);
        city.setResourceArrayOfCity(answer.rows(Resources), ResourceRowForm::OwnCity, true, clear);
    }

    static void loadContents(OM_City& city, const Answer& answer, bool clear) {
        city.setBuildingArrayOfCity(answer.rows(Buildings), g_Country.get(), clear);
        city.setSoldierArrayOfCity(answer.rows(Soldiers), SoldierRowForm::OwnCity, clear);
        city.setSoldierFactoryArrayOfCity(answer.rows(Factories), clear);
        // Skills and troops arrive as lists of their own but belong to the heroes, so all three go
        // in with one call.
        city.setHeroArrayOfCity(answer.rows(Heroes), answer.rows(Skills), answer.rows(Troops), HeroRowForm::Synthesis,
                                clear);
        city.setEquipmentArrayOfCity(answer.rows(Equipment), answer.rows(EquipmentBonuses), EquipmentRowForm::Full,
                                     clear);
        city.setBuffArrayOfCity(answer.rows(Buffs), clear);
        city.setHeroTraininOfCityHeader(answer.rows(HeroTrainings), clear);
        city.setUnlockedManagerSlotCountAll(answer.rows(ManagerSlots));
    }

    static void load(OM_City& city, const Answer& answer, bool clear) {
        loadCityAndResources(city, answer, clear);
        loadContents(city, answer, clear);
    }

    // The city is held weakly and tested again before the second half, so if it goes away during
    // the calls of the first half, it isn't used afterwards.
    static void enter(Weak<OM_City> city, const Answer& answer) {
        if (g_GameScene) {
            stopAllActions();
            cleanVisitCountryInfo();
        }
        if (city) {
            select(*city);
            loadCityAndResources(*city, answer, true);
            g_Country->checkQuestRecord(MissionType::ScoutCount);
            g_Country->checkQuestRecord(MissionType::ScoutCapacity);
            removeNotificationWhenGoBackCity();
        }
        if (city) {
            // Replaces the resources just taken from the answer, so it has to come after
            // loadCityAndResources(), which would otherwise overwrite the tutorial's amounts.
            if (!g_Country->tutorialFinished)
                city->setResourceArrayOfCity(tutorialResources());
            stopActionQueueInfoAll();
            loadContents(*city, answer, true);
        }
        // Tests the selected city, not the one in the answer: if the latter wasn't found, the city
        // selected before is shown.
        if (g_CurrentScene && currentCity())
            showCity();
    }

    static void select(OM_City& city) {
        g_Country->setSelectedCity(&city);
        city.clean();
        // Remembers whether the player is coming back from a visit. It must be read before
        // Visiting is switched off below, or it would always be false.
        g_bReturnKingdomMode = hasGameStatus(GameStatus::Visiting);
        setPreference64Config(Preference64::SelectedCity, city.id);
        setGameStatusOff(GameStatus::Visiting | GameStatus::SixthLand | GameStatus::Rearranging);
    }

    // The progress bar spreads the stages over several frames.
    static void showCity() {
        constexpr int kFirstStagePercent = 30;
        constexpr double kStageInterval = 0.05;
        // True means the stages have been started and will run by themselves. Otherwise they are
        // all run here at once, in order from 1 up to and including kCityEntryStages.
        if (startCityEntryStages(kFirstStagePercent, kStageInterval))
            return;
        const bool fromLogin = g_nGameMode == GameMode::Login;
        for (int stage = 1; stage <= kCityEntryStages; ++stage)
            selectorDoActionCityInfoGeneral(stage, fromLogin);
    }

    // The city stays on the screen, so its records are updated in place.
    static void reconnect(OM_City* city, const Answer& answer) {
        // A city that isn't found skips only the loading; the display is still refreshed and the
        // follow-up requests still go out.
        if (city)
            load(*city, answer, false);
        if (!g_GameScene)
            return;
        refreshCityInfoResource();
        refreshQueueInfoAll();
        refreshBuffIconOfTheMainUI();
        // SecondPath makes the recruit answer update the stored list without opening the Hall of
        // Heroes over whatever the player is doing.
        requestCityInfo("city.info.recruit", MsgFlags::SecondPath | MsgFlags::Silent);
        requestHeroInfoBuy(MsgFlags::SecondPath | MsgFlags::Silent);
        sendMsg_AttackDungeonInfo(MsgFlags::SecondPath | MsgFlags::Busy);
    }

    static void refreshSixthLand() {
        refreshCityInfoResource();
        refreshCurrentCityFor6thLand();
        show6thDungeonInfo();
        show6thLandMainMenu(true);
    }

    static void switchInSixthLand(OM_City* city, const Answer& answer) {
        constexpr int kYellow = 0xffff00;
        if (city) {
            // Loads first and selects afterwards, the reverse of enter(), and neither cleans the
            // city nor touches the game status, so the player stays in the sixth land.
            load(*city, answer, true);
            g_Country->setSelectedCity(city);
        }
        if (!g_GameScene)
            return;
        if (city)
            showSimpleAnimationMessage(formatText(getStringForIPhone_DBFirst("tST_20140916_028"), city->name), kYellow,
                                       ToastStyle::FromRight, kDefaultToastSeconds);
        refreshSixthLand();
    }

    // Unlike reconnect(), this clears the old records while loading, so pointers to the city's
    // former heroes must not be used afterwards. The city is selected before resumeReport(), which
    // works on currentCity().
    static void reconnectInSixthLand(OM_City& city, const Answer& answer) {
        load(city, answer, true);
        g_Country->setSelectedCity(&city);
        if (g_GameScene) {
            refreshSixthLand();
            requestCountryInfoTuto(false);
            resumeReport();
        }
        // Outside the scene test, so the spinner is hidden even when there is no scene to refresh.
        hideSpinner();
    }

    // Brings back the report that was open, or plays the replay that was interrupted again.
    static void resumeReport() {
        constexpr int kAfterReconnection = 2;
        OM_Report* report = g_Country ? g_Country->report.get() : nullptr;
        OM_City* city = currentCity();
        if (!report || !city || report->kind == BattleKind::Dungeon)
            return;
        // With no attack animation running, the report popup is enough. The rest of the method
        // applies only to an interrupted replay.
        if (!g_bOnAnimationAttack) {
            showFullPopupReport(kAfterReconnection, report);
            return;
        }

        refreshFullPopupReport(0);
        // The same defender id serves as a slot for NewLand and as a dungeon type for C6Dungeon; a
        // report without a brief gives -1. A City battle doesn't use it.
        const int target = report->brief ? static_cast<int>(report->brief->defenderId) : -1;
        if (report->kind == BattleKind::NewLand)
            city->setBattleInfoWithTargetSlot(report->kind, target);
        else if (report->kind == BattleKind::C6Dungeon)
            city->setBattleInfoWithDungeonType(report->kind, target);
        else if (report->kind == BattleKind::City)
            city->setBattleInfoWithTargetCity(report->kind, nullptr, nullptr);

        // The attacker is looked up again by id because loading has rebuilt the city's heroes. If
        // he is no longer in the city, or there is no battle info, the replay isn't started.
        OM_HeroOfCity* hero = report->attacker ? city->getHeroOfCity(report->attacker->id) : nullptr;
        if (hero && city->battleInfo) {
            city->battleInfo->hero = hero;
            g_bReplayForDungeonBattle = true;
            ::showAnimationAttack(city->battleInfo.get(), kNoMsgSwitch);
        }
    }
};

// Shared by both visit answers. The ally, not g_Country, is passed as owner of the buildings, and
// the city is cleaned before the new rows go in. The model is filled even without a scene; only
// the switch of display mode depends on one.
void loadVisitedCity(OM_Country& ally, OM_City& city, Row cityRow, Rows buildings) {
    ally.setSelectedCity(&city);
    city.clean();
    if (g_GameScene) {
        showVisitGuildMode(true);
        stopActionQueueInfoAll();
    }
    city.setData(cityRow, CityRowForm::Brief);
    city.setBuildingArrayOfCity(buildings, &ally, true);
}

// Needs the ally's selectedCity, which loadVisitedCity() sets, so it must be called after it. The
// popups are closed even if there turns out to be no city to show.
void showVisitedCity() {
    ::hideFullPopupBattle();
    hideFullPopupAllianceMembers();
    OM_Country* ally = g_Country ? g_Country->visitedCountry.get() : nullptr;
    if (!ally || !ally->selectedCity)
        return;
    refreshCityInfoForVisitingGuild(ally->selectedCity, ally);
    makeCityListView(ally->selectedCity, ally);
    // Counted whenever a visited city is shown, so moving to another city of the same ally counts
    // as well.
    g_Country->accumulateDailyQuestCount(DailyQuestId::AllyVisited);
    initMsgTimer();
}

// Starts a visit to an ally.
class MsgCountryVisit final : public SFSMsgArray {
public:
    static constexpr Request request{
        .command = "country.visit",
        .body = {Long("country").orElse(-1), Long("ally").orElse(-1), Long("city").orElse(-1), Int("option").orElse(1)},
        .errors = {{kAnyError, "tErrorMsg_NotSameAlliance_CantVisit"}}};
    enum Body { Country, Cities, City, Buildings };

    static int doBodyAction(const Answer& answer) {
        if (!answer.row(Country) || !answer.rows(Cities))
            return kNoData;
        stopAllActions();
        OM_Country* ally = g_Country->setCurrentVisitCountry(answer.row(Country), answer.rows(Cities));
        const std::int64_t cityId = getTSlot64Value(TSlot64::VisitTarget);
        // A slot value of -1 means that no particular city was asked for and leads to the ally's
        // home city; any other value is taken as a city id. If no city is found, the ally remains
        // set as the visited country but nothing is loaded or shown.
        OM_City* city = cityId == -1 ? ally->getCityByCityType(CityType::Home) : findCity(ally, cityId);
        if (!city)
            return 0;

        loadVisitedCity(*ally, *city, answer.row(City), answer.rows(Buildings));
        if (!g_GameScene)
            return 0;
        if (city->cityType == CityType::Home) {
            requestCountryInfoPresent(MsgFlags::Silent);
            requestCountryInfoTrap(MsgFlags::Silent);
        }
        showVisitedCity();
        return 0;
    }
};

// Another city of the ally being visited.
class MsgCityInfoBrief final : public SFSMsgArray {
public:
    // The id isn't echoed: the answer is matched to a city through the VisitTarget slot, which
    // must therefore still hold the requested city when the answer arrives.
    static constexpr Request request{.command = "city.info.brief", .body = {Long("country"), Long("city")}};
    enum Body { City, Buildings };

    static int doBodyAction(const Answer& answer) {
        OM_Country* ally = g_Country->visitedCountry.get();
        // findCity() also gives null when no ally is being visited, so the single test below
        // covers both pointers before they are dereferenced.
        OM_City* city = findCity(ally, getTSlot64Value(TSlot64::VisitTarget));
        if (!city)
            return 0;

        loadVisitedCity(*ally, *city, answer.row(City), answer.rows(Buildings));
        if (!g_GameScene)
            return 0;
        // Presents are asked for only in the home city. Traps, rented equipment and research are
        // asked for in whichever city is shown, whereas MsgCountryVisit asks for traps only at
        // home.
        if (city->cityType == CityType::Home)
            requestCountryInfoPresent(MsgFlags::Silent);
        requestCountryInfoTrap(MsgFlags::Silent);
        requestCountryInfoRentalEquip(MsgFlags::Silent);
        requestCountryInfoResearch(MsgFlags::Silent);
        showVisitedCity();
        return 0;
    }
};

} // namespace

// No tutorial options are given here; what the tutorial changes on entering a city is done in
// enter().
void addCityEntryRoutes(Routes& routes) {
    routes.add<MsgCityInfoGeneral, MsgCountryVisit, MsgCityInfoBrief>();
}
