// The traps of the city's defense tower: its five slots, those the tower's level has opened, the traps in them and
// the trap researches on the left; the trap items to install on the right.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

class UI_TrapList;

class UI_FullPopupInstallTrap final : public UI_FullPopup {
public:
    static constexpr int kSlots = 5;

    static UI_FullPopupInstallTrap* allocUI_FullPopupInstallTrap(MenuHandler back);

    void refreshInstalledTrap();
    void refresh();
    void refreshCostJewelColor();
    void moveClippingRect(Point offset) override;

    // How many trap icons the slots show: the installed traps, no more than the slots that are open.
    static int shownTrapCount(int installed, int openSlots);

private:
    void initUI_FullPopupInstallTrap(MenuHandler back);
    Node* makeResearchBlock();

    Weak<Node> listBackground_;
    Weak<UI_TrapList> trapList_;
    float leftWidth_ = 0;
    Weak<Node> panel_;
};
