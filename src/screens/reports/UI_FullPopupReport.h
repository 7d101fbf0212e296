// The report of a battle or a scouting.
#pragma once

#include "scene/ScreenModes.h"
#include "widgets/popups/UI_FullPopup.h"

class UI_FullPopupReport : public UI_FullPopup {
public:
    static constexpr int kAfterBattleMode = 2;

    BattlePage getBattleTab() const;
    // `leaveBack`: afterwards return to the screen that the dungeon was entered from.
    void selectorConfirmLeaveDungeon(bool leaveBack);
    void selectorLeaveDungeon(bool leaveBack);
};
