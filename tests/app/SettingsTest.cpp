// What the practice realm sends for every setting that the game reads, so that a new player finds every feature
// that a setting turns on, and a change to one is seen here.
#include "tables/Settings.h"
#include "hosts/headless/HeadlessGame.h"
#include "tests/support/paths/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

// The checks compare plain numbers, so a setting listed with this value passes when
// settingOrMinus1 gives -1. A negative number does not mean absence by itself: TargetClassFloor is
// listed as -2 and is compared like the others.
constexpr int kAbsent = -1; // no row: the game's own fallback holds

// As the practice realm runs, with the market of opening hours.
constexpr std::pair<Setting, int> kSent[] = {
    {Setting::AreaSize0, 22},
    {Setting::AreaSize1, 27},
    {Setting::AreaSize2, 33},
    {Setting::AreaSize3, 39},
    {Setting::AreaSize4, 45},
    {Setting::MaxExtraHeroSlots, 5},
    {Setting::MaxEquipmentInventory, 100},
    {Setting::EquipmentSaleSlots, 6},
    {Setting::ResourceSaleSlots, 6},
    {Setting::BaseWarehouseCapacity, 5500},
    {Setting::MaxKingdomNameLength, 14},
    {Setting::MinKingdomNameLength, 2},
    {Setting::MaxCityNameLength, 14},
    {Setting::MinCityNameLength, 2},
    {Setting::MailListSize0, 50},
    {Setting::MailListSize1, 50},
    {Setting::MailListSize2, 30},
    {Setting::FacebookPage, kAbsent},
    {Setting::MarketQuantityMin, 100},
    {Setting::MarketQuantityStep, 100},
    {Setting::MarketQuantityMax, 10000},
    {Setting::MarketPriceMin, 1},
    {Setting::MarketPriceStep, 1},
    {Setting::MarketPriceMax, 50},
    {Setting::RefreshPeriod, 60},
    {Setting::DamageRatioFirst, 100},
    {Setting::EquipmentPriceMax, 500000},
    {Setting::EquipmentPriceMin, 100},
    {Setting::MaxAllianceNameLength, 20},
    {Setting::MaxAllianceDescLength, 300},
    {Setting::AllianceMemberLimit, 30},
    {Setting::MinAllianceNameLength, 3},
    {Setting::MaxMailTitleLength, 40},
    {Setting::MaxMailBodyLength, 500},
    {Setting::EquipmentMarketPageSize, 20},
    {Setting::ResourceMarketPageSize, 20},
    {Setting::AllianceListPageSize, 20},
    {Setting::AllianceWaitingListSize, 20},
    {Setting::MaxHeroLevel, 50},
    {Setting::RenameJewelCost, 50},
    {Setting::PresentCount, 5},
    {Setting::HelpBonusPercent, 10},
    {Setting::RankingPageSize, 20},
    {Setting::SixthLandOpenDayFirst, 1},
    {Setting::ManagerSlotJewelCost, 100},
    {Setting::BattleScoreDivisor, 10},
    {Setting::CreateAllianceGoldCost, 2000},
    {Setting::CriticalMultiplier, 1},
    {Setting::BalloonFillPermill, 30},
    {Setting::MaxChatLength, 140},
    {Setting::MaxAllianceNoticeLength, 140},
    {Setting::AllianceChatKept, 100},
    {Setting::AllianceNoticesKept, 3},
    {Setting::PvpMinHeroLevel, 1},
    {Setting::PvpMinScore, 0},
    {Setting::AllianceChatPollOpen, 3},
    {Setting::AllianceChatPollIdle, 20},
    {Setting::MaxCommandBonusPercent, 50},
    {Setting::TimeDungeonDiscountPercent, 20},
    {Setting::ScoutCapacityGoldCost, 1000},
    {Setting::ScoutCapacityItemCost, 3},
    {Setting::ClientBattle, 1},
    {Setting::WoundedPercent, 50},
    {Setting::CriticalDamagePercent, 150},
    {Setting::MinDamagePercent, 15},
    {Setting::TrapLeadershipPercent, 50},
    {Setting::DungeonLevelGap, 5},
    {Setting::FakeAttackThreshold, 10},
    {Setting::SiegeLossPercent, 20},
    {Setting::CrossLineDefenseCut, 20},
    {Setting::PremiumRecruitUserGrade, 0},
    {Setting::BlessUserGrade, 0},
    {Setting::RevengeOpensTargetList, 1},
    {Setting::DungeonQuery2, 1},
    {Setting::CityAttackQuery2, 1},
    {Setting::MagicAttackMinPercent, 40},
    {Setting::MonsterReportDetail, 1},
    {Setting::EquipmentTradeCost, 1},
    {Setting::RevengeDays, 3},
    {Setting::CityAttackQuery31, 1},
    {Setting::DungeonQuery3, 1},
    {Setting::NewCityAttackQuery3, 1},
    {Setting::ReportDeviceCountry, 1},
    {Setting::CityHeroLevelRule, 1},
    {Setting::WebHelp, kAbsent},
    {Setting::EquipmentSynthesis, 1},
    {Setting::SafeIntensifyLimit, 10},
    {Setting::EquipmentRental, 1},
    {Setting::RentalStartHeroLevel, 8},
    {Setting::RentalGuideEndHeroLevel, 15},
    {Setting::EquipCollections, 1},
    {Setting::IntensifyGauge, 1},
    {Setting::PremiumPointUserGrade, 0},
    {Setting::BlessSuccessBonus, 10},
    {Setting::NewLandMonsterRules, 1},
    {Setting::DragonCommandHeroLevel, 20},
    {Setting::RecruitValuePerLevel, 0},
    {Setting::KingdomFlagJewelCost, 20},
    {Setting::AllianceFlagJewelCost, 50},
    {Setting::ShareRewards, 1},
    {Setting::WorldChatKept, 100},
    {Setting::WorldChatPollIdle, 30},
    {Setting::WorldChatPollOpen, 3},
    {Setting::WorldNoticesKept, 3},
    {Setting::Competitions, 1},
    {Setting::CompetitionRefreshPeriod, 30},
    {Setting::EnemyAlliancePageSize, 20},
    {Setting::AllianceRejoinWait, 1},
    {Setting::BuffCoolTimeHours, 1},
    {Setting::GiftBox, 1},
    {Setting::CompetitionRule, 2},
    {Setting::NewTutorial, 1},
    {Setting::TutorialTargetKingdom, kAbsent},
    {Setting::AttackerMemory, 10},
    {Setting::CastleLevelCondition, 2},
    {Setting::MarketGradeFilter, 1},
    {Setting::LootingLimit, 2000},
    {Setting::ManagerSlotsByCastleLevel, 1},
    {Setting::TwoFactorySlots, 0},
    {Setting::SixthLand, 1},
    {Setting::PerResourceStorage, 1},
    {Setting::CityAttackQuery4, kAbsent},
    {Setting::NewScoutDispatch, 1},
    {Setting::DungeonBonusButton, 1},
    {Setting::TargetListSize, 10},
    {Setting::DetailedSkillDesc, 1},
    {Setting::CostCutOnAllResources, 0},
    {Setting::TrainingCostCut, 2},
    {Setting::HeroSynthesis, 1},
    {Setting::TargetClassSpanLow, 0},
    {Setting::TargetClassSpanHigh, 2},
    {Setting::TargetMode1WinsToRise, 3},
    {Setting::TargetMode1WinsToFall, 1},
    {Setting::TargetMode1Wait, 600},
    {Setting::TargetMode2WinsToRise, 3},
    {Setting::TargetMode2Wait, 600},
    {Setting::TargetClassFloor, -2},
    {Setting::TargetClassCeiling, 3},
    {Setting::TargetLimitPeriod, 3600},
    {Setting::TargetLimitAttacks, 5},
    {Setting::TargetListEnough, 5},
    {Setting::TargetSearchByWarMedal, 1},
    {Setting::MagicFlyerTowerLevel, 2},
    {Setting::BuffNamesWithValue, 1},
    {Setting::AllianceMemberPaging, 1},
    {Setting::MonsterRegenPeriod, 14400},
    {Setting::LandCarouselCount, 5},
    {Setting::MonsterRegen, 1},
    {Setting::MonsterRegenWarning, 1800},
    {Setting::SixthLandUnlocked, 1},
    {Setting::TargetListSharePercent, 20},
    {Setting::TowerNotifications, 60},
    {Setting::DragonLandCityType, 4},
    {Setting::TowerManagerLevelGap, 10},
    {Setting::TowerManagerCheckMaxLevel, 30},
    {Setting::NewFacebookSystem, 1},
    {Setting::DispatchCheckMaxLevel, 10},
    {Setting::DispatchThirdLinePercent, 10},
    {Setting::DispatchCommandPercent, 50},
    {Setting::DispatchCheckBarrackLevel, 6},
    {Setting::DispatchChecks, 1},
    {Setting::FacebookPush, kAbsent},
    {Setting::FacebookGiftsPerDay, 3},
    {Setting::FacebookSuggestScore, 500},
    {Setting::HeroRenameJewelCost, 10},
    {Setting::SynthesisExtraItemPercent, 50},
    {Setting::DetailedLevelUp, 1},
    {Setting::MaxHeroNameLength, 14},
    {Setting::ChatBase64Names, 1},
    {Setting::BattleTypes, 1},
    {Setting::SynthesisHallLevel, 1},
    {Setting::SynthesisLeastGrade, 1},
    {Setting::AcademySynthesis, 1},
    {Setting::CompetitionItemLimit1, 100},
    {Setting::CompetitionItemLimit2, 100},
    {Setting::SpecialOfferWarning, 600},
    {Setting::SixthLandView, 1},
    {Setting::SixthLandNoticePeriod, 86400},
    {Setting::AttackerMemory2, 30},
    {Setting::CityDungeonInfo, 1},
    {Setting::AbsenceReminderDelay, 259200},
    {Setting::HeroSlotUnlockAnimation, 1},
    {Setting::RecommendedDungeon, 1},
    {Setting::FreeMarketTrades, 10},
    {Setting::MarketTradeJewelCost, 5},
    {Setting::NewMarket, 1},
    {Setting::ThirdMailTab, 1},
    {Setting::BattleShare, 1},
    {Setting::NextDungeonConfirmCount, 3},
    {Setting::AllianceHeroInfo, 1},
};

