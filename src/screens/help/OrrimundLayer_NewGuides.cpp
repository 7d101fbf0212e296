// When each chapter of the guide is due, when it is no longer needed, and showing it.
#include "core/Globals.h"
#include "core/GuideFlags.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_CityHeader.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/OrrimundLayer.h"
#include "scene/Script.h"
#include "screens/help/NewGuides.h"
#include "screens/help/UI_NewGuide.h"
#include "screens/newlands/NewLandDoor.h"
#include "screens/quests/QuestDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BuildingColumns.h"

namespace {

using namespace NewGuideId;

// Compared with the stored EquipmentGuideBattles count; the fifth battle already satisfies it.
constexpr int kBattlesBeforeEquipGuide = 5;

// A guide ends once the player has outgrown it: so many cities, or a hero of such a level.
constexpr int kCitiesAfterNewLandGuide = 3;
constexpr int kCitiesAfterEarlyGuides = 2;
constexpr int kHeroLevelAfterGrowingGuide = 9;
constexpr int kHeroLevelAfterDungeonGuide = 10;

// The stored flags start at guide 1.
bool wasShown(int guide) {
    return getNewStyleGuideConfig(guide - 1) != 0;
}

// Kept apart from the shown flag: setTriggerNewGuide raises it when an event makes a guide due,
// and presentNewGuide lowers it once the panel is up.
bool wasTriggered(int guide) {
    return getNewStyleGuideTrigger(guide - 1) != 0;
}

int ownedCityCount() {
    return callIf(g_Country->cities, &OM_CityHeader::getValidListCount);
}

// -1 without the building.
int levelOf(BuildingType type) {
    const OM_City* city = currentCity();
    const OM_BuildingOfCity* building = city ? city->getBuilding(type) : nullptr;
    return building ? building->level : -1;
}

// A tower at level 0 counts as well, because levelOf gives -1 when there is no city or no such
// building.
bool hasDefenseTower() {
    return levelOf(BuildingType::TowerOfDoom) >= 0 || levelOf(BuildingType::TowerOfLight) >= 0;
}

// A city that is found but not valid does not count as owned.
bool ownsCity(IdOf<CityType> type) {
    const OM_City* city = g_Country->getCityByCityType(type);
    return city && city->isValid();
}

// Both settings must be on. With either off, PlayerBattles is neither reached nor at its moment,
// whatever the score.
bool hasScoreForPlayerBattles() {
    return isOn(Setting::PvpMinHeroLevel) && isOn(Setting::PvpMinScore) &&
           g_Country->score >= setting(Setting::PvpMinScore);
}

bool canUnlockSecondLand() {
    const Row land = baseTable().getBaseCityTypeInfo(CityType::Land2);
    return land &&
           g_Country->getItemCount(land.getInt(CityTypeCol::UnlockItem)) >= land.getInt(CityTypeCol::UnlockItemCount);
}

// The level must lie above the rental start level. At exactly that level, where the start
// condition already holds, the five battles decide.
bool hasEarnedEquipExperience() {
    return g_Country->maxHeroLevel > setting(Setting::RentalStartHeroLevel) ||
           getPreferenceConfig(Preference::EquipmentGuideBattles) >= kBattlesBeforeEquipGuide;
}

// The player has reached, or is past, the guide's moment.
bool hasReached(int guide) {
    const int heroLevel = g_Country->maxHeroLevel;
    switch (guide) {
    case HallOfHeroes: return levelOf(BuildingType::HallOfHeroes) >= 4;
    case PlayerBattles: return hasScoreForPlayerBattles() && heroLevel >= setting(Setting::PvpMinHeroLevel);
    case NewLandUnlock: return canUnlockSecondLand();
    case GrowingHeroes: return heroLevel >= 7;
    case AfterDungeon: return heroLevel >= 3;
    case DefenseTower: return hasDefenseTower();
    case Dungeons: return heroLevel >= 9;
    case Barrack: return levelOf(BuildingType::Barrack) >= 2;
    case Academy: return levelOf(BuildingType::Academy) >= 2;
    case SecondHero: return heroLevel >= 4 || callIf(currentCity(), &OM_City::getHeroCount) >= 2 || hasDefenseTower();
    default: return false;
    }
}

// The player stands right at the guide's moment.
bool isAtMomentOf(int guide) {
    const int heroLevel = g_Country->maxHeroLevel;
    switch (guide) {
    case HallOfHeroes: return levelOf(BuildingType::HallOfHeroes) == 4;
    case PlayerBattles: return hasScoreForPlayerBattles() && heroLevel == setting(Setting::PvpMinHeroLevel);
    // These guides follow an event rather than a state, so they wait for the trigger flag.
    case NewLandUnlock:
    case NewLandAttack:
    case AfterDungeon:
    case DefenseTower: return wasTriggered(guide);
    // Levels 7 and 8 fit; from 9 on the end condition closes this guide.
    case GrowingHeroes: return heroLevel == 7 || heroLevel == 8;
    case Dungeons: return heroLevel == 9;
    case Barrack: return levelOf(BuildingType::Barrack) == 2;
    case Academy: return levelOf(BuildingType::Academy) == 2;
    case SecondHero: return callIf(currentCity(), &OM_City::getHeroCount) == 2;
    case DragonLandAttack: return true;
    case DragonLand: return ownsCity(OrrimundLayer::getDragonLandCityType());
    default: return false;
    }
}

bool isDueByItself(int guide) {
    if (OrrimundLayer::isNewGuideEndCondition(guide) || !OrrimundLayer::isNewGuideStartCondition(guide))
        return false;
    // The end condition of EquipExperience looks at the hero level and not at the shown flag.
    // Without the check here the guide would come up again after it had been shown.
    return guide != EquipExperience ||
           (getPreferenceConfig(Preference::EquipmentGuideBattles) >= kBattlesBeforeEquipGuide && !wasShown(guide));
}

} // namespace

