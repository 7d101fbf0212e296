// The requests that refresh one part of the selected city.
#include "core/Assert.h"
#include "core/GameStatus.h"
#include "core/GameTime.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "messages/Routes.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/chat/OM_SystemNotice.h"
#include "scene/CityRefresh.h"
#include "scene/FullPopupKind.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/alliance/AllianceDoor.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/city/CityDoor.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/hud/HudDoor.h"
#include "screens/kingdom/KingdomDoor.h"
#include "screens/mail/MailDoor.h"
#include "screens/map/MapDoor.h"

#include <array>

namespace {

// The periodic refresh: jewels, mail counts, resources, notices and the day's events.
class MsgCityInfoRefresh final : public SFSMsgArray {
public:
    // The SelectedCity guard, together with the echoed id, is what lets doBodyAction() use
    // currentCity() without a test. Dropping the guard would mean checking the city by hand, as
    // MsgCityInfoHero does.
    static constexpr Request request{
        .command = "city.info.refresh",
        .body = {Long("country"), Long("city"), Int("language"), Short("version"), Byte("platform")},
        .echo = {"city"},
        .guard = Guard::SelectedCity};
    enum Body { Refresh, Resources, Notices, DailyEvents };

    // Everything is stored before the scene is tested, so the model is kept current even when
    // there is nothing to redraw. The badges and counters below read the stored values and must
    // come after.
    static int doBodyAction(const Answer& answer) {
        g_Country->setDailyEvent(answer.rows(DailyEvents));
        setSystemNotice(answer.rows(Notices));
        g_Country->setRefreshDataForCountry3(answer.row(Refresh));
        currentCity()->setResourceArrayOfCity(answer.rows(Resources));
        if (!g_GameScene)
            return 0;

        // The answer brings no soldiers, so their part of the display is left alone.
        refreshCityInfoResourceExceptSoldier();
        refreshNewMailBadge();
        refreshBuffIconOfTheMainUI();
        showSystemNotice();
        refreshDailyEventBadge();
        // The open recruiting popup shows premium points and a jewel cost whose colour depends on
        // what the player can afford, so both are redrawn after the new values are in.
        if (isFullPopupOpen(FullPopupKind::RecruitHero)) {
            refreshPemiumPointInfo();
            refreshPremiumHeroCostJewelColor();
        }
        refreshBuyJewelBtn();
        return 0;
    }
};

// The light version of the refresh: the resources alone, for the display and for a transfer popup
// that may be open. The answer is a single list, hence position 0.
class MsgCityInfoResource final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "city.info.resource",
                                     .body = {Long("country"), Long("city")},
                                     .echo = {"city"},
                                     .guard = Guard::SelectedCity};

    static int doBodyAction(const Answer& answer) {
        currentCity()->setResourceArrayOfCity(answer.rows(0));
        if (!g_GameScene)
            return 0;
        refreshCityInfoResourceExceptSoldier();
        refreshOpenTransferPopup(FullPopupKind::TransferGoldNResources);
        return 0;
    }

    // Runs in place of the request during the tutorial, as set in addCityInfoRoutes(). It redraws
    // from the amounts already held, so the resources given by the tutorial aren't replaced by the
    // realm's.
    static void showOwnCount() { refreshCityInfoResource(); }
};

class MsgCityInfoBuff final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "city.info.buff",
                                     .body = {Long("country"), Long("city")},
                                     .echo = {"city"},
                                     .guard = Guard::SelectedCity};

    static int doBodyAction(const Answer& answer) {
        // Passing false updates the buffs without clearing the list first.
        currentCity()->setBuffArrayOfCity(answer.rows(0), false);
        refreshBuffIconOfTheMainUI();
        return 0;
    }
};

// The heroes of the own city, or of the ally's that is being visited.
class MsgCityInfoHero final : public SFSMsgArray {
public:
    // There is no guard here because the city may be an ally's, which is not the player's selected
    // city. doBodyAction() makes the comparison itself.
    static constexpr Request request{
        .command = "city.info.hero", .body = {Long("country"), Long("city")}, .echo = {"city"}};
    enum Body { Heroes, Skills, Troops };

