/*
 * Holds one constant description for each value of Table: its table name, how it is loaded, its
 * key columns and whether the line break flag is set. The position in the list equals the
 * enumerator's value, so describe() is a plain index, while findTable() searches by name. The list
 * is also cut into a design part and a text part by two marker entries, so its order carries
 * meaning beyond the lookup. Checks at compile time tie the list to the enumeration.
 */
#include "tables/TableList.h"

#include <algorithm>

namespace {

using enum Table;
using enum TableLoad;

// Names the last value of an entry. In the list below only text tables set it; the other entries
// leave it out and keep the default of TableDescription.
constexpr bool kLineBreaks = true;

// Gives a key column an explicit width of one byte. A plain number in the list names a column
// without stating a width.
constexpr KeyColumn byteKey(int column) {
    return {column, KeyColumn::Width::Byte};
}

// The two forms can be mixed in one key: BaseResearchLevel joins column 0 as a Short with column 1
// as a Byte.
constexpr KeyColumn shortKey(int column) {
    return {column, KeyColumn::Width::Short};
}

// Each entry reads: enumerator, table name, way of loading, key columns, line break flag. Key
// columns are positions in a row and keep the order written here, which need not ascend:
// BaseBuildingLevelAbility uses 0, 2, 1. Numbered, Ranges, OptionalRanges and Named entries list
// no key columns. Because the flag comes after the keys, TextInAppText needs an empty pair of
// braces to reach it. The table name cannot be derived from the enumerator: BaseCompetitionReward
// goes with "B_CompetitionRatioPrize" and BaseTextVersion with "T_Version". A new entry must go in
// at the same place here and in the enumeration.
constexpr TableDescription kTables[] = {
    {BaseBuildingLevelAbility, "B_BuildingLevelAbility", Keyed, {0, 2, 1}},
    {BaseBuildingAbility, "B_BuildingAbility", Keyed, {0, 1}},
    {BaseBuildingType, "B_BuildingType", Keyed, {0}},
    {BaseBuildingCityType, "B_BuildingCityType", Keyed, {0, 1}},
    {BaseWarMedalClass, "B_WarMedalClass", Keyed, {0}},
    {BasePresent, "B_Present", Keyed, {0}},
    {BaseBuildingLevel, "B_BuildingLevel", Keyed, {0, 1}},
    {BaseBuildingConstructConstraint, "B_BuildingConstructConstraint", Grouped, {0, 1, 4}},
    {BaseResourceProductionTime, "B_ResourceProductionTime", Keyed, {0, 1}},
    {BaseSpecialResourceProductionCost, "B_SpecialResourceProductionCost", Keyed, {0, 1, 2}},
    {BaseResourceType, "B_ResourceType", Keyed, {0}},
    {BaseSoldierType, "B_SoldierType", Keyed, {0}},
    {BaseCityType, "B_CityType", Keyed, {0}},
    {BaseCityMonster, "B_CityMonster", Keyed, {0, 1}},
    {BaseCityMonsterSkill, "B_CityMonsterSkill", Numbered},
    {BaseDragonCommandHeroLevel, "B_DragonCommandHeroLevel", Numbered},
    {BaseDragonCommandEquip, "B_DragonCommandEquip", Numbered},
    {BaseDragonCommand, "B_DragonCommand", Numbered},
    {BaseDragonMissingRatio, "B_DragonMissingRatio", Numbered},
    {BaseFlag, "B_Flag", Keyed, {0}},
    {BaseCompetitionReward, "B_CompetitionRatioPrize", Numbered},
    {BaseCompetitionBonusReward, "B_CompetitionNumberPrize", Numbered},
    {BaseCompetitionRule, "B_CompetitionRule", Numbered},
    {BaseTutorialTriggerQuest, "B_TutorialTriggerQuest", Keyed, {0}},
    {BaseHeroGradeProb, "B_HeroGradeProb", KeyedByWidth, {0, 1, 4}},
    {BaseSkillTypeConstraint, "B_SkillTypeConstraint", Keyed, {0, 1}},
    {BaseMagicDefense, "B_MagicDefense", Keyed, {byteKey(0)}},
    {BaseItemSlot, "B_ItemSlot", Keyed, {0}},
    {BaseFTETutorial, "B_FTETutorial", Keyed, {0}},
    {BaseC6CityType, "B_C6_CityType", Keyed, {0}},
    {BaseC6CityDungeon, "B_C6_CityDungeon", Keyed, {1}},
    {BaseC6DungeonType, "B_C6_DungeonType", Keyed, {0}},
    {BaseC6DungeonStage, "B_C6_DungeonStage", Keyed, {0, 1}},
    {BaseC6DungeonItemRule, "B_C6_DungeonItemRule", Keyed, {0}},
    {BaseStorage, "B_Storage", Numbered},
    {BaseResource2Jewel, "B_Resource2Jewel", Numbered},
    {BaseItem2Jewel, "B_Item2Jewel", Numbered},
    {BasePvpResource, "B_PvP_Resource", Numbered},
    {BasePvpBonus, "B_PvP_Bonus", Numbered},
    {BasePvpItem, "B_PvP_Item", Numbered},
    {BasePvpItem2, "B_PvP_Item2", Numbered},
    {BaseQtyNotationResource, "B_QtyNotationResource", Numbered},
    {BaseQtyNotationItem, "B_QtyNotationItem", Numbered},
    {BaseQtyNotationWM, "B_QtyNotationWM", Numbered},
    {BaseHeroSynthesisSkill, "B_HeroSynthesisSkill", SkillCombination, {shortKey(0), shortKey(1), shortKey(2)}},
    {BaseHeroSynthesisCost, "B_HeroSynthesisCost", Numbered},
    {BaseHeroSynthesisSuccess, "B_HeroSynthesisSuccess", Numbered},
    {BaseHeroSynthesisProb, "B_HeroSynthesisProb", Numbered},
    {BaseHeroExp, "B_HeroExp", Keyed, {0}},
    {BaseHeroExpRatio, "B_HeroExpRatio", Numbered},
    {BaseCityDungeon, "B_CityDungeon", Grouped, {0}},
    {BaseDungeonType, "B_DungeonType", Keyed, {0}},
    {BaseDungeonHealCost, "B_DungeonHealCost", Keyed, {0, 1}},
    {BaseSetting, "B_Setting", Keyed, {0}},
    {BaseString, "B_String", Keyed, {0}},
    {BaseMissionQuest, "B_MissionQuest", Keyed, {0}},
    {BaseDailyQuest, "B_DailyQuest", Keyed, {0}},
    {BaseSpeedUpCost, "B_SpeedUpCost", Ranges},
    {BaseHeroStatFactor, "B_HeroStatFactor", Ranges},
    {BaseAllianceGrade, "B_AllianceGrade", Ranges},
    {BaseAllianceGradeBuff, "B_AllianceGradeBuff", Keyed, {0, 1}},
    {BaseHeroTrainingGroup, "B_HeroTrainingGroup", Numbered},
    {BaseHeroTraining, "B_HeroTraining", Numbered},
    {BaseDefTower, "B_DefTower", Keyed, {byteKey(0)}},
    {BaseTrapItem, "B_TrapItem", Keyed, {0}},
    {BaseEquipmentType, "B_EquipmentType", Keyed, {0}},
    {BaseEquipmentTradeCost, "B_EquipmentTradeCost", Numbered},
    {BaseEquipmentGrade, "B_EquipmentGrade", Keyed, {0}},
    {BaseEquipmentBonusType, "B_EquipmentBonusType", Keyed, {0}},
    {BaseEquipmentBonusValue, "B_EquipmentBonusValue", Keyed, {0, 1}},
    {BaseEquipmentBonusForAI, "B_EquipmentBonusForAI", Numbered},
    {BaseEquipmentIntensification, "B_EquipmentIntensification", KeyedByWidth, {0, 1, 10}},
    {BaseWarItem, "B_WarItem", Keyed, {0}},
    {BaseItem, "B_Item", Keyed, {0}},
    {BaseItemToOne, "B_ItemToOne", Keyed, {0}},
    {BaseItemToMany, "B_ItemToMany", Grouped, {0}},
    {BaseBuffType, "B_BuffType", Keyed, {0}},
    {BaseFBTriggerQuest, "B_FacebookTriggerQuest", Keyed, {0}},
    {BaseFBOnlyQuest, "B_FacebookOnlyQuest", Keyed, {0}},
    {BaseFB_Reward, "B_FB_Reward", OptionalRanges},
    {BaseFacebookShare, "B_FacebookShare", Keyed, {4}},
    {BaseResearch, "B_Research", Keyed, {0}},
    {BaseResearchLevel, "B_ResearchLevel", Keyed, {shortKey(0), byteKey(1)}},
    {BaseResearchConstraint, "B_ResearchConstraint", Numbered},
    {BaseCountryType, "B_CountryType", Keyed, {0}},
    {BaseWarMedalFactor, "B_WarMedalFactor", Numbered},
    {BaseWarBonusFactor, "B_WarBonusFactor", Numbered},
    {BaseWarBonusFactor2, "B_WarBonusFactor2", Numbered},
    {BaseWarBonus, "B_WarBonus", Numbered},
    {BaseBuildingLevelCost, "B_BuildingLevelCost", Keyed, {0, 1, 14}},
    {BaseAchievement, "B_Achievement", Keyed, {0, 1}},
    {BaseRatingQuest, "B_RatingQuest", Keyed, {0}},
    {BaseRewardSelection, "B_RewardSelection", Keyed, {0, 1}},
    {BaseUserGradeBuilding, "B_UserGradeBuilding", Keyed, {0, 1}},
    {BaseSpecialOffer, "B_SpecialOffer", Keyed, {0}},
    {BaseEquipCollection, "B_EquipCollection", Keyed, {0}},
    {BaseSkillType, "B_SkillType", Keyed, {0}},
    {BaseEquipSynthesisConditionLevel, "B_EquipSynthesisConditionLevel", Numbered},
    {BaseEquipSynthesisConditionGrade, "B_EquipSynthesisConditionGrade", Numbered},
    {BaseEquipIntensificationFail, "B_EquipIntensificationFail", Numbered},
    {BaseUserGradePoint, "B_UserGradePoint", Keyed, {0}},
    {BaseEquipmentRental, "B_EquipmentRental", Numbered},
    {TextBuildingType, "T_BuildingType", Keyed, {0}, kLineBreaks},
    {TextResourceType, "T_ResourceType", Keyed, {0}},
    {TextBuildingTypeManager, "T_BuildingTypeManager", Keyed, {0}, kLineBreaks},
    {TextSkillType, "T_SkillType", Keyed, {0}, kLineBreaks},
    {TextSoldierType, "T_SoldierType", Keyed, {0}},
    {TextCityType, "T_CityType", Keyed, {0}, kLineBreaks},
    {TextCountryType, "T_CountryType", Keyed, {0}, kLineBreaks},
    {TextBuildingAbility, "T_BuildingAbility", Keyed, {0, 1}, kLineBreaks},
    {TextDungeonType, "T_DungeonType", Keyed, {0}},
    {TextC6DungeonType, "T_C6_DungeonType", Keyed, {0}},
    {TextLogType, "T_LogType", Keyed, {0}, kLineBreaks},
    {TextMissionQuest, "T_MissionQuest", Keyed, {0}, kLineBreaks},
    {TextDailyQuest, "T_DailyQuest", Keyed, {0}, kLineBreaks},
    {TextQuestDisplayType, "T_QuestDisplayGroup", Keyed, {0}},
    {TextEquipCollection, "T_EquipCollection", Keyed, {0}, kLineBreaks},
    {TextEquipmentType, "T_EquipmentType", Keyed, {shortKey(0)}},
    {TextEquipmentBonusType, "T_EquipmentBonusType", Keyed, {byteKey(0)}},
    {TextEquipmentCategory, "T_EquipmentCategory", Keyed, {byteKey(0)}},
    {TextEquipmentGrade, "T_EquipmentGrade", Keyed, {byteKey(0)}},
    {TextItem, "T_Item", Keyed, {0}, kLineBreaks},
    {TextBuffType, "T_BuffType", Keyed, {0}, kLineBreaks},
    {TextShopType, "T_ShopType", Keyed, {0}},
    {TextMailType, "T_MailType", Keyed, {0}, kLineBreaks},
    {TextResearch, "T_Research", Keyed, {0}, kLineBreaks},
    {TextUserGrade, "T_UserGrade", Keyed, {0}, kLineBreaks},
    {TextMailGift, "T_MailGift", Keyed, {0}, kLineBreaks},
    {TextSpecialOffer, "T_SpecialOffer", Keyed, {0}, kLineBreaks},
    {TextFacebookShare, "T_FacebookShare", Keyed, {shortKey(0)}, kLineBreaks},
    {TextInAppText, "T_InAppText", Named, {}, kLineBreaks},
    {TextCompetition, "T_Competition", Keyed, {0}, kLineBreaks},
    {TextWarMedalClass, "T_WarMedalClass", Keyed, {0}},
    {TextCompetitionTarget, "T_CompetitionTarget", Keyed, {0}},
    {TextHeroGrade, "T_HeroGrade", Keyed, {0}},
    {BaseVersion, "B_Version", Named},
    {BaseTextVersion, "T_Version", Named},
};

// Usable as an array index because the two checks below prove that the enumerators of the listed
// tables run from 0 upwards without a gap.
constexpr int indexOf(Table table) {
    return static_cast<int>(table);
}

// The array takes its size from its entries, so a forgotten last entry would pass the order check
// below and leave describe() reading past the end. This count catches it.
static_assert(std::size(kTables) == kTableCount);
// An entry passes only if it lies at the index of its own enumerator, so a swapped pair, a gap or
// a repeated table stops the build. The entry must be taken by reference: a copy would have
// another address and fail the comparison.
static_assert(std::ranges::all_of(kTables, [](const auto& entry) { return &entry == &kTables[indexOf(entry.table)]; }),
              "the descriptions must stand in the order of the enumeration");

} // namespace

