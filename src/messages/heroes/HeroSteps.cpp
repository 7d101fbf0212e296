/*
 * Shared steps that keep a hero's quests, equipment and rented set in line with the selected city.
 * Changes go to the model held by g_Country and currentCity(), and callers refresh the views
 * themselves. Removal takes the hero out first, then his equipment, then his claim on the rental.
 * The quest helpers expect the hero to be stored in the city already, since they check counts
 * there.
 */
#include "messages/heroes/HeroSteps.h"

#include "messages/Progress.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "model/items/OM_EquipmentRental.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/heroes/HeroDoor.h"

void countForQuestsWithHero(MissionType type, int sub, std::optional<int> imageId) {
    if (!g_Country)
        return;
    const SFSArray quests = g_Country->accumulateQuestCount(type, sub);
    // Without a picture the quest is still counted above, and only the sharing data is left out.
    // The same holds when the count gained no quest.
    if (!quests.empty() && imageId)
        setFacebookShareHeroImageIDWithMissionType(static_cast<int>(type), quests, *imageId);
}

void countNewHeroForQuests(Row heroRow) {
    using Col = OM_HeroOfCity::Col;
    checkQuests({MissionType::HeroCount, MissionType::HeroesOfGrade, MissionType::HeroesOfLevel});
    countForQuestsWithHero(MissionType::HeroHired, heroRow.getUnsignedByte(Col::Grade), heroRow.getInt(Col::ImageId));
}

void removeHero(std::int64_t heroId) {
    currentCity()->deleteHeroOfCity(heroId);
    // Goes by the hero's id alone, so it works although the hero has just been deleted.
    currentCity()->deleteEquipmentOfCityWithFireHeroID(heroId);
    takeRentalFrom(heroId);
}

bool takeRentalFrom(std::int64_t heroId) {
    OM_EquipmentRental* rental = g_Country->equipmentRental.get();
    if (!rental || rental->heroId != heroId)
        return false;
    // The set stays with the country and only loses its wearer, so another hero can take it.
    rental->heroId = -1;
    return true;
}

int reportEquipCollection(std::int64_t heroId) {
    OM_HeroOfCity* hero = currentCity() ? currentCity()->getHeroOfCity(heroId) : nullptr;
    if (!hero)
        return -1;
    const int collection = hero->resetCurrentEquipCollection(true);
    if (g_GameScene)
        sendHeroEquipCollection(hero);
    return collection;
}

std::int64_t wearerOf(std::int64_t equipmentId) {
    const OM_Equipment* piece = currentCity() ? currentCity()->getEquipmentWithID(equipmentId) : nullptr;
    return piece ? piece->wearerId : -1;
}
