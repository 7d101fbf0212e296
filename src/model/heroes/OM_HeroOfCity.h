// A hero in a city's service, and the list of them. A battle also makes one to lead the monsters.
#pragma once

#include "model/city/RowForms.h"
#include "model/heroes/OM_CommonHeroInfo.h"
#include "model/heroes/OM_HeroTroop.h"

class OM_Country;
class OM_EquipmentHeader;

enum class HeroBattleType { Normal = 0, Defensive = 1, Offensive = 2 };

class OM_HeroOfCity final : public OM_LinkedNode {
public:
    enum class Col {
        Id,
        Sex,
        ImageId,
        Name,
        Level,
        Experience,
        Grade,
        ManagedBuilding,
        Command,
        Stats, // five columns
        StatPoints = 14,
        ManagedBuildingType = 15, // transfer rows
        BattleType = 15,          // full rows, from here on
        PreviousCollection,
        PremiumPoints,
        SynthesisCost, // synthesis rows
        SynthesisChance,
    };

    OM_HeroOfCity() { info.hero = this; }
    OM_HeroOfCity(Row heroRow, Rows skillRows, Rows troopRows, IdOf<HeroRowForm> form);

    void setData(Row heroRow, Rows skillRows, Rows troopRows, bool withSkills, bool withTroops, IdOf<HeroRowForm> form);
    void setDataWithHeroOfCity(const OM_HeroOfCity& other);
    std::int64_t key() const { return id; }

    int getSex() const { return info.sex; }
    int getImageID() const { return info.imageId; }
    int getLevel() const { return info.level; }
    int getGrade() const { return info.grade; }
    std::string getName() const { return info.getName(); }
    int getSkillCount() const { return info.getSkillCount(); }
    OM_HeroSkill* getSkill(int index) const { return info.getSkill(index); }
    int getSkillValue(IdOf<HeroSkillType> type) const { return info.getSkillValue(type); }
    int getSkillCountForEquipCollection() const { return info.skills.getSkillCountForEquipCollection(); }
    int getPremiumPointIncludeUsergradePremiumPoint() const;

    // Stats with the rented set, or else with the equipment that the hero wears in the city on screen.
    int getStat(IdOf<HeroStatType> stat) const;
    int getATK() const { return getStat(HeroStatType::ATK); }
    int getDEF() const { return getStat(HeroStatType::DEF); }
    int getMAG() const { return getStat(HeroStatType::MAG); }
    int getPOL() const { return getStat(HeroStatType::POL); }
    int getSPD() const { return getStat(HeroStatType::SPD); }
    // Where a piece's id is asked for, the result is what the hero would have without that piece.
    int getCMD(std::int64_t excludedPiece = -1) const;
    int getCMDExceptAllEquipmentEffect() const;
    bool hasIncreaseLDS() const { return info.command != getCMD(); }

    // The same from a battle side's own equipment and kingdom; either may be null.
    int getATKForClientBattle(const OM_EquipmentHeader* equipment, const OM_Country* country) const;
    int getDEFForClientBattle(const OM_EquipmentHeader* equipment, const OM_Country* country) const;
    int getMAGForClientBattle(const OM_EquipmentHeader* equipment, const OM_Country* country) const;
    int getSPDForClientBattle(const OM_EquipmentHeader* equipment, const OM_Country* country) const;
    int getCMDForClientBattle(const OM_EquipmentHeader* equipment) const;

    int getDragonCommand(std::int64_t excludedPiece = -1) const;
    int getDragonCommandWithEquip(std::int64_t excludedPiece = -1) const;
    int getDragonAssignableLineCount(std::int64_t excludedPiece = -1) const;
    int getDragonAssignableLineCountExceptAllEquipmentEffect() const;
    int getDragonAssignedLineCount() const;

    // Each of these drops the old troops, and leaves the hero without any when given nothing.
    void setTroops(Rows rows);
    void setTroopsWithBattleTroopAry(Rows rows);
    void setTroopsWithC6Dungeon(const OM_C6Dungeon* dungeon);
    void setTroopsForNewLandMonster(const OM_NewCity* land);

