// One research of a research centre's list: what it does now and at its next level, and either what that level needs
// with the start button, or, while it runs, its gauge with the speed-up and complete buttons.
#pragma once

#include "engine/Node.h"
#include "model/TimeWindows.h"
#include "wire/Row.h"

#include <optional>

class CostWidget;
class OM_BuildingOfCity;
class OM_Research;
class UI_Button;
class UI_RemainGauge;

class UI_ResearchUnit final : public Node {
public:
    static constexpr float kWidth = 886;

    // The row is the research's design row. The record is the country's record of it, running the research that the
    // centre is working on; both may be null. The lowest unit of a list has no divider.
    static UI_ResearchUnit* allocUI_ResearchUnit(Row row, const OM_Research* record, const OM_Research* running,
                                                 int currentLevel, int nextLevel, int maxLevel, bool first,
                                                 OM_BuildingOfCity* building);

    // The time of the running level, when this unit shows it.
    const OM_RemainTimeInfo* getRemainTimeInfo() const { return progressTime_ ? &*progressTime_ : nullptr; }
    int getResearchId() const { return researchId_; }

    void selectorStartResearch();
    void selectorSpeedupResearch();
    void selectorCompleteResearch();
    void refreshOnResearch();
    // Notes the shortages that jewels may buy; kResourcesMissing when there were any.
    int checkMissingResource();

    // The start code of the next level: 0, or why it cannot simply start.
    int startCode() const { return startCode_; }

private:
    void initUI_ResearchUnit(Row row, const OM_Research* record, const OM_Research* running, bool first);
    float addNextLevel(Node* column, float bottom, const OM_Research* record, const OM_Research* running);
    float addRequirements(Node* block, float y);
    float addCosts(Node* block, float y);
    float addSoldierCostLines(Node* block, float y, float width);
    float addLevelLine(Node* block, float y, int level, Color3B colour, float width);
    void addRunningButtons(Node* block, float right, float top);
    // The running research of the centre, looked up again: an answer may have replaced the record.
    const OM_Research* runningResearch() const;

    Weak<OM_BuildingOfCity> building_;
    int buildingType_ = -1;
    int researchId_ = -1;
    int currentLevel_ = 0;
    int nextLevel_ = 0;
    int maxLevel_ = 0;
    bool running_ = false;
    int startCode_ = 0;
    std::optional<OM_RemainTimeInfo> progressTime_;

    Weak<UI_RemainGauge> gauge_;
    Weak<UI_Button> speedUpButton_;
    Weak<UI_Button> completeButton_;
    Weak<UI_Button> startButton_;
    std::vector<Weak<CostWidget>> resourceCosts_; // jewels first, then the materials
    Weak<CostWidget> goldCost_;
    Weak<CostWidget> itemCost_;
    int itemId_ = -1;
};
