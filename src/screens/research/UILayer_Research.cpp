// The research popups of the HUD: one list, or tabs over lists when a centre's researches have several categories.
#include "model/city/OM_BuildingOfCity.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/hud/UILayer.h"
#include "screens/research/UI_FullPopupResearchCenter.h"
#include "screens/research/UI_FullPopupResearchCenterWithCategory.h"
#include "screens/research/UI_ResearchCategory.h"
#include "tables/OM_BaseTable.h"

void UILayer::showFullPopupResearchCenter(OM_BuildingOfCity* building) {
    // A second request while the research popup is open is dropped, so the list in view is not
    // rebuilt.
    if (!building || isFullPopupOpen(FullPopupKind::ResearchCenter))
        return;
    // Asks for no more categories than the tab bar has room for.
    const auto categories = baseTable().getResearchCategoryInfo(building->type, UI_ResearchCategory::kMostTabs);
    if (categories.empty())
        return;
    const MenuHandler back = withGameScene(&selectorBack_WithHomeButtonSound);
    // The lambda holds building, categories and back by reference, so it has to run before this
    // method returns.
    showFullPopup(FullPopupKind::ResearchCenter, [&]() -> UI_FullPopup* {
        // The list is known not to be empty here, so front() is valid; two or more categories get
        // the tabs.
        if (categories.size() == 1)
            return UI_FullPopupResearchCenter::allocUI_FullPopupResearchCenter(building, categories.front().category,
                                                                               back);
        return UI_FullPopupResearchCenterWithCategory::allocUI_FullPopupResearchCenterWithCategory(building, categories,
                                                                                                   back);
    });
}

void UILayer::refreshResearchList() {
    // fullPopup_ can hold another kind of popup or none. Both casts then give null and nothing is
    // refreshed.
    if (auto* plain = dynamic_cast<UI_FullPopupResearchCenter*>(fullPopup_.get()))
        plain->refreshResearchList();
    else if (auto* tabbed = dynamic_cast<UI_FullPopupResearchCenterWithCategory*>(fullPopup_.get()))
        tabbed->refreshResearchList();
}
