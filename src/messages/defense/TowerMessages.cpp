// The scouts and the magic flyers that a defense tower holds.
#include "core/Texts.h"
#include "messages/Progress.h"
#include "messages/Routes.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/Alerts.h"
#include "scene/CityRefresh.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/troops/TroopDoor.h"

namespace {

// Tests both quests at once, so a change of the count and a change of the capacity can share the
// call.
void checkScoutQuests() {
    checkQuests({MissionType::ScoutCount, MissionType::ScoutCapacity});
}

// Shared by the two commands that move troops into or out of the tower. Call it with a game scene
// and after the city's data is set, as it leaves the popup.
void confirmAndClosePopup(std::string_view textKey) {
    showSimpleAnimationMessage(getStringForIPhone_DBFirst(textKey));
    selectorBack();
}

// Sends the number of scouts before and after the change, for example 20 and 50, so the server can
// tell when the screen worked from an old count. Both of its errors bring a body, so the city is
// corrected from the same answer.
class MsgDefScoutTroop final : public SFSMsgArray {
public:
    enum Error { CountOutOfDate = 2, TooFewScouts = 3 };
    static constexpr Request request{
        .command = "def.scout.troop",
        .body = {Long("country"), Long("city"), Int("building"), Short("buildingType"), Int("before"), Int("after")},
        .echo = {"city"},
        .guard = Guard::SelectedCity,
        .errors = {WithBody({CountOutOfDate, "tError_SomethingWrong_SetScouter"}),
                   WithBody({TooFewScouts, "tError_SomethingWrong_SetScouter"})}};
    enum Body { City, Soldiers };

    static int doBodyAction(const Answer& answer) {
        // The city is used without a test for null. That rests on the SelectedCity guard and the
        // echoed city in the request, which must stay together with this code.
        currentCity()->setData(answer.row(City), CityRowForm::General);
        currentCity()->setSoldierArrayOfCity(answer.rows(Soldiers));
        if (g_GameScene) {
            refreshCityInfoSoldier();
            // An error with a body gets here too. The popup then stays open and is redrawn with
            // the corrected numbers, while a success confirms and closes it.
            if (answer.succeeded())
                confirmAndClosePopup("tST_20140915_001");
            else
                refreshFullPopupManageScouter();
        }
        // Done without a scene as well, because the quests depend on the city's data and not on
        // what is drawn.
        checkScoutQuests();
        refreshDefenseTowerBallon();
        return 0;
    }
};

// Raises the number of scouts that the tower can hold.
class MsgDefScoutMax final : public SFSMsgArray {
public:
    // The order of the body differs from the command above: after the city come the items and
    // resources that pay for the larger capacity.
    enum Body { City, Items, Resources };
    enum Error { ShortOfCost = 2 };
    static constexpr Request request{.command = "def.scout.max",
                                     .body = {Long("country"), Long("city"), Int("building"), Short("buildingType"),
                                              Int("before"), Int("after"), Int("gold"), Int("items")},
                                     .echo = {"city"},
                                     .guard = Guard::SelectedCity,
                                     .errors = {WithBody({ShortOfCost, "tError_NotEnougthCost_DefScoutMax"})}};

    // Runs for a success and for ShortOfCost alike, so it stores and redraws without confirming
    // anything.
    static int doBodyAction(const Answer& answer) {
        currentCity()->setData(answer.row(City), CityRowForm::General);
        g_Country->setItem(answer.rows(Items));
        applyResources(answer.rows(Resources));
        // The popup stays open after a raise, so it is redrawn with the new capacity.
        if (g_GameScene) {
            refreshCityInfoResource();
            refreshFullPopupManageScouter();
            checkScoutQuests();
        }
        return 0;
    }
};

// Fetches the magic flyers and, unless asked silently, opens their popup.
class MsgDefMagicInfo final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "def.magic.info",
                                     .body = {Long("country"), Long("city"), Int("building"), Short("buildingType")},
                                     .echo = {"city"},
                                     .guard = Guard::SelectedCity,
                                     .errors = {{kAnyError, Show::TryAgain}}};

    static int doBodyAction(const Answer& answer) {
        currentCity()->setMagicFlyInfo(answer.row(0));
        // The data is stored by now, so a silent request has done its work without opening a
        // popup.
        if (answer.has(MsgFlags::Silent) || !g_GameScene)
            return 0;
        // The tower is looked up when the answer comes. If there is none, the popup stays closed.
        if (const OM_BuildingOfCity* tower = g_Country->getDefenseTower())
            showFullPopupManageMagicFly(tower->level, tower->id, static_cast<int>(tower->type));
        return 0;
    }
};

class MsgDefMagicTroop final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "def.magic.troop",
                                     .body = {Long("country"), Long("city"), Int("building"), Short("buildingType"),
                                              Byte("soldierType"), Int("count")},
                                     .echo = {"city"},
                                     .guard = Guard::SelectedCity,
                                     .errors = {{kAnyError, Show::TryAgain}}};
    enum Body { Flyers, Soldiers };

    // Flyers and soldiers are both replaced, because the move takes from one and adds to the
    // other. Applying one alone would count the same troops twice or not at all.
    static int doBodyAction(const Answer& answer) {
        currentCity()->setMagicFlyInfo(answer.row(Flyers));
        currentCity()->setSoldierArrayOfCity(answer.rows(Soldiers));
        if (g_GameScene) {
            refreshCityInfoSoldier();
            confirmAndClosePopup("tST_20140916_006");
        }
        return 0;
    }
};

class MsgDefMagicCapa final : public SFSMsgArray {
public:
    // No error texts are listed here, as the two codes that need more than a plain message are
    // treated in handleError().
    static constexpr Request request{
        .command = "def.magic.capa",
        .body = {Long("country"), Long("city"), Int("building"), Short("buildingType"), Int("level")},
        .echo = {"city"},
        .guard = Guard::SelectedCity};
    enum Body { Flyers, Refresh, Items };
    enum Error { ShortOfCost = 2, LevelOutOfDate = 3 };

    // Also reached through applyBody() in handleError(), so it must not report a success.
    static int doBodyAction(const Answer& answer) {
        currentCity()->setMagicFlyInfo(answer.row(Flyers));
        g_Country->setRefreshDataForCountry(answer.row(Refresh));
        g_Country->setItem(answer.rows(Items));
        // Follows setRefreshDataForCountry(), so the jewels are drawn from the new data.
        refreshCountryInfoJewel();
        refreshFullPopupManageMagicFly();
        return 0;
    }

    // Both known codes bring the current figures, which are applied before anything is said. A
    // shortage then shows an alert, while an outdated level just gets the popup redrawn. Other
    // codes return false with nothing changed.
    static bool handleError(int code, const Answer& answer) {
        if (code != ShortOfCost && code != LevelOutOfDate)
            return false;
        answer.applyBody();
        if (code == ShortOfCost)
            showAlert(getStringForIPhone_DBFirst("tST_20140916_007"));
        return true;
    }
};

} // namespace

void addTowerRoutes(Routes& routes) {
    routes.add<MsgDefScoutTroop, MsgDefScoutMax, MsgDefMagicInfo, MsgDefMagicTroop, MsgDefMagicCapa>();
}
