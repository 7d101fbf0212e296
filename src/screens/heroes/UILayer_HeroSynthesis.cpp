// Hero synthesis and the chooser of its two material heroes, held in the HUD's slot for full popups.
#include "core/Slots.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/SceneRefs.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/heroes/UI_FullPopupHeroSynthesis.h"
#include "screens/heroes/UI_FullPopupHeroSynthesisSelectHero.h"
#include "screens/hud/UILayer.h"
#include "tables/Settings.h"

namespace {

using Synthesis = UI_FullPopupHeroSynthesis;
using Chooser = UI_FullPopupHeroSynthesisSelectHero;

// Stands in when the setting is zero or negative.
constexpr int kDefaultHallLevel = 6;

} // namespace

void UILayer::showFullPopupHeroSynthesis(int64_t firstHeroId, int64_t secondHeroId) {
    Node* scene = gameSceneNode();
    if (!scene)
        return;
    // The function that makes the popup is given no hero ids. They travel in these two slots, so
    // both must be set before it runs.
    setTSlot64Value(TSlot64::SynthesisHero1, firstHeroId);
    setTSlot64Value(TSlot64::SynthesisHero2, secondHeroId);
    showFullPopup(FullPopupKind::HeroSynthesis, [scene] {
        return Synthesis::allocUI_FullPopupHeroSynthesis(scene, withGameScene(&::showFullPopupHeroSynthesisSelectHero));
    });
}

// The hall of heroes must have grown enough before heroes can be merged.
void UILayer::showFullPopupHeroSynthesisSelectHero() {
    Node* scene = gameSceneNode();
    if (!scene)
        return;
    // The synthesis is closed before the hall is looked at, so a hall that is too low leaves only
    // the alert.
    hideFullPopupHeroSynthesis();
    // A setting of 8 turns away a hall of level 7 and names 8 in the alert; a setting of 0 asks
    // for 6.
    const int needed =
        setting(Setting::SynthesisHallLevel) > 0 ? setting(Setting::SynthesisHallLevel) : kDefaultHallLevel;
    const OM_City* city = currentCity();
    const OM_BuildingOfCity* hall = city ? city->getBuilding(BuildingType::HallOfHeroes) : nullptr;
    // No city or no hall counts as a hall that is too low.
    if (!hall || hall->level < needed)
        return showAlert(formatText(getStringForIPhone_DBFirst("tST_20141211_003"), needed));
    showFullPopup(FullPopupKind::HeroSynthesisSelectHero, [this] {
        return Chooser::allocUI_FullPopupHeroSynthesisSelectHero(this, {this, &UILayer::gotoHeroSynthesis});
    });
}

void UILayer::refreshFullPopupHeroSynthesisSelectHero() {
    callIf(dynamic_cast<Chooser*>(fullPopup_.get()), &Chooser::refreshSelectedHero);
}

void UILayer::gotoHeroSynthesis() {
    // The chooser leaves the slot first; the synthesis then opens with -1 in both hero slots, over
    // whatever an earlier opening had put there.
    hideFullPopupHeroSynthesisSelectHero();
    showFullPopupHeroSynthesis(-1, -1);
}
