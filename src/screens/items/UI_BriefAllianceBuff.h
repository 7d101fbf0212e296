// The band above the alliance's buff list: the alliance, its grade, and what that grade grants of each buff. After
// a change of grade it shows the old values first and then turns them into the new ones, one buff after another.
#pragma once

#include "widgets/layers/ClippingNode.h"

#include <array>

class UI_BriefAllianceBuff final : public ClippingNode {
public:
    static constexpr int kMostSlots = 9;
    static constexpr float kWidth = 886;

    // A grade of -1 is none.
    static UI_BriefAllianceBuff* allocUI_BriefAllianceBuff(bool changed, int previousGrade, int currentGrade);

    void startBuffChangeAnimation();

private:
    void initUI_BriefAllianceBuff(bool changed, int previousGrade, int currentGrade);
    Size addStrip(bool changed, int shownGrade, int currentGrade);
    void addHeader(float y, float left);

    void selectorAnimation();
    void downPrevBuffValueLabel(int slot);
    void selectorUpBuffValueLabel(Node* label);
    void selectorStopAction(Node* label);

    std::array<int, kMostSlots> changeOrder_{};
    std::array<int, kMostSlots> highlightState_{};
    std::array<int, kMostSlots> oldState_{};
    std::array<int, kMostSlots> newState_{};
    std::array<int, kMostSlots> slotBuffType_{};
    int tick_ = 0;
    int lastChangedSlot_ = 0;
    Weak<Node> strip_;
};