    static int doBodyAction(const Answer& answer) {
        const bool visiting = hasGameStatus(GameStatus::Visiting);
        OM_City* city = cityOnScreen();
        // An answer for a city that has since left the screen is ignored. During a visit the
        // SecondPath flag is required too, so a request sent without it can't put its heroes into
        // the ally's city.
        if (!city || city->id != answer.echoLong("city") || (visiting && !answer.has(MsgFlags::SecondPath)))
            return 0;

        // Asked again after a battle fought elsewhere, the records are kept and take the realm's values, so that a
        // popup or a battle that holds a hero holds him still.
        const bool afterReport = answer.has(MsgFlags::AfterReport);
        city->setHeroArrayOfCity(answer.rows(Heroes), answer.rows(Skills), answer.rows(Troops), HeroRowForm::Synthesis,
                                 !afterReport);
        // A visit continues with the ally's equipment, so the requests run one after the other. In
        // the player's own city the chain ends here with a redraw.
        if (visiting)
            requestAllianceCityInfo("city.info.equip", MsgFlags::SecondPath | MsgFlags::Busy);
        else if (g_GameScene) {
            refreshCityInfoSoldier();
            refreshOpenTransferPopup(FullPopupKind::TransferHeroes);
        }
        return 0;
    }
};

// Some buildings, or all of them when the list is empty.
class MsgCityInfoBldg final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "city.info.bldg",
                                     .body = {Long("country"), Long("city"), List("buildings")},
                                     .echo = {"city"},
                                     .guard = Guard::SelectedCity};

    // Without RebuildBuildings the rows are merged into the existing buildings, since the list may
    // hold only some of them and clearing would lose the rest. With the flag the whole set is
    // replaced, but only when there is a scene; otherwise the answer is left unused.
    static int doBodyAction(const Answer& answer) {
        if (!answer.has(MsgFlags::RebuildBuildings))
            currentCity()->setBuildingArrayOfCity(answer.rows(0), g_Country.get(), false);
        else if (g_GameScene)
            rebuild(*currentCity(), answer.rows(0));
        return 0;
    }

private:
    // The order matters: the collecting icons and queue actions are taken down while the old
    // buildings still exist, then the buildings are replaced, and the display is built up again
    // only at the end.
    static void rebuild(OM_City& city, Rows buildings) {
        removeGetResourceUIAll();
        stopActionQueueInfoAll();
        city.setBuildingArrayOfCity(buildings, g_Country.get(), true);
        // Factories, hero assignments and hero training are tied to the buildings, so they are
        // reset once the new set is in place.
        city.resetSoldierFactory();
        city.resetHeroManagedBuildingInfo();
        city.resetHeroTraining();

        requestCountryInfoResearch(MsgFlags::Silent);
        requestCityInfoResource();
        requestCountryInfoItem();
        requestCountryInfoRefresh();

        refreshBuildings();
        refreshQueueInfoAll();
        setInitBuilding();
        refreshGetResourceUI();
        refreshQueueList(0);
        refreshCityInfoSoldier();
    }
};

// One training slot, or all of them when the list is empty.
class MsgCityInfoTraining final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "city.info.training",
                                     .body = {Long("country"), Long("city"), List("slots")},
                                     .echo = {"city"},
                                     .guard = Guard::SelectedCity};

    static int doBodyAction(const Answer& answer) {
        // The training countdown is stopped before its slots change and set up again from the new
        // data by refreshQueueInfo().
        stopActionQueueInfo(QueueKind::Training);
        // False keeps the slots that aren't in the answer: when one slot was asked for, clearing
        // would drop the others.
        currentCity()->setSoldierFactoryArrayOfCity(answer.rows(0), false);
        refreshQueueInfo(QueueKind::Training, true);
        return 0;
    }
};

