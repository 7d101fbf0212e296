// The social network in the city: whether it is offered, the prompts to sign in and to like, and shared achievements.
#include "app/GameApplication.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "engine/Engine.h"
#include "host/HostCalls.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/local/Histories.h"
#include "model/quests/OM_Quest.h"
#include "model/social/OM_FBRewards.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/SceneRefs.h"
#include "screens/hud/UILayer.h"
#include "screens/social/SocialDoor.h"
#include "screens/social/UI_FacebookShareView.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/QuestColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/dialogs/UI_CustomAlert.h"
#include "widgets/layout/RowStack.h"

namespace {

// Also the full width of the arrow popup, where the text gets what the picture leaves.
constexpr float kPromptWidth = 640;
// Stands in for a quest id when the login prompt is due by score and not by a quest.
constexpr int kNoTriggerQuest = -1;
constexpr int kShareForReward = 1;
constexpr int kAnyMission = static_cast<int>(MissionType::Any);

// The table holds country codes parted by colons, and both sides are upper-cased before comparing:
// "us:kr" excludes a device that reports "kr" or "KR". A device without a country code is not
// excluded, and neither is anyone when the table has no such string.
bool isOffInThisCountry() {
    const auto country = upperCased(getLocaleCountryCodeIOS3JNI());
    const auto excluded = split(upperCased(baseString(BaseStringId::FacebookCountries).value_or("")), ":");
    return !country.empty() && std::ranges::find(excluded, country) != excluded.end();
}

// The texts, the service's mark and a closing line, one under the other.
Node* makePrompt(std::initializer_list<std::string_view> keys, std::string_view closingKey) {
    auto* rows = RowStack::create(kPromptWidth, 10);
    // The pointer is captured by value, so each added text goes to the same stack, below what is
    // already there.
    const auto addText = [rows](std::string_view key) {
        rows->addCentred(
            makeLabel(getStringForIPhone_DBFirst(key), {.size = 22, .width = kPromptWidth, .align = Align::Centre}));
    };
    std::ranges::for_each(keys, addText);
    rows->addCentred(Sprite::fromFrame("ui_basic_social_servicemark_facebook.png"));
    addText(closingKey);
    return rows;
}

// The shared gate of both prompts. Its test of g_Country is what lets firstNewTrigger and the
// score check use the country without testing it again, so call it before them. A player who chose
// "never" at the login prompt is spared the like prompt as well.
bool mayPrompt(GameScene& scene) {
    return g_bFacebookAllowed && g_Country && !g_bNewTutorial && !getPreferenceConfig(Preference::SocialLoginNever) &&
           GameScene::isEnableNewFacebookSystem() && scene.checkQuestGuideCondition(false);
}

// Goes through the table's order and gives the first quest that is achieved and has not yet raised
// a prompt. Nothing is marked here; the method that shows the prompt does that.
std::optional<int> firstNewTrigger(const RowList& triggers) {
    for (const Row trigger : triggers) {
        const int questId = trigger.getInt(PairCol::Id);
        const OM_Quest* quest = g_Country->getMissionQuest(questId);
        if (quest && quest->isAchieved() && !isAlreadyCheckedFBTriggerQuest(questId))
            return questId;
    }
    return std::nullopt;
}

// The missions of a type, in list order; none while nothing can be shared.
std::vector<OM_Quest*> shareableMissions(int missionType) {
    // The result points into the country's own quest lists, so use it at once and don't keep it
    // past a change to them.
    std::vector<OM_Quest*> missions;
    if (g_bNewTutorial || !g_bFacebookAllowed || !g_Country || !isOn(Setting::ShareRewards))
        return missions;
    // The daily list is left out whatever the type asked for, and a list that does not exist is
    // passed over.
    for (int index = 0; index < kQuestListCount; ++index)
        if (OM_QuestHeader* list = g_Country->getQuestHeader(index); list && index != kDailyQuestList)
            for (OM_Quest& quest : *list)
                if (missionType == kAnyMission || static_cast<int>(quest.missionType) == missionType)
                    missions.push_back(&quest);
    return missions;
}

} // namespace

