// The kingdom and its city, in the upper left corner.
#pragma once

#include "engine/Node.h"

class ExSprite_ForZZZAni;
class OM_City;
class OM_Country;
class Row;
class UI_Button;
class UI_RemainTime;

class UI_CountryPannel : public Node {
public:
    // The star of a row of the war-medal classes, with the class's value in it or beside it.
    static Node* addWarMedalClass(Node* parent, const Row& classRow, Point anchor, Point position, float scale = 1,
                                  bool numberInside = true);
    static UI_CountryPannel* allocUI_CountryPanel(MenuHandler onKingdomInformation, MenuHandler onCityBox);

    void refresh();
    void refresh(OM_City* city, OM_Country* country);
    void refreshLanguage();
    void setKingdomButtonIsEnabled(bool enabled);

    // The class of the emblem on show; -1 before any.
    int getPrevWarMedalClass() const { return warMedalClass_; }
    Point getStarPositionOfCountryPannel() const;
    Point getFocusKingdomInformationButtonPosition() const;
    Size getFocusKingdomInformationButtonSize() const;
    // Its upper left corner, in the panel.
    Point getCityBoxPosition() const;
    Size getCityBoxSize() const;

    // On a new land: the time until its monsters come back.
    void refreshRemainTimeInfoUI();
    void refreshRemainTimeForRegen();
    void showRedAlarmForRegenCity();
    void hideRedAlarmForRegenCity();

private:
    void initUI_CountryPanel(MenuHandler onKingdomInformation, MenuHandler onCityBox);
    void refreshEmblem(const OM_Country& country);
    void replaceName(Weak<Node>& label, std::string_view name, Color3B colour, float width, Point anchor,
                     Point position);
    Point emblemCentre() const;
    Point cityNameCentre() const;

    Weak<UI_Button> kingdomButton_;
    Weak<UI_Button> cityBox_;
    Weak<ExSprite_ForZZZAni> redArrow_;
    Weak<Node> emblem_;
    Weak<Node> kingdomName_;
    Weak<Node> cityName_;
    Weak<Node> regenBox_;
    Weak<UI_RemainTime> regenTime_;
    int warMedalClass_ = -1;
    int language_ = 0;
};
