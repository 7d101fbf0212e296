// Announcements, which the HUD plays one at a time, and the news that the server pushes.
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/chat/OM_SystemNotice.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Placement.h"
#include "screens/announcements/UI_AnimationMessage.h"
#include "screens/announcements/UI_SimpleAnimationMessage.h"
#include "screens/hud/UILayer.h"
#include "screens/shared/battles/UI_FullPopupBattle.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"

namespace {

// Gives the battle popup only if it is the full popup on show and stands on the given page. A null
// popup, another kind of popup and a battle popup on another page all give null, so callers need a
// single test.
UI_FullPopupBattle* battlePopupOn(BattlePage page, UI_FullPopup* shown) {
    auto* battle = dynamic_cast<UI_FullPopupBattle*>(shown);
    return battle && battle->getCurrentPage() == page ? battle : nullptr;
}

} // namespace

// --- Messages ---

void GameScene::showAnimationMessage(const std::string& text, int switchId) {
    // A direct call lets the compiler pick the HUD's method by the arguments given, here two and
    // in the next method three. A member pointer handed to callIf() could not be chosen that way.
    if (hud_)
        hud_->showAnimationMessage(text, switchId);
}

// With no HUD the handler is dropped without being called, so nothing that has to happen may hang
// on `closed` alone.
void GameScene::showAnimationMessage(const std::string& text, int switchId, MenuHandler closed) {
    if (hud_)
        hud_->showAnimationMessage(text, switchId, std::move(closed));
}

void GameScene::showAnimationMessageWithContentNode(Node* content, MenuHandler closed) {
    callIf(hud_, &UILayer::showAnimationMessageWithContentNode, content, std::move(closed));
}

void GameScene::showAnimationMessageForSoldierCapacityUp(const std::string& text, int limitKind, int switchId) {
    callIf(hud_, &UILayer::showAnimationMessageForSoldierCapacityUp, text, limitKind, switchId);
}

void GameScene::showAnimationMessageForHeroLevelup(int64_t heroId, int previousLevel, int dragonCommandGain,
                                                   int statPointGain, int commandGain) {
    callIf(hud_, &UILayer::showAnimationMessageForHeroLevelup, heroId, previousLevel, dragonCommandGain, statPointGain,
           commandGain);
}

// Fills in the default time and goes on to the overload that takes seconds before the style.
void GameScene::showSimpleAnimationMessage(const std::string& text, ToastStyle style) {
    showSimpleAnimationMessage(text, kDefaultToastSeconds, style);
}

// The HUD takes the style before the seconds, the reverse of this method's own order, so the two
// change places in the call.
void GameScene::showSimpleAnimationMessage(const std::string& text, double holdSeconds, ToastStyle style) {
    if (hud_)
        hud_->showSimpleAnimationMessage(text, style, holdSeconds);
}

// Here the number after the text is a colour and the seconds come last, whereas the overload above
// has the seconds right after the text. Check which of the two a call reaches when changing its
// arguments.
void GameScene::showSimpleAnimationMessage(const std::string& text, int colour, ToastStyle style, double holdSeconds) {
    if (hud_)
        hud_->showSimpleAnimationMessage(text, colour, style, holdSeconds);
}

void GameScene::showSimpleAnimationMessage(const std::string& text, int colour, ToastStyle style, double holdSeconds,
                                           MenuHandler closed) {
    if (hud_)
        hud_->showSimpleAnimationMessage(text, colour, style, holdSeconds, std::move(closed));
}

// The buff's name from the base table is put into one of two texts, one for a buff that starts and
// one for a buff that is extended. BuffType::None has nothing to announce and ends the method
// before any text is looked up.
void GameScene::showBuffMessageWithBuffType(int buffType, bool extended) {
    if (buffType == static_cast<int>(BuffType::None))
        return;
    const auto format =
        getStringForIPhone(extended ? "tStringBigInfoMessage_ExtendBuff" : "tStringBigInfoMessage_StartBuff");
    showAnimationMessage(formatText(format, baseTable().getBuffTypeText(buffType, TextCol::Name)));
}

