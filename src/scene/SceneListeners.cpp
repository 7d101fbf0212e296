/*
 * Carries calls from the core, the widgets, the model and the tutorial script up to the scene.
 * Each link class implements a layer's listener interface, and its methods mostly forward through
 * onScene, which uses the running scene, or inGame, which uses the game scene and so skips the
 * call during the login. Some go to static or free functions instead. The links hold no state: the
 * scene pointers are read at each call, so the same links serve one scene after another.
 * connectSceneListeners must run before the lower layers can reach a scene;
 * disconnectSceneListeners empties the same slots.
 */
#include "scene/SceneListeners.h"

#include "app/PNClient.h"
#include "core/CoreListener.h"
#include "core/GameStatus.h"
#include "core/Globals.h"
#include "core/TheAudioCode.h"
#include "engine/Actions.h"
#include "model/ModelListener.h"
#include "model/OM_Country.h"
#include "model/quests/OM_ScriptInterpreter.h"
#include "model/quests/ScriptListener.h"
#include "scene/CallIf.h"
#include "scene/FullPopupButtons.h"
#include "scene/GameScene.h"
#include "scene/Requests.h"
#include "screens/city/CityDoor.h"
#include "screens/reports/ReportDoor.h"
#include "screens/shared/citymap/OM_Building.h"
#include "tables/TamperCheck.h"
#include "widgets/WidgetListener.h"
#include "widgets/popups/UI_FullPopup.h"

namespace {

// Calls the running scene, or the game scene, when there is one.
template <class Operation, class... Args>
auto onScene(Operation operation, Args&&... args) {
    // The pointer is read at the moment of the call and not kept, so a listener follows a change
    // of scene without being connected again.
    return callIf(g_CurrentScene, operation, std::forward<Args>(args)...);
}

template <class Operation, class... Args>
auto inGame(Operation operation, Args&&... args) {
    return callIf(g_GameScene, operation, std::forward<Args>(args)...);
}

// One object stands behind two interfaces, so it is registered twice, once as the core's listener
// and once as the tamper listener.
class CoreLink final : public CoreListener, public TamperListener {
    void startMusicReplayCheck() override {
        // Stopping first leaves a single check running when start is called twice in a row. Start
        // and stop find the same action by its tag, kReplayMusic, so both must keep using that
        // one.
        stopMusicReplayCheck();
        if (g_CurrentScene)
            OrrimundLayer::registRepeatAction(g_CurrentScene, {g_CurrentScene, &OrrimundLayer::selectorReplayBGM},
                                              TheAudioCode::kReplayCheckSeconds, SceneActionTag::kReplayMusic);
    }
    void stopMusicReplayCheck() override { onScene(&Node::stopActionByTag, SceneActionTag::kReplayMusic); }
    bool isShowingEventView() const override { return onScene(&OrrimundLayer::isEventViewShown); }
    void showNeedUpdateBaseInfoDueToInvalidBase() override {
        onScene(&OrrimundLayer::showNeedUpdateBaseInfoDueToInvalidBase);
    }
};

using HelpOperation = void (OrrimundLayer::*)(Node*);

// Turns a topic into the scene method that shows its help. All these methods take the sender
// alone, which lets showHelp call whichever comes back in the same way.
HelpOperation helpOperationFor(HelpTopic topic) {
    switch (topic) {
    case HelpTopic::Resource: return &OrrimundLayer::showHelpForResouce;
    case HelpTopic::Item: return &OrrimundLayer::showHelpForItemWithItemTag;
    case HelpTopic::SoldierByTag: return &OrrimundLayer::showHelpForSoldierForDungeonMonsterWithSoldierTag;
    case HelpTopic::Soldier: return &OrrimundLayer::showHelpForSoldier;
    case HelpTopic::Monster: return &OrrimundLayer::showHelpForSoldierForDungeonMonster;
    case HelpTopic::Trap: return &OrrimundLayer::showHelpForTrap;
    case HelpTopic::HeroSkills: return &OrrimundLayer::showHelpForHeroSkill;
    case HelpTopic::CountryType: return &OrrimundLayer::showHelpForCountryType;
    case HelpTopic::WarMedalClass: return &OrrimundLayer::showHelpForWarMedalClass;
    case HelpTopic::PremiumPoints: return &OrrimundLayer::showHelpForPremiumpoint;
    // Leaves the switch for the common help below, as a value outside the enumeration would. With
    // no default case, a compiler can warn when a new topic is not listed here.
    case HelpTopic::CommonText: break;
    }
    return &OrrimundLayer::showHelpForCommonClickHelp;
}

// What must also work on the login screen, such as alerts and help bubbles, goes through onScene;
// what concerns the city, its menus and its popups goes through inGame.
class WidgetLink final : public WidgetListener {
    void onAlertDismissed() override { onScene(&OrrimundLayer::hideAlert); }
    void onMenuReleased() override { inGame(&GameScene::checkEndQuestGuide); }
    void onScrollListTouched() override { inGame(&GameScene::resetQuickQuestGuide); }
    // The help bubble is closed on whatever scene is running, while the menus are lowered only in
    // the game. Hiding the keyboard closes the bubble again but does not raise the menus.
    void onKeyboardShown() override {
        onScene(&OrrimundLayer::hideHelpSimpleDesc);
        inGame(&GameScene::downAll2DepthMainMenu);
    }
    void onKeyboardHidden() override { onScene(&OrrimundLayer::hideHelpSimpleDesc); }
    Node* nodeLiftedByKeyboard() override { return inGame(&GameScene::getUIFullPopup); }
    // This and the removal below call static functions of the layer, so neither needs a running
    // scene.
    ColorLayer* initUITextField() override { return OrrimundLayer::initUITextField(); }
    void removeUIViewForTextField(ColorLayer* view) override { OrrimundLayer::removeUIViewForTextField(view); }

