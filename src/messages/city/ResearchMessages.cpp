// A research level from its start to its completion. A speed-up that ends the wait asks for the completion itself.
#include "messages/Notices.h"
#include "messages/Progress.h"
#include "messages/Routes.h"
#include "messages/Shortages.h"
#include "messages/city/Completion.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_Research.h"
#include "model/city/ResearchEffects.h"
#include "scene/CallIf.h"
#include "scene/CityRefresh.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/city/CityDoor.h"
#include "screens/research/ResearchDoor.h"
#include "tables/columns/CommonColumns.h"

namespace {

// Positions shared by the commands that change a research. Start and completion read the first
// alone, the speed-up for jewels reads two, and the one for an item reads all three.
enum Body { Research, Refresh, Items };

int researchId(const Answer& answer) {
    // The id comes from the row because none of the commands here echoes the research.
    return OM_Research::keyOf(answer.row(Research));
}

void refreshAfterSpeedup() {
    refreshCountryInfoJewel();
    refreshResearchList();
}

void requestCompletion(const Answer& answer) {
    // The centre's research is ended from the scene of the city, and not from another scene.
    if (!g_GameScene)
        return;
    // Needs the building among the echoed fields, as both speed-up commands have it. If there is
    // no city or the centre is not found, no request is sent.
    if (OM_BuildingOfCity* center = callIf(currentCity(), &OM_City::getBuildingOfCity, answer.echoInt("building")))
        completeResearch(center, researchId(answer), MsgFlags::Busy);
}

// The research list has been emptied and filled again.
void refreshResearchViews() {
    refreshResearchList();
    animateBuilding();
    // This is the city on display, which may be an ally's, so the own city must not be put in its
    // place.
    OM_City* city = g_Country->getCurrentVisitCity();
    if (!city || !city->buildings)
        return;
    // The centre is picked by its image type. The loop does not stop at the first match, so
    // several centres would all be refreshed.
    for (OM_BuildingOfCity& building : *city->buildings)
        if (building.imageType == BuildingType::ResearchCenter)
            refreshGetResourceUI_ForResearchCenter(&building);
}

// Of the own country, or of the ally's that is being visited.
class MsgCountryInfoResearch final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "country.info.research",
                                     .body = {Long("country")},
                                     .echo = {"country"},
                                     .errors = {{kAnyError, Show::TryAgain}}};

    static int doBodyAction(const Answer& answer) {
        // Null when the answer's country is not the one on display, for instance after a visit has
        // ended; the list is dropped then.
        OM_Country* country = answer.countryOnScreen();
        if (!country)
            return 0;
        // Done before the test of the scene, so the list is current when the city is entered
        // later.
        country->setResearchInfo(answer.rows(0));
        // It comes unasked, on entering the city and after a reload, whatever is open: what shows a research reads
        // the new list.
        if (g_GameScene)
            refreshResearchViews();
        return 0;
    }
};

class MsgResearchStart final : public SFSMsgArray {
public:
    enum Error { ShortOfCost = 3 };
    static constexpr Request request{.command = "research.start",
                                     .body = {Long("country"), Long("city"), Int("building"), Short("buildingType"),
                                              Short("research"), Byte("level"), Int("jewels")},
                                     .echo = {"country", "city", "jewels"},
                                     .guard = Guard::OwnCity,
                                     .errors = {{ShortOfCost, Show::CheckInfo}}};

    static int doBodyAction(const Answer& answer) {
        // The research is stored in any scene; the test below holds back the drawing alone.
        g_Country->addResearch(answer.row(Research));
        if (g_GameScene) {
            refreshResearchList();
            refreshAllCosts();
        }
        return 0;
    }

    static bool handleError(int code, const Answer&) {
        // The costs on display misled the player, so they are drawn again. The message is still
        // left to the common handling through the false below.
        if (code == ShortOfCost && g_GameScene)
            refreshAllCosts();
        return false;
    }
};

class MsgResearchComplete final : public SFSMsgArray {
public:
    static constexpr Request request{
        .command = "research.complete",
        .body = {Long("country"), Long("city"), Int("building"), Short("buildingType"), Short("research")},
        .echo = {"country", "city", "building"},
        .guard = Guard::OwnCity};

    static void beforeAnswer(const Answer& answer) {
        // Tests the country and the city itself, because it runs ahead of doBodyAction. The
        // building may be unknown: clearJobBalloon accepts null.
        if (answer.isForOwnCountry() && answer.isForSelectedCity())
            clearJobBalloon(currentCity()->getBuildingOfCity(answer.echoInt("building")));
    }

