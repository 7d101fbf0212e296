// One row of the list of a city's heroes: level, name, what the hero is doing, and marks for its equipment set,
// unspent stat points and a training. The whole row is one button.
#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"
#include "engine/Weak.h"
#include "tables/Catalogues.h"

#include <string>

class ExLabelTTF;
class OM_BuildingOfCity;
class OM_HeroOfCity;

class UI_HeroListUnit : public Node {
public:
    static UI_HeroListUnit* allocUI_HeroListUnit(float width, int supervisorIndex, int buildingId, OM_HeroOfCity* hero,
                                                 Node* target, MenuHandler selector, int tag);

    // The stat that counts when the hero supervises such a building; the hero's level where none does.
    static std::string getHeroStatForBuildingType(IdOf<BuildingType> type, const OM_HeroOfCity& hero);

    OM_HeroOfCity* getHero() const { return hero_.get(); }
    void setSelected(const OM_HeroOfCity* hero);
    void refreshHeroNameOfHeroList(std::int64_t heroId);

private:
    void initUI_HeroListUnit(float width, int supervisorIndex, int buildingId, OM_HeroOfCity* hero, Node* target,
                             MenuHandler selector, int tag);

    Weak<OM_HeroOfCity> hero_;
    int buildingId_ = -1;
    int supervisorIndex_ = 0;
    Weak<Node> selectedBackground_;
    Weak<Node> normalBackground_;
    Weak<ExLabelTTF> nameLabel_;
};