    OM_HeroTroop* getTroop(int line) const { return troops ? troops->getTroop(line) : nullptr; }
    bool isTroopEmpty() const { return !troops || troops->isTroopEmpty(); }
    bool isTroopEmptyForMonsterBattle() const { return !troops || troops->isTroopEmptyForMonsterBattle(); }
    int getTroopTypeCount() const { return troops ? troops->count() : 0; }
    int getTroopSoldierCount(IdOf<SoldierType> type) const { return troops ? troops->getTroopSoldierCount(type) : 0; }
    int getDeployedCount(IdOf<SoldierType> type) const { return getTroopSoldierCount(type); }
    int getSumOfTroopsCmd() const { return troops ? troops->command : 0; }
    int getSumOfTroopsCmdExceptSeigeWeapon() const { return troops ? troops->commandExceptSiege : 0; }
    int getSumOfSoldierSupplyCount() const { return troops ? troops->supply.human : 0; }
    int getSumOfMonsterSupplyCount() const { return troops ? troops->supply.monster : 0; }
    // Also true when the hero has no last line at all.
    bool isHaveMagicWizard() const;

    void appointHero(int buildingId) { managedBuildingId = buildingId; }
    void dismissHero() { managedBuildingId = -1; }
    // Of the hero's training in the selected city; -1 and None when there is none.
    int getTimeDungeonBuildingID() const;
    BuildingType getTimeDungeonBuildingType() const;

    bool isEmptyEquip() const;
    // A collection that the design table does not know is stored as 0.
    void setCurrentEquipCollection(int collection);
    void setPreviousEquipCollection(int collection);
    int resetCurrentEquipCollection(bool alsoPrevious);
    // Only tells; nothing is stored.
    int resetCurrentEquipCollectionForClientBattle(const OM_EquipmentHeader* equipment,
                                                   const OM_Country* country) const;
    static int getCurrentEquipCollectionFrameIndex(int collection);

    std::int64_t id = -1;
    OM_CommonHeroInfo info;
    std::unique_ptr<OM_HeroTroopHeader> troops;
    int experience = 0;    // within the current level
    int statPoints = 0;    // not yet spent
    int premiumPoints = 0; // above 0 for a premium hero
    HeroBattleType battleType = HeroBattleType::Normal;
    int managedBuildingId = -1;
    BuildingType managedBuildingType = BuildingType::None; // known only from transfer rows
    int currentEquipCollection = -1;
    int previousEquipCollection = -1;
    int wornPieces = 0;
    int synthesisCostValue = 0;
    int synthesisChanceValue = 0;

private:
    void readRow(Row row, HeroRowForm form);
    void takeBattleType(HeroBattleType type);
    bool wearsRentalOf(const OM_Country* country) const;
    int statWith(HeroStatType stat, const OM_EquipmentHeader* equipment, const OM_Country* country) const;
    int dragonCommandWith(int fromEquipment) const;
};

class OM_HeroOfCityHeader final : public OM_LinkedList<OM_HeroOfCity> {
public:
    // A new hero always takes its skills and troops; the two flags are for the heroes already known.
    void setData(Rows heroRows, Rows skillRows, Rows troopRows, IdOf<HeroRowForm> form, bool clear,
                 bool withSkills = true, bool withTroops = true);
    OM_HeroOfCity* checkExistAndAddNode(Row heroRow, Rows skillRows, Rows troopRows, bool withSkills, bool withTroops,
                                        IdOf<HeroRowForm> form);
    OM_HeroOfCity* updateHeroOfCity(Row heroRow, Rows skillRows, Rows troopRows, IdOf<HeroRowForm> form);
    void deleteHeroOfCity(std::int64_t heroId);
    void resetSoldierSupplyCount();

    OM_HeroOfCity* getHero(std::int64_t heroId) const { return find(heroId); }
    OM_HeroOfCity* getFirstHeroOfCity() const { return getFirstNode(); }
    int getOwnedPremiumHeroCount() const;
    int getDeployedCount(IdOf<SoldierType> type) const;

    // A building's supervisors fill its slots in list order.
    OM_HeroOfCity* getManagedHero(int buildingId, int slot) const;
    std::int64_t getManagedHeroID(int buildingId, int slot) const;
    bool isMagnagedByHero(int buildingId) const { return getManagedHero(buildingId, 0) != nullptr; }
    int getSupervisorSkillValue(int buildingId, IdOf<HeroSkillType> skill) const;
    void appointHero(std::int64_t heroId, int buildingId);
    void dismissHero(std::int64_t heroId);
    void dismissHeroWithBuildingID(int buildingId, int slotCount);

    void resetEquipCount();
    // Gives the hero's new count; 0 for an unknown hero.
    int addEquipCount(std::int64_t heroId);

    Supply supply;
};
