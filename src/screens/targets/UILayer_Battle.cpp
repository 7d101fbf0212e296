// The battle popup and the revenge popup in the HUD's slot for full popups, the intros that open them, and the
// refreshes that answers bring to them.
#include "screens/hud/UILayer.h"

#include "core/Globals.h"
#include "core/Slots.h"
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "scene/FullPopupKind.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/hud/HudDoor.h"
#include "screens/shared/animation/UI_AnimationControlBase.h"
#include "screens/shared/battles/UI_FullPopupBattle.h"
#include "screens/targets/BattleIntros.h"
#include "screens/targets/TargetDoor.h"
#include "screens/targets/UI_FullPopupBattle_ForRevenge.h"
#include "screens/targets/UI_KingdomListForBattle.h"
#include "widgets/UI_Common.h"

namespace {

constexpr double kPvpIntroInterval = 0.12;
constexpr double kDungeonIntroInterval = 0.1;
constexpr double kNewLandInterval = 0.1;
// The last value is the opacity out of 255: this black covers about 69 percent, the white for
// dungeons about 29.
constexpr Color4B kPvpIntroColour{0, 0, 0, 175};
constexpr Color4B kDungeonIntroColour{255, 255, 255, 75};

} // namespace

// Null when the slot is empty or holds another kind of popup, so callers must allow for that.
UI_FullPopupBattle* UILayer::battlePopup() const {
    return dynamic_cast<UI_FullPopupBattle*>(fullPopup_.get());
}

void UILayer::showFullPopupBattle(BattlePage page, bool restoreScroll) {
    // Stored before the popup is known to open, so the slot keeps the requested page even if
    // makeWayFor refuses.
    setTSlotValue(TSlot::BattlePage, static_cast<int>(page));
    const int saved = getTSlotValue(TSlot::KingdomListScroll);
    // A saved position of -1 means that there is none. The list then gets kNoScrollPosition, just
    // as when no restoring was asked for.
    const double scroll = restoreScroll && saved != -1 ? static_cast<double>(saved) : kNoScrollPosition;
    // A battle popup that is held goes first: its going frees the new-land sheets, which the new page then needs.
    if (!makeWayFor(FullPopupKind::Battle))
        return;
    // Has to stand between the two calls: after makeWayFor, which may free the sheets, and before
    // the popup is built from them.
    if (page == BattlePage::NewLands)
        UI_Common::loadNewLandUI();
    // The popup is built inside the callback, which holds its own copies of page and scroll. If
    // nothing was shown, the cast gives null and the steps for the single pages are left out.
    auto* popup = dynamic_cast<UI_FullPopupBattle*>(showFullPopup(FullPopupKind::Battle, [page, scroll] {
        return UI_FullPopupBattle::allocUI_FullPopupBattle(gameSceneNode(), scroll, page);
    }));
    if (!popup)
        return;
    // These steps work on the popup once it has been shown, which is why they are not part of
    // building it. The kingdom page needs none.
    if (page == BattlePage::Dungeons)
        popup->initDungeonSelect();
    else if (page == BattlePage::NewLands)
        ::showNewLandMode(true);
}

void UILayer::showFullPopupBattle_ForRevenge() {
    // A revenge popup that is already open is refreshed in place instead of being built again.
    if (auto* held = dynamic_cast<UI_FullPopupBattle_ForRevenge*>(fullPopup_.get()))
        return held->refreshTargets();
    showFullPopup(FullPopupKind::BattleForRevenge, [] {
        return UI_FullPopupBattle_ForRevenge::allocUI_FullPopupBattle_ForRevenge(gameSceneNode(),
                                                                                 withGameScene(&selectorBack));
    });
}

void UILayer::refreshKingdomListFullPopupBattle(int64_t countryId, bool unfold) {
    // The revenge popup is asked first, because the same answer serves both popups. It reloads all
    // its targets, so the country and the fold flag go unused there.
    if (auto* revenge = dynamic_cast<UI_FullPopupBattle_ForRevenge*>(fullPopup_.get()))
        return revenge->refreshTargets();
    if (!isFullPopupOpen(FullPopupKind::Battle))
        return;
    callIf(battlePopup(), &UI_FullPopupBattle::refreshKingdomListFullPopupBattle, countryId, unfold);
}

