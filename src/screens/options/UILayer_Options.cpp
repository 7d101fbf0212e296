// The options popup, held in the HUD's slot for full popups.
#include "scene/Navigation.h"
#include "screens/hud/UILayer.h"
#include "screens/options/UI_FullPopupOption.h"

void UILayer::showFullPopupOption(int mode) {
    showFullPopup(FullPopupKind::Option,
                  [mode] { return UI_FullPopupOption::allocUI_FullPopupOption(true, backWithSound(), mode); });
}

void UILayer::refreshFullPopupOption() {
    if (auto* held = dynamic_cast<UI_FullPopupOption*>(fullPopup_.get()))
        held->refresh();
    else
        showFullPopupOption(OptionMode::FromKingdom);
}
