/*
 * Gives the social screens free functions that pass each wish on to the running game. Most hand
 * the call to a scene or to the HUD's layer through callIf or behind a check of the pointer, while
 * the gift requests build their command here and send it themselves. The scene and the layer are
 * looked up at each call and nothing is kept between calls, so a function may be called before the
 * game scene exists; what it needs is then absent and the call does nothing.
 */
#include "screens/social/SocialDoor.h"

#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/local/Histories.h"
#include "scene/CallIf.h"
#include "scene/FullPopupKind.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "screens/hud/UILayer.h"
#include "tables/Settings.h"

namespace {

constexpr int kShownCategory = -1;

} // namespace

// --- Requests ---

void requestMGiftGet2(int64_t giftId, int value) {
    // A gift is taken into the current city, so without one nothing is sent. The server reads the
    // values by place: account, kingdom, gift, city, value.
    if (const OM_City* city = currentCity(); city && g_User)
        send("m.gift.get2", MsgFlags::Busy,
             {Utf(g_User->getAccount().value_or("")), Long(g_Country->id), Long(giftId), Long(city->id), Int(value)});
}

void requestMGiftInfoWithOption(MsgFlags flags) {
    // The setting is asked here, so callers need not check it: with the gift box turned off no
    // command leaves.
    if (g_Country && g_User && isOn(Setting::GiftBox))
        send("m.gift.info2", flags, {Utf(g_User->getAccount().value_or("")), Long(g_Country->id)});
}

void requestFB2ERegister(int64_t socialId) {
    callIf(g_CurrentScene, &GameScene::requestFB2ERegister, socialId);
}

void requestFB2IFriends(Rows friends) {
    if (g_GameScene)
        g_GameScene->requestFB2IFriends(friends);
}

void requestFB2IRegister(MsgFlags flags) {
    callIf(g_GameScene, &GameScene::requestFB2IRegister, flags);
}

void requestFBShareRewardWithShareID(int shareId, int rewardFlag) {
    callIf(g_GameScene, &GameScene::requestFBShareRewardWithShareID, shareId, rewardFlag);
}

void requestFB2EGiftWithToFBID(int64_t friendSocialId, int64_t friendCountryId) {
    // The kingdom goes before the network id on the wire, the reverse of the parameters. Both are
    // int64_t, so a swap would compile and name the wrong friend.
    if (g_User)
        sendForCountry(
            "fb2.e.gift", MsgFlags::Busy,
            {Long(g_User->getFBID()), Utf(g_User->getFBName()), Long(friendCountryId), Long(friendSocialId)});
}

// --- Screens ---

void showNewFacebookPopup() {
    callIf(getuiLayer(), &UILayer::showNewFacebookPopup);
}

void hideNewFacebookPopup() {
    callIf(getuiLayer(), &UILayer::hideNewFacebookPopup);
}

void refreshFBGiftInfoForNewFacebookPopup() {
    callIf(getuiLayer(), &UILayer::refreshFBGiftInfoForNewFacebookPopup);
}

void resetFacebookBtn() {
    callIf(getuiLayer(), &UILayer::resetFacebookBtn);
}

void setFriendsBtnAnimationProgress(bool running) {
    callIf(getuiLayer(), &UILayer::setFriendsBtnAnimationProgress, running);
}

void refreshThumbnailImageForNewFacebookPopup(const std::string& friendId) {
    callIf(getuiLayer(), &UILayer::refreshThumbnailImageForNewFacebookPopup, friendId);
}

void hideFacebookShareView() {
    callIf(g_GameScene, &OrrimundLayer::hideFacebookShareView);
}

void checkFacebookAllowed() {
    callIf(g_GameScene, &GameScene::checkFacebookAllowed);
}

bool isEnableNewFacebookSystem() {
    // A static call, so it answers without a running scene too.
    return GameScene::isEnableNewFacebookSystem();
}

void showConfirmFacebookLogin(int triggerQuestId) {
    callIf(g_GameScene, &GameScene::showConfirmFacebookLogin, triggerQuestId);
}

void refreshNewGiftBoxList() {
    callIf(getuiLayer(), &UILayer::refreshNewGiftBoxList);
}

void refreshGiftBoxesSoon() {
    // The action belongs to the scene and not to the gift's row that asks, because the redraw
    // takes that row off the screen.
    if (g_GameScene)
        OrrimundLayer::registOnceAction(g_GameScene, {g_GameScene, &GameScene::refreshNewGiftBoxList});
}

void showFacebookShareView(Row share, int rewardFlag) {
    callIf(g_GameScene, &OrrimundLayer::showFacebookShareView, share, rewardFlag);
}

void checkFacebookShareCondition() {
    callIf(g_GameScene, &GameScene::checkFacebookShareCondition);
}

void closeShareViewAfter(Node* view, double seconds) {
    // The running scene is only the target of the callback; the delay itself runs on the view.
    if (g_CurrentScene)
        OrrimundLayer::registOnceAction(view, {g_CurrentScene, &OrrimundLayer::hideFacebookShareView}, seconds,
                                        SceneActionTag::kNone);
}

void showShareReward(int shareId, bool shown, int rewardKind, int rewardId, int amount) {
    GameScene* scene = g_GameScene;
    if (!scene)
        return;
    // Only the animation and the reminder depend on the flag; the refreshes below run either way.
    if (shown) {
        deleteFacebookShareMomentHistory(shareId);
        const SFSArray reward{Int(rewardKind), Int(rewardId), Int(amount)};
        // The animation takes a list of rewards, so the single one is nested: kind 1, id 2, amount
        // 3 becomes [[1, 2, 3]].
        scene->showAnimationReward(SFSArray{Nested(reward)}, 0);
    }
    scene->refreshCountryInfoJewel();
    scene->restartRefreshTimeForRegen();
    scene->refreshCityInfoResource();
    // The list of quests is drawn again only while its popup is open.
    if (isFullPopupOpen(FullPopupKind::Quest))
        scene->refreshQuestInfo(kShownCategory);
}

// --- What a social screen needs of the rest of the game ---

void sendPushToFBFriends() {
    callIf(g_GameScene, &GameScene::sendPushToFBFriends);
}

void notifySocialGift(const std::string& senderName, int64_t countryId) {
    callIf(g_CurrentScene, &OrrimundLayer::sendPushNotificationRequestForFB, PushKind::SocialGift, senderName,
           countryId, -1);
}

// The handler is bound to the game scene of this moment, so it should be asked for when the button
// is built and not kept for a later scene. A value outside the four topics gives an empty handler.
MenuHandler socialHelp(SocialHelp topic) {
    switch (topic) {
    case SocialHelp::Gift: return {g_GameScene, &GameScene::showHelpForFacebookGift};
    case SocialHelp::GiftContents: return {g_GameScene, &GameScene::showHelpForFacebookGiftContents};
    case SocialHelp::ShareMoment: return {g_GameScene, &GameScene::showHelpForShareMoment};
    case SocialHelp::Page: return {g_GameScene, &GameScene::showHelpForFacebookPage};
    }
    return {};
}
