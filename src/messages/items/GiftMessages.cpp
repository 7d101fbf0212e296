// The account's gift box, and the presents that allies leave at each other's statues.
#include "core/Assert.h"
#include "core/Texts.h"
#include "messages/Notices.h"
#include "messages/Progress.h"
#include "messages/Routes.h"
#include "messages/items/Spoils.h"
#include "model/OM_User.h"
#include "scene/Alerts.h"
#include "scene/CityRefresh.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/items/ItemDoor.h"
#include "screens/social/SocialDoor.h"

namespace {

// Stores what the server says about gifts and then updates the screens that show them. A message
// class pairs a Request, which lists the arguments and errors, with a static doBodyAction that
// reads the answer by the positions in its Body enum. The account's gift box goes into g_User and
// the statue's presents go into g_Country, so the data has to be stored before a badge, balloon or
// popup is refreshed. The country messages store their data even when g_GameScene is null, while
// the gift box messages then drop the answer.
constexpr ErrorText kGiftGone{68};

// The gift box, which opens when it was the player who asked.
class MsgMGiftInfo2 final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "m.gift.info2", .body = {Utf("account"), Long("country")}};

    static int doBodyAction(const Answer& answer) {
        constexpr int kOrange = 0xff7f00;
        if (!g_GameScene)
            return 0;
        g_User->setFriendsGiftHeader(answer.rows(0));
        refreshGiftBoxBadge();
        // Without SecondPath the answer updates only the stored gifts and the badge, with no list
        // and no toast.
        if (!answer.has(MsgFlags::SecondPath))
            return 0;

        if (g_User->getReceivedGiftCount() > 0)
            showNewGiftBoxList();
        else
            showSimpleAnimationMessage(getStringForIPhone("tIB_NoGift"), kOrange, ToastStyle::FromTop,
                                       kDefaultToastSeconds);
        return 0;
    }
};

class MsgMGiftGet2 final : public SFSMsgArray {
public:
    static constexpr Request request{
        .command = "m.gift.get2",
        .body = {Utf("account"), Long("country"), Long("gift"), Long("city"), Int("claimValue")}};
    enum Body { Gifts, Rewards };

    static int doBodyAction(const Answer& answer) {
        if (!g_GameScene)
            return 0;
        g_User->setFriendsGiftHeader(answer.rows(Gifts));
        // The gift list has been replaced by now even if no rewards came; in that case nothing is
        // redrawn or requested.
        if (!answer.rows(Rewards))
            return 0;

        refreshGiftBoxBadge();
        refreshNewGiftBoxList();
        // The answer carries only gifts and rewards, so items, country, resources and soldiers are
        // each asked for again.
        requestCountryInfoItem();
        requestCountryInfoRefresh();
        requestCityInfoResource();
        requestCityInfo("city.info.soldier", MsgFlags::Silent);
        showConfirmReward(answer.rows(Rewards), 0, getStringForIPhone("tPelto_ConfireRewardTitle_ForGetGift"));
        return 0;
    }
};

// The presents at the statue of the country on the screen.
class MsgCountryInfoPresent final : public SFSMsgArray {
public:
    static constexpr Request request{
        .command = "country.info.present", .body = {Long("country")}, .errors = {{kAnyError, Show::TryAgain}}};

    static int doBodyAction(const Answer& answer) {
        g_Country->setPresentInfo(answer.rows(0));
        if (!g_GameScene)
            return 0;
        if (!answer.has(MsgFlags::Silent))
            showFullPopupGiftList();
        refreshAllanceStatueBallon();
        return 0;
    }
};

class MsgPresentGive final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "present.give", .body = {Long("country"), Long("receiver")}};
    enum Body { Presents, Country };
    // FirstRefusal is 2 and LastRefusal 4, so codes 2, 3 and 4 count as refusals.
    enum Error { NoLongerAllied = 1, FirstRefusal, LastRefusal = 4 };

    static int doBodyAction(const Answer& answer) {
        g_Country->setData(answer.row(Country), CountryForm::Short);
        g_Country->setPresentInfo(answer.rows(Presents));
        if (!expect(g_GameScene))
            return 0;
        refreshAllanceStatueBallon();
        // No present was opened here, hence false, the id -1 and an empty reward; MsgPresentOpen
        // passes real values.
        refreshFullPopupGiftList(false, -1, {});
        refreshHelpNGift();
        // A refusal reaches this method too, through applyBody in handleError, and must not count
        // towards the quest.
        if (answer.header().result == ResultCode::Success)
            countForQuests(MissionType::PresentGiven);
        return 0;
    }

    // A refusal comes with the statue as it really is; any other error ends the visit.
    static bool handleError(int code, const Answer& answer) {
        constexpr int kFirstRefusalText = 65;
        if (code >= FirstRefusal && code <= LastRefusal) {
            // Codes 2, 3 and 4 give texts 65, 66 and 67: for code 3, 65 + 3 - 2 = 66.
            showAlert(getErrorMsg(kFirstRefusalText + code - FirstRefusal));
            answer.applyBody();
            return true;
        }
        endAlliedVisit(code == NoLongerAllied, "tErrorMsg_AllianceGiveError");
        return true;
    }
};

class MsgPresentOpen final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "present.open",
                                     .body = {Long("country"), Long("city"), Long("present")},
                                     .echo = {"city", "present"},
                                     .guard = Guard::SelectedCity,
                                     .errors = {{2, kGiftGone}}};
    // Presents is pinned to 5, since positions 2 to 4 lie between it and the start position given
    // to applySpoils.
    enum Body { Reward, Spoils, Presents = 5 };

    static int doBodyAction(const Answer& answer) {
        g_Country->setPresentInfo(answer.rows(Presents));
        applySpoils(answer, Spoils);
        if (!g_GameScene)
            return 0;
        countForQuests(MissionType::PresentOpened);
        requestCountryInfoRefresh();
        refreshCityInfoResource();
        refreshAllanceStatueBallon();
        // The body holds a single reward, which is wrapped in a one-element array because the
        // popup takes a list.
        refreshFullPopupGiftList(true, answer.echoLong("present"), SFSArray{answer.body().at(Reward)});
        return 0;
    }
};

} // namespace

// The classes are local to this file, so a new message has to be added here to be routed.
void addGiftRoutes(Routes& routes) {
    routes.add<MsgMGiftInfo2, MsgMGiftGet2, MsgCountryInfoPresent, MsgPresentGive, MsgPresentOpen>();
}
