// A building as it is drawn on the map, and the list of those of the city on show.
// The record and its map object hold each other weakly: an answer can delete either one first.
#pragma once

#include "model/OM_LinkedList.h"
#include "model/city/BuildingDisplay.h"
#include "model/city/PlacedBuilding.h"
#include "screens/shared/citymap/AnimationLayer.h"
#include "screens/shared/citymap/GeometryUtil.h"
#include "wire/SFSArray.h"

#include <memory>
#include <source_location>

class BuildingRegion;
class OM_BuildingOfCity;
class OM_Country;
enum class BuildingStatus;

class OM_Building final : public OM_LinkedNode, public BuildingDisplay {
public:
    OM_Building(OM_BuildingOfCity* record, const OM_Country* country);
    ~OM_Building() override;

    // --- Record and pictures (OM_Building.cpp) ---
    // Stands the building where the record says; the picture is reloaded only when it is another one.
    void setData(OM_BuildingOfCity* record, const OM_Country* country);
    // Null once an answer has deleted the record; the next four then give 0.
    OM_BuildingOfCity* getBuildingOfCity() const;
    int getBuildingID() const;
    bool getBuildingFlip() const;
    BuildingStatus getBuildingStatus() const;
    int getMaxBuildingLevel() const;
    BuildingType getBuildingType() const { return type_; }
    BuildingType getImageType() const { return imageType_; }
    int getLevel() const { return level_; }
    bool isPath() const { return isPath_; }

    // All that is drawn for the building, in map points.
    Node* node() const { return node_; }
    Sprite* getMainSprite() const { return mainSprite_; }
    // Picks a path's picture by its neighbours; true when that changed it.
    bool setPathType();

    // --- Geometry (OM_Building.cpp). A building's position is the bottom corner of its footprint. ---
    int getSide() const { return side_; } // in tiles
    Point getSpritePosition() const { return spritePosition_; }
    Point getMovingPosition() const { return movingPosition_; }
    float getHalfFootprintHeight() const { return halfFootprintHeight_; }
    Point getTileUpCornerPos() const;
    // The tile just beyond the bottom corner.
    Point getTileDownCornerPos() const;
    Point getTileUpPositionWithSpritePosition(Point position) const;
    Point getBuildingPositionWindowSpace(bool above);
    bool isBuildingInArea(Point mapPoint) const;
    void changePosition(Point position);
    void setSpritesPosition(Point position);

    // --- Placing and moving (OM_Building_Placement.cpp). Tile rectangles start at the footprint's top tile. ---
    // As drawn; the record's flag follows only when the move is confirmed.
    bool isFlipped() const { return flipped_; }
    void toggleImageFlip();
    void initMoveCheckIsoPos();
    // Where the finger that took the building lies from the footprint's top corner, in map points.
    void setTouchedPoint(Point touch);
    Point getTouchedOffset() const { return touchedOffset_; }
    void moveBuilding(Point uiPoint);
    void moveBuildingWithIsoPos(Point tile);
    // Colours the footprint for that position, and gives the position to show.
    Point checkPlacableWithMovingSpritePos(Point position);
    static bool isOverlap(const OM_Building& other, const Rect& tiles);
    bool checkOverlapWithTilePos(const Rect& tiles) const;
    static bool checkBuildingInAreaWithTilePos(const Rect& tiles);
    void setOKPosition();
    void setNGPosition();
    void hideFootprint();
    // False where the building may not stand. The record's tiles change with the server's answer.
    bool moveOK();
    void moveCancel();
    // The ids of the paths under the building.
    SFSArray getDestructBuildingAry() const;

    // --- Looks (OM_Building_Looks.cpp) ---
    void resetBuildingImageStatus();
    void changeBuildingImageStatusForNormal();
    void changeBuildingImageStatusForConstruct();
    void changeBuildingImageStatusForUpgrade();
    void setSeeThrough(bool seeThrough);
    double getAnimationScaleByBuildingSize() const;

    void setSelectedSpriteColor(Color3B colour) override;
    void setSelectedSpriteVisible(bool visible) override;
    void setSelOpacity(int opacity) override;
    void runHighlightAction() override;
    bool runHighlightActionForBuildingStatus() override;
    void stopHighlightAction() override;

    bool isConstructingAnimationOn() const { return constructionFrame_.has_value(); }
    void startConstructingAnimation();
    bool animatingConstruct() override;
    void stopConstructingAnimation() override;

