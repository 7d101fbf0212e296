// The construction popup, held in the HUD's slot for full popups.
#include "scene/Alerts.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/buildings/construction/UI_FullPopupConstruction.h"
#include "screens/hud/UILayer.h"

namespace {

// The guide's arrow points at the button from its left.
constexpr int kArrowFromLeft = 180;

} // namespace

bool UILayer::isSameFullPopupConstruction(int page) {
    const auto* held = dynamic_cast<UI_FullPopupConstruction*>(fullPopup_.get());
    return (held && held->getCurrentPage() == page) || !makeWayFor(FullPopupKind::Construction);
}

void UILayer::showFullPopupConstruction(int page) {
    const auto create = [page] {
        return UI_FullPopupConstruction::allocUI_FullPopupConstruction(page, {}, withGameScene(&selectorConstruct));
    };
    if (isSameFullPopupConstruction(page) || !showFullPopup(FullPopupKind::Construction, create))
        return;
    hideSpinner();
    pointAtGuideButton(kArrowFromLeft);
}