void UILayer::refreshFullPopupPvpListFromSortByMenu() {
    // No page check is needed here: off the kingdom page the popup finds no list and returns.
    callIf(battlePopup(), &UI_FullPopupBattle::refreshFullPopupPvpListFromSortByMenu);
}

void UILayer::selectorAttackDungeon() {
    callIf(battlePopup(), &UI_FullPopupBattle::selectorAttackDungeon);
}

void UILayer::refreshDungeonCompetitionInfoWithDungeonType(int dungeonType) {
    // News of a dungeon competition that arrives while another page is open is dropped.
    UI_FullPopupBattle* popup = battlePopup();
    if (popup && popup->getCurrentPage() == BattlePage::Dungeons)
        popup->refreshDungeonCompetitionInfoWithDungeonType(dungeonType);
}

// --- The intros ---

void UILayer::startBattleIntro(BattlePage page) {
    const UI_FullPopupBattle* popup = battlePopup();
    GameScene* scene = g_GameScene;
    // An open battle popup stops the intro only if it already shows the wanted page. Moving from
    // one page to another goes through the intro again.
    if ((popup && popup->getCurrentPage() == page) || !scene)
        return;
    switch (page) {
    case BattlePage::Kingdoms: {
        const int switchId = ::requestKingdomListForBattle(MsgFlags::Switch);
        // Without a sent request there is no answer to wait for, so no intro starts and the page
        // does not open.
        if (switchId != kNoMsgSwitch)
            scene->showAnimationPVPIntro(switchId);
        return;
    }
    // This page needs no list from the server, so its intro starts at once and carries no switch.
    case BattlePage::Dungeons: return scene->showAnimationDungeonIntro();
    // Only the request goes out here. The intro for new lands takes a switch id of its own in
    // showAnimationNewLandIntro.
    case BattlePage::NewLands: scene->requestNewTerritory(); return;
    default: return;
    }
}

void UILayer::showAnimationPVPIntro(int switchId) {
    // The intro carries the switch of the list request sent before it and the handler that leads
    // on to the kingdom page.
    UI_AnimationPVPIntro* intro = UI_AnimationPVPIntro::allocUI_Animation(
        {kPvpIntroColour, kPvpIntroInterval, switchId, {this, &UILayer::showPVPBattle}});
    intro->setContentSize(windowSize());
    presentAnimation(intro);
}

void UILayer::showAnimationNewLandIntro(int switchId) {
    // The intro needs the sheets before any page exists. showFullPopupBattle loads them once more,
    // since closing a held battle popup in between frees them.
    UI_Common::loadNewLandUI();
    UI_AnimationControlBase* intro = UI_AnimationControlBase::allocUI_Animation(
        UI_AnimationNewLandIntro::doAnimation,
        {kPvpIntroColour, kNewLandInterval, switchId, {this, &UILayer::showNewLand}});
    intro->setContentSize(windowSize());
    presentAnimation(intro);
}

void UILayer::showAnimationNewLandUnlock() {
    // Unlike the intros, this one is laid over a page that is already open: it has no backdrop
    // colour, waits for no message and hands over to a refresh instead of opening a popup.
    UI_AnimationControlBase* unlock = UI_AnimationControlBase::allocUI_Animation(
        UI_AnimationNewLandUnlock::doAnimation,
        {kTransparent, kNewLandInterval, kNoMsgSwitch, {this, &UILayer::refreshNewLand}});
    unlock->setContentSize(windowSize());
    presentAnimation(unlock);
}

void UILayer::showAnimationDungeonIntro() {
    UI_AnimationControlBase* intro = UI_AnimationControlBase::allocUI_Animation(
        UI_AnimationDungeonIntro::doAnimation,
        {kDungeonIntroColour, kDungeonIntroInterval, kNoMsgSwitch, {this, &UILayer::showDungeonBattle}});
    intro->setContentSize(windowSize());
    presentAnimation(intro);
}

// --- Where the tutorials point ---