// Plays one script on the practice realm, then reads the settings back. The list holds
// SixthLandOpenDayFirst itself, and the last loop adds 1 to 6 to that enumerator, so the days must
// keep consecutive numbers; day 1 is reported as day 2.
TEST(Settings, ThePracticeRealmSendsWhatTheListSays) {
    // The option belongs to the list, whose row for NewMarket expects 1; change the two together.
    HeadlessGame game({.newMarket = true});
    game.play("enter-city");
    // EXPECT lets the loop go on after a mismatch, so one run shows each setting that differs. The
    // message prints the number, since a scoped enum has no stream output of its own.
    for (const auto& [id, value] : kSent)
        EXPECT_EQ(settingOrMinus1(id), value) << "setting " << static_cast<int>(id);
    // The days of the week after Sunday, which the list does not name.
    for (int day = 1; day < 7; ++day)
        EXPECT_EQ(settingOrMinus1(Setting::SixthLandOpenDayFirst + day), 1) << "the isle opens on day " << day + 1;
}

// Compares the header's numbers with the list's in both directions: an enumerator without a row
// fails, and so does a row whose number is not found in the header. C++ cannot walk an enum's
// values, so the header is read as text. A new setting therefore needs a row, with kAbsent if the
// realm sends none.
TEST(Settings, TheListHoldsEverySettingThatTheGameReads) {
    // The header is read from the source tree when the test runs. If it cannot be opened, the text
    // stays empty, the search below finds nothing and substr throws std::out_of_range, which fails
    // the test.
    std::ifstream header(sourceDir() + "/src/tables/Settings.h");
    std::stringstream text;
    text << header.rdbuf();
    const std::string all = text.str();
    // Takes the first place where these words stand, so a comment above the enum must not contain
    // them.
    const std::size_t start = all.find("enum class Setting");
    // Cuts from the enum's head to the first closing brace with a semicolon, which keeps
    // assignments elsewhere in the header out of the count. The second argument of substr is a
    // length, hence the subtraction.
    const std::string settings = all.substr(start, all.find("};", start) - start);
    std::set<int> declared;
    // An enumerator counts when it starts its own line, has a written decimal number and is
    // followed by a comma, even the last one: a line with Foo = 7, gives 7, while a second
    // enumerator on the same line gives nothing. The match ends at the comma and leaves the line
    // break for the next enumerator.
    const std::regex enumerator(R"(\n\s+\w+ = (\d+),)");
    // The iterator refers to the string and the pattern, so both are named variables that outlive
    // the loop. Group 1 holds the digits alone.
    for (auto match = std::sregex_iterator(settings.begin(), settings.end(), enumerator);
         match != std::sregex_iterator(); ++match)
        declared.insert(std::stoi((*match)[1]));
    // A set, like the other side, so the order of the rows does not matter and a setting listed
    // twice counts once.
    std::set<int> listed;
    for (const auto& [id, value] : kSent)
        listed.insert(static_cast<int>(id));
    // Tells a failed reading of the header from a forgotten row: if the enum's layout no longer
    // fits the pattern, few numbers or none are found and this line fails too.
    EXPECT_GT(declared.size(), 100u);
    // On a mismatch both sets are printed; a number in the second one only is a setting that still
    // needs a row.
    EXPECT_EQ(listed, declared);
}

} // namespace