    // Help
    void showHelp(HelpTopic topic, Node* sender) override { onScene(helpOperationFor(topic), sender); }
    void onTouchOutsideHelpBubble(const Touch& touch) override {
        onScene(&OrrimundLayer::hideHelpSimpleDescFromTouch, touch);
    }

    // Icons
    int cityImageIndex(int cityType) override { return OrrimundLayer::getDragonLandCityImageIndex(cityType); }
    // The leading :: picks the free function, since the plain name would find this method. The
    // free function takes the anchor first and then position before scale, the reverse of the
    // order here.
    Node* addWarMedalClass(Node* parent, const Row& classRow, float scale, Point position) override {
        return ::addWarMedalClass(parent, classRow, kAnchorCentre, position, scale);
    }

    // Full-screen popups
    void onFullPopupHome() override { FullPopupButtons::goHome(); }
    void onFullPopupHelp() override { FullPopupButtons::showHelp(); }
    void onFullPopupGuideList() override { FullPopupButtons::showGuideList(); }
    void onDungeonSpeedupBuff() override { FullPopupButtons::offerDungeonSpeedup(); }
    void onDungeonEquipBonus() override { inGame(&GameScene::requestDungeonInfoEquip); }
    void refreshAllianceHeroInfoButton(bool shown) override {
        inGame(&GameScene::refreshAllianceHeroInfoButton, shown);
    }
    void refreshDailyEventBadge() override {
        // Called directly rather than through inGame, so the null test has to be written out. A
        // direct call lets the compiler choose an overload and fill in default arguments, which a
        // pointer to a member cannot do by itself.
        if (g_GameScene)
            g_GameScene->refreshDailyEventBadge();
    }

    // The city list
    void onRegenTick() override { inGame(&GameScene::refreshRemainTimeForRegenOfCountryPannel); }
    void setRegenAlarm(bool on) override {
        // Both methods have the same signature, so the condition can choose between the two
        // pointers and a single call serves either state.
        inGame(on ? &GameScene::showRedAlarmForRegenCity : &GameScene::hideRedAlarmForRegenCity);
    }
    void requestCityNewRegen(int cityType) override { inGame(&GameScene::requestCityNewRegen, cityType); }
};

// The model reports changes and asks for requests here without knowing the scene's classes.
// hasGameScene lets it find out first whether the calls that go through inGame would reach
// anything.
class ModelLink final : public ModelListener {
    bool hasGameScene() const override { return g_GameScene != nullptr; }

    // Country
    void makeCityListView() override {
        if (g_GameScene)
            g_GameScene->makeCityListView();
    }
    void requestCompInfo() override { inGame(&GameScene::requestCompInfo, true); }
    void refreshBuffItemMark() override { inGame(&GameScene::refreshBuffItemMark); }
    void refreshRecruitHeroForBuyHero() override { inGame(&GameScene::refreshRecruitHeroForBuyHero); }
    void showMarketOpenTimer() override { inGame(&GameScene::showMarketOpenTimer); }

