// The end of a replay: the report or the mail takes over, the victory or defeat picture plays, and the layer goes.
// The end runs once, however it was reached: the log's end, Stop, Back, a time-out or the scout's report.
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "core/TheAudioCode.h"
#include "core/UiScale.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "engine/render/PictureCaches.h"
#include "model/OM_Country.h"
#include "model/mail/OM_Mail.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_BattleHero.h"
#include "model/reports/OM_Report.h"
#include "scene/Alerts.h"
#include "scene/CityRefresh.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/announcements/AnnouncementsDoor.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/mail/MailDoor.h"
#include "screens/newlands/NewLandDoor.h"
#include "screens/replay/ReplayDoor.h"
#include "screens/replay/UI_AnimationAttack.h"
#include "screens/replay/UI_BattleTopPannel.h"
#include "screens/replay/UI_BattleUnitInfo.h"
#include "screens/replay/UI_ScopeSight.h"
#include "screens/reports/ReportDoor.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/Layout.h"

#include <algorithm>

namespace {

constexpr float kFade = 0.6f;
constexpr int kHeroLevelUpSetting = 255;
// How long a land's map that shows no change stays before the report.
constexpr float kUnchangedLandSeconds = 1.5f;

// What a land's map after the battle shows.
constexpr int kLandUnchanged = 1;
constexpr int kMonsterLevelRose = 2;
constexpr int kStageGained = 3;

} // namespace

void UI_AnimationAttack::endAnimationBattleLog() {
    // Stop, Back, the log's end and a time-out may each arrive here; only the first ends the replay.
    if (endStarted_)
        return;
    endStarted_ = true;
    waitRunning_ = false;
    stopAllActions();
    if (tutorialEndFlag_) {
        runAction(sequence(fadeOut(kFade), call(this, &UI_AnimationAttack::endAnimation)));
        return;
    }
    if (g_Country)
        g_Country->restoreReportFromDungeonRefresh();
    // The restore may have replaced the report: it is read again through the weak reference.
    if (newLandMode_) {
        setupAnimationNewLandAttackForNewAnimation();
    } else if (c6Mode_) {
        doAnimationShowC6AttackReport();
    } else {
        if (const OM_Report* report = replayReport_.get(); report && report->brief)
            winFlag_ = report->brief->isWin();
        doAnimationShowAttackReport();
    }
}

void UI_AnimationAttack::setupAnimationNewLandAttackForNewAnimation() {
    const OM_Report* report = replayReport_.get();
    if (!replayMail_ && report && report->brief) {
        setPositionedByAnchor(true);
        UI_Common::loadNewLandUI();
        checkNewLandBattleResult();
    } else {
        showNewLandReport();
    }
}

// What the battle changed on the land, shown on its map: a stage gained or a weaker wave plays until the map calls the
// report; a land that did not change shows as it was before the battle for a moment.
void UI_AnimationAttack::checkNewLandBattleResult() {
    ::hideAnimation();
    const int land = getTSlotValue(TSlot::UnlockCityType);
    const LandInfo now = getNewLandInfo(land);
    const int stageBefore = getTSlotValue(TSlot::NewLandStage);
    const int threatBefore = getTSlotValue(TSlot::NewLandThreat);
    const int monsterLevelBefore = getMonsterLevel(threatBefore);
    const int monsterLevelNow = getMonsterLevel(now.threat);
    if (Node* shown = newLandResultNode_.get()) {
        shown->stopAllActions();
        shown->removeFromParent();
    }
    const MenuHandler report{this, &UI_AnimationAttack::showNewLandReport};
    Node* map = nullptr;
    if (stageBefore < now.areaLevel) {
        // The first stage won opens the land in the kingdom's list of cities.
        if (stageBefore < 1) {
            setTSlotValue(TSlot::RebuildCityList, 1);
            askKingdomGeneral();
            if (land == 1)
                g_bCheckStartNewTutorial = true;
        }
        map = allocUI_NewLand(land, 1, kStageGained, now.locked, now.cleared, now.areaLevel, now.threat, this, report);
    } else if (monsterLevelBefore < monsterLevelNow) {
        map = allocUI_NewLand(land, 1, kMonsterLevelRose, now.locked, now.cleared, now.areaLevel, now.threat, this,
                              report);
    } else {
        map = allocUI_NewLand(land, 1, kLandUnchanged, static_cast<unsigned char>(getTSlotValue(TSlot::NewLandLocked)),
                              static_cast<unsigned char>(getTSlotValue(TSlot::NewLandCleared)), stageBefore,
                              threatBefore, nullptr, {});
        later(kUnchangedLandSeconds, &UI_AnimationAttack::showNewLandReport);
    }
    if (map) {
        place(this, map, kAnchorCentre, contentSize().centre(), 2);
        newLandResultNode_ = map;
    }
}

