// Which popups count as open, closing them all, and the order in which the device's back key closes them.
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/TheAudioCode.h"
#include "model/local/GameServices.h"
#include "model/mail/SharedBattle.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "screens/hud/UILayer.h"
#include "screens/items/ItemDoor.h"
#include "screens/replay/ReplayDoor.h"
#include "screens/shared/citymap/OM_Building.h"
#include "screens/tutorial/TutorialDoor.h"
#include "widgets/dialogs/UI_CustomAlert.h"
#include "widgets/popups/UI_FullPopup.h"

#include <algorithm>

namespace {

// One line of a priority list. The condition is a plain bool, worked out while the list is being
// built, whereas the action waits until its rule is chosen. So every condition in a list is
// evaluated, even when an earlier rule wins, and a condition must not change anything.
struct BackRule {
    bool applies = false;
    std::function<void()> act;
};

// Swallows the key: its rule still counts as applied, so applyFirst returns true and doAndroidBack
// goes no further.
void ignoreKey() {}

// Acts on the first rule that applies; false when none does.
bool applyFirst(std::initializer_list<BackRule> rules) {
    const auto* rule = std::ranges::find_if(rules, &BackRule::applies);
    if (rule == rules.end())
        return false;
    rule->act();
    return true;
}

void backOutOfReplay(GameScene& scene, UI_AnimationAttack* replay) {
    // A replay that does not take the key leaves it to the question about leaving the game.
    if (!stopReplayByBackKey(replay))
        scene.showExitPoup();
}

void backOutOfFullPopup(GameScene& scene) {
    // A popup inside the full popup goes first and uses up the key; the full popup itself stays
    // for the next press.
    if (UI_FullPopup* popup = scene.getUIFullPopup(); popup && popup->closeInnerPopup())
        return;
    // Asked before selectorBack, which can change the page or close the popup that this test looks
    // at.
    if (isFullPopupOpen(FullPopupKind::Battle) &&
        getTSlotValue(TSlot::BattlePage) == static_cast<int>(BattlePage::Dungeons))
        scene.checkPvpStartGuide();
    scene.resetQuickQuestGuide();
    scene.selectorBack();
    // Looked up again because selectorBack may just have gone back a page. The main music starts
    // only once no full popup is left.
    if (!scene.getUIFullPopup())
        callIf(g_audio, &TheAudioCode::startMainBGM);
}

} // namespace

bool OrrimundLayer::isPopupOpened() const {
    const std::initializer_list<const NodeSlot*> popups{&rewardConfirmation_,
                                                        &questDetail_,
                                                        &useItem_,
                                                        &buyJewel_,
                                                        &alert_,
                                                        &confirmation_,
                                                        &webView_,
                                                        &gameServerList_,
                                                        &languageList_,
                                                        &equipRental_,
                                                        &competitionDetail_,
                                                        &dungeonBonusHistory_,
                                                        &competitionAllianceDetail_,
                                                        &allianceRewardShare_,
                                                        &setAllianceEnemy_};
    // The full popup is recognised by its status flag, the others by their slots. A new popup that
    // should count as open needs its slot in the list above. The tooltip, the attendance chart and
    // the new guide are not in it, although the back key closes them.
    if (hasGameStatus(GameStatus::FullPopup) || std::ranges::any_of(popups, &NodeSlot::isShown))
        return true;
    return callIf(getuiLayer(), &UILayer::isPopupOpened);
}

// Closes what stands over the scene, with or without a scene of the game. The full form also
// clears the chat, the system animation, the game's tagged actions and the queue information.
void OrrimundLayer::cleanAllPopup(bool full) {
    GameScene* game = g_GameScene;

    hideHelpSimpleDesc();
    if (game) {
        game->cleanFocusMenuForNewTutorial();
        game->hideTappedWaringMessage();
    }
    if (full) {
        if (game) {
            game->cleanChat();
            game->hideChattingView(true);
            game->hideSystemAnimation();
        }
        stopTaggedActionForGame();
        callIf(game, &GameScene::cleanAllQueueInfo);
    }
    if (game) {
        game->endFirstScreenGuide();
        game->deselectBuilding();
        game->hideFullPopupReport();
        endBattleShareReplayMode();
        game->hideChattingViewNoAnimation();
        game->hideUnlockedSoldierInfo();
    }

    hideFullPopupOptionForLogin();
    hideConfirmReward();
    if (questDetail_)
        hideQuestDetail();
    hideUseItem();
    hideBuyJewel(false);
    // hideAlert also calls showUIViewForTextField, so the text fields' views are brought back here
    // even if no alert was open.
    hideAlert();
    hideSpinner();
    hideConfirmWithTitle();
    hideHelp();
    hideSelectGameServer(false);
    hideCompetitionDetail();
    callIf(game, &GameScene::hideDungeonEquipBonusHistory);
    hideCompetitionAllianceDetail();
    hideCompetitionAllianceRewardShare();
    hideSetAllianceEnemy();
    callIf(game, &GameScene::hideNewFacebookPopup);
    hideChangeLanguage();
    hideNewGuide();
    hideConfirmForEquipRental();
    hidePromotions();
}

// Three steps, each tried only if the one before left the key unused: the popups of this layer,
// then the city and its interface, then the question about leaving. Without a scene of the game
// the second step is skipped, since backOutOfCity dereferences g_GameScene untested.
void OrrimundLayer::doAndroidBack() {
    if (closeTopmostPopup())
        return;
    if (g_GameScene && backOutOfCity())
        return;
    showExitPoup();
}

