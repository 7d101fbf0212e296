// The attendance chart: the days of the month with their rewards, the stamp of today, and the claim of today's
// reward or the bonus arrow shot at a spinning target.
#pragma once

#include "engine/Sprite.h"
#include "screens/items/UI_SpinTargetNode.h"
#include "widgets/layers/ExLayer.h"

// The chart, the target and the other nodes are held through Weak fields that start out empty, so
// these fields don't keep them alive. chartNode() and spinTarget() pass on the bare pointer, which
// can be null, and a caller has to check it.
class UI_AttendanceNode : public ExLayer {
public:
    static UI_AttendanceNode* allocUI_AttendanceNode(bool startMode);
    ~UI_AttendanceNode() override;

    void makeChart(int month, bool checkPending);
    void makeChartForNextMonth();
    void startRedCircleAni();
    void doRedCircleAnimation();
    void checkNextAction();
    // Takes no object in spite of its name and does exactly what checkNextAction() does.
    void checkNextActionWithObject() { checkNextAction(); }
    void hideSpinner();

    static std::string getArrowString(int set);
    static std::string getTargetString(int set);
    void selectorShootArrow();
    void makeTargetSetting(bool helpMode);
    void startShotArrowAni();
    void doShotArrowReadyAni();
    void startPullArrowAni();
    void startFlyArrowAni();
    void doFlyArrowAni();
    void stopSpinAction();
    void doCheckStopTarget();

    // The answer is pending_ itself, so whatever sets or clears that field also decides what
    // callers take for a running stamp.
    bool isStampAnimationRunning() const { return pending_; }
    // The field holds the opposite of the question and starts true, so a new node reports that no
    // help is shown.
    bool isArrowRewardHelpShown() const { return !helpHidden_; }
    void hideHelpForAttendanceArrowReward();
    void showHelpForAttendanceArrowReward(int kind);

    int monthShown() const { return monthShown_; }
    // -1 until a set is stored, so check it before using it as a set number.
    int arrowSet() const { return arrowSet_; }
    Node* chartNode() const { return chart_.get(); }
    UI_SpinTargetNode* spinTarget() const { return spinTarget_.get(); }

    void onEnter() override;

private:
    void initUI_AttendanceNode(bool startMode);
    Node* addDayIcon(Node* cell, int kind, int id);
    void addCloseButton();
    void dealloc();

    bool requestSent_ = false;
    Weak<Sprite> background_;
    Weak<Node> frame_;
    Weak<Node> chart_;
    Weak<Node> targetScene_;
    Weak<UI_SpinTargetNode> spinTarget_;
    Weak<Sprite> targetBackground_;
    bool pending_ = false;
    bool startMode_ = false;
    int step_ = 0;
    Point iconCentre_{};
    float targetSceneCentreHeight_ = 0;
    float arrowFlightHeight_ = 0;
    float targetCentreDepth_ = 0;
    int attendanceValue_ = 0;
    int todayKind_ = -1;
    int todayId_ = -1;
    int todayQuantity_ = 0;
    int arrowSet_ = -1;
    Weak<Node> helpOverlay_;
    bool helpHidden_ = true;
    int monthShown_ = 0;
};
