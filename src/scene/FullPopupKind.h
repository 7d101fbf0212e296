// Which full-screen popup is open: the game's sub-status while GameStatus::FullPopup is set.
#pragma once

#include "core/GameStatus.h"

// The numbers are compared with g_nGameSubStatus, so they must match what is stored there. They
// have gaps (5, 9 and 17 have no name), so code must not count through them.
enum class FullPopupKind {
    None = kNoSubStatus,
    Construction = 1,
    RecruitHero = 2,
    ManageHero = 3,
    TrainingSoldier = 4,
    Blacksmith = 6,
    Battle = 7,
    Report = 8,
    KingdomInformation = 10,
    ScrollsNItems = 11,
    TransferHeroes = 12,
    TransferEquipment = 13,
    TransferHumanSoldiers = 14,
    TransferMonsterSoldiers = 15,
    TransferGoldNResources = 16,
    MarketTrade = 18,
    MarketMySaleList = 19,
    CreateAlliance = 20,
    JoinAlliance = 21,
    AllianceInformation = 22,
    AllianceForum = 23,
    InviteMembers = 24,
    Quest = 25,
    AllianceMembers = 26,
    EditAllianceInformation = 27,
    Mail = 28,
    ComposeMail = 29,
    MailDetail = 30,
    NoticeDetail = 31,
    ManageTroops = 32,
    ManageEquipment = 33,
    AllianceWaitingList = 34,
    BuffList = 35,
    Rank = 36,
    GiftList = 37,
    KingdomInformationGeneral = 38,
    Option = 39,
    BattleForRevenge = 40,
    ManageScouter = 42,
    TrapList = 44,
    InstallTrap = 45,
    ResearchCenter = 46,
    SellPremiumHero = 47,
    SynthesisEquip = 48,
    SelectFlag = 49,
    NewGiftBoxList = 50,
    ManageMagicFly = 51,
    HeroSynthesis = 52,
    HeroSynthesisSelectHero = 53,
};

// The status is tested first because the sub-status alone proves nothing: 7 means Battle while
// FullPopup is set and gives None otherwise. A number without an enumerator passes through the
// cast and equals no named kind.
inline FullPopupKind openFullPopupKind() {
    return hasGameStatus(GameStatus::FullPopup) ? static_cast<FullPopupKind>(g_nGameSubStatus) : FullPopupKind::None;
}

// Asking for None is valid and gives true when the FullPopup status is not set.
inline bool isFullPopupOpen(FullPopupKind kind) {
    return openFullPopupKind() == kind;
}
