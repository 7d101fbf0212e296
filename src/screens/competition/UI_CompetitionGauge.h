// How far a competition's goal has been reached: a ring that fills in sixteen steps, with the per cent on it.
#pragma once

#include "engine/Node.h"

class AtlasLabel;
class Sprite;

class UI_CompetitionGauge : public Node {
public:
    static UI_CompetitionGauge* allocUI_CompetitionGauge(int value, int goal, float scale);

    void setGoal(int goal);
    void refreshGauge(int value, bool force);
    // -2 without a fill, -1 for a sliver, then 0 to 15 by steps of 6.25 %; 15 only when the goal is reached.
    int getGaugeImageIndex(int value) const;

    int imageIndex() const { return imageIndex_; }
    int goal() const { return goal_; }

private:
    void initUI_CompetitionGauge(int value, int goal, float scale);

    Weak<Sprite> background_;
    Weak<Sprite> fill_;
    Weak<AtlasLabel> percentage_;
    int goal_ = 0;
    int imageIndex_ = -3; // so that the first refresh always draws
    int value_ = 0;
};
