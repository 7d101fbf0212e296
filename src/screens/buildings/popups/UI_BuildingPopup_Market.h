// The market's popup: its trades and, where the market keeps hours, when it opens or closes.
#pragma once

#include "screens/buildings/UI_BuildingPopup.h"
#include "widgets/actions/Ticker.h"

#include <optional>

class TextLabel;
class UI_RemainTime;

class UI_BuildingPopup_Market final : public UI_BuildingPopup {
public:
    // Callers pass every handler whichever form the market takes; the choice of form is made
    // inside, from the settings.
    static UI_BuildingPopup_Market* allocUI_BuildingPopup(OM_Building* building, MenuHandler help, MenuHandler speedUp,
                                                          MenuHandler upgrade, MenuHandler mySaleList,
                                                          MenuHandler tradeEquipment, MenuHandler tradeResources);

private:
    bool initUI_BuildingPopup_Market(OM_Building* building, MenuHandler help, MenuHandler speedUp, MenuHandler upgrade,
                                     MenuHandler mySaleList, MenuHandler tradeEquipment, MenuHandler tradeResources);
    void addRemainTimeNode();
    void registActionForMarketOpenTime();
    void refreshRemainTimeForMarketOpenTime();

    void selectorSellEquip();
    void selectorBuyEquip();

    // Both are set in addRemainTimeNode() and stay unset for the older form, a busy market or
    // missing market settings.
    Weak<UI_RemainTime> remainTime_;
    Weak<TextLabel> stateLabel_;
    // The state that the label now shows, or empty before the first refresh. It spares a text
    // lookup at every tick.
    std::optional<bool> shownOpen_;
    // Its callback holds a plain pointer to this popup, so it must not go on ticking after the
    // popup is gone.
    Ticker ticker_;
};
