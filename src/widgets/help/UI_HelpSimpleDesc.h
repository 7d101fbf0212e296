// The help bubble: a box or speech bubble around a text or a node, kept inside the window.
#pragma once

#include "widgets/layers/ExLayer.h"

enum class HelpBoxKind { Bare = -1, Medium = 0, Large = 1, Bubble = 2, LargeBubble = 3 };

class UI_HelpSimpleDesc : public ExLayer {
public:
    // The box's anchor is laid on the position, in world coordinates. An empty title means none.
    static UI_HelpSimpleDesc* allocUI_HelpSimpleDesc(std::string_view text, std::string_view title, Point anchor,
                                                     Point position, HelpBoxKind kind = HelpBoxKind::Medium);
    static UI_HelpSimpleDesc* allocUI_HelpSimpleWithContentsNode(Node* contents, HelpBoxKind kind,
                                                                 std::string_view title, Point anchor, Point position,
                                                                 int priority = TouchPriority::Dialog);
};
