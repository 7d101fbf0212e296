// The defense tower's scouts: how many of the city's scouts it holds, and what that makes of its scouting power.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

class ExClippingScrollLayer;
class UI_DefenseTowerScoutInfo;
class UI_SetScouterCountUnit;

class UI_FullPopupManageScouter final : public UI_FullPopup {
public:
    static UI_FullPopupManageScouter* allocUI_FullPopupManageScouter(int buildingId, int buildingLevel,
                                                                     int buildingType, MenuHandler close = {});

    void refresh();
    // Shows the count in the info pane alone; nothing is stored or sent.
    void changeTroopCount(int count);
    void hideKeyPad();
    void resetTextFieldPosition();
    void moveClippingRect(Point offset) override;
    void selectorSetScouter();

private:
    // The numbers the page works with, all 0 without a city: scouts at home, scouts in the tower,
    // and the most the tower can be given.
    struct Counts {
        int standing = 0;
        int assigned = 0;
        int maximum = 0;
    };
    static Counts countsOfCity();

    void initUI_FullPopupManageScouter(int buildingId, int buildingLevel, int buildingType, MenuHandler close);
    void setupPage();

    int buildingId_ = 0;
    int buildingLevel_ = 0;
    int buildingType_ = 0;
    Weak<Node> content_;
    // Filled by setupPage, which leaves this and the next two empty when there is no country or
    // city, so the methods test them before use.
    Weak<ExClippingScrollLayer> list_;
    Weak<UI_SetScouterCountUnit> countUnit_;
    Weak<UI_DefenseTowerScoutInfo> info_;
};
