// The help popup that explains a soldier type: its portrait, name, stats and supply, and how many the city has.
#pragma once

#include "screens/shared/popups/UI_HelpBase.h"
#include "tables/Catalogues.h"

class Sprite;

class UI_HelpForSoldier : public UI_HelpBase {
public:
    static UI_HelpForSoldier* allocUI_HelpForSoldier(SoldierType type);
    void refresh(int type);
    void selectorMore();

private:
    void initUI_HelpForSoldier(int type);

    Weak<Sprite> portrait_;
};