// There is no range check, so the argument must be a real enumerator and not, say, kTableCount
// cast to Table. The reference points into a constant array and stays valid for the whole run.
const TableDescription& describe(Table table) {
    return kTables[indexOf(table)];
}

// Compares the whole name, case included, against each entry in turn, and the first match wins, so
// table names must be unique. The two version tables can be found here too, although neither span
// below contains them. An unknown or empty name gives null, which the caller must test for.
const TableDescription* findTable(std::string_view name) {
    const auto* found = std::ranges::find(kTables, name, &TableDescription::name);
    return found != std::end(kTables) ? found : nullptr;
}

// Runs from the start of the list up to, but not including, TextBuildingType. That entry must
// therefore stay the first text table: a text table placed before it would be counted as a design
// table, and the compile-time checks would not notice as long as the enumeration had the same
// order.
std::span<const TableDescription> designTables() {
    return {kTables, &describe(TextBuildingType)};
}

// Starts at TextBuildingType and stops just before BaseVersion, which leaves BaseVersion and
// BaseTextVersion out of both spans. A new text table belongs between these two markers; added
// after BaseVersion it would still be found by describe() and findTable(), but would be missing
// here.
std::span<const TableDescription> textTables() {
    return {&describe(TextBuildingType), &describe(BaseVersion)};
}
