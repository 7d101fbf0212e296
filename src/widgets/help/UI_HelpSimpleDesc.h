// The help bubble: a box or speech bubble around a text or a node, kept inside the window.
// A touch outside it asks the scene to close it, and still reaches what was touched.
#pragma once

#include "widgets/help/TroopStatLines.h"
#include "widgets/layers/ExLayer.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

class OM_HeroOfCity;

enum class HelpBoxKind { Bare = -1, Medium = 0, Large = 1, Bubble = 2, LargeBubble = 3 };

class UI_HelpSimpleDesc : public ExLayer {
public:
    static constexpr int kBoxTag = 900;

    struct DungeonInfo {
        int stage = 0; // from 0
        int dungeonStageCount = 0;
        int dungeonType = 0;
    };

    // The box's anchor is laid on the position, in world coordinates. An empty title means none.
    static UI_HelpSimpleDesc* allocUI_HelpSimpleDesc(std::string_view text, std::string_view title, Point anchor,
                                                     Point position, HelpBoxKind kind = HelpBoxKind::Medium);
    void initUI_HelpSimpleDesc(std::string_view text, HelpBoxKind kind, std::string_view title, Point anchor,
                               Point position);
    // Null without contents.
    static UI_HelpSimpleDesc* allocUI_HelpSimpleWithContentsNode(Node* contents, HelpBoxKind kind,
                                                                 std::string_view title, Point anchor, Point position,
                                                                 int priority = TouchPriority::Dialog);
    void initUI_HelpSimpleWithContentsNode(Node* contents, HelpBoxKind kind, std::string_view title, Point anchor,
                                           Point position, int priority = TouchPriority::Dialog);

    // The researches of a category that the kingdom (or the one visited) has done, each with its level and effect;
    // null without a country.
    static Node* makeHelpNodeForSoldierResearch(int category);

    // --- A hero's stats and what they give (UI_HelpSimpleDesc_HeroStatFactor.cpp) ---
    // The points being dealt out, not yet applied, in the order ATK, DEF, SPD, MAG, POL.
    using PendingPoints = std::array<int, 5>;
    static UI_HelpSimpleDesc* allocUI_HelpSimpleForHeroStatFactor(std::string_view title, Point anchor, Point position,
                                                                  OM_HeroOfCity* hero, const PendingPoints& points);
    void initUI_HelpSimpleForHeroStatFactor(std::string_view title, Point anchor, Point position, OM_HeroOfCity* hero,
                                            const PendingPoints& points);
    Node* makeHelpNodeForHeroStatFactor(OM_HeroOfCity* hero, const PendingPoints& points);
    // Relies on the hero's stats being those that the contents were built with.
    void refreshHelpForHeroStatFactor(OM_HeroOfCity* hero, const PendingPoints& points);

    // --- A troop's stats under a hero (UI_HelpSimpleDesc_SetTroops.cpp) ---
    // Null without the soldier type's row or a hero; the lines are written only for the stats shown.
    static Node* makeHelpNodeForSetTroops(std::uint8_t soldierType, TroopStatLines& lines, OM_HeroOfCity* hero);

    // --- A dungeon's guards and spoils (UI_HelpSimpleDesc_Dungeon.cpp) ---
    static constexpr int kDungeonFrameTag = 1000;
    // Null without the dungeon's row or a current city. Its buttons take touches before the bubble and the item
    // that covers its box.
    static Node* makeDungeonInfoFrame(int dungeonType, int priority);
    // One stage up (nonzero) or down, for an explored dungeon.
    void refreshDungeonMonsterInfoWithMode(int up);

    Node* boxNode() const { return bgBoxNode_; }

    // From now on no touch closes the bubble; the scene steps it through the dungeon's stages.
    void setDungeonInfoModeWithInitStage(int stage, int stageCount, int dungeonType);
    bool dungeonInfoMode() const { return dungeonInfo_.has_value(); }
    // Null for an ordinary bubble.
    DungeonInfo* dungeonInfo() { return dungeonInfo_ ? &*dungeonInfo_ : nullptr; }

    bool onTouchBegan(const Touch& touch) override;

private:
    static constexpr int kFactorRows = 4;
    static constexpr int kStatTexts = 6;
    void addStatFactorSection(Node* node, int stat, float& y, float& width, int value, int pending);

    void refresh(Node* contents, HelpBoxKind kind, std::string_view title, Point anchor, Point position);
    void coverBox();

    Weak<Node> bgBoxNode_;
    std::optional<DungeonInfo> dungeonInfo_;

    // The stat-factor form's labels, by HeroStatType; a row slot without a row has the type -1.
    std::array<Weak<TextLabel>, 5> statValueLabels_;
    std::array<Weak<TextLabel>, 5> statBonusLabels_;
    std::array<std::array<int, kFactorRows>, 5> factorTypes_{
        {{-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}}};
    std::array<std::array<Weak<TextLabel>, kFactorRows>, 5> factorValueLabels_;
    std::array<std::array<Weak<TextLabel>, kFactorRows>, 5> factorIncreaseLabels_;
    std::array<std::array<Weak<TextLabel>, kStatTexts>, 5> statTextLabels_;
};
