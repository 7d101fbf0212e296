// The HUD's part of the road of the kingdom's information, other kingdoms' and the flags.
#include "model/OM_City.h"
#include "model/country/OM_CountryHeader.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/hud/UILayer.h"
#include "screens/kingdom/UI_FullPopupKingdomInformation.h"
#include "screens/kingdom/UI_FullPopupKingdomInformationGeneral.h"
#include "screens/kingdom/UI_FullPopupSelectFlag.h"

namespace {

// The guide's arrow points at the button from its right.
constexpr int kArrowFromRight = 0;

// Null when there is no current city, when it has no kingdoms, or when the list has no first node;
// the popup is then given that null.
OM_Country* firstListedKingdom() {
    const OM_City* city = currentCity();
    return city && city->kingdoms ? city->kingdoms->getFirstNode() : nullptr;
}

} // namespace

void UILayer::showFullPopupKingdomInformation() {
    // An open popup of this type is refreshed in place instead of being built again. The cast
    // gives null both for no popup and for one of another type, and either way a new one is shown.
    if (auto* held = dynamic_cast<UI_FullPopupKingdomInformation*>(fullPopup_.get()))
        return held->refresh();
    // The guide arrow is set only when a new popup was really shown, not on a refresh.
    if (showFullPopup(FullPopupKind::KingdomInformation,
                      [] { return UI_FullPopupKingdomInformation::allocUI_FullPopupKingdomInformation(); }))
        pointAtGuideButton(kArrowFromRight);
}

void UILayer::refreshFullPopupKingdomInformation() {
    if (auto* held = dynamic_cast<UI_FullPopupKingdomInformation*>(fullPopup_.get()))
        held->refresh();
}

void UILayer::showFullPopupKingdomInformationGeneral(int mode) {
    // The mode counts only when the popup is created; one already open keeps its own and just
    // takes the first listed kingdom.
    if (auto* held = dynamic_cast<UI_FullPopupKingdomInformationGeneral*>(fullPopup_.get()))
        return held->refresh(firstListedKingdom());
    showFullPopup(FullPopupKind::KingdomInformationGeneral, [mode] {
        return UI_FullPopupKingdomInformationGeneral::allocUI_FullPopupKingdomInformationGeneral(
            mode, firstListedKingdom(), backWithSound());
    });
}

// Unlike the show method, this takes the kingdom from its caller and does nothing when the popup
// is not open.
void UILayer::refreshFullPopupKingdomInformationGeneral(OM_Country* kingdom) {
    if (auto* held = dynamic_cast<UI_FullPopupKingdomInformationGeneral*>(fullPopup_.get()))
        held->refresh(kingdom);
}

void UILayer::showFullPopupSelectFlag(int mode) {
    showFullPopup(FullPopupKind::SelectFlag,
                  [mode] { return UI_FullPopupSelectFlag::allocUI_FullPopupSelectFlag(backWithSound(), mode); });
}

// Opens the flag screen if it is not there; if it is, `mode` is not used.
void UILayer::refreshFullPopupSelectFlag(int mode) {
    if (auto* held = dynamic_cast<UI_FullPopupSelectFlag*>(fullPopup_.get()))
        held->refresh();
    else
        showFullPopupSelectFlag(mode);
}
