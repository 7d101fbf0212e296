// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "screens/troops/UI_FullPopupManageTroops.h"

OM_BuildingOfCity* UI_FullPopupManageTroops::getGoBackBuilding() const {
    notBuiltYet();
    return {};
}

void UI_FullPopupManageTroops::setGoBackBuilding(OM_BuildingOfCity*) {
    notBuiltYet();
}
