// A kingdom's name, points and alliance, above a block for each of its cities.
#pragma once

#include "screens/kingdom/KingdomPane.h"
#include "screens/kingdom/SystemMenu.h"

class OM_Country;
class Sprite;
class UI_FullPopupSystemContentsBase;

class UI_KingdomInformation final : public KingdomPane {
public:
    // The player's own kingdom, and any other. Both give null without a country.
    static UI_KingdomInformation* allocUI_KingdomInformation(const UI_FullPopupSystemContentsBase& popup);
    static UI_KingdomInformation* allocUI_KingdomInformation(const UI_FullPopupSystemContentsBase& popup,
                                                             OM_Country* country, bool own = false);

private:
    void initUI_KingdomInformation(const UI_FullPopupSystemContentsBase& popup, OM_Country& country, bool own);
    void addCityInfo(const UI_FullPopupSystemContentsBase& popup, bool own);
    void addAllianceLine();
    void addPointsLine();
    void addNameLine(bool own);
    void addFlag(float y, bool own);

    void selectorChangeKingdomName();
    void sendChangeName();
    Rename getAddParams(int cost) const;
    void selectorChangeKingdomFlag();
    void selectorMail();

    Weak<OM_Country> country_;
};
