// The player's account on the social network: its friends, their gifts, and the rewards for sharing.
#include "core/Globals.h"
#include "core/Texts.h"
#include "messages/Routes.h"
#include "messages/items/Spoils.h"
#include "model/OM_User.h"
#include "scene/Alerts.h"
#include "screens/social/SocialDoor.h"

namespace {

// What the server knows of the country's social account.
class MsgFB2IRegister final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "fb2.i.register", .body = {Long("country")}};
    enum Body { Registered, SocialId, InviteCount, GiftHistory, InviteRewards, VisitPages };

    static int doBodyAction(const Answer& answer) {
        // The flag is the reverse of the server's answer: an account that is not registered yet
        // makes this a first user.
        g_bFacebookFirstUser = !answer.body().getBool(Registered);
        g_User->setFBID(answer.body().get<std::uint64_t>(SocialId));
        g_Country->valuableInviteCount = answer.body().getCount(InviteCount);
        g_Country->setFBGiftHistory(answer.rows(GiftHistory), true);
        g_Country->setFBInviteRewardInfoHeader(answer.rows(InviteRewards));
        g_Country->setFBVisitPageHeader(answer.rows(VisitPages));
        // Comes after everything is stored, so that the popup opens on the new data. Without
        // SecondPath the answer only updates the model and the button.
        if (answer.has(MsgFlags::SecondPath))
            showNewFacebookPopup();
        resetFacebookBtn();
        return 0;
    }
};

// Registers the social account that is signed in.
class MsgFB2ERegister final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "fb2.e.register", .body = {Long("country"), Long("socialId")}};

    static int doBodyAction(const Answer&) {
        // The answer is not read. The id is that of the signed-in account, and it is stored before
        // checkFacebookAllowed runs.
        g_User->setFBID(static_cast<std::uint64_t>(g_uPlayerFBID));
        checkFacebookAllowed();
        return 0;
    }
};

// Which of the player's friends have a country.
class MsgFB2IFriends final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "fb2.i.friends", .body = {Long("country"), List("friends")}};

    static int doBodyAction(const Answer& answer) {
        g_User->setFBFriendCountryInfo(answer.rows(0));
        return 0;
    }
};

class MsgFB2EGift final : public SFSMsgArray {
public:
    // The friend's country is echoed because the answer brings only the gift history, while the
    // notification at the end needs to know whom to tell.
    static constexpr Request request{
        .command = "fb2.e.gift",
        .body = {Long("country"), Long("socialId"), Utf("socialName"), Long("friendCountry"), Long("friendSocialId")},
        .echo = {"friendCountry"}};

    // The history is stored before the popup is refreshed; the other way round, the popup would
    // not show the gift just sent.
    static int doBodyAction(const Answer& answer) {
        g_Country->setFBGiftHistory(answer.rows(0), false);
        refreshFBGiftInfoForNewFacebookPopup();
        showSimpleAnimationMessage(getStringForIPhone_DBFirst("tFB_20150327_015"));
        notifySocialGift(g_User->getFBName(), answer.echoLong("friendCountry"));
        return 0;
    }
};

// The shares that have been rewarded already.
class MsgFBShareHistory final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "fb.share.history", .body = {Long("country")}};

    static int doBodyAction(const Answer& answer) {
        g_Country->setFBShareRewardHistory(answer.rows(0), true);
        return 0;
    }
};

class MsgFBShareReward final : public SFSMsgArray {
public:
    enum Error { AlreadyRewarded = 3 };
    // Kind, id and amount of the reward are echoed, since showShareReward takes them from the
    // request and not from the answer. AlreadyRewarded brings up no error text.
    static constexpr Request request{.command = "fb.share.reward",
                                     .body = {Long("country"), Long("city"), Int("share"), Int("rewardKind"),
                                              Int("rewardId"), Int("amount"), Int("showReward")},
                                     .echo = {"city", "showReward", "rewardKind", "rewardId", "amount", "share"},
                                     .guard = Guard::SelectedCity,
                                     .errors = {WithBody({AlreadyRewarded, Show::Nothing})}};
    // applySpoils is told only where the spoils start. The history has its fixed place at 4, and
    // the values 1 to 3 are not read here directly.
    enum Body { Spoils, History = 4 };

    // History and spoils are applied before the reward is shown, so the display comes up with the
    // player's state already updated. An echoed "showReward" of 1 becomes true, and any other
    // number false.
    static int doBodyAction(const Answer& answer) {
        g_Country->setFBShareRewardHistory(answer.rows(History), false);
        applySpoils(answer, Spoils);
        showShareReward(answer.echoInt("share"), answer.echoInt("showReward") == 1, answer.echoInt("rewardKind"),
                        answer.echoInt("rewardId"), answer.echoInt("amount"));
        return 0;
    }
};

} // namespace

void addSocialRoutes(Routes& routes) {
    // All six take the default route options; a message left out of this list would have no route.
    routes.add<MsgFB2IRegister, MsgFB2ERegister, MsgFB2IFriends, MsgFB2EGift, MsgFBShareHistory, MsgFBShareReward>();
}
