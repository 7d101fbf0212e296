// A piece of a hero's equipment, and the list of a city's pieces, worn or not.
#pragma once

#include "model/city/RowForms.h"
#include "model/heroes/HeroStats.h"
#include "model/items/OM_EquipmentBonus.h"

#include <string>

class OM_HeroOfCity;
struct Color3B;

struct EquipStat {
    std::string_view name;
    int value = 0;
};

// Whether the number lies in the range of the design table's set bonuses.
bool isKnownEquipCollection(int collection);

// The market's listings derive from it.
class OM_Equipment : public OM_LinkedNode {
public:
    enum class Col { Id, Type, WearerId, Grade, Stats, Step = 9, Identified, Blessing, FailCount };
    enum class TransferCol { WearerName = 10, Identified, Blessing, WearerLevel };

    OM_Equipment() = default;
    OM_Equipment(Row row, Rows bonusRows, IdOf<EquipmentRowForm> form) { setData(row, bonusRows, true, form); }
    // From a row of the rental table.
    explicit OM_Equipment(Row rentalRow);

    // Without bonus rows the old lines stay, unless replaceBonuses is set.
    void setData(Row row, Rows bonusRows, bool replaceBonuses, IdOf<EquipmentRowForm> form);
    // A plain piece of the type, as the blacksmith sells it.
    void setDataFromBaseTable(Row typeRow);
    void setDataWithEquiupment(const OM_Equipment* other);
    static constexpr Col kKeyColumn = Col::Id;
    std::int64_t key() const { return id; }
    static std::int64_t keyOf(Row row) { return row.getLong(Col::Id); }
    // By category, and within it the highest level first.
    bool compareNode(const OM_Equipment& other, int order = 0) const;

    bool isWorn() const { return wearerId != -1; }
    int getEquipmentCategory() const;
    int getLevel() const;
    std::string getEquipmentName() const;
    std::string getGradeText() const;
    Color3B getGradeColor() const;
    int getEquipmentBonusCount() const { return bonuses ? bonuses->count() : 0; }

    // The index-th of the stats that are above 0 at an intensification step.
    std::optional<EquipStat> getEquipStatInfo(int index, int atStep) const;
    // Gives the flat bonus, and adds the percentage to *percent.
    int getBonusBuff(int target, double* percent, IdOf<SoldierType> soldierType) const;
    static void addBonusStatOfIntensificationStep(int equipmentType, int atStep, HeroStats& stats);

    std::int64_t id = -1;
    int type = -1;
    std::int64_t wearerId = -1;
    int grade = 0;
    int step = 0;    // of intensification
    HeroStats stats; // with the step's bonus
    HeroStats baseStats;
    bool identified = false;
    int blessing = 0;
    int failCount = 0; // failed intensifications
    std::unique_ptr<OM_EquipmentBonusHeader> bonuses;

    // Known only from transfer rows.
    std::string wearerName;
    int wearerLevel = 0;

    // The sort keys, from the design table.
    int category = -1;
    int level = 0;

protected:
    // Derives the stats and the sort keys from the type, the base stats and the step.
    void applyDesign();
    void setBonuses(Rows bonusRows);
};

class OM_EquipmentHeader final : public OM_LinkedList<OM_Equipment> {
public:
    void setData(Rows rows, Rows bonusRows, IdOf<EquipmentRowForm> form, bool clear = true);
    OM_Equipment* checkExistAndAddNode(Row row, Rows bonusRows, IdOf<EquipmentRowForm> form);
    void addData(Rows rows, Rows bonusRows, bool replaceBonuses, IdOf<EquipmentRowForm> form);
    OM_Equipment* addOnePiece(Row row, Rows bonusRows, bool replaceBonuses, IdOf<EquipmentRowForm> form);
    void deleteEquipmentOfCityWithFireHeroID(std::int64_t heroId);

    OM_Equipment* findData(Row row) const;
    OM_Equipment* getEquipmentWithID(std::int64_t equipmentId) const { return find(equipmentId); }
    int getNoneEquipedCount() const;
    std::vector<OM_Equipment*> wornBy(std::int64_t heroId) const;

    // Sums over what a hero wears. For CMD, the percentage bonuses are added to *percent.
    int getEquipmentBonusStat(const OM_HeroOfCity* hero, IdOf<HeroStatType> stat, double* percent = nullptr,
                              std::int64_t excludedId = -1) const;
    int getEquipmentBonus_ForSoldierStat(const OM_HeroOfCity* hero, IdOf<SoldierStat> stat,
                                         IdOf<SoldierType> soldierType) const;
    int getDragonCommandWithEquip(std::int64_t heroId, std::int64_t excludedId = -1) const;
    // The set bonus of a hero who wears all five categories: 0 without one, -1 where there are no set bonuses.
    int getEquipmentCollection(std::int64_t heroId, int heroLevel) const;
    int getEquipmentCollection(const OM_HeroOfCity* hero) const;
};
