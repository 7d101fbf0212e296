// The spinning target of a bonus arrow: ten sectors of prizes round a cap. The prize is drawn when the target is
// built, and the arrow that marks it is placed then, so that where the target stops changes nothing.
#pragma once

#include "engine/Node.h"

class Sprite;

class UI_SpinTargetNode : public Node {
public:
    static UI_SpinTargetNode* allocUI_SpinTargetNode(int set, bool helpMode);

    void startSpinAction();
    void stopSpinAction();
    void refreshSpinNodeForStart();
    void refreshSpinNodeForStop();
    double getAngle() const;
    void setRotate(double degrees);
    bool isStopped() const { return stopped_; }
    void setLastArrowVisible(bool visible);
    int drawnSector() const { return drawnSector_; }

    static constexpr int kSectors = 10;

private:
    void initUI_SpinTargetNode(int set, bool helpMode);

    Weak<Sprite> resultArrow_;
    Weak<Sprite> cap_;
    Weak<Node> disc_;
    Point centre_{};
    int set_ = 0;
    int drawnSector_ = -1;
    double speed_ = 0;
    double time_ = 0;
    double acceleration_ = 0;
    bool fullSpeed_ = false;
    bool stopped_ = false;
};
