// The frame of an option page: a title on the left, and rows that are laid from the bottom up.
#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"

#include <string_view>

class UI_Button;

class UI_OptionUnitBase : public Node {
public:
    static constexpr float kPageWidth = 906;

protected:
    static constexpr float kTitleColumn = 12;
    static constexpr float kSubLabelColumn = 200;
    static constexpr float kControlColumn = 260;
    static constexpr float kRightEdge = kPageWidth - 12;
    static constexpr float kSpacing = 8;
    // The world and language pages leave more room under their one button.
    static constexpr float kSpacingBelowButton = 16;

    void initUI_OptionUnitBase(bool withDivider);
    // Ends the page: the title goes on the level of its top row.
    void finishPage(std::string_view title, const Node* topRow);

    // At the cursor, against the right edge.
    UI_Button* addPageButton(std::string_view textKey, MenuHandler handler);
    // The name of a row, level with its control.
    void addSubLabel(std::string_view textKey, const Node* control);
    static float middleOf(const Node* node) { return node->boundingBox().centre().y; }

    float cursor_ = 0; // the height used so far

private:
    void setOptionUnitLabel(std::string_view title, Point anchor, Point position);
};
