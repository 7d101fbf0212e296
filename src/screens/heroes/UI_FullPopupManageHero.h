// The city's heroes with their stats, troops and equipment.
#pragma once

#include "scene/ScreenModes.h"
#include "widgets/popups/UI_FullPopup.h"

class UI_FullPopupManageHero : public UI_FullPopup {
public:
    static constexpr int kStatusPage = 0;

    int getDisplayPage() const;
    // Whether the touch falls on something that the stat-factor help explains.
    bool checkDontHideHelp(const Touch& touch);

    Size getFocusManageHeroButtonSize() const;
    Size getFocusSetTroopOKButtonSize() const;
    Size getFocusCountControlMax_SetTroopButtonSize() const;
    BattlePage getBattleTab() const;
    bool isSetTroopMode() const;
    bool isSetEquipMode() const;
    void changeViewModeForBasicHero();
    void selectorGotoHeroTroops();
    void refreshHeroNameOfHeroCard(std::int64_t heroId);
    void startActionForNewTutorial_ForSetTroop();
    void startActionForNewTutorial_ForSetEquip();
};
