// The list pane of the hero popup: the title with the count of heroes against the room for them, the list, and the
// buttons that act on the selected hero, which depend on why the popup was opened.
#pragma once

#include "engine/Callback.h"
#include "engine/Weak.h"
#include "widgets/layers/ExNode_ForClip.h"

class AtlasLabel;
class OM_BuildingOfCity;
class OM_HeroOfCity;
class UI_Button;
class UI_HeroList;

struct HeroListActions {
    MenuHandler dispatch;
    MenuHandler appoint;
    MenuHandler dismiss;
    MenuHandler fire;
};

class UI_ManageHeroList : public ExNode_ForClip {
public:
    static UI_ManageHeroList* allocUI_ManageHeroList(float height, int mode, int supervisorIndex,
                                                     OM_BuildingOfCity* building, OM_HeroOfCity* hero,
                                                     Node* buttonTarget, const HeroListActions& actions,
                                                     Node* rowTarget, MenuHandler rowSelector);

    void refresh(OM_HeroOfCity* hero);
    void setSelectedEffect(int index, OM_HeroOfCity* hero);
    void refreshFireSellButton(OM_HeroOfCity* hero);
    void checkAddHeroBtnStatus();
    void refreshHeroNameOfHeroList(std::int64_t heroId);
    void moveClippingRect(Point offset) override;

    OM_HeroOfCity* getSelectedHeroInfo() const;
    int getSelectedHeroIndex() const;
    UI_HeroList* getHeroList() const { return list_.get(); }

    void selectorAddHeroLimit();
    void selectorShowConfirmSellPremiumHero();
    void selectorSellPremiumHero();
    void hideConfirmWithTitle();

    Point getFocusManageHeroButtonPosition() const;
    // For the tutorial's focus; the zero size while the button is missing or disabled.
    Size getFocusManageHeroButtonSize() const;

private:
    void initUI_ManageHeroList(float height, int mode, int supervisorIndex, OM_BuildingOfCity* building,
                               OM_HeroOfCity* hero, Node* buttonTarget, const HeroListActions& actions, Node* rowTarget,
                               MenuHandler rowSelector);
    void addButtons(float listWidth, const HeroListActions& actions);

    Weak<UI_HeroList> list_;
    int mode_ = 0;
    int buildingId_ = -1;
    Weak<UI_Button> dismissButton_;
    Weak<UI_Button> appointButton_;
    Weak<AtlasLabel> countLabel_;
    Weak<UI_Button> addButton_;
    Weak<UI_Button> dispatchButton_;
    Weak<UI_Button> fireButton_;
    Weak<UI_Button> sellButton_;
};
