// One new land as an island: the circles that its monsters and the kingdom hold, the flags at the monsters' front,
// the kingdom's castle and, where base lines are in use, a card for each circle. It sends nothing; the battle popup
// shows one for each land, and the replay one after a battle on a land, animated.
#pragma once

#include "engine/Callback.h"
#include "engine/Sprite.h"
#include "screens/newlands/LandInfo.h"
#include "widgets/layers/ExNode_ForClip.h"

#include <array>

class OM_City;

class UI_NewLand : public ExNode_ForClip {
public:
    enum class Animation { Popup = 0, Unchanged = 1, MonsterLevelRose = 2, AreaLevelRose = 3 };
    static constexpr int kCircleCount = 5;

    static UI_NewLand* allocUI_NewLand(int land, unsigned char mode);
    static UI_NewLand* allocUI_NewLand(int land, unsigned char mode, int animationKind, unsigned char locked,
                                       unsigned char cleared, int areaLevel, int threat, Node* target,
                                       MenuHandler handler);

    static LandInfo getNewLandInfo(int land);
    static void getNewLandInfo(int land, int* locked, int* cleared, int* areaLevel, int* threat);
    static int getRedLine(int threat);
    static int getMonsterLevel(int threat);
    static int getBaseLineIndexForNewLandUI(int threat);
    static bool isLockedLand(const OM_City* city) { return city == nullptr; }
    static bool isClearedLand(const OM_City* city);
    static float getCircleY(int index);

    Point getFlagPosition(int level, unsigned char leftSide) const;
    void showBaseLineInfoNode(int show);
    void selBaseLineForNewLandUI(int index);
    bool isAniControlTroop() const { return cardFlipRunning_; }
    Animation getAnimationKind() const { return animationKind_; }
    int getSelectedBaseLine() const { return selectedBaseLine_; }
    Node* getBaseLineCard(int index) const;

private:
    void initUI_NewLand(int land, unsigned char mode, int animationKind, unsigned char locked, unsigned char cleared,
                        int areaLevel, int threat, Node* target, MenuHandler handler);
    Node* addFlipCircleNode(std::string_view frameName, Sprite** leftHalf, Node* parent, Point top, int additive,
                            int animation, int opacity, double duration);
    void addCircle(std::string_view frameName, int circle, bool additive, int animation, int opacity = 255,
                   double duration = 0, bool recorded = false);
    void drawTerritory(int areaLevel, int threat);
    void addCastle();
    void addFlags(int threat);
    void addBaseLineInfo(int land);
    Point centre() const;

    void displayNewSide();
    void finishAniControlTroop();
    void moveFlag();
    // The animation after a battle has shown the change: the target takes over.
    void endResultAnimation();
    void startAnimationExpandArea();
    void showExpandMessagePannel();

    int monsterLevel_ = 0;
    Weak<Sprite> castle_;
    Weak<Sprite> flag_;
    Weak<Sprite> mirroredFlag_;
    Weak<Node> expandCircle_;
    Animation animationKind_ = Animation::Popup;
    Weak<Node> target_;
    MenuHandler handler_;
    Weak<Node> baseLineInfo_;
    std::array<Weak<Node>, kCircleCount> cards_{};
    std::array<Weak<Sprite>, kCircleCount> dottedLines_{};
    int selectedBaseLine_ = -1;
    int nextBaseLine_ = -1;
    bool cardFlipRunning_ = false;

    // The circles drawn, in the order the base lines count them: red from the outermost in, then green.
    std::vector<Weak<Sprite>> circles_;
    bool recording_ = false;
    Weak<OM_City> city_;
};