    static int doBodyAction(const Answer& answer) {
        g_Country->addResearch(answer.row(Research));
        if (!g_GameScene)
            return 0;
        refreshResearchList();
        // Read back from the country after the row was added, so that the announcement describes
        // the level now stored.
        const OM_Research* research = g_Country->getResearch(researchId(answer));
        if (!research)
            return 0;

        // Found through the research's own building type and not through the echoed id.
        if (OM_BuildingOfCity* center = currentCity()->getBuilding(research->buildingType)) {
            // Clearing comes first. In the reverse order initBallonType would run after the
            // refresh and undo what it had drawn.
            clearJobBalloon(center);
            refreshGetResourceUI_ForResearchCenter(center);
        }
        // A research without a describable effect is not announced, but it counts for the quest
        // all the same.
        if (const auto text = describeResearchEffects(research->id, research->level, ResearchTextCol::CompletionFormat))
            showAnnouncement(*text);
        checkQuests({MissionType::ResearchLevel});
        return 0;
    }
};

class MsgResearchSpeed final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "research.speed",
                                     .body = {Long("country"), Long("city"), Int("building"), Short("buildingType"),
                                              Short("research"), Int("jewels"), Int("buildingAgain")},
                                     .echo = {"country", "city", "building"},
                                     .guard = Guard::OwnCity};

    // The command carries the building twice. The second field is copied from the first before
    // sending, so callers fill in one: building 12 goes out as 12 and 12.
    static void onRequest(Outgoing& message) { message.set("buildingAgain", Int(message.getInt("building"))); }

    static int doBodyAction(const Answer& answer) {
        g_Country->addResearch(answer.row(Research));
        // The answer also brings the country's new balance, which must be stored before
        // refreshAfterSpeedup draws the jewels.
        g_Country->setRefreshDataForCountry(answer.row(Refresh));
        if (g_GameScene) {
            refreshAfterSpeedup();
            hideUseItem();
            // The speed-up only ends the wait. The level itself arrives with the answer to this
            // second request, handled by MsgResearchComplete, which also announces it.
            requestCompletion(answer);
        }
        return 0;
    }
};

class MsgResearchSpeedItem final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "research.speed.item",
                                     .body = {Long("country"), Long("city"), Int("building"), Short("buildingType"),
                                              Short("research"), Int("item"), Int("pay"), Int("owned"),
                                              Int("ownedJewels")},
                                     .echo = {"city", "building", "item"},
                                     .guard = Guard::SelectedCity};
    enum Error { ShortOfItems = 2, ShortOfJewels = 3 };

    static int doBodyAction(const Answer& answer) {
        g_Country->addResearch(answer.row(Research));
        g_Country->setRefreshDataForCountry(answer.row(Refresh));
        g_Country->setItem(answer.rows(Items));
        if (!g_GameScene)
            return 0;

        const OM_Research* research = callIf(g_Country, &OM_Country::getResearch, researchId(answer));
        // False if the research is unknown or has no running time. The popup is then closed below,
        // but no completion is requested.
        const bool timed = research && research->time;
        // An item may shorten the wait without ending it. With 500 seconds left and an item worth
        // 300, the popup stays open and shows 200; with 200 left the code passes on to the
        // completion.
        if (timed && research->time->getRemainTime() > 0) {
            refreshUseItem(&*research->time);
            refreshAfterSpeedup();
            return 0;
        }
        refreshAfterSpeedup();
        // The popup closes before the completion is requested, so that no second item can be spent
        // on a research that is done.
        hideUseItem();
        if (timed)
            requestCompletion(answer);
        return 0;
    }

    static bool handleError(int code, const Answer&) {
        // The two shortages open their own dialogs and leave the item popup open behind them. Any
        // other code closes the popup and is passed on.
        switch (code) {
        case ShortOfItems: showItemShortage(); return true;
        case ShortOfJewels: showJewelShortage(); return true;
        default: hideUseItem(); return false;
        }
    }
};

} // namespace

void addResearchRoutes(Routes& routes) {
    // No tutorial options are given, as none of these commands can make up an answer of its own.
    routes.add<MsgCountryInfoResearch, MsgResearchStart, MsgResearchComplete, MsgResearchSpeed, MsgResearchSpeedItem>();
}