Point UILayer::getFocusEnterDungeonButtonPosition() {
    // The lookups in this group pass the question on to the popup, so they depend on a battle
    // popup being in the slot.
    return callIf(battlePopup(), &UI_FullPopupBattle::getFocusEnterDungeonButtonPosition);
}

Size UILayer::getFocusEnterDungeonButtonSize() {
    return callIf(battlePopup(), &UI_FullPopupBattle::getFocusEnterDungeonButtonSize);
}

Point UILayer::getFocusScoutCityButtonPosition() {
    // From here to the refresh button the popup asks its kingdom list in turn, so these find an
    // element only while the kingdom page is shown.
    return callIf(battlePopup(), &UI_FullPopupBattle::getFocusScoutCityButtonPosition);
}

Size UILayer::getFocusScoutCityButtonSize() {
    return callIf(battlePopup(), &UI_FullPopupBattle::getFocusScoutCityButtonSize);
}

Point UILayer::getFocusAttackCityButtonPosition() {
    return callIf(battlePopup(), &UI_FullPopupBattle::getFocusAttackCityButtonPosition);
}

Size UILayer::getFocusAttackCityButtonSize() {
    return callIf(battlePopup(), &UI_FullPopupBattle::getFocusAttackCityButtonSize);
}

Point UILayer::getFocusBattlePvpFilter2Position() {
    return callIf(battlePopup(), &UI_FullPopupBattle::getFocusBattlePvpFilter2Position);
}

Point UILayer::getFocusBattlePvpRefreshButtonPosition() {
    return callIf(battlePopup(), &UI_FullPopupBattle::getFocusBattlePvpRefreshButtonPosition);
}

Size UILayer::getFocusBattlePvpRefreshButtonSize() {
    return callIf(battlePopup(), &UI_FullPopupBattle::getFocusBattlePvpRefreshButtonSize);
}

// --- Where the tutorial points on the new-land page ---

Point UILayer::getFocusBattleNewLandAttackButtonPosition() {
    return callIf(battlePopup(), &UI_FullPopupBattle::getFocusBattleNewLandAttackButtonPosition);
}

Size UILayer::getFocusBattleNewLandAttackButtonSize() {
    return callIf(battlePopup(), &UI_FullPopupBattle::getFocusBattleNewLandAttackButtonSize);
}

Point UILayer::getFocusBattleNewLandEntranceFeePosition() {
    return callIf(battlePopup(), &UI_FullPopupBattle::getFocusBattleNewLandEntranceFeePosition);
}

Point UILayer::getFocusBattleNewLandLevelTroopScorePosition() {
    return callIf(battlePopup(), &UI_FullPopupBattle::getFocusBattleNewLandLevelTroopScorePosition);
}

Point UILayer::getFocusBattleNewLandTroopScorePosition() {
    return callIf(battlePopup(), &UI_FullPopupBattle::getFocusBattleNewLandTroopScorePosition);
}

Point UILayer::getFocusBattleNewLandMyScorePosition() {
    return callIf(battlePopup(), &UI_FullPopupBattle::getFocusBattleNewLandMyScorePosition);
}

Point UILayer::getFocusBattleNewLandThreatOfMonsterPosition() {
    return callIf(battlePopup(), &UI_FullPopupBattle::getFocusBattleNewLandThreatOfMonsterPosition);
}

Point UILayer::getFocusBattleNewLandRedRegionPosition() {
    return callIf(battlePopup(), &UI_FullPopupBattle::getFocusBattleNewLandRedRegionPosition);
}

void UILayer::refreshNewLandMenuFullPopupBattle() {
    // Does nothing unless the new-land page is the one shown.
    UI_FullPopupBattle* popup = battlePopup();
    if (popup && popup->getCurrentPage() == BattlePage::NewLands)
        popup->refreshNewLandMenuFullPopupBattle();
}

void UILayer::refreshMonsterInfoFullPopupBattle() {
    // Checks which kind of popup is open but not its page, so the popup gets this call on any
    // page.
    if (isFullPopupOpen(FullPopupKind::Battle))
        callIf(battlePopup(), &UI_FullPopupBattle::refreshMonsterInfoFullPopupBattle);
}