    // Quests
    void sendQuestAchievement(const SFSArray* dailyRows, const SFSArray* missionRows) override {
        inGame(&GameScene::sendQuestAchievement, dailyRows, missionRows);
    }
    void reportAchievementWithID(std::string_view id, int percentage) override {
        // The id is copied into a string of its own, and the whole-number percentage only changes
        // its type: 50 arrives as 50.0, not as 0.5.
        onScene(&OrrimundLayer::reportAchievementWithID, std::string(id), static_cast<float>(percentage));
    }
    void refreshNewQuestBadge() override {
        if (g_GameScene)
            g_GameScene->refreshNewQuestBadge();
    }
    void endQuestGuide() override { inGame(&GameScene::endQuestGuide); }
    void initQuestGuideTimer() override { inGame(&GameScene::initQuestGuideTimer); }
    void showQuickQuestGuide() override { inGame(&GameScene::showQuickQuestGuide); }

    // Account
    void sendMessage(std::string_view command, const SFSArray& params, MsgFlags flags) override {
        // The flags and the body change places between the listener and send. No switch id is
        // given, so the message goes out with kNoMsgSwitch, and a model request that needs a
        // switch cannot take this way.
        send(command, flags, params);
    }
    // Without a client the answer is false, so a caller need not tell a missing client from a lost
    // connection.
    bool isGameClientConnected() const override { return g_GameClient && g_GameClient->HasServerConnection(); }
    void showEventWithIndex(int index, bool fromButton) override {
        onScene(&OrrimundLayer::showEventWithIndex, index, fromButton);
    }
    void resetEventButton() override { inGame(&GameScene::resetEventButton); }
    void checkNewCityStatus() override { onScene(&OrrimundLayer::checkCityStatusAndRating); }
    void showSpecialOfferNode(int index) override { onScene(&OrrimundLayer::showSpecialOfferNode, index); }
    void showSpecialOfferList() override { onScene(&OrrimundLayer::showSpecialOfferList); }
    void resetSpecialOfferBtn() override { inGame(&GameScene::resetSpecialOfferBtn); }
    void initWorldChatLangType() override { inGame(&GameScene::initWorldChatLangType); }
    void sendDebugCall(std::string_view page) override { onScene(&OrrimundLayer::sendDebugCall, page); }

    // Map objects of buildings
    BuildingDisplay* getBuildingDisplay(const OM_BuildingOfCity& building) override {
        // The building displays are handled by free functions, with no test for a game scene on
        // the way. The :: matters in each of these four methods: without it the name would find
        // the method itself, which would then call itself without end.
        return ::getBuildingDisplay(building);
    }
    void addBuildingDisplay(OM_BuildingOfCity& building, OM_Country* country) override {
        ::addBuildingDisplay(building, country);
    }
    void resetBuildingDisplay(OM_BuildingOfCity& building, OM_Country* country) override {
        ::resetBuildingDisplay(building, country);
    }
    void deleteBuildingDisplay(OM_BuildingOfCity& building) override { ::deleteBuildingDisplay(building); }
    void refreshBuildings() override { inGame(&GameScene::refreshBuildings); }

    // Balloons over buildings
    void addGetResourceUI(OM_BuildingOfCity* building) override { inGame(&GameScene::addGetResourceUI, building); }
    // Adding a balloon takes the building, but removing one takes only its id, so no building
    // object has to be at hand for it.
    void removeGetResourceUI(int buildingId) override { inGame(&GameScene::removeGetResourceUI, buildingId); }
    void refreshGetResourceUI_ForProductionBuilding(OM_BuildingOfCity* building) override {
        inGame(&GameScene::refreshGetResourceUI_ForProductionBuilding, building);
    }
    void refreshGetResourceUI_ForTrainingBuilding(OM_BuildingOfCity* building) override {
        inGame(&GameScene::refreshGetResourceUI_ForTrainingBuilding, building);
    }
    void refreshGetResourceUI_ForTimeDungeon(OM_BuildingOfCity* building) override {
        inGame(&GameScene::refreshGetResourceUI_ForTimeDungeon, building);
    }
    void refreshGetResourceUI_ForResearchCenter(OM_BuildingOfCity* building) override {
        inGame(&GameScene::refreshGetResourceUI_ForResearchCenter, building);
    }
    void startGetResourceAnimation(OM_BuildingOfCity* building, const SFSArray& reward) override {
        // The reward is wrapped as the single element of an outer array: {3, 50} arrives as {{3,
        // 50}}. Passing it on unwrapped would make its numbers look like separate entries.
        inGame(&GameScene::startGetResourceAnimation, building, SFSArray{Nested(reward)});
    }
    void refreshQueueInfo(int page, bool force) override {
        // The model knows the page only as a number, which must match QueueKind: 0 is Construction
        // and 1 is Training. Renumbering that enumeration changes what the model's calls refresh.
        inGame(&GameScene::refreshQueueInfo, static_cast<QueueKind>(page), force);
    }

