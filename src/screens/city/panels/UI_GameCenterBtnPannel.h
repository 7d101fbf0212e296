// The buttons of the game services: signing in, and then achievements and leaderboards.
#pragma once

#include "engine/Node.h"

class UI_Button;

class UI_GameCenterBtnPannel : public Node {
public:
    static UI_GameCenterBtnPannel* allocUI_GameCenterBtnPannel();

    void resetGameCenterBtn();

private:
    void initUI_GameCenterBtnPannel();
    void setServicesEnabled(bool enabled);
    void selectorGameCenterBtn();
    void selectorShowAchievement();
    void selectorShowLeaderboard();

    Weak<UI_Button> signIn_;
    Weak<UI_Button> signedIn_;
    Weak<Node> services_;
    Weak<UI_Button> achievements_;
    Weak<UI_Button> leaderboard_;
};
