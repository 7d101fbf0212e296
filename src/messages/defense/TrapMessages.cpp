// Traps: the boxes that allies give each other, and the traps installed in a defense tower.
#include "core/Format.h"
#include "core/GameStatus.h"
#include "core/Texts.h"
#include "messages/ErrorTexts.h"
#include "messages/Progress.h"
#include "messages/Routes.h"
#include "model/items/OM_Item.h"
#include "scene/Alerts.h"
#include "scene/CityRefresh.h"
#include "scene/FullPopupKind.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/alliance/AllianceDoor.h"
#include "screens/troops/TroopDoor.h"

namespace {

// Positions in the bodies of both country.info.trap and trap.give. The two answers share this
// layout, which is why takeVisitedTraps can read either of them.
enum TrapsBody { Traps, OfficeLevel, SentCount };

// Stores the first two entries for the country being visited. The third, SentCount, goes to
// g_Country's own count, so the callers that need it store it themselves.
void takeVisitedTraps(const Answer& answer) {
    g_Country->setOtherCountryTrapInfo(answer.rows(Traps));
    g_Country->setOtherCountryAllinaceOfficeLevel(answer.body().getInt(OfficeLevel));
}

// The boxes that the own or the visited country has received.
class MsgCountryInfoTrap final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "country.info.trap",
                                     .body = {Long("country")},
                                     .echo = {"country"},
                                     .errors = {{kAnyError, Show::TryAgain}}};
    enum ListMode { FromOffice = 0, FromTower = 1 };

    // The model is filled before the scene is tested, so an answer that arrives without a scene
    // still updates the country and skips only the popups and refreshes.
    static int doBodyAction(const Answer& answer) {
        const bool own = answer.isForOwnCountry();
        if (own) {
            g_Country->setTrapInfo(answer.rows(Traps));
            g_Country->setAllinaceOfficeLevel(answer.body().getInt(OfficeLevel));
            g_Country->setSentTrapCount(answer.body().getCount(SentCount));
        } else {
            takeVisitedTraps(answer);
        }
        if (!g_GameScene)
            return 0;

        // An open install popup means the list was asked for from a tower. That case is tested
        // first, so the Silent flag holds back only the office list.
        if (own && isFullPopupOpen(FullPopupKind::InstallTrap))
            showListFromTower();
        else if (!answer.has(MsgFlags::Silent))
            showFullPopupTrapList(FromOffice);
        // Needed while visiting another country, where the own list can still arrive and the help
        // and gift display has to follow it.
        if (own && hasGameStatus(GameStatus::Visiting))
            refreshHelpNGift();
        refreshAllanceOfficeBallon();
        return 0;
    }

private:
    // With no received trap the method returns before hiding anything, so the install popup stays
    // open behind the alert. Otherwise the popup makes way for the list.
    static void showListFromTower() {
        if (!g_Country->isExistReceivedTrap()) {
            showAlert(getStringForIPhone("tMsgNoReceivedTrap_ForDefenseTower"));
            return;
        }
        hideFullPopupInstallTrap();
        showFullPopupTrapList(FromTower);
    }
};

class MsgTrapOpen final : public SFSMsgArray {
public:
    enum Error { AlreadyOpened = 2 };
    static constexpr Request request{.command = "trap.open",
                                     .body = {Long("country"), Long("city"), Long("giver")},
                                     .echo = {"city"},
                                     .guard = Guard::SelectedCity,
                                     .errors = {WithBody({AlreadyOpened, Show::Nothing})}};
    enum Body { Content, Items, BoxesLeft };
    enum ContentCol { Kind, Item };

    // Items and remaining boxes are stored whatever the box held. Only then does the content
    // decide about the animation and the quest.
    static int doBodyAction(const Answer& answer) {
        g_Country->setItem(answer.rows(Items));
        g_Country->setTrapInfo(answer.rows(BoxesLeft));
        if (!g_GameScene)
            return 0;

        refreshAllanceOfficeBallon();
        refreshFullPopupTrapList();
        const Row content = answer.row(Content);
        // For content other than an item the work ends here: the lists are already up to date, but
        // no message appears and TrapTaken is not counted.
        if (content.get<RewardKind>(Kind) != RewardKind::Item)
            return 0;
        hideAnimation();
        showAnimationMessage(
            formatText(getStringForIPhone("tFormatForResult_TrapOpen"), OM_Item::getItemName(content.getInt(Item))));
        countForQuests(MissionType::TrapTaken);
        return 0;
    }
};