// Only the lowest bit decides: a setting of 3 is on, 2 is off.
bool GameScene::isEnableNewFacebookSystem() {
    return (setting(Setting::NewFacebookSystem) & 1) != 0;
}

// The flag is set before the button is reset and the registration sent. The button is reset in
// both outcomes, the request goes out only when the network is allowed.
void GameScene::checkFacebookAllowed() {
    g_bFacebookAllowed = isEnableNewFacebookSystem() && !isOffInThisCountry();
    resetFacebookBtn();
    if (g_bFacebookAllowed)
        requestFB2IRegister(MsgFlags::Silent);
}

// --- Prompts ---

bool GameScene::checkFacebookLikeTrigger() {
    // The result tells the caller whether a prompt was raised.
    const auto questId = mayPrompt(*this) ? firstNewTrigger(baseTable().getFBTriggerQuestForLike()) : std::nullopt;
    if (questId)
        showConfirmFacebookLike(*questId);
    return questId.has_value();
}

bool GameScene::checkFacebookLoginTrigger() {
    // A player with a valid access token is already signed in and has no need of this prompt.
    if (!mayPrompt(*this) || UI_Common::isValidFacebookAccessToken())
        return false;
    // Two routes lead to the prompt. The score route needs a threshold above 0 and no earlier
    // login prompt: with a threshold of 1000, a score of 1200 is due. Otherwise an achieved
    // trigger quest is looked for.
    const int threshold = setting(Setting::FacebookSuggestScore);
    const bool isDue =
        !getPreferenceConfig(Preference::SocialLoginPrompted) && threshold > 0 && g_Country->score >= threshold;
    // kNoTriggerQuest still fills the optional, so the score route counts as found although its
    // value is -1; test for a value here, not for a valid id.
    const auto questId = isDue ? kNoTriggerQuest : firstNewTrigger(baseTable().getFBTriggerQuest());
    if (questId)
        showConfirmFacebookLogin(*questId);
    return questId.has_value();
}

void GameScene::showConfirmFacebookLike(int triggerQuestId) {
    // Marked when the prompt is put up, not when it is answered, so the same quest does not raise
    // it again whichever button is pressed.
    addCheckedFBTriggerQuest(triggerQuestId);
    const auto buttons =
        AlertButtons::yesNo({this, &GameScene::selectorGotoFBLike}, {this, &GameScene::selectorNoFBLike});
    presentAlert(UI_CustomAlert::allocUI_CustomAlertWithContentNode(
        makePrompt({"tFB_20150327_020"}, "tFB_20150327_021"), buttons));
}

void GameScene::selectorGotoFBLike() {
    hideAlert();
    // Without a page address in the table, yes merely closes the prompt.
    if (const auto page = baseString(BaseStringId::FacebookPage); page && !page->empty())
        openURLWithFaceBookJNI(*page);
}

void GameScene::selectorNoFBLike() {
    hideAlert();
}

void GameScene::showConfirmFacebookLogin(int triggerQuestId) {
    // Set by both routes, so a prompt raised by a quest also uses up the score route, while
    // further trigger quests can still raise one.
    setPreferenceConfig(Preference::SocialLoginPrompted, true);
    addCheckedFBTriggerQuest(triggerQuestId);
    // The first three texts stand above the service's mark, the last one below it.
    Node* prompt = makePrompt({"tFB_20150327_004", "tFB_20150327_003", "tFB_20150327_002"}, "tFB_20150327_001");
    const auto buttons =
        AlertButtons::named({{"tButtonTextYes", {this, &GameScene::selectorGotoFBLogin}},
                             {"kButtonText_Rate_NotToday", {this, &GameScene::selectorNotTodayFBLogin}},
                             {"kButtonText_Rate_Never", {this, &GameScene::selectorNeverFBLogin}}});
    presentAlert(UI_CustomAlert::allocUI_CustomAlertWithContentNode(prompt, buttons));
}

void GameScene::selectorGotoFBLogin() {
    hideAlert();
    application().FB_Login();
}

