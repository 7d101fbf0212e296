/*
 * Gives callers one parameterless close call for each kind of full popup listed here. Each method
 * hands its kind to hideFullPopup, which looks up that kind's rules and does the work on hooks,
 * sheet and status. The layer holds a single popup, and hideFullPopup takes down the one held
 * without comparing it with the kind. The kind must therefore match the popup on screen, or
 * another kind's rules are applied to it. None of the methods returns a result, so a caller can't
 * tell whether a popup was up.
 */
#include "screens/hud/UILayer.h"

void UILayer::hideFullPopupConstruction() {
    hideFullPopup(FullPopupKind::Construction);
}

void UILayer::hideFullPopupRecruitHero() {
    hideFullPopup(FullPopupKind::RecruitHero);
}

void UILayer::hideFullPopupManageHero() {
    hideFullPopup(FullPopupKind::ManageHero);
}

void UILayer::hideFullPopupTrainingSoldier() {
    hideFullPopup(FullPopupKind::TrainingSoldier);
}

void UILayer::hideFullPopupBlacksmith() {
    hideFullPopup(FullPopupKind::Blacksmith);
}

void UILayer::hideFullPopupBattle() {
    hideFullPopup(FullPopupKind::Battle);
}

// While Report is open, makeWayFor passes true to selectorHome for a new kind whose rule is
// GoHomeOrBack.
void UILayer::hideFullPopupReport() {
    hideFullPopup(FullPopupKind::Report);
}

// KingdomInformation and KingdomInformationGeneral are two kinds, each with its own close method
// and its own lookup in rulesOf.
void UILayer::hideFullPopupKingdomInformation() {
    hideFullPopup(FullPopupKind::KingdomInformation);
}

// Moving this popup to another category needs no hide first, because showFullPopupScrollsNItems
// refreshes the one that is open.
void UILayer::hideFullPopupScrollsNItems() {
    hideFullPopup(FullPopupKind::ScrollsNItems);
}

void UILayer::hideFullPopupTransferHeroes() {
    hideFullPopup(FullPopupKind::TransferHeroes);
}

void UILayer::hideFullPopupTransferEquipment() {
    hideFullPopup(FullPopupKind::TransferEquipment);
}

// Human and monster soldiers share their transfer commands in the system menu but not their popup
// kind, hence two close methods.
void UILayer::hideFullPopupTransferHumanSoldiers() {
    hideFullPopup(FullPopupKind::TransferHumanSoldiers);
}

void UILayer::hideFullPopupTransferMonsterSoldiers() {
    hideFullPopup(FullPopupKind::TransferMonsterSoldiers);
}

void UILayer::hideFullPopupTransferGoldNResources() {
    hideFullPopup(FullPopupKind::TransferGoldNResources);
}

void UILayer::hideFullPopupMarketTrade() {
    hideFullPopup(FullPopupKind::MarketTrade);
}

void UILayer::hideFullPopupMarketMySaleList() {
    hideFullPopup(FullPopupKind::MarketMySaleList);
}

void UILayer::hideFullPopupCreateAlliance() {
    hideFullPopup(FullPopupKind::CreateAlliance);
}

void UILayer::hideFullPopupJoinAlliance() {
    hideFullPopup(FullPopupKind::JoinAlliance);
}

void UILayer::hideFullPopupAllianceInformation() {
    hideFullPopup(FullPopupKind::AllianceInformation);
}

void UILayer::hideFullPopupAllianceForum() {
    hideFullPopup(FullPopupKind::AllianceForum);
}

void UILayer::hideFullPopupInviteMembers() {
    hideFullPopup(FullPopupKind::InviteMembers);
}

void UILayer::hideFullPopupQuest() {
    hideFullPopup(FullPopupKind::Quest);
}

void UILayer::hideFullPopupAllianceMembers() {
    hideFullPopup(FullPopupKind::AllianceMembers);
}

void UILayer::hideFullPopupEditAllianceInformation() {
    hideFullPopup(FullPopupKind::EditAllianceInformation);
}

void UILayer::hideFullPopupMail() {
    hideFullPopup(FullPopupKind::Mail);
}

void UILayer::hideFullPopupComposeMail() {
    hideFullPopup(FullPopupKind::ComposeMail);
}

void UILayer::hideFullPopupMailDetail() {
    hideFullPopup(FullPopupKind::MailDetail);
}

void UILayer::hideFullPopupNoticeDetail() {
    hideFullPopup(FullPopupKind::NoticeDetail);
}

void UILayer::hideFullPopupManageTroops() {
    hideFullPopup(FullPopupKind::ManageTroops);
}

void UILayer::hideFullPopupManageEquipment() {
    hideFullPopup(FullPopupKind::ManageEquipment);
}

void UILayer::hideFullPopupAllianceWaitingList() {
    hideFullPopup(FullPopupKind::AllianceWaitingList);
}

void UILayer::hideFullPopupBuffList() {
    hideFullPopup(FullPopupKind::BuffList);
}

void UILayer::hideFullPopupRank() {
    hideFullPopup(FullPopupKind::Rank);
}

void UILayer::hideFullPopupGiftList() {
    hideFullPopup(FullPopupKind::GiftList);
}

void UILayer::hideFullPopupKingdomInformationGeneral() {
    hideFullPopup(FullPopupKind::KingdomInformationGeneral);
}

void UILayer::hideFullPopupOption() {
    hideFullPopup(FullPopupKind::Option);
}

// BattleForRevenge selects the rules here, not Battle, although both names begin alike.
void UILayer::hideFullPopupBattle_ForRevenge() {
    hideFullPopup(FullPopupKind::BattleForRevenge);
}

void UILayer::hideFullPopupManageScouter() {
    hideFullPopup(FullPopupKind::ManageScouter);
}

void UILayer::hideFullPopupTrapList() {
    hideFullPopup(FullPopupKind::TrapList);
}

// refreshCostJewelColor also looks for this popup, so once it is gone that call no longer reaches
// it.
void UILayer::hideFullPopupInstallTrap() {
    hideFullPopup(FullPopupKind::InstallTrap);
}

void UILayer::hideFullPopupResearchCenter() {
    hideFullPopup(FullPopupKind::ResearchCenter);
}

void UILayer::hideFullPopupSellPremiumHero() {
    hideFullPopup(FullPopupKind::SellPremiumHero);
}

void UILayer::hideFullPopupSynthesisEquip() {
    hideFullPopup(FullPopupKind::SynthesisEquip);
}

void UILayer::hideFullPopupSelectFlag() {
    hideFullPopup(FullPopupKind::SelectFlag);
}

void UILayer::hideFullPopupManageMagicFly() {
    hideFullPopup(FullPopupKind::ManageMagicFly);
}

void UILayer::hideFullPopupHeroSynthesis() {
    hideFullPopup(FullPopupKind::HeroSynthesis);
}

// hideFullPopup puts nothing in the place of the closed popup itself. A return to the synthesis
// popup has to come from the caller or from the kind's afterHide rule.
void UILayer::hideFullPopupHeroSynthesisSelectHero() {
    hideFullPopup(FullPopupKind::HeroSynthesisSelectHero);
}
