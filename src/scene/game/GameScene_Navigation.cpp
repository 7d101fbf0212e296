// Home returns to the plain city; Back returns to the screen that the open popup was reached from.
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/TheAudioCode.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/alliance/OM_Alliance.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/PlacedBuilding.h"
#include "model/mail/OM_MailBox.h"
#include "model/mail/SharedBattle.h"
#include "model/reports/BattleKind.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_Report.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/alliance/AllianceOpenModes.h"
#include "screens/equipment/EquipmentDoor.h"
#include "screens/help/NewGuides.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/hud/UILayer.h"
#include "screens/items/ItemDoor.h"
#include "screens/quests/QuestDoor.h"
#include "screens/reports/ReportDoor.h"
#include "screens/troops/TroopDoor.h"
#include "tables/OM_BaseTable.h"
#include "widgets/popups/UI_FullPopup.h"

namespace {

using Kind = FullPopupKind;

// The modes in which popups tell where they were opened from.
enum class AllianceOrigin { OwnAlliance = 1, JoinList = 2, AllianceRanking = 3, KingdomRanking = 4, Shortcut = 5 };
enum class OptionOrigin { KingdomInformation = 2, MailBox = 3, MailDetail = 4 };
enum class FlagOwner { Kingdom = 0, Alliance = 1 };
// Used by the hero sale, the trap list and the general kingdom information. The same number means
// OwnAlliance or FlagOwner::Alliance elsewhere, so a mode can be read only together with the kind
// of its popup.
constexpr int kOpenedFromOtherPopup = 1;

constexpr int kKingdomRankingTab = 0;
constexpr int kAllianceRankingTab = 1;

// These close on Home even while the city is being rearranged; for the others, Home leaves that mode first.
bool closesBeforeEditing(Kind kind) {
    // A kind left out of this list is not closed by Home during rearranging: selectorHome calls
    // leaveEditingMode instead. None is not in it either, so Home without a popup also ends the
    // rearranging.
    constexpr std::array kinds{Kind::Construction,
                               Kind::RecruitHero,
                               Kind::ManageHero,
                               Kind::TrainingSoldier,
                               Kind::Blacksmith,
                               Kind::Battle,
                               Kind::Report,
                               Kind::Quest,
                               Kind::ManageTroops,
                               Kind::ManageEquipment,
                               Kind::BattleForRevenge,
                               Kind::SellPremiumHero,
                               Kind::SynthesisEquip,
                               Kind::HeroSynthesis,
                               Kind::HeroSynthesisSelectHero};
    return std::ranges::find(kinds, kind) != kinds.end();
}

// None stands for both a missing country and a missing report. After dropReport the kind is lost,
// so callers that still need it read it first.
BattleKind reportKind() {
    return g_Country && g_Country->report ? g_Country->report->kind : BattleKind::None;
}

void dropReport() {
    callIf(g_Country, &OM_Country::clearReport, true);
}

void startCityMusic() {
    callIf(g_audio, &TheAudioCode::startMainBGM);
}

// Only raises the flag, and not while a tutorial is already running.
void markTutorialDue() {
    if (!g_bNewTutorial)
        g_bCheckStartNewTutorial = true;
}

// The mode belongs to the open popup, so it has to be read before that popup is hidden.
int modeOf(const GameScene& scene) {
    return callIf(scene.getUIFullPopup(), &UI_FullPopup::getMode);
}

// Null covers every gap on the way: no country, no mailbox, no such folder or no such mail.
// Callers need just the one test.
OM_Mail* findMail(int folder, int64_t mailId) {
    const OM_MailHeader* mails = g_Country && g_Country->mailBox ? g_Country->mailBox->getMailHeader(folder) : nullptr;
    return mails ? mails->findData(mailId) : nullptr;
}

// False when the mail that the revenge started from is gone.
bool returnToRevengeMail(GameScene& scene) {
    OM_Mail* mail = findMail(getTSlotValue(TSlot::RevengeMailFolder), getTSlot64Value(TSlot64::RevengeMail));
    if (!mail)
        return false;
    // The revenge slots are reset only once the mail is found. On false they keep their values,
    // and goBackFromReport can go on to the revenge popup instead.
    setTSlotValue(TSlot::Revenge, 0);
    scene.showFullPopupMailDetail(mail);
    setTSlot64Value(TSlot64::RevengeMail, -1);
    return true;
}

// The sixth land has a main menu of its own; all other pages are tabs of the battle popup.
void returnToTargets(GameScene& scene, BattlePage page) {
    if (page == BattlePage::SixthLand)
        scene.show6thLandMainMenu(true);
    else
        scene.showFullPopupBattle(page, true);
}

bool cameFromBattlePage(BattlePage page) {
    return getTSlotValue(TSlot::BattlePage) == static_cast<int>(page);
}

// Goes by the battle page remembered in the slot, not by the popup that is open. Pages other than
// these two bring up no guide.
void showGuideAfterTargets(GameScene& scene) {
    if (cameFromBattlePage(BattlePage::NewLands)) {
        scene.setMonsterRegeion();
        scene.showNewGuide(NewGuideId::NewLandAttack);
    } else if (cameFromBattlePage(BattlePage::Kingdoms)) {
        scene.showNewGuide(NewGuideId::DefenseTower);
    }
}

// Each mode has its own things to undo before showRedesignMode switches it off. Whatever is
// neither moving buildings nor editing paths is treated as placing a new building, so a further
// mode would need a branch ahead of the last one.
void leaveEditingMode(GameScene& scene) {
    if (hasGameStatus(GameStatus::MovingBuildings)) {
        scene.deselectBuilding();
        scene.showRedesignMode(false, GameStatus::MovingBuildings);
    } else if (hasGameStatus(GameStatus::EditingPaths)) {
        scene.showGrid(false);
        scene.showRedesignMode(false, GameStatus::EditingPaths);
    } else {
        scene.deselectBuilding();
        // The unfinished building is taken out of the city while the reference still names it;
        // after the reset there would be nothing to pass. The refresh comes last so that it works
        // on the city without that building.
        if (g_ConstructBuildingOfCity)
            callIf(currentCity(), &OM_City::deleteBuildingOfCity, g_ConstructBuildingOfCity.get());
        g_ConstructBuildingOfCity.reset();
        scene.showBuildingConstructMenu(false);
        scene.refreshBuildings();
        scene.showRedesignMode(false, GameStatus::PlacingBuilding);
    }
}

} // namespace

