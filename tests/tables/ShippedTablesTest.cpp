// The realm's tables, as a client receives them, must describe a game that can be played to its end.
#include "tests/tables/TablesTest.h"

#include "content/reader/Tables.h"
#include "tables/CostColumns.h"
#include "tables/columns/BattleColumns.h"
#include "tables/columns/BuildingColumns.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/HeroColumns.h"
#include "tables/columns/ItemColumns.h"
#include "tables/columns/QuestColumns.h"
#include "tables/columns/SoldierColumns.h"
#include "wire/NSData.h"

namespace {

using content::Record;

class ShippedTables : public TablesTest {
protected:
    ShippedTables() {
        tables().installTextTables(SFSObject::newFromBinaryData(shippedTables().textBody().toBinary()));
        tables().installDesignTables(SFSObject::newFromBinaryData(shippedTables().designBody().toBinary()));
    }

    static const content::Table& file(std::string_view name) { return shippedTables()[name]; }

    static Record costOf(int type, int level, int land = 0) {
        return file("B_BuildingLevelCost").find({{"type", type}, {"level", level}, {"cityType", land}});
    }

    static void expectReward(RewardKind kind, int id) {
        if (kind == RewardKind::Item) {
            EXPECT_TRUE(tables().getBaseItemInfo(id)) << "item " << id;
        } else if (kind == RewardKind::Soldier) {
            EXPECT_TRUE(tables().getSoldierTypeInfo(id)) << "soldier " << id;
        }
    }
};

TEST_F(ShippedTables, EveryTableArrivesAndNoneIsUnknown) {
    for (int table = 0; table < kTableCount; ++table)
        EXPECT_TRUE(tables().holds(static_cast<Table>(table))) << describe(static_cast<Table>(table)).name;
    for (const auto& [name, table] : shippedTables().all())
        EXPECT_TRUE(findTable(name) || name == "T_Lang" || name.starts_with("R_")) << name;

    EXPECT_TRUE(tables().isEnableNewBuildingLevelCost());
    EXPECT_TRUE(OM_BaseTable::isClientBattleMode());
    EXPECT_GT(tables().getResource2Jewel(Resource::Gold, 1), 0);
    for (int id : {1, 2, 3, 4, 5, 6, 8, 13, 27, 28, 29, 30, 73, 115, 116, 177, 180})
        EXPECT_GT(tables().getBaseSettingValue(id), 0) << "setting " << id;
    EXPECT_GT(tables().getAccumExp(setting(Setting::MaxHeroLevel)), 0);
}

TEST_F(ShippedTables, TheLastColumnsStandWhereTheClientReadsThem) {
    const std::tuple<const char*, const char*, int> cases[] = {
        {"B_BuildingType", "managerSlotCost", BuildingTypeCol::ManagerSlotCost},
        {"B_BuildingCityType", "listed", BuildingCityTypeCol::Listed},
        {"B_BuildingLevelCost", "jewels", BuildingLevelCol::Jewels},
        {"B_CityType", "heroLevel", CityTypeCol::RequiredHeroLevel},
        {"B_ResourceProductionTime", "max", ProductionTimeCol::Max},
        {"B_SpecialResourceProductionCost", "jewels", SpecialResourceCostCol::Jewels},
        {"B_SoldierType", "class", SoldierCol::Class},
        {"B_Research", "order", ResearchCol::Order},
        {"B_ResearchLevel", "trainCostPercent", ResearchLevelCol::TrainCostPercent},
        {"B_Item", "countPerUse", ItemCol::CountPerUse},
        {"B_ItemToOne", "amount", ItemToOneCol::Amount},
        {"B_BuffType", "extendable", BuffCol::Extendable},
        {"B_SkillType", "collection", SkillTypeCol::ForEquipCollection},
        {"B_EquipmentType", "picture", EquipmentTypeCol::Picture},
        {"B_EquipmentBonusType", "stat", EquipmentBonusTypeCol::Stat},
        {"B_DungeonType", "expPercent", DungeonCol::ExpPercent},
        {"B_CityMonster", "weight2", CityMonsterCol::Line1Weight},
        {"B_MissionQuest", "guide", MissionQuestCol::GuideNumber},
    };
    for (const auto& [table, column, position] : cases)
        EXPECT_EQ(file(table).column(column), position) << table;
}

TEST_F(ShippedTables, ReferencesResolve) {
    struct Case {
        const char* table;
        std::vector<const char*> columns;
        const char* target;
        int none = -1;
    };
    const Case cases[] = {
        {"B_BuildingType", {"type"}, "T_BuildingType"},
        {"B_BuildingType", {"type"}, "B_BuildingCityType"},
        {"B_BuildingConstructConstraint", {"type", "requiredType"}, "B_BuildingType"},
        {"B_BuildingLevelCost", {"item"}, "B_Item"},
        {"B_CityType", {"unlockItem"}, "B_Item"},
        {"B_CityType", {"type"}, "T_CityType"},
        {"B_CountryType", {"type", "favouredEnemy"}, "T_CountryType"},
        {"B_CountryType", {"soldier1", "soldier2"}, "B_SoldierType"},
        {"B_ResourceType", {"type"}, "T_ResourceType"},
        {"B_SoldierType", {"type"}, "T_SoldierType"},
        {"B_SoldierType", {"building", "requiredType", "costCutBuilding"}, "B_BuildingType"},
        {"B_SoldierType", {"item"}, "B_Item"},
        {"B_MagicDefense", {"item"}, "B_Item"},
        {"B_Item", {"id"}, "T_Item"},
        {"B_Item", {"shopType"}, "T_ShopType"},
        {"T_Item", {"id"}, "B_Item"},
        {"B_Item2Jewel", {"item"}, "B_Item"},
        {"B_WarItem", {"item"}, "B_Item"},
        {"B_BuffType", {"type"}, "T_BuffType"},
        {"B_AllianceGradeBuff", {"buff"}, "B_BuffType"},
        {"B_SkillType", {"type"}, "T_SkillType"},
        {"T_SkillType", {"type"}, "B_SkillType"},
        {"B_SkillTypeConstraint", {"skill"}, "B_SkillType"},
        {"B_CityMonsterSkill", {"skill"}, "B_SkillType"},
        {"B_HeroGradeProb", {"grade"}, "T_HeroGrade"},
        {"B_HeroSynthesisCost", {"item1", "item2"}, "B_Item"},
        {"B_EquipmentType", {"type"}, "T_EquipmentType"},
        {"B_EquipmentType", {"category"}, "T_EquipmentCategory"},
        {"B_EquipmentBonusType", {"type"}, "T_EquipmentBonusType"},
        {"B_EquipmentBonusType", {"type"}, "B_EquipmentBonusValue"},
        {"B_EquipmentBonusType", {"soldier"}, "B_SoldierType", 255},
        {"B_EquipmentIntensification", {"item"}, "B_Item"},
        {"B_EquipmentTradeCost", {"item"}, "B_Item"},
        {"B_EquipmentRental", {"type"}, "B_EquipmentType"},
        {"B_EquipCollection", {"type"}, "T_EquipCollection"},
        {"B_Research", {"id"}, "T_Research"},
        {"B_ResearchLevel", {"item"}, "B_Item"},
        {"B_ResearchConstraint", {"id", "requiredId"}, "B_Research"},
        {"B_CityDungeon", {"dungeon"}, "B_DungeonType"},
        {"B_DungeonType", {"type"}, "T_DungeonType"},
        {"B_DungeonType", {"type"}, "B_DungeonHealCost"},
        {"B_DungeonType", {"soldier1", "soldier2", "soldier3", "soldier4"}, "B_SoldierType", 255},
        {"B_CityMonster", {"soldier1", "soldier2", "soldier3", "soldier4"}, "B_SoldierType", 255},
        {"B_MissionQuest", {"id"}, "T_MissionQuest"},
        {"B_DailyQuest", {"id"}, "T_DailyQuest"},
        {"B_WarMedalClass", {"class"}, "T_WarMedalClass"},
    };
    for (const Case& test : cases)
        for (const Record& record : file(test.table).records())
            for (const char* column : test.columns)
                EXPECT_TRUE(record[column] == test.none || file(test.target).find(record[column]))
                    << test.table << '.' << column << " = " << record[column] << " is not in " << test.target;
}

TEST_F(ShippedTables, ItemsQuestsAndResearchHaveWhatTheyPromise) {
    for (const Record& item : file("B_Item").records()) {
        const int id = item["id"];
        SCOPED_TRACE(id);
        switch (static_cast<ItemGroup>(item["group"])) {
        case ItemGroup::Buff: EXPECT_TRUE(tables().getBaseBuffType(item["value"])); break;
        case ItemGroup::OneReward: EXPECT_GT(tables().getBaseItemToOne(id).getInt(ItemToOneCol::Amount), 0); break;
        case ItemGroup::ManyRewards: EXPECT_FALSE(tables().getBaseItemToMany(id).empty()); break;
        case ItemGroup::SpeedUp: EXPECT_GT(item["seconds"], 0); break;
        case ItemGroup::Trap: EXPECT_TRUE(tables().getBaseTrapItemInfo(id)); break;
        default: break;
        }
    }
    for (const Record& reward : file("B_ItemToMany").records())
        expectReward(static_cast<RewardKind>(reward["rewardKind"]), reward["rewardId"]);
    for (const char* quests : {"B_MissionQuest", "B_DailyQuest"})
        for (const Record& quest : file(quests).records())
            for (const std::string slot : {"1", "2", "3", "4"})
                expectReward(static_cast<RewardKind>(quest["kind" + slot]), quest["reward" + slot]);
    for (const Record& research : file("B_Research").records())
        for (int level = 1; level <= research["maxLevel"]; ++level)
            EXPECT_TRUE(tables().getResearchLevelInfo(research["id"], level)) << research["id"];
}

TEST_F(ShippedTables, EachBuildingHasAllItsLevelsInEachOfItsLands) {
    for (const Record& inLand : file("B_BuildingCityType").records()) {
        const int type = inLand["type"];
        SCOPED_TRACE(type);
        const Record building = file("B_BuildingType").find(type);
        for (const char* column : {"limit", "maxLevel", "order", "listed", "lockedManagerSlots"})
            EXPECT_EQ(inLand[column], building[column]) << column;
        EXPECT_TRUE(tables().checkBuildOnThisCity(type, inLand["cityType"]));
        EXPECT_EQ(std::ssize(file("B_BuildingLevelCost").records({{"type", type}, {"cityType", inLand["cityType"]}})),
                  inLand["maxLevel"]);
    }
    for (const Record& ability : file("B_BuildingAbility").records()) {
        const int type = ability["type"];
        EXPECT_TRUE(tables().getBuildingAbilityText(type, ability["index"])) << type;
        EXPECT_GT(
            tables().getBuildingLevelAbility(type, file("B_BuildingType").find(type)["maxLevel"], ability["index"]), 0)
            << type;
    }
    for (int type : {1, 2, 3, 4, 5, 6, 16, 94})
        EXPECT_GT(tables().getProductionMax(type, file("B_BuildingType").find(type)["maxLevel"]), 0) << type;
}

// Raises whatever has its requirements met and fits in one warehouse, until nothing is left to raise.
TEST_F(ShippedTables, EveryLevelOfEveryBuildingCanBeReached) {
    constexpr int kWarehouse = static_cast<int>(BuildingType::Warehouse);
    std::map<int, int> levels = {{0, 1}};
    const auto canRaise = [&](int type) {
        const Record cost = costOf(type, levels[type] + 1);
        for (int column = BuildingLevelCol::Gold; column <= BuildingLevelCol::Crystal; ++column) {
            const auto group =
                OM_BaseTable::getResourceGroupForStorage(BaseBuildingLevel::getResourceTypeFromCostIndex(column));
            if (cost.row().getInt(column) > tables().getStorageInfo(CityType::Home, group, levels[kWarehouse]))
                return false;
        }
        for (Row needed : tables().getBuildingConstructConstraints(type, levels[type] + 1))
            if (levels[needed.getInt(ConstructConstraintCol::RequiredType)] <
                needed.getInt(ConstructConstraintCol::RequiredLevel))
                return false;
        return static_cast<bool>(cost);
    };

    const std::vector<Record> buildings = file("B_BuildingType").records();
    for (bool raised = true; std::exchange(raised, false);)
        for (const Record& building : buildings)
            for (; canRaise(building["type"]); raised = true)
                ++levels[building["type"]];

    for (const Record& building : buildings)
        EXPECT_EQ(levels[building["type"]], building["maxLevel"]) << building["type"];
    for (const Record& soldier : file("B_SoldierType").records())
        EXPECT_LE(soldier["requiredLevel"], levels[soldier["requiredType"]]) << soldier["type"];
    EXPECT_LT(costOf(0, 2)["seconds"], 60);
}

} // namespace
