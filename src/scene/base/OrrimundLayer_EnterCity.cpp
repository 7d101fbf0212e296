// From the login into the city: the six stages after its information has arrived; and the pushes that refresh it.
#include "app/GameApplication.h"
#include "app/PNClient.h"
#include "core/MsgTimers.h"
#include "core/Slots.h"
#include "core/TheAudioCode.h"
#include "host/HostCalls.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/reports/OM_BattleHero.h"
#include "model/reports/OM_BattleInfo.h"
#include "model/reports/OM_Report.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"

namespace {

// Drives the player's way into the city in steps, each of them started by its own call.
// startLoginProcess leads either to the version check or to startULM, and startConnectProgressbar
// later schedules selectorStartGame, which sends the first two requests.
// selectorDoActionCityInfoGeneral then performs one Stage per call, chosen by number from 1 to 6,
// and hands the work to the helpers above it. The stages pass nothing to one another directly:
// they work on the shared scene, user, country and audio objects, which may be missing and are
// therefore tested. The numbers must follow the order of the enumerators, because they are cast
// straight to Stage.
enum class Stage { Wait = 1, BuildScene, SetUpCity, RequestDetails, CheckQuests, Reveal };

constexpr float kColourDelay = 0.05f;
constexpr int kFirstProgressTarget = 5;
constexpr double kBadgeDelay = 2;
constexpr int kReportAfterBattle = 2;

// The login after an attack that was cut short reopens its report.
bool resumeInterruptedAttack(GameScene& game) {
    OM_City* city = currentCity();
    OM_Report* report = city ? g_Country->report.get() : nullptr;
    if (!report)
        return false;
    // The battle information has to be built before the hero is set, since the hero is stored
    // inside it. It may still be null afterwards, hence the test.
    city->setBattleInfoFromReport(BattleKind::Dungeon);
    if (city->battleInfo && report->attacker)
        city->battleInfo->hero = city->getHeroOfCity(report->attacker->id);
    game.showFullPopupReport(kReportAfterBattle, report);
    return true;
}

// Coming from the login, the city's configuration is built up; on any other entry its general
// information is merely refreshed. The music is chosen last because it depends on whether a report
// was reopened.
void setUpCity(GameScene& game, bool fromLogin) {
    if (!fromLogin) {
        game.refreshCityInfoGeneral();
    } else {
        callIf(g_User, &OM_User::setLoginOK, true);
        game.initCityConfig();
        game.setMonsterRegeion();
    }
    // The short circuit matters: resumeInterruptedAttack opens the report as a side effect, so it
    // must not run on an entry that is no login.
    const bool inBattle = fromLogin && resumeInterruptedAttack(game);
    callIf(g_audio, inBattle ? &TheAudioCode::startBattleBGM : &TheAudioCode::startMainBGM);
}

void requestDetails(GameScene& game) {
    constexpr auto kQuietly = MsgFlags::Silent;
    constexpr auto kWithoutOpening = MsgFlags::SecondPath | MsgFlags::Silent;

    game.requestCityInfoRefresh();
    game.requestCityInfo("city.info.soldier", kQuietly);
    // The presents are asked for only while the current city is of the Home type; with no current
    // city the request is skipped too.
    if (const OM_City* city = currentCity(); city && city->cityType == CityType::Home)
        game.requestCountryInfoPresent(kQuietly);
    game.requestCountryInfoRentalEquip(kQuietly);
    game.requestCountryInfoTrap(kQuietly);
    game.requestCityInfoInstalledTrap(kQuietly);
    game.requestCityInfoMagicFly(kQuietly);
    game.requestCountryInfoResearch(kQuietly);
    game.sendUserInfoGrade();
    game.requestCityInfoMarket_NoSpinner();
    if (g_bReturnKingdomMode)
        game.requestCountryInfoItem();
    game.requestMGiftInfo();
    game.requestCompInfo(true);
    game.requestCountryInfoGuild(kQuietly);
    game.requestCityInfo("city.info.recruit", kWithoutOpening);
    game.requestHeroInfoBuy(kWithoutOpening);
}

// Unlike requestDetails, this runs in the same stage even while the tutorial is unfinished, as it
// redraws the display and needs no finished tutorial.
void refreshHud(GameScene& game) {
    game.refreshQueueInfoAll();
    game.refreshBuffIconOfTheMainUI();
    game.refreshBuffItemMark();
    game.makeCityListView();
}

void reveal(GameScene& game, bool tutorialFinished, bool fromLogin) {
    // The login's own spinner: with tutorials and attendance switched off, no later answer would end it.
    game.hideSpinner();
    if (tutorialFinished) {
        callIf(g_User, &OM_User::initSpecialOfferTarget);
        if (fromLogin)
            game.startChattingRefreshAction();
    }
    game.setGameMode();
    if (g_Country)
        g_Country->connected = true;

    if (tutorialFinished) {
        game.requestCityInfoDungeon();
        // An entry from the login skips this check; it gets the chat refresh further up instead.
        if (!fromLogin)
            game.checkNewCityStatus(false, 0, {});
        // After the tutorial these badges are refreshed with a delay of 2, while the other branch
        // passes none.
        game.refreshNewQuestBadge(kBadgeDelay);
        game.refreshDailyEventBadge(kBadgeDelay);
        game.refreshNewHeroesBadge(kBadgeDelay);
        game.requestCountryInfoFBShareRewardHistory(MsgFlags::Silent);
    } else {
        game.refreshNewMailBadge();
        game.refreshQuestBadge();
        game.refreshDailyEventBadge();
        game.refreshNewHeroesBadge();
        game.refreshChatBadge();
        game.refreshQueueInfoAll();
    }

    game.showVisitGuildMode(false);
    if (hasGameStatus(GameStatus::SixthLand))
        game.hideFullPopupReport();
    game.show6thLandMode(false);
}

} // namespace

