// Opening, refreshing and closing the popups about battles, the kingdom and alliances.
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/alliance/UI_FullPopupAllianceMember.h"
#include "screens/hud/UILayer.h"
#include "screens/quests/UI_FullPopupNewQuest.h"
#include "screens/reports/UI_FullPopupReport.h"
#include "screens/targets/UI_FullPopupBattle.h"

namespace {

using MemberPopup = UI_FullPopupAllianceMember;

constexpr int kVisitFromConfirmation = 1;

} // namespace

// --- Battles and reports ---

void GameScene::showFullPopupBattle(BattlePage page, bool useStoredTarget) {
    callIf(hud_, &UILayer::showFullPopupBattle, page, useStoredTarget);
    deselectBuilding();
}

void GameScene::showFullPopupBattle_ForRevenge() {
    callIf(hud_, &UILayer::showFullPopupBattle_ForRevenge);
}

void GameScene::hideFullPopupBattle() {
    callIf(hud_, &UILayer::hideFullPopupBattle);
}

void GameScene::refreshKingdomListFullPopupBattle(int64_t countryId, bool unfold) {
    callIf(hud_, &UILayer::refreshKingdomListFullPopupBattle, countryId, unfold);
    deselectBuilding();
}

void GameScene::refreshFullPopupPvpListFromSortByMenu() {
    callIf(hud_, &UILayer::refreshFullPopupPvpListFromSortByMenu);
}

void GameScene::refreshDungeonSpeedupStatus() {
    callIf(hud_, &UILayer::refreshDungeonSpeedupStatus);
}

void GameScene::selectorAttackDungeon() {
    callIf(hud_, &UILayer::selectorAttackDungeon);
}

bool GameScene::isAnimatingSelectDungeon() {
    const auto* battle = dynamic_cast<UI_FullPopupBattle*>(getUIFullPopup());
    return battle && battle->getCurrentPage() == BattlePage::Dungeons && battle->isAnimatingSelectDungeon();
}

void GameScene::showFullPopupReport(int mode, OM_Report* report) {
    if (mode == UI_FullPopupReport::kAfterBattleMode)
        hideFullPopupManageHero();
    callIf(hud_, &UILayer::showFullPopupReport, mode, report);
    deselectBuilding();
}

void GameScene::refreshFullPopupReport(int part) {
    callIf(hud_, &UILayer::refreshFullPopupReport, part);
    deselectBuilding();
}

void GameScene::hideFullPopupReport() {
    callIf(hud_, &UILayer::hideFullPopupReport);
}

void GameScene::startEarnedEquipAniNode() {
    if (auto* report = dynamic_cast<UI_FullPopupReport*>(getUIFullPopup()))
        report->startEarnedEquipAniNode();
}

// --- Other kingdoms and flags ---

void GameScene::showFullPopupKingdomInformationGeneral(int mode) {
    callIf(hud_, &UILayer::showFullPopupKingdomInformationGeneral, mode);
}

void GameScene::hideFullPopupKingdomInformationGeneral() {
    callIf(hud_, &UILayer::hideFullPopupKingdomInformationGeneral);
}

void GameScene::showFullPopupSelectFlag(int mode) {
    callIf(hud_, &UILayer::showFullPopupSelectFlag, mode);
}

void GameScene::showConfirmVisitOtherCountry(int64_t countryId, const std::string& name) {
    setTSlot64Value(TSlot64::CountryToVisit, countryId);
    showQuestion(formatText(getStringForIPhone("tConfirmMsg_GotoVisitOtherCountry"), name),
                 {this, &GameScene::gotoOtherCountry});
}

void GameScene::gotoOtherCountry() {
    hideAlert();
    visitOtherCountry(getTSlot64Value(TSlot64::CountryToVisit), -1, kVisitFromConfirmation);
}

// --- Rankings, options and quests ---

void GameScene::showFullPopupRank(int tab) {
    callIf(hud_, &UILayer::showFullPopupRank, tab);
}

void GameScene::refreshRanking(int tab, int page) {
    callIf(hud_, &UILayer::refreshRanking, tab, page);
}

void GameScene::showFullPopupOption(int mode) {
    callIf(hud_, &UILayer::showFullPopupOption, mode);
}

void GameScene::refreshFullPopupOption() {
    callIf(hud_, &UILayer::refreshFullPopupOption);
}

void GameScene::hideFullPopupOption() {
    callIf(hud_, &UILayer::hideFullPopupOption);
}

