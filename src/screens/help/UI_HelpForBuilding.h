// The help popup that explains a building of the city: what it is, its supervisors, its abilities and its next upgrade.
#pragma once

#include "screens/shared/popups/UI_HelpBase.h"
#include "tables/Catalogues.h"

class OM_Building;
class OM_BuildingOfCity;
class RowStack;

class UI_HelpForBuilding final : public UI_HelpBase {
public:
    static UI_HelpForBuilding* allocUI_HelpForBuilding(OM_BuildingOfCity* building);

    // Adds the ability panel of the building's kind, under its heading, with its lower left corner at the position.
    // Returns the y above them, or the position's own when the kind has no panel.
    static float addBuildingAbility(const OM_Building* building, Node* parent, bool nextLevel, Point position,
                                    float width);
    static bool isMonsterNestBuildingImageType(IdOf<BuildingType> imageType);

private:
    void initUI_HelpForBuilding(OM_BuildingOfCity& building);
    void refresh(OM_BuildingOfCity& building);
    void addIntroduction(const OM_BuildingOfCity& building);
    void addSupervisors(const OM_BuildingOfCity& building);
    void addAbilities(const OM_BuildingOfCity& building);
    void addUpgradeCosts(OM_BuildingOfCity& building);
    void addDivider();
    static Node* makeHeroDetail(const OM_BuildingOfCity& building, int slot, float width);

    // The supervisor slots are only shown here.
    void selectorDoNothing(Node* sender);
    void selectorMoreBuilding();
    void selectorMoreUpgrade();

    Weak<RowStack> rows_;
};
