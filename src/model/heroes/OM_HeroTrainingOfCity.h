// The heroes training in a city's time dungeons, one to a building.
#pragma once

#include "model/OM_LinkedList.h"
#include "model/TimeWindows.h"
#include "tables/Catalogues.h"

#include <array>

// One building's training, looked up by building id and not by hero. A heroId of -1 marks a
// building without a trainee, and then isTrainingProgress() and isTrainingCompleted() are both
// false, so "not in progress" does not mean "completed".
class OM_HeroTrainingOfCity final : public OM_LinkedNode {
public:
    // Columns 0 and 8 have no name here. ServerValues is 10 and takes up 10 to 12, so BuildingType
    // has to be set to 13 by hand: plain counting would give it 11.
    enum class Col {
        BuildingId = 1,
        HeroId,
        Start,
        End,
        StartExperience,
        StartLevel,
        Experience,
        Hours = 9,
        ServerValues, // three columns
        BuildingType = 13,
    };

    void setData(Row row);
    static constexpr Col kKeyColumn = Col::BuildingId;
    int key() const { return buildingId; }
    static int keyOf(Row row) { return row.getInt(Col::BuildingId); }

    bool isTrainingProgress() const { return heroId != -1 && time.getRemainTime() > 0; }
    // A remaining time of exactly 0 already counts as completed.
    bool isTrainingCompleted() const { return heroId != -1 && time.getRemainTime() <= 0; }

    int buildingId = -1;
    BuildingType buildingType = BuildingType::None;
    std::int64_t heroId = -1;
    OM_RemainTimeInfo time;
    int hours = 0;
    int experience = 0; // that the finished training gives
    int startLevel = 0;
    int startExperience = 0;
    std::array<int, 3> serverValues{}; // the client has no use for them
};

class OM_HeroTrainingOfCityHeader final : public OM_LinkedList<OM_HeroTrainingOfCity> {
public:
    void setData(Rows rows, bool refill);
    void deleteHeroTrainingOfCity(int buildingId) { deleteNode(find(buildingId)); }

    OM_HeroTrainingOfCity* getTrainingHeroInfo(int buildingId) const;
    bool isExistTrainingProgress(int buildingId) const;
    bool isExistTrainingCompleted(int buildingId) const;
};