// --- Home ---

bool GameScene::selectorHome(bool leaveBack, bool restartGuide) {
    // Kept for the whole method, because offerShareAfterPopup needs to know which popup was open
    // after it has been closed.
    const Kind kind = hud_ ? openFullPopupKind() : Kind::None;
    // A dungeon report has its own way out, in leaveDungeonReport. True tells the caller that this
    // way was taken and that none of the steps below have run.
    if (kind == Kind::Report && reportKind() == BattleKind::Dungeon) {
        leaveDungeonReport(leaveBack);
        return true;
    }

    // With the battle popup open while buildings are being moved, the popup closes and the mode
    // stays. With no popup open, the mode is ended.
    if (hasGameStatus(GameStatus::Rearranging) && !closesBeforeEditing(kind))
        leaveEditingMode(*this);
    else if (kind != Kind::None)
        closePopupForHome(kind);

    if (restartGuide)
        restartQuestGuideMonitoring();
    refreshDailyEventBadge();
    show6thLandMainMenu(true);
    offerShareAfterPopup(kind);
    return false;
}

void GameScene::closePopupForHome(FullPopupKind kind) {
    // Read before any case closes the popup, as TrapList needs it afterwards.
    const int mode = modeOf(*this);
    // Each case calls this itself, because some have work to do before the popup goes and some
    // after it.
    const auto close = [&] { hud_->hideFullPopup(kind); };

    switch (kind) {
    case Kind::ManageHero:
        hideHelpSimpleDesc();
        showGuideAfterTargets(*this);
        close();
        markTutorialDue();
        break;
    case Kind::TrainingSoldier:
        close();
        if (g_bTutorial)
            advanceTutorial();
        break;
    case Kind::Battle:
        showGuideAfterTargets(*this);
        close();
        checkPvpStartGuide();
        markTutorialDue();
        break;
    case Kind::Report:
        if (cameFromBattlePage(BattlePage::NewLands))
            setMonsterRegeion();
        close();
        checkPvpStartGuide();
        markTutorialDue();
        if (g_bTutorial)
            advanceTutorial();
        break;
    case Kind::Quest: closeQuestPopup(); break;
    case Kind::BattleForRevenge:
        close();
        markTutorialDue();
        break;
    case Kind::AllianceMembers:
        close();
        // Cleared after the popup is closed; goBackFromAlliance keeps the same order.
        callIf(g_Country, &OM_Country::clearAllianceMemberHeader);
        break;
    case Kind::MailDetail:
        close();
        endBattleShareReplayMode();
        break;
    case Kind::TrapList:
        close();
        // A trap list opened from another popup leads back to the trap installation even on Home.
        if (mode == kOpenedFromOtherPopup)
            showFullPopupInstallTrap();
        break;
    default: close();
    }
}