class MsgTrapGive final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "trap.give", .body = {Long("country"), Long("receiver")}};
    enum Error { NotAllies = 1, NoneToGive = 2, NoRoom = 3, AlreadyGiven = 4 };

    // Also runs for refusals, because handleError applies the body for codes 2 to 4. Whatever is
    // done here must therefore hold for a gift that was not made.
    static int doBodyAction(const Answer& answer) {
        takeVisitedTraps(answer);
        g_Country->setSentTrapCount(answer.body().getCount(SentCount));
        refreshAllanceOfficeBallon();
        refreshFullPopupTrapList();
        refreshHelpNGift();
        // Refused gifts bring fresh lists too, so without this test they would count towards the
        // quest.
        if (answer.succeeded())
            countForQuests(MissionType::TrapGiven);
        return 0;
    }

    // Returns true for each code, since the messages are chosen here and the request has no error
    // table.
    static bool handleError(int code, const Answer& answer) {
        switch (code) {
        case NotAllies: showError(Show::AlertWithCode, kNoLongerAllied.number); break;
        case NoneToGive: showAlert(getStringForIPhone("tError_GiftTrap_NotEnough")); break;
        case NoRoom: showAlert(getStringForIPhone("tError_GiftTrap_NoSpace")); break;
        // No message for this one, but the body is still applied below, so the lists show the gift
        // that was already made.
        case AlreadyGiven: break;
        default: showAlert(getStringForIPhone("tErrorMsg_AllianceGiveTrapError")); break;
        }
        // Codes 2 to 4 leave the visit going and refresh it from the body. Others end it: code 1
        // shows the alliance error and code 9 the general one, and both then lead back to the own
        // country.
        if (code >= NoneToGive && code <= AlreadyGiven)
            answer.applyBody();
        else
            selectorMenu_goto_MyCountry();
        return true;
    }
};

class MsgDefInfoTrap final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "def.info.trap",
                                     .body = {Long("country"), Long("city")},
                                     .echo = {"city"},
                                     .guard = Guard::SelectedCity,
                                     .errors = {{kAnyError, Show::TryAgain}}};

    // The trap is stored in the city before the popup opens. A silent answer updates the city and
    // opens nothing.
    static int doBodyAction(const Answer& answer) {
        currentCity()->setInstalledTrap(answer.rows(0));
        if (!answer.has(MsgFlags::Silent))
            showFullPopupInstallTrap();
        return 0;
    }
};

class MsgDefLayTrap final : public SFSMsgArray {
public:
    static constexpr Request request{
        .command = "def.lay.trap",
        .body = {Long("country"), Long("city"), Int("item"), Int("pay"), Int("owned"), Int("ownedJewels")},
        .echo = {"city", "item"},
        .guard = Guard::SelectedCity,
        .errors = {{1, Show::NeedSynchronize}}};
    enum Body { Installed, Refresh, Items };
    enum Error { ShortOfItems = 2, ShortOfJewels = 3 };

    // City, country and items are all stored before the refreshes, so that the redrawn views find
    // the new values. The item counted as used comes from the echoed request.
    static int doBodyAction(const Answer& answer) {
        currentCity()->setInstalledTrap(answer.rows(Installed));
        g_Country->setRefreshDataForCountry(answer.row(Refresh));
        g_Country->setItem(answer.rows(Items));
        refreshCityInfoResource();
        refreshFullPopupInstallTrap();
        countItemUse(answer.echoInt("item"));
        return 0;
    }

    // Fetches the data that proved out of date: code 2 the items, code 3 the country's values. The
    // result stays false because nothing has been shown to the player here.
    static bool handleError(int code, const Answer&) {
        if (code == ShortOfItems)
            requestCountryInfoItem(MsgFlags::None);
        else if (code == ShortOfJewels)
            requestCountryInfoRefresh();
        return false;
    }
};

} // namespace

void addTrapRoutes(Routes& routes) {
    routes.add<MsgCountryInfoTrap, MsgTrapOpen, MsgTrapGive, MsgDefInfoTrap, MsgDefLayTrap>();
}
