// The content of the confirmations that hire or rename a hero.
#pragma once

#include "engine/Node.h"

class OM_RecruitHeroOfCity;

class UI_ChangePremiumHeroName : public Node {
public:
    static constexpr int kHireForm = 0;

    static UI_ChangePremiumHeroName* allocUI_ChangePremiumHeroName(OM_RecruitHeroOfCity* recruit, int form);
};
