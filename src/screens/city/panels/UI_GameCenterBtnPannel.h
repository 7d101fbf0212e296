// The buttons of the game services: achievements and leaderboards.
#pragma once

#include "engine/Node.h"

class UI_GameCenterBtnPannel : public Node {
public:
    static UI_GameCenterBtnPannel* allocUI_GameCenterBtnPannel();

    void resetGameCenterBtn();
};
