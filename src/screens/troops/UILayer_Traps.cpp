// The trap popups of the HUD: the defense tower's slots and trap items, and the alliance office's trap boxes.
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/hud/UILayer.h"
#include "screens/troops/UI_FullPopupInstallTrap.h"
#include "screens/troops/UI_FullPopupTrapList.h"

void UILayer::showFullPopupInstallTrap() {
    showFullPopup(FullPopupKind::InstallTrap,
                  [] { return UI_FullPopupInstallTrap::allocUI_FullPopupInstallTrap(backWithSound()); });
}

void UILayer::refreshFullPopupInstallTrap() {
    if (auto* held = dynamic_cast<UI_FullPopupInstallTrap*>(fullPopup_.get()))
        held->refresh();
}

void UILayer::showFullPopupTrapList(int mode) {
    showFullPopup(FullPopupKind::TrapList,
                  [mode] { return UI_FullPopupTrapList::allocUI_FullPopupTrapList(mode, backWithSound()); });
}

void UILayer::refreshFullPopupTrapList() {
    if (auto* held = dynamic_cast<UI_FullPopupTrapList*>(fullPopup_.get()))
        held->refresh();
}