// What the claimed rewards have opened up is announced only now, over the city.
void GameScene::closeQuestPopup() {
    // Both answers are read from the quest popup, so they must be fetched before it is hidden. In
    // both, -1 stands for nothing to announce.
    const int offerQuest = getRewardedQuestForSpecialOffer(getUIFullPopup());
    const int landType = getCanAttackNewLandType(getUIFullPopup());
    hud_->hideFullPopupQuest();

    // When the user's check accepts the quest for a special offer, the method ends here, and
    // neither a tutorial nor a guide nor the rating follows.
    if (offerQuest != -1 && callIf(g_User, &OM_User::checkSpecialOfferTargetWhenQuestPopupIsClosed, offerQuest))
        return;
    markTutorialDue();
    checkStartNewTutorial(true, false);
    // The check just above may have started a tutorial; the guides and the rating would get in its
    // way.
    if (g_bNewTutorial)
        return;

    // At most one announcement is made. Land2 gets the unlock guide, any other land the attack
    // guide, and the rating gets its turn only when the land type is -1.
    if (landType == static_cast<int>(CityType::Land2)) {
        setTriggerNewGuide(NewGuideId::NewLandUnlock);
        showNewGuide(NewGuideId::NewLandUnlock);
    } else if (landType != -1) {
        showGuideForNewLandAttack(landType);
    } else if (baseTable().isExistRatingQuestTable()) {
        showRating();
    }
}

void GameScene::offerShareAfterPopup(FullPopupKind closed) {
    // The offer waits for a free screen: closing one popup may have opened another, as with the
    // trap list, and a war medal animation must not be covered.
    if (!g_GameScene || isPopupOpened() || warMedalAnimationRuns_)
        return;
    if (closed == Kind::RecruitHero)
        checkFacebookShareConditionForThisMissionType(static_cast<int>(MissionType::HeroHired));
    else if (closed == Kind::HeroSynthesis || closed == Kind::HeroSynthesisSelectHero)
        checkFacebookShareConditionForThisMissionType(static_cast<int>(MissionType::HeroSynthesisInCity));
}

void GameScene::selectorHome_FromAlert() {
    hideAlert();
    selectorHome(false, true);
}

