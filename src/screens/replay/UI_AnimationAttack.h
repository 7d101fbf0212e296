// The animated replay of a battle.
#pragma once

#include "widgets/layers/ExLayer.h"

class UI_AnimationAttack : public ExLayer {
public:
    bool canStopReplay() const;
    void selectorStopReplay();
};