void OrrimundLayer::startLoginProcess() {
    const bool automatic = g_User && g_User->isAutoLogin();
    setTSlotValue(TSlot::AutoLoginChecked, automatic);
    // g_User needs no test of its own here, because automatic can only be true when it is set. All
    // three conditions must hold; a user with automatic login but no earlier success still goes
    // through the title music and startULM.
    if (automatic && g_User->haveLoginSuccessHistory() && g_User->isValidUser()) {
        checkVersionInfoForServerMaintenace_OnLoginEntry();
        return;
    }
    callIf(g_audio, &TheAudioCode::startEtcBGM, MusicTrack::Title, true);
    application().startULM();
}

void OrrimundLayer::startConnectProgressbar() {
    // Stopping comes first so that it cannot cancel the colour change and the start of the game,
    // which are scheduled below.
    stopAllActions();
    if (g_bShowGreyBG)
        runAfter(kColourDelay, {this, &OrrimundLayer::changeBGImage});
    addLoginBG();
    showLoginConnectProgressbar(0, kFirstProgressTarget);
    registOnceAction(this, {this, &OrrimundLayer::selectorStartGame});
}

void OrrimundLayer::selectorStartGame() {
    // These requests carry no timer, so the connection's own guards the progress bar until the dominion is entered.
    initMsgTimer();
    startConnectionTimer();
    requestNewTerritoryForRegenMonster(MsgFlags::None);
    requestCityInfo("city.info.general", MsgFlags::None);
}

// Stage 3, for example, becomes SetUpCity, and a number outside 1 to 6 matches no case and does
// nothing. The scene pointer is read anew at each call, so a scene created between two stages is
// picked up by the next.
void OrrimundLayer::selectorDoActionCityInfoGeneral(int stage, bool fromLogin) {
    const bool tutorialFinished = g_Country && g_Country->tutorialFinished;
    GameScene* game = g_GameScene;

    switch (static_cast<Stage>(stage)) {
    case Stage::Wait:
    case Stage::BuildScene: enterTheDominion(stage); break;
    case Stage::SetUpCity:
        if (game)
            setUpCity(*game, fromLogin);
        break;
    case Stage::RequestDetails:
        if (game && tutorialFinished)
            requestDetails(*game);
        if (game)
            refreshHud(*game);
        break;
    case Stage::CheckQuests:
        // g_Country is certain to be set here, because tutorialFinished is false without it.
        if (tutorialFinished)
            g_Country->checkQuestRecord(MissionType::Any);
        break;
    case Stage::Reveal:
        if (game)
            reveal(*game, tutorialFinished, fromLogin);
        break;
    }
}

// --- Push messages ---

void OrrimundLayer::showGameServerPushMessage(const std::string& text) {
    showMessageBoxJNI(text, "", static_cast<int>(HostAlert::None));
}

void OrrimundLayer::refreshCityInfoOnPush() {
    // A push may come at any moment, so it is dropped unless there is a scene, a server connection
    // and a country whose id is not -1.
    if (!g_GameScene || !callIf(g_GameClient, &PNClient::HasServerConnection) || !g_Country || g_Country->id == -1)
        return;
    requestCityInfoRefresh();
    // With true, the buffs are requested only if the current city's protection has ended.
    requestCityInfoBuff(true);
    callIf(g_GameScene, &GameScene::requestMGiftInfo);
}
