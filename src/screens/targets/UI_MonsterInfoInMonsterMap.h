// One monster dungeon on the monster map: its hero-level range, its lock by the early missions, whether gold or
// jewels open it and at what cost, and while it is selected the enter button and the recommended soldier set.
#pragma once

#include "engine/Node.h"
#include "wire/Row.h"

#include <array>

class ExNode_ForClip;
class ExLabelTTF;
class ExSprite_ForZZZAni;
class Sprite;
class UI_Button;
class UI_ProductionCostResource;
class UI_SoldierIcon;

class UI_MonsterInfoInMonsterMap : public Node {
public:
    static constexpr int kLines = 4;

    static UI_MonsterInfoInMonsterMap* allocUI_MonsterInfoInMonsterMapWithDungeonInfo(int dungeonType,
                                                                                      int touchPriority);
    // The same for the dungeon's design row, which names its type.
    static UI_MonsterInfoInMonsterMap* allocUI_MonsterInfoInMonsterMapWithDungeonInfo(const SFSArray* row,
                                                                                      int touchPriority);

    void refreshWithDungeonInfo(int touchPriority);
    void checkDungeonLock();
    bool isDungeonLock() const { return dungeonLock_; }
    static bool isDungeonLock(int dungeonType);

    int getDungeonType() const { return dungeonInfo() ? dungeonType_ : -1; }
    int getSlotIndex() const;
    bool isNotEnoughResource() const { return notEnoughResource_; }
    void refreshCostJewelColor();
    void setCursorVisible(bool visible);
    void showHelpForDungeon();

    Point getFocusEnterDungeonButtonPosition() const;
    Size getFocusEnterDungeonButtonSize() const;

    // --- The recommended soldier set ---
    void selectorShowRecommendedSoldierSetForDungeon();
    Node* makeHelpRecommendedSoldierSet(int touchPriority);
    static Node* addSkillNode(int level, Node* parent, Point anchor, Point position);
    void selectorShowMinHeroInfo();
    void selectorShowMaxHeroInfo();

    // The level range shown on the frame: "%d", or "%d-%d" when the two ends differ.
    static std::string levelText(Row dungeon);

private:
    void initUI_MonsterInfoInMonsterMapWithDungeonInfo(int dungeonType, int touchPriority);
    // The dungeon's row, looked up again each time, so that a reload of the tables is followed.
    Row dungeonInfo() const;

    void moveNormalFlagToSelect();
    void changeToAnimateFlag();
    void fadeInSelectedFlag();
    void finishSelectAni();
    void fadeOutSelectedFlag();
    void changeFromSelectedToAnimateFlag();
    void moveNormalFlagToUnselect();
    void finishHideAni();
    void showCountsAt(bool minimum);

    Weak<Sprite> normalFlag_;
    Weak<ExNode_ForClip> animateFlag_;
    Weak<ExNode_ForClip> selectedFlag_;
    Weak<ExSprite_ForZZZAni> trophyIcon_;
    bool notEnoughResource_ = false;
    int jewelCost_ = 0;
    Weak<UI_ProductionCostResource> jewelCostWidget_;
    int dungeonType_ = -1;
    Weak<UI_Button> enterButton_;
    bool dungeonLock_ = false;

    std::array<Weak<UI_SoldierIcon>, kLines> recommendIcons_{};
    Weak<Sprite> minHeroButton_;
    Weak<Sprite> maxHeroButton_;
    bool showingMinHero_ = true;
    Weak<ExLabelTTF> maxHeroLabel_;
    Weak<ExLabelTTF> minHeroLabel_;
};
