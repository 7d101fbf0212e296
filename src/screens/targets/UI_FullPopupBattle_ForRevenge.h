// Striking back at the kingdom that a battle report names: its kingdom list alone, opened on the enemy's main city,
// whose Attack leads to the hero popup in its revenge mode.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

class OM_City;
class OM_Country;
class UI_KingdomListForBattle;

class UI_FullPopupBattle_ForRevenge : public UI_FullPopup {
public:
    static UI_FullPopupBattle_ForRevenge* allocUI_FullPopupBattle_ForRevenge(Node* target, MenuHandler close);

    void selectCityForPvpList(OM_Country* country, OM_City* city);
    // The target list was replaced: the list is made again from it, or the popup closes when the enemy left it.
    void refreshTargets();
    void moveClippingRect(Point offset) override;

private:
    void initUI_FullPopupBattle_ForRevenge(Node* target, MenuHandler close);
    void setupPage();
    UI_KingdomListForBattle* kingdomList() const;

    Weak<Node> pageContent_;
    Size areaSize_;
    Point areaOrigin_;
    Weak<Node> listBackground_;
    Weak<OM_Country> selectedCountry_;
    Weak<OM_City> selectedCity_;
};
