// The HUD's side of the equipment screens: the blacksmith, the workshop, equipment management and synthesis.
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/equipment/UI_FullPopupBlacksmith.h"
#include "screens/equipment/UI_FullPopupBlacksmithIntensify.h"
#include "screens/equipment/UI_FullPopupManageEquipment.h"
#include "screens/equipment/UI_FullPopupSynthesisEquip.h"
#include "screens/hud/UILayer.h"

// Any open popup blocks this one, not only another blacksmith.
void UILayer::showFullPopupBlacksmith(BlacksmithPage page, OM_Equipment* equipment) {
    if (fullPopup_)
        return;
    // The factory captures page and equipment by reference, so showFullPopup has to run it before
    // this method returns. Its return type is spelled out because the two branches give different
    // popup classes.
    showFullPopup(FullPopupKind::Blacksmith, [&]() -> UI_FullPopup* {
        if (page == BlacksmithPage::Intensify)
            return UI_FullPopupBlacksmithIntensify::allocUI_FullPopupBlacksmithIntensify(
                static_cast<int>(page), withGameScene(&selectorBack_WithHomeButtonSound), equipment);
        return UI_FullPopupBlacksmith::allocUI_FullPopupBlacksmith(static_cast<int>(page));
    });
}

// The page matters only when no popup is open, and then it is opened. Otherwise the type of the
// open popup decides: a Shop request that meets the workshop refreshes the workshop. Any other
// kind of popup is left alone.
void UILayer::refreshFullpopupBlaksmith(BlacksmithPage page, OM_Equipment* equipment) {
    if (!fullPopup_)
        return showFullPopupBlacksmith(page);
    if (auto* workshop = dynamic_cast<UI_FullPopupBlacksmithIntensify*>(fullPopup_.get()))
        return workshop->refreshBlacksmith(equipment);
    if (auto* shop = dynamic_cast<UI_FullPopupBlacksmith*>(fullPopup_.get()))
        shop->refreshBlacksmith();
}

// Only a management popup that is already open stops this; with another kind open, showFullPopup
// is still called, unlike for the blacksmith and the synthesis.
void UILayer::showFullPopupManageEquipment() {
    if (dynamic_cast<UI_FullPopupManageEquipment*>(fullPopup_.get()))
        return;
    showFullPopup(FullPopupKind::ManageEquipment,
                  [] { return UI_FullPopupManageEquipment::allocUI_FullPopupManageEquipment(); });
}

void UILayer::refreshFullPopupManageEquipment() {
    callIf(dynamic_cast<UI_FullPopupManageEquipment*>(fullPopup_.get()), &UI_FullPopupManageEquipment::refresh, true);
}

void UILayer::showFullPopupSynthesisEquip(OM_Equipment* equipment) {
    if (fullPopup_)
        return;
    showFullPopup(FullPopupKind::SynthesisEquip, [&] {
        return UI_FullPopupSynthesisEquip::allocUI_FullPopupSynthesisEquip(equipment, withGameScene(&selectorBack));
    });
}

// The cast gives null for another popup or none, and callIf then has no target.
void UILayer::refreshSynthesisEquip() {
    callIf(dynamic_cast<UI_FullPopupSynthesisEquip*>(fullPopup_.get()),
           &UI_FullPopupSynthesisEquip::refreshSynthesisEquip);
}