// Without a country no guide counts as ended. Apart from EquipExperience, having been shown is
// enough to end a guide; the other tests end it early for players who no longer need it.
bool OrrimundLayer::isNewGuideEndCondition(int guide) {
    if (!g_Country)
        return false;
    const int heroLevel = g_Country->maxHeroLevel;
    switch (guide) {
    case NewLandAttack: {
        const OM_City* land = g_Country->getCityByCityType(CityType::Land2);
        return (land && land->land.score > 0) || ownedCityCount() >= kCitiesAfterNewLandGuide || wasShown(guide);
    }
    case GrowingHeroes: return heroLevel >= kHeroLevelAfterGrowingGuide || wasShown(guide);
    case Dungeons:
        return ownedCityCount() >= kCitiesAfterEarlyGuides || heroLevel >= kHeroLevelAfterDungeonGuide ||
               wasShown(guide);
    case EquipExperience:
        return isOn(Setting::EquipmentRental) && heroLevel >= setting(Setting::RentalGuideEndHeroLevel);
    default:
        // The two-city rule covers the guides up to SecondHero that have no case of their own.
        // DragonLandAttack and DragonLand lie beyond that range and end only by being shown.
        return (guide >= HallOfHeroes && guide <= SecondHero && ownedCityCount() >= kCitiesAfterEarlyGuides) ||
               wasShown(guide);
    }
}

// Strict asks whether the player stands at the guide's moment in the Home city; otherwise having
// reached or passed it is enough, which is what the list of open guides needs.
bool OrrimundLayer::isNewGuideStartCondition(int guide, bool strict) {
    if (!g_Country)
        return false;
    // Must come before the Land2 test, which would otherwise open DragonLand for a player who owns
    // the second land but not the dragon one.
    if (!strict && guide == DragonLand)
        return ownsCity(getDragonLandCityType());
    if (!strict && ownsCity(CityType::Land2))
        return true;
    // Decided by the setting and the level alone, so the strict flag makes no difference from here
    // on for this guide.
    if (guide == EquipExperience)
        return isOn(Setting::EquipmentRental) && g_Country->maxHeroLevel >= setting(Setting::RentalStartHeroLevel);
    if (!strict && hasReached(guide))
        return true;
    const OM_City* city = currentCity();
    return city && (!strict || city->cityType == CityType::Home) && isAtMomentOf(guide);
}

