// The kingdom and its city, in the upper left corner.
#pragma once

#include "engine/Node.h"

class OM_City;
class OM_Country;

class UI_CountryPannel : public Node {
public:
    static UI_CountryPannel* allocUI_CountryPanel(MenuHandler onKingdomInformation, MenuHandler onCityBox);

    void refresh();
    void refresh(OM_City* city, OM_Country* country);
    void refreshLanguage();
    void setKingdomButtonIsEnabled(bool enabled);

    // The class of the emblem on show; -1 before any.
    int getPrevWarMedalClass() const;
    Point getStarPositionOfCountryPannel() const;
    Point getCityBoxPosition() const;
    Size getCityBoxSize() const;

    void refreshRemainTimeInfoUI();
    void refreshRemainTimeForRegen();
    void showRedAlarmForRegenCity();
    void hideRedAlarmForRegenCity();
};
