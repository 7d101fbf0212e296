// Every table that the servers send, with its wire name and the way its rows are filed.
#pragma once

#include <array>
#include <span>
#include <string_view>

// In the order in which an answer's tables are installed.
enum class Table {
    BaseBuildingLevelAbility,
    BaseBuildingAbility,
    BaseBuildingType,
    BaseBuildingCityType,
    BaseWarMedalClass,
    BasePresent,
    BaseBuildingLevel,
    BaseBuildingConstructConstraint,
    BaseResourceProductionTime,
    BaseSpecialResourceProductionCost,
    BaseResourceType,
    BaseSoldierType,
    BaseCityType,
    BaseCityMonster,
    BaseCityMonsterSkill,
    BaseDragonCommandHeroLevel,
    BaseDragonCommandEquip,
    BaseDragonCommand,
    BaseDragonMissingRatio,
    BaseFlag,
    BaseCompetitionReward,
    BaseCompetitionBonusReward,
    BaseCompetitionRule,
    BaseTutorialTriggerQuest,
    BaseHeroGradeProb,
    BaseSkillTypeConstraint,
    BaseMagicDefense,
    BaseItemSlot,
    BaseFTETutorial,
    BaseC6CityType,
    BaseC6CityDungeon,
    BaseC6DungeonType,
    BaseC6DungeonStage,
    BaseC6DungeonItemRule,
    BaseStorage,
    BaseResource2Jewel,
    BaseItem2Jewel,
    BasePvpResource,
    BasePvpBonus,
    BasePvpItem,
    BasePvpItem2,
    BaseQtyNotationResource,
    BaseQtyNotationItem,
    BaseQtyNotationWM,
    BaseHeroSynthesisSkill,
    BaseHeroSynthesisCost,
    BaseHeroSynthesisSuccess,
    BaseHeroSynthesisProb,
    BaseHeroExp,
    BaseHeroExpRatio,
    BaseCityDungeon,
    BaseDungeonType,
    BaseDungeonHealCost,
    BaseSetting,
    BaseString,
    BaseMissionQuest,
    BaseDailyQuest,
    BaseSpeedUpCost,
    BaseHeroStatFactor,
    BaseAllianceGrade,
    BaseAllianceGradeBuff,
    BaseHeroTrainingGroup,
    BaseHeroTraining,
    BaseDefTower,
    BaseTrapItem,
    BaseEquipmentType,
    BaseEquipmentTradeCost,
    BaseEquipmentGrade,
    BaseEquipmentBonusType,
    BaseEquipmentBonusValue,
    BaseEquipmentBonusForAI,
    BaseEquipmentIntensification,
    BaseWarItem,
    BaseItem,
    BaseItemToOne,
    BaseItemToMany,
    BaseBuffType,
    BaseFBTriggerQuest,
    BaseFBOnlyQuest,
    BaseFB_Reward,
    BaseFacebookShare,
    BaseResearch,
    BaseResearchLevel,
    BaseResearchConstraint,
    BaseCountryType,
    BaseWarMedalFactor,
    BaseWarBonusFactor,
    BaseWarBonusFactor2,
    BaseWarBonus,
    BaseBuildingLevelCost,
    BaseAchievement,
    BaseRatingQuest,
    BaseRewardSelection,
    BaseUserGradeBuilding,
    BaseSpecialOffer,
    BaseEquipCollection,
    BaseSkillType,
    BaseEquipSynthesisConditionLevel,
    BaseEquipSynthesisConditionGrade,
    BaseEquipIntensificationFail,
    BaseUserGradePoint,
    BaseEquipmentRental,
    TextBuildingType,
    TextResourceType,
    TextBuildingTypeManager,
    TextSkillType,
    TextSoldierType,
    TextCityType,
    TextCountryType,
    TextBuildingAbility,
    TextDungeonType,
    TextC6DungeonType,
    TextLogType,
    TextMissionQuest,
    TextDailyQuest,
    TextQuestDisplayType,
    TextEquipCollection,
    TextEquipmentType,
    TextEquipmentBonusType,
    TextEquipmentCategory,
    TextEquipmentGrade,
    TextItem,
    TextBuffType,
    TextShopType,
    TextMailType,
    TextResearch,
    TextUserGrade,
    TextMailGift,
    TextSpecialOffer,
    TextFacebookShare,
    TextInAppText,
    TextCompetition,
    TextWarMedalClass,
    TextCompetitionTarget,
    TextHeroGrade,
    BaseVersion,
    BaseTextVersion,
};
inline constexpr int kTableCount = static_cast<int>(Table::BaseTextVersion) + 1;

enum class TableLoad {
    Keyed,            // one row a key; a later row replaces an earlier one
    KeyedByWidth,     // as Keyed, but without the last key column when the first row is too short to have it
    SkillCombination, // as Keyed, but a key column that a row lacks counts as -1
    Named,            // one row a text in column 0
    Numbered,         // keyed by the row's number
    Grouped,          // adjacent rows of one key form a group; a later group replaces an earlier one
    Ranges,           // no keys: walked in the order of arrival; must not be empty
    OptionalRanges,   // as Ranges, but may be empty
};

struct KeyColumn {
    enum class Width { Int, Short, Byte };

    constexpr KeyColumn() = default;
    constexpr KeyColumn(int column, Width readAs = Width::Int) : index(column), width(readAs) {}

    int index = -1; // none
    Width width = Width::Int;
};

struct TableDescription {
    Table table = Table::BaseVersion;
    std::string_view name;
    TableLoad load = TableLoad::Keyed;
    std::array<KeyColumn, 3> key = {};
    bool lineBreaks = false; // its texts write a line break as backslash and n
};

const TableDescription& describe(Table table);
const TableDescription* findTable(std::string_view name);

// Both without the two version tables.
std::span<const TableDescription> designTables();
std::span<const TableDescription> textTables();
