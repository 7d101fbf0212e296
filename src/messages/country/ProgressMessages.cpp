// The country's way through the tutorial chapters, its two lasting choices, and the server's news for it.
#include "core/GameStatus.h"
#include "core/Globals.h"
#include "messages/Routes.h"
#include "messages/login/MsgLoginZone.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/quests/OM_NewTutorial.h"
#include "scene/CityRefresh.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/announcements/AnnouncementsDoor.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/city/CityDoor.h"
#include "screens/help/HelpDoor.h"
#include "screens/items/ItemDoor.h"
#include "screens/login/LoginDoor.h"
#include "screens/map/MapDoor.h"
#include "screens/tutorial/TutorialDoor.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"

namespace {

// The progress in each chapter. It is the last answer of a login, so it also starts what waits for the game to run.
class MsgCountryInfoTuto final : public SFSMsgArray {
public:
    // The country is echoed, so the answer comes back with the id it was asked for and can be told
    // from one meant for a country since left.
    static constexpr Request request{.command = "country.info.tuto",
                                     .body = {Long("country")},
                                     .echo = {"country"},
                                     .errors = {{kAnyError, Show::TryAgain}}};

    static int doBodyAction(const Answer& answer) {
        // Progress that was asked for another country is not stored, but the steps below still
        // run, because the end of a login does not depend on whose chapters these are.
        if (answer.echoLong("country") == g_Country->id)
            ensure(g_pNewTutorialHeader).setData(answer.rows(0));
        // The flag marks the request that a login sent. It is tested before the scene, so the
        // login goes on even when no game scene exists.
        if (answer.has(MsgFlags::SecondPath))
            MsgLoginZone::doLoginZoneOKProcess();
        if (!g_GameScene)
            return 0;

        // The header can still be null here if the answer was for another country and none was
        // stored before.
        if (g_pNewTutorialHeader)
            continueChapters();
        // Read after continueChapters(), so that a chapter resumed there is seen and holds the
        // greeting back. A later answer can still greet, as g_bSendAttendInfo stays false until
        // greet() runs.
        if (!g_bNewTutorial && !g_bSendAttendInfo)
            greet();
        return 0;
    }

private:
    // The one chapter that can go on in the 6th land, and from where.
    static constexpr int kSixthLandChapter = 8900;
    // Chapter 8900 left at step 5 goes on at step 11. The same chapter left at step 6 does not
    // match and is ended.
    static constexpr int kSixthLandLeftAt = 5;
    static constexpr int kSixthLandResumedAt = 11;

    // An unfinished chapter comes first. The search for a new one follows if no tutorial is on
    // after that, which is also the case when resumeOrEnd() has just ended the old chapter.
    static void continueChapters() {
        if (const OM_NewTutorial* running = g_pNewTutorialHeader->getOnGoingTutorialInfo())
            resumeOrEnd(running->tutorialID, running->step);
        if (!g_bNewTutorial) {
            // Set before the call below, so that the check finds it raised.
            g_bCheckStartNewTutorial = true;
            checkStartNewTutorial(true, false);
        }
    }

    // Outside the 6th land a chapter goes on at the step where it was left. Inside it a chapter is
    // ended, except for the one pair of chapter and step above.
    static void resumeOrEnd(int chapter, int step) {
        if (!hasGameStatus(GameStatus::SixthLand)) {
            startNewTutorialWithStep(chapter, step);
        } else if (chapter == kSixthLandChapter && step == kSixthLandLeftAt) {
            startNewTutorialWithStep(chapter, kSixthLandResumedAt);
        } else {
            // sendTutoEnd() takes no argument, so the chapter to end is handed over in the global.
            // It goes back to -1 afterwards, so that no ended chapter is left as the current one.
            g_nCurrentTutorialID = chapter;
            sendTutoEnd();
            g_nCurrentTutorialID = -1;
        }
    }

    static void greet() {
        // Raised before either branch, so a repeated answer does not greet a second time.
        g_bSendAttendInfo = true;
        if (baseTable().hasRows(Table::BaseRewardSelection))
            sendAttendInfo();
        else
            checkShowEvent();
    }
};

class MsgNewTutoStep final : public SFSMsgArray {
public:
    // Reports the step reached. Nothing is done with the answer, and an error stays silent so that
    // it cannot disturb the running chapter.
    static constexpr Request request{.command = "new.tuto.step",
                                     .body = {Long("country"), Int("tutorial"), Int("step")},
                                     .guard = Guard::None,
                                     .errors = {{kAnyError, Show::Nothing}}};
};

class MsgSvrNoti final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "svr.noti", .errors = {{kAnyError, Show::Nothing}}};
    // The order is that of the fields in the body: the country at 0, the value at 1 and the kind
    // at 2.
    enum Body { Country, Value, Kind };

    static int doBodyAction(const Answer& answer) {
        const Row news = answer.body();
        // News for a country other than the current one is dropped without a message.
        if (news.holds(Country, g_Country->id))
            showServerNotification(news.get<ServerNotification>(Kind), news.getLong(Value));
        return 0;
    }
};

// Chooses the faction. The choice screen goes even after an error, and the refresh tells what the server holds.
class MsgCountryTypeC final : public SFSMsgArray {
public:
    static constexpr Request request{
        .command = "country.type.c", .body = {Byte("type").orElse(OM_Country::kNotChosen)}, .guard = Guard::None};

    static int doBodyAction(const Answer&) {
        // Any current scene will do here, not just the game scene that the chapters need.
        if (!g_CurrentScene)
            return 0;
        requestCountryInfoGeneral2(MsgFlags::Silent);
        cleanLoginBG();
        UI_Common::freeCountryTypeUI();
        refreshCountryPannel();
        checkShowAttendance();
        return 0;
    }

    // Runs the same body action as a success. Returning true marks the error as dealt with.
    static bool handleError(int, const Answer& answer) {
        answer.applyBody();
        return true;
    }
};

// Chooses the special resource, which the first academy waits for before it is completed.
class MsgCountryTypeR final : public SFSMsgArray {
public:
    // The body may be missing, since doBodyAction() works from the echoed specialty alone.
    static constexpr Request request{.command = "country.type.r",
                                     .body = {Byte("specialty").orElse(OM_Country::kNotChosen)},
                                     .echo = {"specialty"},
                                     .bodyOptional = true};

    static int doBodyAction(const Answer& answer) {
        // The value is the one that was sent. It is stored before the construction is completed,
        // so whatever completes the academy finds the choice made.
        g_Country->specialty = answer.echo("specialty").toUnsignedByte();
        if (OM_BuildingOfCity* building = academy())
            completeConstructionWithBuildingOfCity(building, MsgFlags::None);
        return 0;
    }

    // The stored specialty is left as it was. The academy gets its normal UI back, and the
    // country's data is asked for again to show what the server holds.
    static bool handleError(int, const Answer&) {
        if (const OM_BuildingOfCity* building = academy())
            resetNormalUI(building->id);
        requestCountryInfoGeneral2(MsgFlags::Silent);
        return true;
    }

private:
    // Gives null without a selected city as well as without an academy, so callers test one
    // pointer for both.
    static OM_BuildingOfCity* academy() {
        return currentCity() ? currentCity()->getBuilding(BuildingType::Academy) : nullptr;
    }
};

} // namespace

void addProgressRoutes(Routes& routes) {
    routes.add<MsgCountryInfoTuto, MsgNewTutoStep>();
    routes.add<MsgSvrNoti>({.server = Server::None});
    routes.add<MsgCountryTypeC, MsgCountryTypeR>();
}
