// The short menu bar of a visit to an ally's city.
#pragma once

#include "widgets/layers/ExLayer.h"

class UI_Menu_VisitGuild : public ExLayer {
public:
    static UI_Menu_VisitGuild* allocUI_Menu_VisitGuild();

    void refreshAllianceHeroInfoButton(bool show);
    void refreshLanguage();
};