void GameScene::selectorHomeForReportMode() {
    // The kind is taken first because leaving and dropping the report lose it.
    const BattleKind kind = reportKind();
    const bool isOwnExit = kind == BattleKind::None || kind == BattleKind::Dungeon;
    // For no report and for a dungeon, selectorHome does all that is needed. For the other kinds
    // it is told not to restart the quest guide, since that happens at the end of this method,
    // after the report is gone.
    selectorHome(false, isOwnExit);
    if (isOwnExit)
        return;

    // Other kinds show no guide here but still get the music, the dropped report and the restarted
    // quest guide.
    if (kind == BattleKind::NewLand)
        showNewGuide(NewGuideId::NewLandAttack);
    else if (kind == BattleKind::City)
        showNewGuide(NewGuideId::DefenseTower);
    startCityMusic();
    dropReport();
    markTutorialDue();
    restartQuestGuideMonitoring();
}

// --- Out of a dungeon ---

void GameScene::selectorHome_FromDungeonReport() {
    startCityMusic();
    hideFullPopupReport();
    dropReport();
    checkPvpStartGuide();
    markTutorialDue();
    restartQuestGuideMonitoring();
}

void GameScene::selectorBack_FromDungeonReport() {
    if (!hud_)
        return;
    hideFullPopupReport();
    deselectBuilding();
    dropReport();

    // What the tab means depends on the screen stored beside it: for Battle it is a BattlePage,
    // for Construction a tab of that popup, and the other screens do not use it.
    const int tab = getTSlotValue(TSlot::ReturnScreenTab);
    switch (static_cast<Kind>(getTSlotValue(TSlot::ReturnScreen))) {
    case Kind::Battle: return hud_->startBattleIntro(static_cast<BattlePage>(tab));
    case Kind::Construction: hud_->showFullPopupConstruction(tab); break;
    case Kind::ManageHero: showHeroesOnStatusPage(getRecentDispatchHero()); break;
    case Kind::Quest: hud_->showFullPopupQuest(); break;
    case Kind::Mail: hud_->showFullPopupMail(); break;
    case Kind::ManageTroops: hud_->showFullPopupManageTroops(); break;
    case Kind::ManageEquipment: hud_->showFullPopupManageEquipment(); break;
    default:
        checkPvpStartGuide();
        markTutorialDue();
        return restartQuestGuideMonitoring();
    }
    // Reached by the screens opened with a break above; Battle has already returned through its
    // intro.
    startCityMusic();
}

// --- Back ---

void GameScene::selectorBack_WithHomeButtonSound() {
    // Back is ignored during the tutorial, sound included. Calling selectorBack directly skips
    // this test.
    if (g_bTutorial)
        return;
    playEffect(SoundEffect::HomeButton);
    selectorBack();
}

void GameScene::selectorBack() {
    hideAlert();
    // Without a HUD the kind is None, which ends in the default case. That is why the cases below
    // and the helpers they call use hud_ without testing it.
    const Kind kind = hud_ ? openFullPopupKind() : Kind::None;
    switch (kind) {
    case Kind::ManageHero: return goBackFromHeroes();
    case Kind::Report: return goBackFromReport();

    case Kind::TransferHeroes:
    case Kind::TransferEquipment:
    case Kind::TransferHumanSoldiers:
    case Kind::TransferMonsterSoldiers:
    case Kind::TransferGoldNResources: return goBackFromTransfer(kind);

    case Kind::AllianceInformation:
    case Kind::AllianceMembers:
    case Kind::EditAllianceInformation:
    case Kind::AllianceWaitingList:
    case Kind::Rank: return goBackFromAlliance(kind);

    case Kind::ComposeMail:
    case Kind::MailDetail:
    case Kind::NoticeDetail:
    case Kind::BattleForRevenge: return goBackFromMail(kind);

    case Kind::KingdomInformationGeneral:
    case Kind::Option:
    case Kind::TrapList:
    case Kind::SelectFlag: return goBackToOpener(kind);

    case Kind::RecruitHero:
        hud_->hideFullPopup(kind);
        restartQuestGuideMonitoring();
        return offerShareAfterPopup(kind);
    case Kind::SellPremiumHero:
        // Coming from another popup, the sale is not hidden here; the request is sent and takes
        // over.
        if (modeOf(*this) == kOpenedFromOtherPopup)
            return requestPremiumHeroInfoNGotoFullPopupRecruitHero(MsgFlags::None, true);
        hud_->hideFullPopup(kind);
        return restartQuestGuideMonitoring();
    case Kind::ManageTroops: {
        // Fetched before the popup is hidden. If there is a building, its training popup opens
        // again; if not, closing is all that Back does.
        OM_BuildingOfCity* building = getGoBackBuilding();
        hud_->hideFullPopup(kind);
        if (building)
            hud_->showFullPopupTrainingSoldier(building);
        return;
    }
    case Kind::SynthesisEquip: {
        // The equipment chosen as target is fetched before its popup closes, so that the
        // blacksmith can open with the same piece.
        OM_Equipment* target = synthesisTargetEquipment();
        hud_->hideFullPopup(kind);
        return hud_->showFullPopupBlacksmith(BlacksmithPage::Intensify, target);
    }
    case Kind::BuffList:
        if (isBuffListFromItemShop())
            return hud_->showFullPopupScrollsNItems(0);
        return hud_->hideFullPopup(kind);
    default: selectorHome(true, true);
    }
}

