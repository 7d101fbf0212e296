// One city in the kingdom information: its name, points, heroes, equipment, troops and stores.
#pragma once

#include "screens/kingdom/KingdomPane.h"
#include "screens/kingdom/SystemMenu.h"
#include "tables/Catalogues.h"

#include <initializer_list>

class OM_City;
class UI_FullPopupSystemContentsBase;

class UI_KingdomInformationCityUnit final : public KingdomPane {
public:
    static UI_KingdomInformationCityUnit*
    allocUI_KingdomInformationCityUnit(const UI_FullPopupSystemContentsBase& popup, OM_City& city, bool own);

private:
    void initUI_KingdomInformationCityUnit(const UI_FullPopupSystemContentsBase& popup, OM_City& city, bool own);
    // Starts a new line of its own, so two calls give two rows, the later one higher.
    void addResourceLine(std::initializer_list<Resource> resources);
    void addTroopsLine();
    void addSupply(std::string_view key, Resource supply, int used, int capacity, Point left);
    // Draws on a line already taken; the caller supplies the height within left.
    void addPair(int count, int limit, Point left);
    void addProtectionLine();
    void addNameLine(bool own);

    void selectorChangeCityName();
    void sendChangeName();
    Rename getAddParams(int cost) const;

    // A weak reference: the pane does not keep the city alive. Init fills it from a reference, so
    // it is set while the lines are built.
    Weak<OM_City> city_;
};