bool OrrimundLayer::closeTopmostPopup() {
    const bool inGame = g_GameScene != nullptr;
    const auto askToExit = [this] { showExitPoup(); };
    // An alert that does not accept the back key stays open, yet the key is spent, so nothing
    // beneath it closes.
    const auto answerAlert = [this] {
        if (alert_->acceptsBackKey())
            alert_->deviceBack();
    };
    const auto closeWebView = [this] {
        hideHelp();
        gsLogin();
    };

    // The order is the priority, and one press acts on one rule. With an alert over the quest
    // detail, the first press answers the alert and, once that is gone, the second closes the
    // detail. A tutorial comes first, so during one the key asks about leaving even with a popup
    // open. The help over the attendance chart must stand before the chart itself, or the chart
    // would be closed first.
    return applyFirst({
        {g_bTutorial || g_bNewTutorial, askToExit},
        {inGame && isTutorialTouchLocked(tutorialText_.node()), ignoreKey},
        {isStampAnimationRunning(attendanceChart_), ignoreKey},
        {alert_.isShown(), answerAlert},
        {tooltip_.isShown(), [this] { hideHelpSimpleDesc(); }},
        {webView_.isShown(), closeWebView},
        {buyJewel_.isShown(), [this] { hideBuyJewel(false); }},
        {useItem_.isShown(), [this] { hideUseItem(); }},
        {intensifyFail_.isShown(), [this] { hideIntensifyFail(); }},
        {gameServerList_.isShown(), [this] { hideSelectGameServer(false); }},
        {loginOptions_.isShown(), [this] { hideFullPopupOptionForLogin(); }},
        {rewardConfirmation_.isShown(), [this] { hideConfirmReward(); }},
        {specialOffer_.isShown(), askToExit},
        {inGame && isArrowRewardHelpShown(attendanceChart_), [this] { hideArrowRewardHelpOf(attendanceChart_); }},
        {attendanceChart_.isShown(), [this] { hideAttendanceChart(); }},
        {questDetail_.isShown(), [this] { hideQuestDetail(); }},
        {languageList_.isShown(), [this] { hideChangeLanguage(); }},
        {confirmation_.isShown(), [this] { hideConfirmWithTitle(); }},
        {setAllianceEnemy_.isShown(), [this] { hideSetAllianceEnemy(); }},
        {allianceRewardShare_.isShown(), [this] { hideCompetitionAllianceRewardShare(); }},
        {competitionAllianceDetail_.isShown(), [this] { hideCompetitionAllianceDetail(); }},
        {competitionDetail_.isShown(), [this] { hideCompetitionDetail(); }},
    });
}

bool OrrimundLayer::backOutOfCity() {
    GameScene& game = *g_GameScene;
    UILayer* hud = getuiLayer();
    const auto lowerMenus = [&] {
        game.resetQuickQuestGuide();
        hud->downAll2DepthMainMenu();
    };
    const auto deselectBuilding = [&] {
        game.resetQuickQuestGuide();
        game.deselectBuilding();
    };
    // The selection is cleared before the refresh, so that the refresh already sees it gone.
    const auto closeDungeonInfo = [&] {
        hide6thDungeonInfo();
        game.deselect6thDungeon();
        game.refresh6thDungeonSelected();
    };
    const auto returnToOwnCountry = [&] { game.selectorMenu_goto_MyCountry(); };

    // These two rules form a list of their own because the two checks that follow close something
    // as they answer. Put as conditions into a shared list, they would run while it was being
    // built, and one press could close two things.
    if (applyFirst({
            {game.isUnlockedSoldierInfoShown(), [&] { game.hideUnlockedSoldierInfo(); }},
            {callIf(hud, &UILayer::is2DepthMenuVisible), lowerMenus},
        }))
        return true;
    // Closes the chat menus and tells whether there were any to close, so a true result has
    // already used the key.
    if (callIf(hud, &UILayer::hideChatMenus))
        return true;
    // A card that stands over a popup is closed before it, as its own close button would.
    if (callIf(hud, &UILayer::hideCardAnnouncement))
        return true;

    const bool fullPopupOpen = game.getUIFullPopup() != nullptr;
    // A selected building is not deselected while it is being placed; the key then passes to the
    // rules further down. A replay comes before the full popup, so the popup stays open while the
    // replay answers. When no rule applies the result is false and doAndroidBack asks about
    // leaving.
    return applyFirst({
        {callIf(hud, &UILayer::isChatOpen), [&] { game.hideChattingView(false); }},
        {callIf(hud, &UILayer::isQueueInfoVisible), [&] { game.hideQueueInfo(); }},
        {g_BuildingSelected && !hasGameStatus(GameStatus::PlacingBuilding), deselectBuilding},
        {callIf(hud, &UILayer::isCityListViewVisible), [&] { game.hideCityListView(); }},
        {equipRental_.isShown(), [&] { hideConfirmForEquipRental(); }},
        {dungeonBonusHistory_.isShown(), [&] { game.hideDungeonEquipBonusHistory(); }},
        {newGuide_.isShown(), [&] { hideNewGuide(); }},
        {fullPopupOpen && hud->isAnimationAttack(), [&] { backOutOfReplay(game, hud->getAnimationAttack()); }},
        {fullPopupOpen, [&] { backOutOfFullPopup(game); }},
        {sixthDungeonInfo_.isShown(), closeDungeonInfo},
        {hasGameStatus(GameStatus::SixthLand), returnToOwnCountry},
        {callIf(hud, &UILayer::isPopupOpened), [&] { hud->hideNewFacebookPopup(); }},
        {hasGameStatus(GameStatus::Visiting), returnToOwnCountry},
        {hasGameStatus(GameStatus::PlacingBuilding | GameStatus::MovingBuildings), [&] { game.selectorHome(true); }},
    });
}