// Leaves the way open: with the preference off, mayPrompt lets a later trigger through.
void GameScene::selectorNotTodayFBLogin() {
    setPreferenceConfig(Preference::SocialLoginNever, false);
    showAlert(getStringForIPhone_DBFirst("tFB_20150327_005"));
}

// The stored preference is read by mayPrompt and ends both the login and the like prompts.
void GameScene::selectorNeverFBLogin() {
    setPreferenceConfig(Preference::SocialLoginNever, true);
    showAlert(getStringForIPhone_DBFirst("tFB_20150327_005"));
}

// Sends one invitation push per playing friend, in a single round: the preference written after
// the loop stops later calls at the top.
void GameScene::sendPushToFBFriends() {
    if (!g_User || !g_bFacebookFirstUser || !isOn(Setting::FacebookPush) ||
        getPreferenceConfig(Preference::FriendsPushSent))
        return;
    for (const OM_FBUserInfo& player : *g_User->getFBUserInfoHeader(OM_User::kPlayingFriends))
        sendPushNotificationRequestForFB(PushKind::SocialInvitation, g_User->getFBName(), player.countryId,
                                         static_cast<int64_t>(player.friendId));
    setPreferenceConfig(Preference::FriendsPushSent, true);
}

// --- Shares ---

Row GameScene::getFacebookShareInfoForTheShareQuest(OM_Quest* quest) const {
    // An empty row means that there is nothing to offer. The quest must be both opened and
    // achieved, and the share must exist, have a detail text and not have been rewarded yet.
    if (!quest || !g_Country || !isOn(Setting::ShareRewards) || !quest->isOpened() || !quest->isAchieved())
        return {};
    const Row share = baseTable().getBaseFacebookShareWithMissionID(quest->id);
    const int shareId = share.getInt(FacebookShareCol::Id);
    // The row is tested first, so the id read from an empty row is not used for the lookups that
    // follow.
    const bool isOpen = share && !baseTable().getTextFacebookShare(shareId, TextCol::Detail).empty() &&
                        !g_Country->isAlreadyRewardedFBShareID(shareId);
    return isOpen ? share : Row();
}

void GameScene::checkFacebookShareCondition() {
    checkFacebookShareConditionForThisMissionType(kAnyMission);
}

void GameScene::checkFacebookShareConditionForThisMissionType(int missionType) {
    // Nothing is offered while this flag is set.
    if (tappedWarning_)
        return;
    // At most one share is offered per call: the first mission in list order that qualifies ends
    // the search.
    for (OM_Quest* quest : shareableMissions(missionType)) {
        // A quest already offered gets an empty row, which skips the lookup and fails the test
        // below. The view history is a second, separate bar and goes by share id, not by quest.
        const Row share = quest->shareOffered ? Row() : getFacebookShareInfoForTheShareQuest(quest);
        if (share && !isExistFacebookShareViewHistory(share.getInt(FacebookShareCol::Id))) {
            quest->shareOffered = true;
            return showFacebookShareView(share, kShareForReward);
        }
    }
}

// Ties the image to the share of each mission that is achieved but not cleared and also appears in
// the given rows, so that other missions of the same type keep what they have.
void GameScene::setFacebookShareHeroImageIDWithMissionType(int missionType, Rows quests, int imageId) {
    for (const OM_Quest* quest : shareableMissions(missionType)) {
        const Row share = baseTable().getBaseFacebookShareWithMissionID(quest->id);
        if (share && quest->isAchieved() && quest->status != QuestStatus::Cleared &&
            quests.find(PairCol::Id, quest->id))
            addFacebookShareHeroImageID(share.getInt(FacebookShareCol::Id), imageId);
    }
}

// --- The share offer, in the view slot ---

void OrrimundLayer::showFacebookShareView(Row share, int rewardFlag) {
    // Runs before the checks, so an open text field is put away even when no view follows.
    hideUIViewForTextField();
    if (!share || isScreenTakenForViews())
        return;
    auto* view = UI_FacebookShareView::allocUI_FacebookShareView(share, rewardFlag);
    // The view is presented first and asked afterwards whether it is fit to show; if not, it is
    // taken down again at once.
    presentView(view, SceneZ::kView);
    if (!callIf(view, &UI_FacebookShareView::isShowOK))
        hideHelp();
}