void GameScene::refreshQuestInfo(int category) {
    callIf(hud_, &UILayer::refreshQuestInfo, category);
}

void GameScene::checkCanAttackNewLandType(int itemId) {
    callIf(getUIFullPopup(), &UI_FullPopupNewQuest::checkCanAttackNewLandType, itemId);
}

void GameScene::setRewardedQuestForSpecialOffer(int questId) {
    callIf(getUIFullPopup(), &UI_FullPopupNewQuest::setRewardedQuestForSpecialOffer, questId);
}

// --- Alliances ---

void GameScene::showFullPopupCreateAlliance() {
    callIf(hud_, &UILayer::showFullPopupCreateAlliance);
    deselectBuilding();
}

void GameScene::hideFullPopupCreateAlliance() {
    callIf(hud_, &UILayer::hideFullPopupCreateAlliance);
}

void GameScene::showFullPopupJoinAlliance() {
    callIf(hud_, &UILayer::showFullPopupJoinAlliance);
    deselectBuilding();
}

void GameScene::showFullPopupAllianceInformation(int mode) {
    if (!hud_)
        return;
    if (mode == MemberPopup::kJoinListMode) {
        hud_->hideFullPopupJoinAlliance();
    } else if (mode == MemberPopup::kOwnAllianceMode && isFullPopupOpen(FullPopupKind::AllianceMembers)) {
        hud_->hideFullPopupAllianceMembers();
        callIf(g_Country, &OM_Country::clearAllianceMemberHeader);
    }
    hud_->showFullPopupAllianceInformation(mode);
    deselectBuilding();
}

void GameScene::hideFullPopupAllianceInformation() {
    callIf(hud_, &UILayer::hideFullPopupAllianceInformation);
}

void GameScene::showFullPopupAllianceEditDiscription(const std::string& text) {
    const int mode = callIf(getUIFullPopup(), &UI_FullPopup::getMode);
    hideFullPopupAllianceInformation();
    callIf(hud_, &UILayer::showFullPopupEditAllianceInformation, mode, text);
    deselectBuilding();
}

void GameScene::hideFullPopupEditAllianceInformation() {
    const int mode = callIf(getUIFullPopup(), &UI_FullPopup::getMode);
    callIf(hud_, &UILayer::hideFullPopupEditAllianceInformation);
    showFullPopupAllianceInformation(mode);
}

void GameScene::showFullPopupAllianceMembers() {
    int mode = getTSlotValue(TSlot::AllianceOpenMode);
    UI_FullPopup* shown = getUIFullPopup();
    if (auto* members = dynamic_cast<MemberPopup*>(shown)) {
        if (mode != MemberPopup::kJoinListMode)
            members->setMode(mode);
        members->refresh(-1);
        return;
    }

    if (shown && isFullPopupOpen(FullPopupKind::AllianceInformation)) {
        if (mode != MemberPopup::kShortcutMode)
            mode = shown->getMode();
        hideFullPopupAllianceInformation();
    } else if (shown && selectorHome(false)) {
        return;
    }
    callIf(hud_, &UILayer::showFullPopupAllianceMembers, mode);
    deselectBuilding();
}

void GameScene::hideFullPopupAllianceMembers() {
    if (isFullPopupOpen(FullPopupKind::AllianceMembers))
        callIf(hud_, &UILayer::hideFullPopupAllianceMembers);
}

void GameScene::refreshAllianceMembers(int64_t memberId) {
    callIf(hud_, &UILayer::refreshAllianceMembers, memberId);
    deselectBuilding();
}

void GameScene::showFullPopupAllianceWaitingList() {
    callIf(hud_, &UILayer::showFullPopupAllianceWaitingList);
    deselectBuilding();
}

void GameScene::refreshAllianceWaitingList(int64_t countryId) {
    callIf(hud_, &UILayer::refreshAllianceWaitingList, countryId);
    deselectBuilding();
}

void GameScene::showFullPopupInviteMembers() {
    callIf(hud_, &UILayer::showFullPopupInviteMembers);
    deselectBuilding();
}

void GameScene::refreshInviteMembers() {
    callIf(hud_, &UILayer::refreshInviteMembers);
    deselectBuilding();
}

void GameScene::showFullPopupAllianceForum() {
    callIf(hud_, &UILayer::showFullPopupAllianceForum);
    deselectBuilding();
}

void GameScene::showAllianceOfficeBuildingPopup() {
    callIf(hud_, &UILayer::showAllianceOfficeBuildingPopup);
}