void GameScene::goBackFromHeroes() {
    hideHelpSimpleDesc();
    // The setting view lies inside the hero popup, so the first Back leaves just that view and a
    // second one leaves the popup.
    if (leaveHeroSettingView())
        return;

    // Mode and page are both read while the popup is still open; once it is hidden they could no
    // longer be asked for.
    const auto mode = static_cast<HeroPopupMode>(modeOf(*this));
    const BattlePage page = battleTabOfHeroPopup();
    hideFullPopupManageHero();
    switch (mode) {
    case HeroPopupMode::Dispatch: return returnToTargets(*this, page);
    case HeroPopupMode::DispatchFromReport:
        // The report was kept while the heroes were open and still belongs to the country; only a
        // pointer to it is passed on.
        return showFullPopupReport(kReportAfterBattleMode, g_Country ? g_Country->report.get() : nullptr);
    case HeroPopupMode::Revenge: return showFullPopupBattle_ForRevenge();
    case HeroPopupMode::FromTroops: return hud_->showFullPopupManageTroops();
    case HeroPopupMode::FromEquipment: return hud_->showFullPopupManageEquipment();
    default: return restartQuestGuideMonitoring();
    }
}

void GameScene::goBackFromReport() {
    if (reportKind() == BattleKind::Dungeon) {
        leaveDungeonReport(true);
        // These are the values that selectorBack_FromDungeonReport turns into the battle intro on
        // the Dungeons page.
        setTSlotValue(TSlot::ReturnScreen, Kind::Battle);
        setTSlotValue(TSlot::ReturnScreenTab, BattlePage::Dungeons);
        return;
    }

    const int mode = modeOf(*this);
    const BattlePage page = reportBattleTab();
    // A kingdom that has been fought cannot be attacked again from the same list or mail.
    const bool targetIsSpent = isOn(Setting::RevengeOpensTargetList) && reportKind() != BattleKind::Scout;
    // Mode, page and kind must all be read before this line. Afterwards reportKind gives None,
    // which differs from Scout, so a kingdom that was merely scouted would count as spent.
    dropReport();
    hideFullPopupReport();

    // A report that was not opened right after a battle has no target list to return to.
    if (mode != kReportAfterBattleMode) {
        markTutorialDue();
        restartQuestGuideMonitoring();
    } else if (getTSlotValue(TSlot::Revenge)) {
        // The mail is tried only when the target is spent. After scouting, or when the mail is
        // gone, the revenge popup opens again so that the player can still go on from there.
        if (!targetIsSpent || !returnToRevengeMail(*this))
            showFullPopupBattle_ForRevenge();
    } else if (targetIsSpent && page == BattlePage::Kingdoms) {
        // The list is requested anew instead of being shown as it was, since the kingdom just
        // fought is spent. After scouting, the page simply opens again.
        requestKingdomListForBattle(MsgFlags::AfterReport | MsgFlags::Busy);
    } else {
        returnToTargets(*this, page);
    }
}

