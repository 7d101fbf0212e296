// The portrait card of one hero, as every hero screen shows it.
#pragma once

#include "widgets/layers/ExNode_ForClip.h"

class OM_CommonHeroInfo;

enum class HeroCardMode { Recruit = 0, Manage = 1, Battle = 2, BattleMonster = 3, Naming = 4, Announcement = 5 };

class UI_HeroCardInfo : public ExNode_ForClip {
public:
    static UI_HeroCardInfo* allocUI_HeroCardInfo(HeroCardMode mode, OM_CommonHeroInfo* hero, int equipCollection,
                                                 MenuHandler handler = {}, int tag = -1, bool baseValues = false,
                                                 double offset = 0);
};