class MsgCityInfoSoldier final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "city.info.soldier",
                                     .body = {Long("country"), Long("city")},
                                     .echo = {"city"},
                                     .guard = Guard::SelectedCity};

    // Human and monster soldiers come in the same list, so both transfer popups are refreshed
    // after it is stored.
    static int doBodyAction(const Answer& answer) {
        currentCity()->setSoldierArrayOfCity(answer.rows(0));
        if (!g_GameScene)
            return 0;
        refreshCityInfoSoldier();
        refreshOpenTransferPopup(FullPopupKind::TransferHumanSoldiers);
        refreshOpenTransferPopup(FullPopupKind::TransferMonsterSoldiers);
        return 0;
    }
};

// The heroes on offer in the hall of heroes, which opens unless the list was only being kept current.
class MsgCityInfoRecruit final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "city.info.recruit",
                                     .body = {Long("country"), Long("city")},
                                     .echo = {"city"},
                                     .guard = Guard::SelectedCity,
                                     .errorEndsTutorial = true};
    enum Body { Heroes, Skills };

    static int doBodyAction(const Answer& answer) {
        // Stored before the scene is checked, so the offers are kept even if nothing can be shown.
        currentCity()->setRecruitHeroArrayOfCity(answer.rows(Heroes), answer.rows(Skills));
        if (!expect(g_GameScene))
            return 0;
        // With SecondPath, as sent after a reconnection, only the list and the balloon are brought
        // up to date.
        if (!answer.has(MsgFlags::SecondPath))
            showRecruits();
        refreshHallOfHeroesBallonStatus();
        return 0;
    }

    // In the first tutorial the Hall of Heroes offers the hero who answers a new ruler's call, for nothing; the realm
    // hands him over with the kingdom when the tutorial ends.
    static std::optional<SFSArray> makeResponseBody(const Outgoing&) {
        constexpr int kOffer = 0;
        constexpr int kPortrait = 103500;
        constexpr int kLevel = 1;
        constexpr std::array kStats{12, 9, 8, 5, 7, 6}; // command, attack, defence, magic, politics, speed
        if (!currentCity())
            return std::nullopt;
        // Fields are told apart by position, so neither order nor number may change: six here, six
        // stats and four closing values make a row of 16, with the stats at positions 6 to 11.
        SFSArray offer{Byte(kOffer), Byte(0), Int(kPortrait), Utf(getStringForIPhone("tTutorial_HeroName")),
                       Byte(kLevel), Byte(0)};
        for (const int stat : kStats)
            offer.addInt(stat);
        for (const SFSDataWrapper& value : {Int(0), Byte(0), Int(0), Utf(getServerDateString(serverNow()))})
            offer.add(value);
        // The first element is a list with the one offer in it, the second an empty list of
        // skills. The extra nesting around the offer is needed because Heroes is a list of rows,
        // even when it has just one.
        return SFSArray{Nested(SFSArray{Nested(offer)}), Nested(SFSArray{})};
    }

private:
    // An open popup is refreshed in place and the method ends there, so the tutorial script moves
    // on only when the popup is newly opened, one second later.
    static void showRecruits() {
        if (isFullPopupOpen(FullPopupKind::RecruitHero)) {
            refreshAllRecruitHero();
            return;
        }
        showFullPopupRecruitHero(0);
        if (g_bNewTutorial)
            doNextScriptWithDelay(1.0);
    }
};

} // namespace

void addCityInfoRoutes(Routes& routes) {
    routes.add<MsgCityInfoRefresh>({.tutorial = {.action = InTutorial::Drop}});
    // The request is dropped in the tutorial like the refresh, but showOwnCount() runs instead so
    // that the display still follows the amounts held.
    routes.add<MsgCityInfoResource>(
        {.tutorial = {.action = InTutorial::Drop, .instead = MsgCityInfoResource::showOwnCount}});
    routes.add<MsgCityInfoBuff>({.tutorial = {.action = InTutorial::Drop}});
    routes.add<MsgCityInfoHero, MsgCityInfoBldg, MsgCityInfoTraining, MsgCityInfoSoldier>();
    // In the tutorial the answer comes from makeResponseBody() instead of the realm. The flags are
    // echoed because doBodyAction() needs SecondPath to tell a quiet update from a wish to open
    // the hall.
    routes.add<MsgCityInfoRecruit>(
        {.tutorial = {.action = InTutorial::Answer, .echoesFlags = true, .nextScriptAfter = 1.0}});
}