// Collects the guides the list may offer. An open guide stays open until a reset, even if its
// condition no longer holds, and is counted once. The flags are indexed by guide id, so slot 0
// stays unused and the array must reach Last.
void OrrimundLayer::checkNewGuideOpen(bool reset) {
    if (reset) {
        g_nPrevNewGuideOpenCount = getPreferenceConfig(Preference::SeenGuideCount);
        g_nCurrentNewGuideOpenCount = 0;
        g_bNewGuideOpen.fill(false);
    }
    for (int guide = HallOfHeroes; guide <= Last; ++guide) {
        if (g_bNewGuideOpen[guide] || guide == DragonLandAttack || !isNewGuideStartCondition(guide, false))
            continue;
        if (guide == EquipExperience && !hasEarnedEquipExperience())
            continue;
        g_bNewGuideOpen[guide] = true;
        ++g_nCurrentNewGuideOpenCount;
    }
}

// Ignored during the tutorial and for a guide that has ended, so a late event cannot make it due
// again.
void OrrimundLayer::setTriggerNewGuide(int guide) {
    if (!g_bTutorial && !isNewGuideEndCondition(guide))
        setNewStyleGuideTrigger(guide - 1, 1);
}

bool OrrimundLayer::isUnlockEquipExperience() {
    return !isNewGuideEndCondition(EquipExperience) && isNewGuideStartCondition(EquipExperience) &&
           hasEarnedEquipExperience();
}

// Refuses while a panel is held or a tutorial runs. The open guides are brought up to date before
// g_bNewTutorial is tested, so the count moves even when the answer is no.
bool OrrimundLayer::mayShowNewGuide(int guide, bool fromList) {
    if (newGuide_ || g_bTutorial)
        return false;
    checkNewGuideOpen(false);
    if (g_bNewTutorial)
        return false;
    g_bCheckStartNewTutorial = true;
    // A guide gives way when this returns true, also one picked from the list.
    if (checkStartNewTutorial(true, true))
        return false;
    // A guide picked from the list may be read again, so it need not be due.
    return fromList || isDueByItself(guide);
}

// A guide counts as shown only once its panel is up.
bool OrrimundLayer::presentNewGuide(int guide, UI_NewGuide* panel) {
    if (!panel)
        return false;
    // The flags change after the panel is shown; a panel that could not be made leaves the guide
    // due for another try.
    newGuide_.show(this, panel, SceneZ::kNewGuide);
    setNewStyleGuideTrigger(guide - 1, 0);
    setNewStyleGuideConfig(guide - 1, 1);
    return true;
}

bool OrrimundLayer::showNewGuide(int guide, bool fromList) {
    // The panel is made only after permission is given, so a refusal leaves nothing behind.
    return mayShowNewGuide(guide, fromList) && presentNewGuide(guide, UI_NewGuide::allocUI_NewGuide(guide));
}

// The list stays where it is when there is no such guide to show in its place.
bool OrrimundLayer::showNewGuideFromList(int guide) {
    // Made before the list is hidden, the reverse of showNewGuide. The list must then go before
    // mayShowNewGuide, which refuses while newGuide_ holds a panel.
    UI_NewGuide* panel = UI_NewGuide::allocUI_NewGuide(guide);
    if (!panel)
        return false;
    hideNewGuide();
    return mayShowNewGuide(guide, true) && presentNewGuide(guide, panel);
}

void OrrimundLayer::showNewGuideList() {
    // Taken before the check below, so guides that open during this call still count as new: with
    // 5 open and 2 more found, 5 is stored as seen while the current count becomes 7.
    const int openCount = g_nCurrentNewGuideOpenCount;
    checkNewGuideOpen(false);
    UI_NewGuide* list = UI_NewGuide::allocUI_NewGuideList();
    if (!list)
        return;
    // The title bars stop blinking for the guides that were open when the player came to look.
    g_nPrevNewGuideOpenCount = openCount;
    setPreferenceConfig(Preference::SeenGuideCount, openCount);
    newGuide_.show(this, list, SceneZ::kNewGuide);
}

void OrrimundLayer::hideNewGuide() {
    newGuide_.hide();
}

void OrrimundLayer::hideNewGuideFromButton() {
    // The id has to be read while the panel is still there.
    const int guide = callIf(newGuide_, &UI_NewGuide::getNewGuideID);
    hideNewGuide();
    // Closing the warning carries on with the attack it interrupted. The other guides resume quest
    // monitoring, except EquipExperience.
    if (guide == DragonLandAttack)
        goAheadAttackNewLand(getDragonLandCityType());
    else if (guide != EquipExperience)
        restartQuestGuideMonitoring();
}

void OrrimundLayer::gotoShowNewGuideForAcademy() {
    hideAnimation();
    showNewGuide(Academy);
}