void GameScene::goBackFromTransfer(FullPopupKind kind) {
    // The origin comes from the back mode, not from the mode that the other Back helpers read, and
    // it too must be fetched before the popup is hidden.
    const auto origin = static_cast<TransferOrigin>(callIf(getUIFullPopup(), &UI_FullPopup::getBackMode));
    const bool soldiers = kind == Kind::TransferHumanSoldiers || kind == Kind::TransferMonsterSoldiers;
    hud_->hideFullPopup(kind);

    // The sixth land outranks every origin. After that, Heroes, Equipment and Troops count only
    // with the matching kind of transfer: an equipment transfer with the origin Heroes falls
    // through to the quest guide. Both kinds of soldiers share the origin Troops.
    if (hasGameStatus(GameStatus::SixthLand))
        showFullPopupManageHeroFromBattle(BattlePage::SixthLand);
    else if (origin == TransferOrigin::KingdomInformation)
        showFullPopupKingdomInformation();
    else if (origin == TransferOrigin::Heroes && kind == Kind::TransferHeroes)
        selectorMenu_MyCity_Hero();
    else if (origin == TransferOrigin::Equipment && kind == Kind::TransferEquipment)
        selectorMenu_MyCity_Equipment();
    else if (origin == TransferOrigin::Troops && soldiers)
        selectorMenu_MyCity_Troops(false);
    else
        restartQuestGuideMonitoring();
}

void GameScene::goBackFromAlliance(FullPopupKind kind) {
    // Every way back below needs the country's alliance data, so without a country the popup just
    // closes.
    if (!g_Country)
        return hud_->hideFullPopup(kind);
    const int mode = modeOf(*this);
    const auto origin = static_cast<AllianceOrigin>(mode);

    if (kind == Kind::AllianceWaitingList) {
        // Any back mode other than zero means that the waiting list was opened from the alliance,
        // which then opens again.
        const bool fromMembers = callIf(getUIFullPopup(), &UI_FullPopup::getBackMode) != 0;
        hud_->hideFullPopup(kind);
        if (fromMembers)
            selectorMenu_MyCity_Alliance();
    } else if (kind == Kind::EditAllianceInformation ||
               (kind != Kind::AllianceInformation && origin == AllianceOrigin::OwnAlliance)) {
        // Taken by the edit popup in any mode, and by the member list and the ranking in mode 1.
        // The mode is handed on with the request, so the information popup can still tell where
        // the player first came from.
        requestAllianceInformation(mode, g_Country->allianceId);
    } else if (kind == Kind::AllianceMembers) {
        // Mode 5 simply closes the member list; the others go back to the alliance whose details
        // are loaded, which need not be the player's own.
        if (origin == AllianceOrigin::Shortcut) {
            hud_->hideFullPopup(kind);
            g_Country->clearAllianceMemberHeader();
        } else if (g_Country->allianceDetail) {
            requestAllianceInformation(mode, g_Country->allianceDetail->id);
        }
    } else if (kind == Kind::AllianceInformation && origin == AllianceOrigin::JoinList) {
        hud_->hideFullPopup(kind);
        showFullPopupJoinAlliance();
    } else if (kind == Kind::AllianceInformation &&
               (origin == AllianceOrigin::AllianceRanking || origin == AllianceOrigin::KingdomRanking)) {
        // Both rankings are emptied before the rank popup opens, so that it does not start with
        // lists loaded earlier. Mode 3 then leads to tab 1 and mode 4 to tab 0.
        g_Country->clearRanking_Alliance();
        g_Country->clearRanking_CountryHeader();
        showFullPopupRank(origin == AllianceOrigin::AllianceRanking ? kAllianceRankingTab : kKingdomRankingTab);
    } else {
        // Alliance information in mode 1 or 5 ends here, as does a ranking that was not reached
        // from the player's own alliance.
        hud_->hideFullPopup(kind);
        restartQuestGuideMonitoring();
    }
}

