// The scroll list of the city's heroes, of which one is selected. The first hero the city delivered lies at the
// bottom; the selection survives a rebuild by index, or by hero where one is named.
#pragma once

#include "engine/Callback.h"
#include "engine/Weak.h"
#include "widgets/layers/ExNode_ForClip.h"

class ExClippingScrollLayer;
class OM_BuildingOfCity;
class OM_HeroOfCity;

class UI_HeroList : public ExNode_ForClip {
public:
    static constexpr float kWidth = 230;

    static UI_HeroList* allocUI_HeroList(float height, int mode, int supervisorIndex, OM_BuildingOfCity* building,
                                         OM_HeroOfCity* hero, Node* target, MenuHandler selector);

    void setPage(bool create);
    // Null keeps the selected index.
    void refresh(OM_HeroOfCity* hero);
    void setSelectedEffect(int index, OM_HeroOfCity* hero);
    void refreshHeroNameOfHeroList(std::int64_t heroId);
    void moveClippingRect(Point offset) override;

    OM_HeroOfCity* getSelectedHeroInfo() const { return selected_.get(); }
    int getSelectedHeroIndex() const { return selectedIndex_; }
    // The building, and the slot in it, for which a supervisor is being chosen; null when it is gone.
    OM_BuildingOfCity* getSelectedBuildingOfCity() const;
    int getSupervisorIndex() const { return supervisorIndex_; }
    int getMode() const { return mode_; }

private:
    void initUI_HeroList(float height, int mode, int supervisorIndex, OM_BuildingOfCity* building, OM_HeroOfCity* hero,
                         Node* target, MenuHandler selector);

    Weak<ExClippingScrollLayer> scroll_;
    Weak<OM_HeroOfCity> selected_;
    Weak<OM_HeroOfCity> toSelect_;
    int selectedIndex_ = 0;
    int mode_ = 0;
    int supervisorIndex_ = 0;
    int buildingId_ = -1;
    Weak<Node> target_;
    MenuHandler selector_;
    Point clipOffset_{};
};