    // Heroes and dungeons
    void refreshRecruitHero(int index) override { inGame(&GameScene::refreshRecruitHero, index); }
    void requestC6Regen(int dungeonType) override { inGame(&GameScene::requestC6Regen, dungeonType); }
    void refresh6thDungeonStatus(int dungeonType) override { inGame(&GameScene::refresh6thDungeonStatus, dungeonType); }
    // The heroes are updated in place: a popup or a battle that holds one keeps it.
    void requestArmyAfterNewReports() override {
        // During a tutorial or a visit, or outside the game, neither list is requested.
        if (!g_GameScene || g_bTutorial || hasGameStatus(GameStatus::Visiting))
            return;
        // Troops and heroes come in two separate requests, both Silent. Only the one for the
        // heroes also carries AfterReport, which sets it apart from an ordinary request for the
        // same command.
        g_GameScene->requestCityInfo("city.info.soldier", MsgFlags::Silent);
        g_GameScene->requestCityInfo("city.info.hero", MsgFlags::Silent | MsgFlags::AfterReport);
    }
};

// The script's commands, carried out by the running game scene.
class ScriptLink final : public ScriptListener {
    void endScript() override { inGame(&GameScene::endScript, false); }
    void exceptionTuto() override { inGame(&GameScene::exceptionTuto); }
    void sendTutoEnd() override { inGame(&GameScene::sendTutoEnd); }
    // The log goes through the running scene, so unlike most of the script's commands it does not
    // depend on the game scene.
    void sendNewLog_FTE(int logId) override { onScene(&OrrimundLayer::sendNewLog_FTE, logId); }

    void lockOn() override { inGame(&GameScene::lockOn); }
    void lockOff() override { inGame(&GameScene::lockOff); }
    void delayScript(int milliseconds) override { inGame(&GameScene::delayScript, milliseconds); }

    void showBoxText(int first, int second, const std::string& key) override {
        inGame(&GameScene::showBoxText, first, second, key);
    }
    void showBoxFText(int first, int picture, const std::string& key) override {
        inGame(&GameScene::showBoxFText, first, picture, key);
    }
    void hideBoxText() override { inGame(&GameScene::hideBoxText); }
    void showBG(int picture) override { inGame(&GameScene::showBG, picture); }
    void hideBG() override { inGame(&GameScene::hideBG); }
    void showBG2(int picture, bool withSkip, const std::string& folder) override {
        inGame(&GameScene::showBG2, picture, withSkip, folder);
    }
    void hideBG2() override { inGame(&GameScene::hideBG2); }
    void showBGText(int text, int hold) override {
        // This command exists with two and with three numbers, so a bare pointer to the member
        // would not serve both calls. The direct call settles it by the number of arguments, and
        // the null test takes the place of inGame.
        if (g_GameScene)
            g_GameScene->showBGText(text, hold);
    }
    void showBGText(int first, int second, int hold) override {
        if (g_GameScene)
            g_GameScene->showBGText(first, second, hold);
    }
    void goNextBGText() override { inGame(&GameScene::goNextBGText); }
    void showLetterText(int text, int rgb) override { inGame(&GameScene::showLetterText, text, rgb); }
    void showImage(int picture, Point position) override { inGame(&GameScene::showImage, picture, position); }
    void hideImage(int picture) override { inGame(&GameScene::hideImage, picture); }
    void setImageOpacity(int picture, int percent) override { inGame(&GameScene::setImageOpacity, picture, percent); }
    void fillOn(int rgb) override { inGame(&GameScene::fillOn, rgb); }
    void fillOff() override { inGame(&GameScene::fillOff); }
    void showBattleAniWithReportID(const std::string& first, const std::string& second,
                                   const std::string& third) override {
        inGame(&GameScene::showBattleAniWithReportID, first, second, third);
    }

    void showFocus(int kind, bool arrowOnly, int angle, int target, const std::string& code) override {
        inGame(&GameScene::showFocus, kind, arrowOnly, angle, target, code);
    }
    void hideFocus() override { inGame(&GameScene::hideFocus); }
    void showMenu(int width, int height, int anchorType, bool blink) override {
        inGame(&GameScene::showMenu, width, height, anchorType, blink);
    }

