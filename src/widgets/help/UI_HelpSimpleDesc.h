// The help bubble: a box or speech bubble around a text or a node, kept inside the window.
// A touch outside it asks the scene to close it, and still reaches what was touched.
#pragma once

#include "widgets/layers/ExLayer.h"

#include <optional>
#include <string_view>

enum class HelpBoxKind { Bare = -1, Medium = 0, Large = 1, Bubble = 2, LargeBubble = 3 };

class UI_HelpSimpleDesc : public ExLayer {
public:
    static constexpr int kBoxTag = 900;

    struct DungeonInfo {
        int stage = 0; // from 0
        int stageCount = 0;
        int dungeonType = 0;
    };

    // The box's anchor is laid on the position, in world coordinates. An empty title means none.
    static UI_HelpSimpleDesc* allocUI_HelpSimpleDesc(std::string_view text, std::string_view title, Point anchor,
                                                     Point position, HelpBoxKind kind = HelpBoxKind::Medium);
    // Null without contents.
    static UI_HelpSimpleDesc* allocUI_HelpSimpleWithContentsNode(Node* contents, HelpBoxKind kind,
                                                                 std::string_view title, Point anchor, Point position,
                                                                 int priority = TouchPriority::Dialog);
    void initUI_HelpSimpleWithContentsNode(Node* contents, HelpBoxKind kind, std::string_view title, Point anchor,
                                           Point position, int priority = TouchPriority::Dialog);

    // The researches of a category that the kingdom (or the one visited) has done, each with its level and effect;
    // null without a country.
    static Node* makeHelpNodeForSoldierResearch(int category);

    Node* boxNode() const { return bgBoxNode_; }

    // From now on no touch closes the bubble; the scene steps it through the dungeon's stages.
    void setDungeonInfoModeWithInitStage(int stage, int stageCount, int dungeonType);
    // Null for an ordinary bubble.
    DungeonInfo* dungeonInfo() { return dungeonInfo_ ? &*dungeonInfo_ : nullptr; }

    bool onTouchBegan(const Touch& touch) override;

private:
    void refresh(Node* contents, HelpBoxKind kind, std::string_view title, Point anchor, Point position);
    void coverBox();

    Weak<Node> bgBoxNode_;
    std::optional<DungeonInfo> dungeonInfo_;
};
