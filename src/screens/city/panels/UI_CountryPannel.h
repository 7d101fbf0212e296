// The kingdom and its city, in the upper left corner.
#pragma once

#include "engine/Node.h"

class OM_City;
class OM_Country;
class Row;

class UI_CountryPannel : public Node {
public:
    static UI_CountryPannel* allocUI_CountryPanel(MenuHandler onKingdomInformation, MenuHandler onCityBox);
    // The star of a row of the war-medal classes, with the class's value in it or beside it.
    static Node* addWarMedalClass(Node* parent, const Row& classRow, Point anchor, Point position, float scale = 1,
                                  bool numberInside = true);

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
