// The monster lands of the dungeon page: a picture that the player drags, with a frame at the spot of each of the
// selected city's dungeons. It keeps the selected frame, runs the selection and clips itself to the popup's page.
#pragma once

#include "engine/Node.h"
#include "screens/shared/battles/DungeonSpot.h"

#include <vector>

class ExMenu;
class ExPanZoomController;
class SFSArray;
class Sprite;
class UI_FullPopupBattle;
class UI_MonsterInfoInMonsterMap;

class UI_MonsterMapForBattle : public Node {
public:
    static UI_MonsterMapForBattle* allocUI_MonsterMapForBattle(UI_FullPopupBattle* popup,
                                                               std::vector<DungeonSpot> spots, Size size);
    // The same over the city's dungeon rows as the table gives them: [city type, dungeon type, x, y, ...].
    static UI_MonsterMapForBattle* allocUI_MonsterMapForBattle(Node* popup, const SFSArray* rows, Size size);

    void refresh();
    static Point getSpotPoint(const DungeonSpot& spot);
    static Point getSpotPoint(const SFSArray* row);
    static int getTag(int slot) { return slot + kFrameTag; }

    void selectDungeon(int slot, bool byTouch);
    void selChange(Node* sender);
    void initDungeonSelect();
    bool isAnimatingSelectDungeon() const { return !hideAniCompleted_ || !showAniCompleted_; }
    void setHideAniCompleted(bool done) { hideAniCompleted_ = done; }
    void setShowAniCompleted(bool done) { showAniCompleted_ = done; }
    int getSelectedSlot() const { return selectedSlot_; }

    void setClippingRegion(Rect region);
    Rect getClippingRegion() const { return clipRegion_; }
    void moveClippingRect(Point offset);
    void setPositionForClipping(Point position);

    bool isNotEnoughResource() const;
    void refreshCostJewelColor();
    void refreshDungeonCompetitionInfoWithDungeonType(int dungeonType);
    Point getFocusEnterDungeonButtonPosition() const;
    Size getFocusEnterDungeonButtonSize() const;
    // Stops the dragging, before the hero popup covers the map.
    void disablePanZoom();

    void visit(Renderer& renderer) override;
    void onExit() override;

private:
    // The map, its pan and its spots clip to the map's size from that point of the parent.
    void clipAt(Point origin);
    static constexpr int kFrameTag = 100;

    void initUI_MonsterMapForBattle(UI_FullPopupBattle* popup, std::vector<DungeonSpot> spots, Size size);
    UI_MonsterInfoInMonsterMap* frameAt(int slot) const;
    UI_MonsterInfoInMonsterMap* frameOfType(int dungeonType) const;
    void selectDungeonType(int dungeonType);

    Rect clipRegion_;
    Rect scaledClipRegion_;
    Weak<UI_FullPopupBattle> monsterPopup_;
    Weak<Sprite> mapBackground_;
    Weak<ExMenu> spotMenu_;
    int selectedSlot_ = -1;
    std::vector<DungeonSpot> spotRows_;
    Ref<ExPanZoomController> mapPanZoom_;
    Weak<Sprite> spotlight_;
    bool hideAniCompleted_ = true;
    bool showAniCompleted_ = true;
};
