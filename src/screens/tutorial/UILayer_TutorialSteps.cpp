// The HUD's part of the new tutorial's road: what a step sets up on the popup it happens in.
#include "core/Slots.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/CallIf.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/equipment/EquipmentDoor.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/hud/UILayer.h"
#include "screens/kingdom/KingdomDoor.h"
#include "screens/tutorial/TutorialDoor.h"
#include "widgets/popups/UI_FullPopup.h"

namespace {

// What a tutorial's script asks the HUD to prepare.
enum Step {
    // The numbers reach setDataForNewTutorial as a plain int, so they have to match what the
    // caller passes.
    SetFirstTroops = 100,
    HeroCardAppears = 101,
    HeroCardTurnsOver = 102,
    HeroCardFades = 103,
    SetDungeonTroops = 200,
    SetMoreDungeonTroops = 201,
    ChooseDungeon = 202,
    RefreshRecruits = 300,
    ChooseEquippedHero = 500,
    SetEquipment = 501,
    Intensify = 502,
    BuildDefenseTower = 600,
    Transfer = 800,
};

constexpr int kTutorialDungeon = 1;
constexpr int kFirstEquipmentLevel = 5;

// The tutorial cannot go on without its popup.
void actOrAbort(bool acted) {
    if (!acted)
        exceptionTuto();
}

// Finds a hero of level 5 or higher in the current city; one of level 4 does not count. A missing
// city, a missing hero list and a list without such a hero all end in exceptionTuto.
void chooseHeroToEquip() {
    const OM_City* city = currentCity();
    const auto canWear = [](const OM_HeroOfCity& hero) { return hero.getLevel() >= kFirstEquipmentLevel; };
    const OM_HeroOfCity* hero = city && city->heroes ? city->heroes->findIf(canWear) : nullptr;
    if (!hero)
        return exceptionTuto();
    // The hero's key is stored before the script moves on, so that the next step can already read
    // it.
    setPreference64Config(Preference64::DispatchedHero, hero->key());
    doNextScript();
}

} // namespace

// ChooseDungeon, a successful ChooseEquippedHero and unknown numbers call doNextScript here. The
// other steps do not, so the script's advance is not to be expected from this method for them.
void UILayer::setDataForNewTutorial(int step) {
    // Without a game scene the step is dropped: the script is neither advanced nor aborted.
    if (!g_GameScene)
        return;
    // This is null when no full popup is open, and it is passed on like that to the steps that
    // work on the popup.
    UI_FullPopup* held = fullPopup_.get();
    switch (step) {
    case SetFirstTroops:
    case SetDungeonTroops:
    case SetMoreDungeonTroops: return actOrAbort(::startActionForNewTutorial_ForSetTroop());
    case HeroCardAppears:
    case HeroCardTurnsOver:
    case HeroCardFades: return showAnimationHeroCardFor8100(step);
    case ChooseDungeon: setPreferenceConfig(Preference::CityDungeon, kTutorialDungeon); return doNextScript();
    case RefreshRecruits: exceptionTuto(); return refreshAllRecruitHero();
    case ChooseEquippedHero: return chooseHeroToEquip();
    case SetEquipment: return actOrAbort(::startActionForNewTutorial_ForSetEquip());
    case Intensify: return actOrAbort(startActionForNewTutorial_ForIntensify(held));
    case BuildDefenseTower:
        if (!guideConstructionToDefenseTowers(held))
            exceptionTuto();
        return;
    case Transfer: return actOrAbort(::setInitTransferQtyForNewTutorial(held));
    // A number with no case here, such as 700, needs nothing from the HUD and must not stall the
    // script.
    default: return doNextScript();
    }
}