void UI_AnimationAttack::showNewLandReport() {
    ::hideAnimation();
    if (OM_Mail* mail = replayMail_.get()) {
        showFullPopupMailDetailForShareBattle(mail, static_cast<int>(g_bBattleShareReplayMode));
    } else if (OM_Report* report = replayReport_.get()) {
        showFullPopupReport(2, report);
        refreshCityInfoResource();
    }
    runAction(sequence(fadeOut(kFade), call(this, &UI_AnimationAttack::endAnimation)));
}

void UI_AnimationAttack::doAnimationShowC6AttackReport() {
    OM_Report* report = replayReport_.get();
    if (OM_Mail* mail = replayMail_.get()) {
        showFullPopupMailDetailForShareBattle(mail, static_cast<int>(g_bBattleShareReplayMode));
    } else if (report) {
        showFullPopupReport(2, report);
        refreshCityInfoResource();
    }
    // The monsters' threat after the battle, in the report's brief: below 1 they were beaten. The value after the
    // sides is the stage's outcome, 0 for a lost battle, and says nothing of a victory.
    if (report && report->brief && report->brief->valueAfter < 1) {
        winFlag_ = true;
        runAction(sequence(fadeOut(kFade), call(this, &UI_AnimationAttack::hideAnimation)));
    } else {
        runAction(sequence(fadeOut(kFade), call(this, &UI_AnimationAttack::endAnimation)));
    }
}

void UI_AnimationAttack::doAnimationShowAttackReport() {
    OM_Report* report = replayReport_.get();
    if (OM_Mail* mail = replayMail_.get()) {
        showFullPopupMailDetailForShareBattle(mail, static_cast<int>(g_bBattleShareReplayMode));
    } else if (report && g_GameScene) {
        showFullPopupReport(2, report);
        refreshCityInfoResource();
        if (getTSlotValue(TSlot::BattleAnswerKind) == 0)
            requestCountryInfoRefresh();
    }
    // Without a report or its brief there is nothing to call a victory or a defeat: the layer only fades.
    if (!report || !report->brief) {
        runAction(sequence(fadeOut(kFade), call(this, &UI_AnimationAttack::endAnimation)));
        return;
    }
    runAction(sequence(fadeOut(kFade), call(this, &UI_AnimationAttack::hideAnimation)));
}

void UI_AnimationAttack::hideAnimation() {
    removeAllChildren();
    // The panels went with the children: nothing may reach them now.
    clearPanels();
    speedButton_ = nullptr;
    setOpacity(0);
    if (g_audio)
        g_audio->startEffect(winFlag_ ? SoundEffect::Victory : SoundEffect::Defeat);
    Sprite* picture =
        Sprite::fromFile(winFlag_ ? "Scene/battleAni/Battle_Victory.png" : "Scene/battleAni/Battle_Defeat.png");
    ::showParticle(winFlag_ ? "particle/00_Victory.plist" : "particle/00_Defeat.plist", ReplayTag::kResultParticle);
    if (!picture) {
        endAnimation();
        return;
    }
    picture->setScale(mapPictureScale() * 0.5f);
    picture->setTag(ReplayTag::kResultPicture);
    place(this, picture, kAnchorCentre, contentSize().centre(), 0);
    picture->runAction(sequence(scaleTo(0.2f, mapPictureScale()), delay(0.8f), fadeOut(0.4f),
                                call(this, &UI_AnimationAttack::endAnimation)));
}