    void setDataForNewTutorial(int value) override { inGame(&GameScene::setDataForNewTutorial, value); }
    void ifConditionIsFullfillThenEndScript(int conditionType, int value) override {
        inGame(&GameScene::ifConditionIsFullfillThenEndScript, conditionType, value);
    }
    void selectorHome() override { inGame(&GameScene::selectorHome, false, false); }
    // Only for the QUEST that asked for it: a script that has moved on in the meantime is left alone.
    void showFocusForQuestDetailAfter(double seconds) override {
        // The script's address and its command counter together mark the moment of asking. Both
        // are copied into the callback, so it compares the old values with whatever is running
        // when the delay ends.
        const OM_ScriptHeader* script = g_ScriptHeader.get();
        if (!g_GameScene || !script)
            return;
        const unsigned turn = script->commandCounter;
        // The action runs on the game scene itself, and the callback is bound to that scene too.
        // If the script asks at counter 12 and has reached 13 when the delay ends, the turn no
        // longer fits and no focus is shown.
        g_GameScene->runAction(sequence(delay(static_cast<float>(seconds)), call(g_GameScene, [script, turn] {
                                            // The address is compared first: only when the same
                                            // script is still the current one is its pointer
                                            // followed to ask for the turn. Swapping the two tests
                                            // could read a script that has been deleted.
                                            if (g_ScriptHeader.get() == script && script->isTurn(turn))
                                                g_GameScene->showFocusForQuestDetail();
                                        })));
    }
    bool showQuestDetailForNewTutorial(int questId) override {
        // Without a country the quest is null, and the scene is still called with it.
        OM_Quest* quest = g_Country ? g_Country->getMissionQuest(questId) : nullptr;
        return onScene(&OrrimundLayer::showQuestDetailForNewTutorial, quest);
    }
    void showFullPopupManageHeroFromBattle() override {
        // The script gives no page of its own, so the popup is told that it comes from the
        // Dungeons page.
        inGame(&GameScene::showFullPopupManageHeroFromBattle, BattlePage::Dungeons);
    }
    bool isScoutReportShown() const override { return isFullPopupReportShown(); }
    // Repeats one of two checks until stopWaitPoll: kind 2 watches training, and every other
    // number watches construction. Both run under the tag kTutorialWait, so stopping needs no
    // kind.
    void startWaitPoll(int kind) override {
        if (g_GameScene)
            OrrimundLayer::registRepeatAction(g_GameScene,
                                              {g_GameScene, kind == kTrainingWait
                                                                ? &GameScene::checkTrainCompleteForNewTutorial
                                                                : &GameScene::checkConstructCompleteForNewTutorial},
                                              kWaitPollSeconds, SceneActionTag::kTutorialWait);
    }
    void stopWaitPoll() override { inGame(&Node::stopActionByTag, SceneActionTag::kTutorialWait); }
    // A single check at once, by the same methods that the poll repeats.
    void checkTrainCompleteForNewTutorial() override { inGame(&GameScene::checkTrainCompleteForNewTutorial); }
    void checkConstructCompleteForNewTutorial() override { inGame(&GameScene::checkConstructCompleteForNewTutorial); }

    static constexpr int kTrainingWait = 2;
    // Two checks a second: a wait that ends just after one check is noticed about half a second
    // later, at the next.
    static constexpr double kWaitPollSeconds = 0.5;
};

// These objects last as long as the program, so the pointers handed out below stay valid however
// often scenes come and go.
CoreLink coreLink;
WidgetLink widgetLink;
ModelLink modelLink;
ScriptLink scriptLink;

} // namespace

// May run before any scene exists, because the links look for one only when they are called.
// coreLink fills two slots, one for each of its interfaces.
void connectSceneListeners() {
    g_coreListener = &coreLink;
    g_TamperListener = &coreLink;
    setWidgetListener(&widgetLink);
    setModelListener(&modelLink);
    setScriptListener(&scriptLink);
}

// Every slot filled above is emptied here, both of coreLink's included. A listener added to one
// function belongs in the other as well, or its layer would go on calling the scene after the rest
// are cut off.
void disconnectSceneListeners() {
    g_coreListener = nullptr;
    g_TamperListener = nullptr;
    setWidgetListener(nullptr);
    setModelListener(nullptr);
    setScriptListener(nullptr);
}
