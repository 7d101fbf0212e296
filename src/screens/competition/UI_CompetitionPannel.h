// A competition on the HUD: in its normal form the time left, the target, the progress and the gauge of one part of
// the running competition; in its information form only the part's icon, while a competition is announced or ended.
// A tap opens the competition's detail.
#pragma once

#include "engine/Node.h"

class OM_Competition;
class Sprite;
class UI_CompetitionGauge;
class UI_RemainTime;

class UI_CompetitionPannel : public Node {
public:
    static UI_CompetitionPannel* allocUI_CompetitionPannel(int part, int keptValue);
    static UI_CompetitionPannel* allocUI_CompetitionPannelForInformation(int part, int keptValue);

    // Picks the current competition again; with the flag set only that, without refreshing what is shown.
    void resetCurrentCompetition(bool flag);
    // 1 while the countdown runs.
    int refreshRemainTime();
    void refreshProgress(int value);
    // The x right of the target icon.
    float refreshCompetitionTargetIcon();
    void registAction(double delay);
    void registRequestCompRefreshAction();
    void stopCompetitionAction();
    void stopRequestComPrefreshAction();
    void selectorTimeOver();
    void showCompetitionDetail();
    void selectorShowCompetition();

    // The competition is looked up by its id at each use: the list that holds it may be replaced at any answer.
    OM_Competition* competition() const;
    int part() const { return part_; }
    bool isCurrent() const { return current_; }
    bool isInformationForm() const { return informationForm_; }
    int targetTypeShown() const { return targetTypeShown_; }

private:
    void initUI_CompetitionPannel(int part, int keptValue);
    void initUI_CompetitionPannelForInformation(int part, int keptValue);
    void addButtonUnder(Node* container);

    int part_ = 0;
    int keptValue_ = 0;
    bool informationForm_ = false;
    bool current_ = true;
    int competitionId_ = -1;
    Weak<UI_RemainTime> remainTime_;
    Weak<UI_CompetitionGauge> gauge_;
    Weak<Node> progressLabel_;
    Weak<Sprite> upArrow_;
    Weak<Sprite> downArrow_;
    Weak<Sprite> targetIcon_;
    int targetTypeShown_ = -1;
    Point targetIconPosition_;
    Weak<Node> container_;
};
