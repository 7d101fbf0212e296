/*
 * Keeps a city's hero trainings by building id, so a building has one at most, and tells whether a
 * building's training is running or complete.
 */
#include "model/heroes/OM_HeroTrainingOfCity.h"

#include "core/GameTime.h"
#include "core/Numbers.h"

void OM_HeroTrainingOfCity::setData(Row row) {
    if (!row)
        return;
    buildingId = row.getInt(Col::BuildingId);
    buildingType = BuildingType{row.getShort(Col::BuildingType)};
    // -1 marks a training without a hero.
    heroId = row.isNumber(Col::HeroId) ? row.getLong(Col::HeroId) : -1;
    hours = row.getInt(Col::Hours);
    time.setData(row.getUtfString(Col::Start), row.getUtfString(Col::End),
                 clampToInt(std::int64_t{hours} * kSecondsPerHour));
    experience = row.getInt(Col::Experience);
    startLevel = row.getUnsignedByte(Col::StartLevel);
    startExperience = row.getInt(Col::StartExperience);
    for (int index = 0; index < std::ssize(serverValues); ++index)
        serverValues[index] = row.getInt(columnAfter(Col::ServerValues, index));
}

void OM_HeroTrainingOfCityHeader::setData(Rows rows, bool refill) {
    // Without a refill, trainings that the rows don't mention stay in the list.
    if (refill)
        freeList();
    updateByKey(rows);
}

OM_HeroTrainingOfCity* OM_HeroTrainingOfCityHeader::getTrainingHeroInfo(int buildingId) const {
    // -1 stands for no building and finds nothing, even if a record carries that id.
    return buildingId == -1 ? nullptr : find(buildingId);
}

bool OM_HeroTrainingOfCityHeader::isExistTrainingProgress(int buildingId) const {
    const OM_HeroTrainingOfCity* training = getTrainingHeroInfo(buildingId);
    return training && training->isTrainingProgress();
}

bool OM_HeroTrainingOfCityHeader::isExistTrainingCompleted(int buildingId) const {
    const OM_HeroTrainingOfCity* training = getTrainingHeroInfo(buildingId);
    return training && training->isTrainingCompleted();
}
