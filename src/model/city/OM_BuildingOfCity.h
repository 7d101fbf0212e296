// One building as the server reports it, and the list of a city's buildings. OM_Building draws it on the map.
#pragma once

#include "model/OM_LinkedList.h"
#include "model/TimeWindows.h"
#include "model/city/RowForms.h"
#include "tables/Catalogues.h"

#include <string>

class BuildingDisplay;
class OM_Building;
class OM_City;
class OM_Country;
class OM_HeroOfCity;
class OM_SoldierFactoryOfCity;
struct Color3B;

enum class BuildingStatus {
    Standby = 0,
    Constructing = 1,
    Upgrading = 2,
    SoldiersReady = 4,
    Collecting = 5, // the request is on its way
    Completing = 6, // likewise
    Finished = 8,   // the job's time is over and it waits to be completed
};

enum class ProgressCategory { Construction = 0, Upgrade = 1 };

// The first and the last tile that a building stands on.
struct TileRect {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    bool operator==(const TileRect&) const = default;
};

class OM_BuildingOfCity final : public OM_LinkedNode {
public:
    enum class Col {
        Id,
        Type,
        Level,
        X1,
        Y1,
        X2,
        Y2,
        Flipped,
        Busy,
        JobStart,
        JobEnd,
        ProductionStart, // from here on, production buildings only
        HelperId,
        HelperName,
    };

    void setData(Row row);
    static constexpr Col kKeyColumn = Col::Id;
    int key() const { return id; }
    static int keyOf(Row row) { return row.getInt(Col::Id); }
    // A city holds a few hundred buildings on a map of less than a hundred tiles across; ids and corners beyond these
    // bounds, or corners out of order, come only from a damaged answer. The building being placed has no id yet.
    static constexpr int kPlacingId = -1;
    static constexpr int kMostId = 1 << 24;
    static constexpr int kMostTile = 255;
    static bool accepts(Row row);

    void setStatus(IdOf<BuildingStatus> newStatus);
    const OM_RemainTimeInfo* getProgressRemainInfo() const { return jobTime ? &*jobTime : nullptr; }
    ProgressCategory getProgressCategoryType() const;
    // The caption of the running job.
    std::string getProgressCategory() const;

    // Supervisors are looked up in the selected city.
    std::int64_t getManagedHeroID(int slot) const;
    OM_HeroOfCity* getManagedHero(int slot) const;

    int getProducedQty() const;
    bool isShowRainbow() const { return producing && helperId != -1; }
    // Takes a row of resource type and quantity.
    void processResourceGet(Row row, OM_City* city);
    void resetBuildingBallonToStandby(bool collected);

    void monitoring(bool refreshProduction);
    // One tick of the building's animations; true when the picture changed.
    bool animating(const OM_City* city);
    void checkBuildingInMonsterArea(int boundary);

    // These reach the map object, and do nothing without one.
    void setBuildingForDisplay(const Weak<OM_Building>& building) { display = building; }
    void setSelectedSpriteColor(Color3B colour);
    void setSelectedSpriteVisible(bool visible);
    void setSelOpacity(int opacity);
    void runHighlightAction();
    void stopHighlightAction();
    bool runHighlightActionForBuildingStatus();
    void stopHighlightActionForBuildingStatus() { stopHighlightAction(); }
    void startHelperAnimation();
    void startAnimationForTraining();
    void stopAnimationForTraining();
    bool animatingForTraining();

    int id = -1;
    BuildingType type = BuildingType::None;
    int level = 0; // 0 until the construction is completed
    TileRect tiles;
    int size = 0; // the edge, in tiles
    bool flipped = false;
    bool busy = false; // under construction or upgrade, until that is completed
    std::optional<OM_RemainTimeInfo> jobTime;
    BuildingStatus status = BuildingStatus::Standby;
    BuildingStatus previousStatus = BuildingStatus::Standby;

    bool producing = false; // a production building
    std::int64_t productionStart = 0;
    int productionMax = 0;
    std::int64_t helperId = -1; // the alliance member whose help raises the yield
    std::string helperName;

    bool trains = false; // a barrack, monster tower or hospital
    Weak<OM_SoldierFactoryOfCity> finishedFactory;

    // From the design tables.
    BuildingType imageType = BuildingType::None; // chooses the pictures, the popup and the special function
    int maxLevel = 0;
    int managerSlots = 0;
    int lockedManagerSlots = 0;
    int managerUnlockCost = 0; // jewels, or item id * 100 + count where slots are unlocked with items

    // On the map.
    Weak<OM_Building> display;
    std::int64_t standbyTime = 0; // on the device's clock: when the balloon was last held back
    bool balloonShown = false;
    bool inMonsterArea = false;
    bool trainingAnimationRuns = false;

private:
    void readProduction(Row row);
    void readDesignValues();
    void refreshBalloon();
    bool hasJobTimeLeft() const;
    bool animateIdle(BuildingDisplay& view, const OM_City* city) const;
    bool animateJob(BuildingDisplay& view) const;
};

class OM_BuildingOfCityHeader final : public OM_LinkedList<OM_BuildingOfCity> {
public:
    // Rows of ground types are left out: they are the city's area, not buildings.
    void setData(Rows rows, OM_Country* country, bool clear);
    // Gives the record when the row added one, and null when it updated one.
    OM_BuildingOfCity* checkExistAndAddNode(Row row, OM_Country* country);
    // A new building also gets its map object.
    void addBuildingOfCity(Row row);
    void deleteBuildingOfCity(OM_BuildingOfCity* building);
    void setupBuildingsForDisplay(OM_Country* country);

    OM_BuildingOfCity* getBuilding(IdOf<BuildingType> type, IdOf<BuildingPick> pick = BuildingPick::First,
                                   int level = 0) const;
    OM_BuildingOfCity* getBuildingByID(int buildingId) const { return find(buildingId); }
    int getBuildingCountWithBuildingType(IdOf<BuildingType> type) const;
    int countableCount() const { return countable_; }

    static bool isHumanSoldierCapacityUpBuilding(IdOf<BuildingType> type);
    static bool isMonsterSoldierCapacityUpBuilding(IdOf<BuildingType> type);
    int getSoldierCapacity() const;
    int getMonsterCapacity() const;
    // The main abilities, each at its building's level, of the buildings whose type is accepted.
    int sumOfAbilities(bool (*accepts)(IdOf<BuildingType>)) const;

    void monitoring(bool refreshProduction);
    bool animating(const OM_City* city);
    void checkBuildingInMonsterArea(int boundary);

private:
    int countable_ = 0;
};