void GameScene::goBackFromMail(FullPopupKind kind) {
    hud_->hideFullPopup(kind);
    OM_MailBox* mailBox = g_Country ? g_Country->mailBox.get() : nullptr;

    if (kind == Kind::BattleForRevenge) {
        if (!mailBox)
            restartQuestGuideMonitoring();
        returnToRevengeMail(*this);
    } else if (kind == Kind::MailDetail && g_bBattleShareReplayMode) {
        // A mail opened to replay a shared battle came from the chat, so Back ends the replay mode
        // and returns there, not to the mailbox.
        endBattleShareReplayMode();
        showChatUIForShareBattle();
    } else if (kind != Kind::ComposeMail) {
        // Left for this branch are a notice and an ordinary mail, both of which were opened from
        // the mailbox.
        hud_->showFullPopupMail();
        deselectBuilding();
    } else {
        deselectBuilding();
        // The composer can be opened from several screens, and its opener is kept in a slot rather
        // than in the popup's mode, so it can still be read after the popup is hidden.
        switch (static_cast<Kind>(getTSlotValue(TSlot::MailComposerOrigin))) {
        case Kind::Mail: hud_->showFullPopupMail(); break;
        case Kind::MailDetail:
            // The remembered id is read and set to -1 in one step, even when the mail is no longer
            // found, so it serves for a single Back.
            if (mailBox)
                if (OM_Mail* mail =
                        findMail(getTSlotValue(TSlot::MailFolder), std::exchange(mailBox->rememberedMailId, -1)))
                    showFullPopupMailDetail(mail);
            break;
        case Kind::AllianceMembers: showFullPopupAllianceMembers(); break;
        case Kind::KingdomInformationGeneral: showFullPopupKingdomInformationGeneral(kOpenedFromOtherPopup); break;
        default: restartQuestGuideMonitoring();
        }
        // Cleared after use, so that this origin does not carry over to a mail composed later.
        setTSlotValue(TSlot::MailComposerOrigin, 0);
    }
}

void GameScene::goBackToOpener(FullPopupKind kind) {
    const int mode = modeOf(*this);
    // Kind and mode have to match together, as the numbers overlap: mode 1 is another popup for
    // TrapList but the alliance for SelectFlag.
    const auto openedAs = [&](Kind popup, auto origin) { return kind == popup && mode == static_cast<int>(origin); };
    hud_->hideFullPopup(kind);

    if (openedAs(Kind::KingdomInformationGeneral, kOpenedFromOtherPopup)) {
        // The ranking opens again in the mode kept in its slot, because the popup's own mode says
        // only that it came from elsewhere.
        showFullPopupRank(getTSlotValue(TSlot::RankingOpenMode));
    } else if (openedAs(Kind::TrapList, kOpenedFromOtherPopup)) {
        showFullPopupInstallTrap();
    } else if (openedAs(Kind::Option, OptionOrigin::KingdomInformation) ||
               openedAs(Kind::SelectFlag, FlagOwner::Kingdom)) {
        showFullPopupKingdomInformation(SystemAction::Show);
    } else if (openedAs(Kind::SelectFlag, FlagOwner::Alliance)) {
        showFullPopupAllianceInformation(AllianceOpenModes::kOwnAllianceMode);
    } else if (openedAs(Kind::Option, OptionOrigin::MailBox)) {
        hud_->showFullPopupMail();
    } else if (openedAs(Kind::Option, OptionOrigin::MailDetail)) {
        // The mail is looked up again by folder and id, since it may have gone while the options
        // were open; in that case closing them is all that happens.
        if (OM_Mail* mail = findMail(getTSlotValue(TSlot::MailFolder), getTSlot64Value(TSlot64::ShownMail)))
            showFullPopupMailDetail(mail);
    } else {
        restartQuestGuideMonitoring();
    }
}
