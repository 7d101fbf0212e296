// The map of the 6th land: its four land groups on a carousel, the ground of the group in front with its dungeons,
// the locks of a group not yet opened, and the panel of the city whose troops fight there.
#pragma once

#include "widgets/layers/ExLayer.h"

#include <array>

class ExEllipseLoopingMenu;
class ExLabelTTF;
class Sprite;

// The city whose troops attack the selected dungeon.
class UI_CurrentCityFor6thLand : public Node {
public:
    static UI_CurrentCityFor6thLand* allocUI_CurrentCityFor6thLand();
    void refresh();

private:
    void initUI_CurrentCityFor6thLand();

    Weak<Sprite> cityIcon_;
    Weak<ExLabelTTF> nameLabel_;
    int shownCityType_ = -1;
    float nameWidth_ = 0;
    Point namePosition_;
    Point iconPosition_;
};

class UI_New6thLandUI : public ExLayer {
public:
    static constexpr int kLandGroups = 4;

    static UI_New6thLandUI* allocUI_New6thLandUI();

    void show6thLandMainMenu(bool show);
    void repositioningFocusSprite();
    void remove6thLandLockUI(int land);
    void refreshCurrentCityFor6thLand();

    static bool is6thDungeonLock(int landGroup);
    bool isMovingMenu() const;
    Node* getLandGround(int landGroup) const;

private:
    void initUI_New6thLandUI();
    void setInit6thDungeon();
    ExEllipseLoopingMenu* makeLoopingMenuFor6thLand(int frontLand);
    Node* makeDungeonLandGroupSprite(int landGroup, bool forMenu);
    void registActionForRingAni(Sprite* dungeon);
    void refreshRingSprite(Sprite* dungeon);
    void selectorSelChangeLand(Node* item);
    void initLoopingMenuPosition(int frontAngle, int tappedAngle);
    void selectorMoveStart(Node* sender);
    void selectorMoveEnd(Node* sender);
    void selectorUnlock6thDungeonGroup(Node* button);
    void selectorReturn2Kingdom(Node* sender);
    void onCleanUp() override;

    Weak<Sprite> background_;
    Weak<UI_CurrentCityFor6thLand> currentCityPanel_;
    Weak<Node> returnButton_;
    Weak<ExEllipseLoopingMenu> landMenu_;
    std::array<Weak<Node>, kLandGroups> grounds_{};
};