void UI_AnimationAttack::showScoutReport() {
    if (UI_ScopeSight* sight = scopeSight_.get()) {
        sight->stopAllActions();
        sight->setVisible(false);
    }
    if (Node* flash = flashLayer_.get())
        flash->stopAllActions();
    OM_Report* report = replayReport_.get();
    if (g_GameScene && report) {
        showFullPopupReport(2, report);
        refreshCityInfoResource();
    }
    if (report && report->brief && g_GameScene) {
        const int level = std::clamp(report->brief->result, 0, 5);
        showSimpleAnimationMessage(
            level > 0 ? formatText(getStringForIPhone("tStringSimpleInfoMessage_ScoutReport_Success"), level * 20)
                      : getStringForIPhone("tStringSimpleInfoMessage_ScoutReport_Fail"),
            ToastStyle::FromTop);
    }
    endStarted_ = true;
    runAction(sequence(fadeOut(kFade), call(this, &UI_AnimationAttack::endAnimation)));
}

void UI_AnimationAttack::endAnimation() {
    stopActionByTag(ReplayTag::kFrameScript);
    endAnimationWithMode(2);
}

// Mode 0 ends without a report, a message or a tutorial step (the game went to the background, or the wait failed).
void UI_AnimationAttack::endAnimationWithMode(int mode) {
    if (endFinished_)
        return;
    endFinished_ = true;
    endStarted_ = true;
    waitRunning_ = false;
    if (auto* picture = childByTag<Sprite>(ReplayTag::kResultPicture)) {
        if (Texture* texture = picture->texture())
            textureCache().remove(texture);
        picture->removeFromParent();
    }
    // What follows reads what it needs first: hiding removes the layer.
    const bool tutorial = g_bTutorial;
    const bool fromMail = replayMail_;
    OM_Report* report = replayReport_.get();
    const OM_BattleHero* hero = report ? report->attacker.get() : nullptr;
    const int levelBefore = hero ? hero->levelBefore : 0;
    const int levelAfter = hero ? hero->levelAfter : 0;
    const std::int64_t heroId = hero ? hero->id : -1;
    const std::string heroName = hero ? hero->getName() : std::string();
    GameScene* scene = g_GameScene;
    if (!scene)
        return;
    ::hideAnimationAttack();
    if (mode == 0)
        return;
    startEarnedEquipAniNode();
    if (tutorial) {
        doNextScript();
        return;
    }
    if (!report || fromMail)
        return;
    double followUp = 1;
    if (mode == 2 && hero && levelBefore < levelAfter) {
        if (g_Country)
            g_Country->setMaxHeroLevelOfTheCountry(levelAfter);
        const OM_BaseTable& tables = baseTable();
        int statPoints = -1;
        int lds = -1;
        int dragonCommand = -1;
        if (setting(static_cast<Setting>(kHeroLevelUpSetting)) > 0) {
            statPoints = tables.getAddedStatPoints(levelAfter);
            lds = tables.getAddedLDS(levelAfter);
            if (isShowDragonCommandUI(nullptr))
                dragonCommand = tables.getBaseDragonCommandWithHeroLevel(levelAfter) -
                                tables.getBaseDragonCommandWithHeroLevel(levelBefore);
        }
        if (statPoints >= 0 || lds >= 0 || dragonCommand >= 0) {
            ::showAnimationMessageForHeroLevelup(heroId, levelBefore, dragonCommand, statPoints, lds);
        } else {
            std::string name = heroName;
            std::erase(name, '|');
            showAnimationMessage(formatText(getStringForIPhone("tStringBigInfoMessage_LevelUpHero"), name, levelAfter));
        }
        followUp = 2.5;
    }
    if (g_bNewTutorial)
        doNextScriptWithDelay(followUp);
}