    void startHelperAnimation() override;
    bool animatingHelper() override;
    void hideHelperMark() override;

    // One layer, 0 to 2; a layer that the building does not have is left alone.
    void startAnimationSprite(int layer);
    void stopAnimationSprite(int layer);
    void animatingBuilding(int layer);

    void resetProducingAnimation(bool on);
    bool animatingProducing() override;
    void stopProducingAnimation() override;
    void startTrainingAnimation() override;
    void stopTrainingAnimation() override;

private:
    enum class Z { Footprint, Main, FirstLayer, Selection = FirstLayer + 3, Construction, Helper };

    void setBuildingImage(BuildingType imageType, const OM_Country* country);
    Sprite* addPicture(Sprite* sprite, Z z);
    void dropPictures();
    void setPoints(Point bottom);

    void setBuildingAnimationInfo(int imageSet);
    bool hasLayer(int layer, const std::source_location& where = std::source_location::current()) const;
    void runAllLayers(bool on);
    // Each kind's own switch; most of them run all their layers together.
    void resetIronWorksAnimation(bool on);
    void resetLumbermillAnimation(bool on);
    void resetStoneCutterAnimation(bool on);
    void resetVillageAnimation(bool on);
    void resetAcademyAnimation(bool on);
    void resetNewFarmAnimation(bool on);
    void resetTimeDungeonAnimation(bool on);
    void resetResearchCenterAnimation(bool on);
    void resetHospitalAnimation(bool on);
    void resetMonsterTowerAnimation(bool on);
    void resetBarrackAnimation(bool on);
    void resetTrainingAnimation(bool on);
    void addHelperMark();
    void pulseSelection(float seconds, Opacity dimmest);
    void applyOpacity();

    Weak<OM_BuildingOfCity> record_;
    BuildingType type_ = BuildingType::None;
    BuildingType imageType_ = BuildingType::None;
    bool isPath_ = false;
    int level_ = 0;
    int side_ = 0;
    std::string recordPicture_;                        // the file that the record asked for last
    BuildingType shownImageType_ = BuildingType::None; // for a path, one of its three pictures

    Footprint corners_{};
    float halfFootprintHeight_ = 0;
    Point spritePosition_;
    Point placedPosition_;
    Point movingPosition_;
    Point lastCheckedTile_;
    Point touchedOffset_;
    bool flipped_ = false;
    bool placable_ = true;

    Ref<Node> node_;
    Weak<BuildingRegion> region_;
    Weak<Sprite> mainSprite_;
    Weak<Sprite> selectionSprite_;
    Weak<Sprite> constructionEffect_;
    Weak<Sprite> helperMarkA_;
    Weak<Sprite> helperMarkB_;
    std::vector<AnimationLayer> layers_;

    std::optional<int> constructionFrame_; // the one shown last
    std::optional<int> helperStep_;        // while the rainbow grows; afterwards it twinkles
    bool seeThrough_ = false;
    bool producing_ = false;
    bool statusHighlightRuns_ = false;
};

// Kept in drawing order, from the back of the city to its front.
class OM_BuildingHeader final : public OM_LinkedList<OM_Building> {
public:
    static int getPositionValueForIso(Point tile, Size tileSize);

    // Goes after the buildings of equal depth.
    OM_Building& addBuilding(std::unique_ptr<OM_Building> building);
    void moveBuildingToPreferPosition(const OM_Building* building);
    // A building that the player holds is drawn over all others.
    void moveBuildingToEnd(const OM_Building* building);

    // The rearmost building whose footprint holds the point.
    OM_Building* getBuildingInArea(Point mapPoint, bool skipMonsterArea) const;
    // Finds only paths.
    OM_Building* getBuildingWithPos(Point tile) const;
    // True when a path changed its picture.
    bool refreshPathImage();
};

extern std::unique_ptr<OM_BuildingHeader> g_BuildingHeader;
extern Weak<OM_Building> g_BuildingSelected;
// The record of the selected building: null while nothing is selected, and once an answer has deleted it.
OM_BuildingOfCity* selectedBuildingRecord();

// The map's side of the model listener's operations of the same names.
BuildingDisplay* getBuildingDisplay(const OM_BuildingOfCity& building);
void addBuildingDisplay(OM_BuildingOfCity& building, OM_Country* country);
void resetBuildingDisplay(OM_BuildingOfCity& building, OM_Country* country);
void deleteBuildingDisplay(OM_BuildingOfCity& building);
