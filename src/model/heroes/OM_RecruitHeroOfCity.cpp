/*
 * Reads the heroes on offer and drops those the selected city cannot take. Both kinds of row share
 * their first columns, and the form decides how the rest is read. A premium offer is checked
 * against the current city and user while it is read, so a later change of city has no effect
 * until the rows are set again. The list removes the unavailable offers once all rows are in.
 */
#include "model/heroes/OM_RecruitHeroOfCity.h"

#include "core/GameTime.h"
#include "model/ModelListener.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "tables/Settings.h"

void OM_RecruitHeroOfCity::setData(Row row, Rows skillRows, IdOf<RecruitRowForm> form) {
    if (row) {
        index = row.getUnsignedByte(Col::Index);
        info.readCard<Col>(row);
        cost = row.getInt(Col::Cost);
        hired = row.getBool(Col::Hired);

        available = true;
        if (form.is(RecruitRowForm::Premium))
            readPremiumOffer(row);
        else
            readCityOffer(row);
    }
    // Runs without a row too, and then uses the index the offer already has.
    info.setSkill(static_cast<std::uint8_t>(index), skillRows);
}

void OM_RecruitHeroOfCity::readCityOffer(Row row) {
    if (row.reaches(CityCol::StatPoints)) {
        info.statPoints = row.getInt(CityCol::StatPoints);
        offerTime = convert2TimeSec(row.getUtfString(CityCol::OfferTime));
    } else if (const int perLevel = setting(Setting::RecruitValuePerLevel); perLevel > 0) {
        // A shorter row has no stat points, so they are worked out from the level: with 3 per
        // level, a hero of level 5 gets 3 * 4 = 12 and one of level 1 gets 0.
        info.statPoints = perLevel * (info.level - 1);
    }
}

void OM_RecruitHeroOfCity::readPremiumOffer(Row row) {
    // A short row names no requirements. Those of an earlier row are wiped, and the offer stays
    // available.
    if (!row.reaches(PremiumCol::StatPoints)) {
        requiredCityType = CityType::None;
        requiredHallLevel = 0;
        requiredUserGrade = 0;
        return;
    }
    requiredCityType = row.get<CityType>(PremiumCol::RequiredCityType);
    requiredHallLevel = row.getInt(PremiumCol::RequiredHallLevel);
    requiredUserGrade = row.getInt(PremiumCol::RequiredUserGrade);
    info.statPoints = row.getInt(PremiumCol::StatPoints);
    offerTime = convert2TimeSec(row.getUtfString(PremiumCol::OfferTime));
    available = meetsRequirements();
}

bool OM_RecruitHeroOfCity::meetsRequirements() const {
    const OM_City* city = currentCity();
    // Without a selected city there is nothing to check against, so the offer is kept.
    if (!city)
        return true;
    return (requiredCityType == CityType::None || requiredCityType == city->cityType) &&
           city->isConstraintBuildingExist(BuildingType::HallOfHeroes, requiredHallLevel) &&
           (!g_User || g_User->getUserGrade() >= requiredUserGrade);
}

void OM_RecruitHeroOfCity::setHired() {
    // Set before the listener is told, so that a refresh finds the new state.
    hired = true;
    modelListener().refreshRecruitHero(index);
}

void OM_RecruitHeroOfCityHeader::setData(Rows heroRows, Rows skillRows, IdOf<RecruitRowForm> form) {
    replaceAll(heroRows, skillRows, form);
    deleteIf([](const OM_RecruitHeroOfCity& recruit) { return !recruit.available; });
}

void OM_RecruitHeroOfCityHeader::setHired(int index) {
    if (OM_RecruitHeroOfCity* recruit = getHero(index))
        recruit->setHired();
}
