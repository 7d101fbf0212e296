/*
 * Manages the premium recruits, shown in pages, and the research of a kingdom. Rows fill the two
 * lists, and the lookups return null, or -1 for an index, while a list is missing. Whether a
 * recruit is new is decided by the local histories, not by the recruit itself. Research bonuses
 * for a soldier type are summed anew at each call by joining the kingdom's researches with the
 * base table.
 */
#include "model/OM_Country.h"

#include "model/ModelListener.h"
#include "model/OM_City.h"
#include "model/city/OM_Research.h"
#include "model/heroes/OM_RecruitHeroOfCity.h"
#include "model/local/Histories.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/SoldierColumns.h"

namespace {

// The step of recruitDisplayOffset from one page to the next.
constexpr int kRecruitsPerPage = 3;

bool hasUnseenRecruit(const OM_City* city) {
    return city && city->recruits && city->recruits->findIf([city](const OM_RecruitHeroOfCity& recruit) {
        // A history index of -1 means the offer is not recorded as seen. The city type is part of
        // the lookup, as is the offer time, so the same recruit index in another city or at
        // another time is a separate entry.
        return getNormalRecruitHeroHistoryIndex(static_cast<int>(city->cityType), recruit.index, recruit.offerTime) ==
               -1;
    });
}

// Premium recruits belong to the country, so their history is searched without a city type.
bool hasUnseenPremiumRecruit(const OM_RecruitHeroOfCityHeader* recruits) {
    return recruits && recruits->findIf([](const OM_RecruitHeroOfCity& recruit) {
        return getPremiumRecruitHeroHistoryIndex(recruit.index, recruit.offerTime) == -1;
    });
}

} // namespace

void OM_Country::setRecruitHeroArrayForBuyHero(Rows heroRows, Rows skillRows) {
    // Goes back to the first page even when no rows come and the old list stays, since an offset
    // kept from a longer list could point past the end.
    recruitDisplayOffset = 0;
    if (heroRows)
        ensure(premiumRecruits).setData(heroRows, skillRows, RecruitRowForm::Premium);
}

OM_RecruitHeroOfCity* OM_Country::getRecruitHero(int recruitIndex) const {
    return premiumRecruits ? premiumRecruits->getHero(recruitIndex) : nullptr;
}

int OM_Country::getRecruitHeroDisplayIndex(int recruitIndex) const {
    return premiumRecruits ? premiumRecruits->getRecruitHeroDisplayIndex(recruitIndex) : -1;
}

OM_RecruitHeroOfCity* OM_Country::getRecruitHeroWithDisplayIndex(int slot) const {
    // The slot counts within the page: slot 1 at offset 3 is display index 4.
    return premiumRecruits ? premiumRecruits->getHeroWithDisplayIndex(slot + recruitDisplayOffset) : nullptr;
}

// Moves on by a page and wraps to the start. With 7 recruits the offset goes 0, 3, 6 and then 0
// again, because 9 is past the end; the page at 6 shows a single recruit. An empty list neither
// moves nor refreshes.
void OM_Country::nextRecruitHeroDisplay() {
    if (!premiumRecruits || premiumRecruits->empty())
        return;
    recruitDisplayOffset += kRecruitsPerPage;
    if (recruitDisplayOffset >= premiumRecruits->count())
        recruitDisplayOffset = 0;
    modelListener().refreshRecruitHeroForBuyHero();
}

void OM_Country::setHired(int recruitIndex) {
    if (premiumRecruits)
        premiumRecruits->setHired(recruitIndex);
}

// Normal recruits are those of the selected city, so the answer changes with the selection.
bool OM_Country::isExistNewRecruitHero(IdOf<RecruitList> list) const {
    switch (list.named()) {
    case RecruitList::Both: return hasUnseenRecruit(selectedCity) || hasUnseenPremiumRecruit(premiumRecruits.get());
    case RecruitList::Normal: return hasUnseenRecruit(selectedCity);
    case RecruitList::Premium: return hasUnseenPremiumRecruit(premiumRecruits.get());
    }
    return false;
}

void OM_Country::setResearchInfo(Rows rows) {
    ensure(researches).setData(rows);
}

void OM_Country::addResearch(Row row) {
    ensure(researches).addResearch(row);
}

OM_Research* OM_Country::getResearch(int researchId) const {
    return researches ? researches->getResearch(researchId) : nullptr;
}

OM_Research* OM_Country::getActiveResearch(int researchId) const {
    return researches ? researches->getActiveResearch(researchId) : nullptr;
}

OM_Research* OM_Country::getActiveResearchWithTargetType(int targetType) const {
    return researches ? researches->getActiveResearchWithTargetType(targetType) : nullptr;
}

OM_Research* OM_Country::getOnResearch(IdOf<BuildingType> building) const {
    return researches ? researches->getOnResearch(building) : nullptr;
}

OM_Research* OM_Country::getOnUpgradeResearch(IdOf<BuildingType> building) const {
    return researches ? researches->getOnUpgradeResearch(building) : nullptr;
}

OM_Research* OM_Country::getFinishedResearch(IdOf<BuildingType> building) const {
    return researches ? researches->getFinishedResearch(building) : nullptr;
}

int OM_Country::getIncreaseCostTimePercentageByUnitResearch(IdOf<SoldierType> type) const {
    return sumOverUnitResearch(type, ResearchLevelCol::TrainTimePercent);
}

int OM_Country::getIncreaseCostResourcePercentageByUnitResearch(IdOf<SoldierType> type) const {
    return sumOverUnitResearch(type, ResearchLevelCol::TrainCostPercent);
}

// Adds up one column of the level table over the active researches of this soldier type. Two of
// them with 5 and 3 at their present levels give 8; no match or no list gives 0.
int OM_Country::sumOverUnitResearch(int soldierType, Column levelColumn) const {
    if (!researches)
        return 0;
    int sum = 0;
    for (const OM_Research& research : *researches) {
        const Row design = baseTable().getResearchInfo(research.id);
        // The category in the design is the base plus the soldier type, which is how a research is
        // tied to its soldier. The design is tested before its column is read, so a research the
        // table does not know is skipped.
        if (research.isActive() && design &&
            design.getInt(ResearchCol::Category) == kSoldierResearchCategoryBase + soldierType)
            sum += baseTable().getResearchLevelInfo(research.id, research.level).getInt(levelColumn);
    }
    return sum;
}