// This message is put on the scene itself at the caller's zOrder, not handed to hud_, so it also
// appears without a HUD. The scene keeps it in the single slot animationMessage_, which is why the
// earlier message is hidden before the new one is built.
void GameScene::showAnimationMessageWithNode(Node* content, int zOrder, int touchPriority, MenuHandler closed) {
    hideAnimationMessageForGameScene();
    auto* message =
        UI_AnimationMessage::allocUI_AnimationMessageWithContentNode(content, touchPriority, std::move(closed));
    animationMessage_.show(this, atOrigin(message), zOrder);
}

// The icon comes from cityStatusStep_ by a plain cast, so the values of WarningIcon must match the
// numbers of the steps, and the step must be set before this call. A new step needs its icon at
// the same number. The earlier warning is taken down first, as tappedWarning_ holds one at a time.
void GameScene::showTappedWarningMessage(const std::string& text, int colour) {
    hideTappedWaringMessage();
    auto* warning = UI_SimpleAnimationMessage::allocUI_TappedWarningMessage(
        text, static_cast<WarningIcon>(cityStatusStep_), colour);
    tappedWarning_.show(this, atOrigin(warning), SceneZ::kTappedWarning);
}

// --- Animations ---

void GameScene::showAnimationReward(Rows rewards, int kind) {
    callIf(hud_, &UILayer::showAnimationReward, rewards, kind);
}

void GameScene::showAnimationHeroSynthesis(int switchId) {
    callIf(hud_, &UILayer::showAnimationHeroSynthesis, switchId);
}

void GameScene::showAnimationHeroCardFor8100(int step) {
    callIf(hud_, &UILayer::showAnimationHeroCardFor8100, step);
}

void GameScene::showAnimationIntensify(int switchId) {
    callIf(hud_, &UILayer::showAnimationIntensify, switchId);
}

void GameScene::showAnimationNewLandUnlock() {
    callIf(hud_, &UILayer::showAnimationNewLandUnlock);
}

void GameScene::showAnimationNewLandIntro(int switchId) {
    callIf(hud_, &UILayer::showAnimationNewLandIntro, switchId);
}

// With the battle popup already open on its dungeon page, the intro is left out.
void GameScene::showAnimationDungeonIntro() {
    if (!battlePopupOn(BattlePage::Dungeons, getUIFullPopup()))
        callIf(hud_, &UILayer::showAnimationDungeonIntro);
}

// If the kingdom page of the battle popup is already open, its list is refreshed in place of the
// intro, and switchId goes unused.
void GameScene::showAnimationPVPIntro(int switchId) {
    if (auto* battle = battlePopupOn(BattlePage::Kingdoms, getUIFullPopup()))
        battle->refreshKingdomListFullPopupBattle(-1, false);
    else
        callIf(hud_, &UILayer::showAnimationPVPIntro, switchId);
}

void GameScene::showAnimationTelescope() {
    callIf(hud_, &UILayer::showAnimationTelescope);
}

void GameScene::showAnimationOpenGiftBox(MenuHandler closed) {
    callIf(hud_, &UILayer::showAnimationOpenGiftBox, std::move(closed));
}

// The hero's id comes first and the equipment's last, while startAnimationForEquip() begins with
// the equipment's id. Both are int64_t, so the compiler does not notice a mix-up.
void GameScene::showAnimationForEquip(int64_t heroId, const std::optional<std::string>& title, int64_t equipmentId) {
    callIf(hud_, &UILayer::showAnimationForEquip, heroId, title, equipmentId);
}

void GameScene::startAnimationForEquip(int64_t equipmentId, bool failed, const std::optional<std::string>& title) {
    callIf(hud_, &UILayer::startAnimationForEquip, equipmentId, failed, title);
}

void GameScene::hideAnimationForEquip() {
    callIf(hud_, &UILayer::hideAnimationForEquip);
}

void GameScene::showAnimationForHeroHire(int64_t heroId) {
    callIf(hud_, &UILayer::showAnimationForHeroHire, heroId);
}

void GameScene::hideAnimationForHeroHire() {
    callIf(hud_, &UILayer::hideAnimationForHeroHire);
}

