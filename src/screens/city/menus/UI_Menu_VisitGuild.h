// The short menu bar of a visit to an ally's city.
#pragma once

#include "screens/city/menus/MenuBarLayer.h"

class UI_Menu_VisitGuild : public MenuBarLayer {
public:
    static UI_Menu_VisitGuild* allocUI_Menu_VisitGuild();

    void refreshAllianceHeroInfoButton(bool show);
    void refreshLanguage() { refreshCaptions(); }

private:
    void initUI_Menu_VisitGuild();
    void selectorMenu(Node* sender);
};