void OrrimundLayer::hideFacebookShareView() {
    hideHelp();
}

void OrrimundLayer::hideFacebookShareViewWithMessage() {
    // The offer is closed before the message goes up, and an empty text shows no alert.
    hideHelp();
    if (const auto text = getStringForIPhone_DBFirst("tST_20150723_001"); g_GameScene && !text.empty())
        showAlert(text);
}

// --- The social popup ---

void GameScene::showNewGiftBoxList() {
    // The scene keeps nothing of the gift box or the social popup itself; this method and those
    // after it hand the call on to the HUD layer.
    callIf(hud_, &UILayer::showNewGiftBoxList);
}

void GameScene::refreshNewGiftBoxList() {
    callIf(hud_, &UILayer::refreshNewGiftBoxList);
}

void GameScene::showNewFacebookPopup() {
    callIf(hud_, &UILayer::showNewFacebookPopup);
}

void GameScene::hideNewFacebookPopup() {
    callIf(hud_, &UILayer::hideNewFacebookPopup);
}

void GameScene::refreshThumbnailImageForNewFacebookPopup(const std::string& friendId) {
    callIf(hud_, &UILayer::refreshThumbnailImageForNewFacebookPopup, friendId);
}

void GameScene::refreshFBGiftInfoForNewFacebookPopup() {
    callIf(hud_, &UILayer::refreshFBGiftInfoForNewFacebookPopup);
}

// checkFacebookAllowed calls this right after it has changed the flag.
void GameScene::resetFacebookBtn() {
    callIf(hud_, &UILayer::resetFacebookBtn);
}

void GameScene::showHelpForShareMoment(Node* sender) {
    showHelpWithTooltipText(getStringForIPhone_DBFirst("tST_20150723_003"), sender);
}

void GameScene::showHelpForFacebookPage(Node* sender) {
    showHelpWithTooltipText(getStringForIPhone_DBFirst("tFB_20150327_019"), sender);
}

void GameScene::showHelpForFacebookGift(Node* sender) {
    showHelpWithTooltipText(getStringForIPhone_DBFirst("tFB_20150327_013"), sender);
}

// The tooltip is built from the country's current gift reward; without one no help appears.
void GameScene::showHelpForFacebookGiftContents(Node* sender) {
    if (const OM_FBInviteReward* gift = callIf(g_Country, &OM_Country::getFBInviteRewardForGift))
        showHelpWithTooltipText(UI_Common::getRewardString({gift->rewardKind, gift->rewardId, gift->quantity}), sender);
}

// --- Arrows earned by attendance ---

void GameScene::showEarnedArrowPopupMsg(const std::string& text, int arrowKind, const std::string& buttonText,
                                        MenuHandler handler) {
    Node* content = makeNode();
    Sprite* background = addSprite(content, "attendance_ready_bg.png", kAnchorBottomLeft, {8, 8});
    const float height = heightOf(background);
    // The arrow is a child of the background and its position counts from there: 49 from the left
    // and 62 below the top, whatever the picture's height. A missing arrow frame is tolerated
    // quietly.
    if (background) {
        Sprite* arrow = Sprite::fromFrame(formatText("attendance_arrow_icon_%d.png", arrowKind), IfMissing::StayQuiet);
        place(background, arrow, kAnchorCentre, {49, height - 62});
    }
    // The text takes the width that is left: a background 150 wide puts it at 182 and wraps it at
    // 640 - 182 = 458.
    const float textX = widthOf(background) + 32;
    UI_Common::addLabel(content, text, kAnchorLeft, {textX, 8 + height / 2},
                        {.size = 22, .width = kPromptWidth - textX});
    // The background starts 8 above the bottom, so the added 8 makes the content end exactly at
    // its top edge.
    content->setContentSize({kPromptWidth, height + 8});
    presentAlert(UI_CustomAlert::allocUI_CustomAlertWithContentNode(
        content, AlertButtons::named({{buttonText, std::move(handler)}})));
}