void GameScene::hideAnimation() {
    callIf(hud_, &UILayer::hideAnimation);
}

void GameScene::hideSystemAnimation() {
    callIf(hud_, &UILayer::hideSystemAnimation);
}

void GameScene::resetAnimationMsgSwitch(int switchId) {
    callIf(hud_, &UILayer::resetAnimationMsgSwitch, switchId);
}

// The running animation is hidden before the mail popup is opened, so that it does not stay over
// the list.
void GameScene::gotoMailListForAnimation() {
    hideAnimation();
    callIf(hud_, &UILayer::showFullPopupMail);
}

// The check is passed on only outside the Visiting and SixthLand statuses, outside the new
// tutorial, and while no medal animation runs. The last test keeps a second check from starting
// during an animation.
void GameScene::checkChangeWarMedalClass() {
    if (!hasGameStatus(GameStatus::Visiting | GameStatus::SixthLand) && !g_bNewTutorial && !warMedalAnimationRuns_)
        callIf(hud_, &UILayer::checkChangeWarMedalClass);
}

// --- News from the server ---

void GameScene::showSystemNotice() {
    if (!g_pSystemNoticeHeader)
        return;
    // At most one notice is shown per call. Notices that are no longer valid are passed over, and
    // if none is valid the HUD is not asked at all.
    if (auto* notice = g_pSystemNoticeHeader->findIf([](const OM_SystemNotice& each) { return each.isNoticeValid(); }))
        callIf(hud_, &UILayer::showSystemNotice, notice);
}

// Turns a push into requests for fresh data, with a message to the player for an invitation and
// for news of the alliance. Without g_Country the push is dropped. The current city may be null,
// so the cases that use it test it first.
void GameScene::showServerNotification(ServerNotification kind, int64_t cityId) {
    if (!g_Country)
        return;
    const OM_City* city = currentCity();
    // Shared by the four alliance cases, which differ only in their text. The alliance's data is
    // requested before the message is shown.
    const auto tellOfAlliance = [this](std::string_view key) {
        requestCountryInfoGuild(MsgFlags::AllianceChat);
        showGameServerPushMessage(getStringForIPhone(key));
    };

    // Each case returns by itself and there is no default, so a value not listed here does
    // nothing. A new kind needs its own case.
    switch (kind) {
    case ServerNotification::CityAttacked:
        // Only an attack on the city now on show reloads that city's data. With city 7 on show, a
        // push for city 9 goes straight to requestCompRefresh(), while one for city 7 makes the
        // city's requests first and then that one too.
        if (city && city->id == cityId) {
            requestCityInfoRefresh();
            requestCityInfoBuff(true);
            requestCityInfoProduceBuilding();
            // The scene is looked at again after the first three requests. If it is gone, the
            // method leaves without touching this object any further, and requestCompRefresh() is
            // skipped as well. Keep further calls on the scene below this test.
            if (!g_GameScene)
                return;
            requestCityInfoInstalledTrap(MsgFlags::Silent);
            requestCityInfoMagicFly(MsgFlags::Silent);
        }
        return requestCompRefresh();
    case ServerNotification::MailArrived: return requestCountryInfoRefresh();
    case ServerNotification::Invited:
        requestCountryInfoRefresh();
        return showGameServerPushMessage(getStringForIPhone("tSvrNotiMsg_RecvInvite"));
    case ServerNotification::Promoted: return tellOfAlliance("tSvrNotiMsg_Promoted");
    case ServerNotification::Demoted: return tellOfAlliance("tSvrNotiMsg_Demoted");
    case ServerNotification::Expelled: return tellOfAlliance("tSvrNotiMsg_Expeled");
    case ServerNotification::Delegated: return tellOfAlliance("tSvrNotiMsg_Delegated");
    case ServerNotification::GiftArrived:
        // The presents are requested only while the home city is on show, but requestMGiftInfo()
        // follows in either case.
        if (city && city->cityType == CityType::Home)
            requestCountryInfoPresent(MsgFlags::Silent);
        return requestMGiftInfo();
    case ServerNotification::TrapArrived: return requestCountryInfoTrap(MsgFlags::Silent);
    }
}
