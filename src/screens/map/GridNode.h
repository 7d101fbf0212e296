// Shows where the player may build: the shade beyond the area, the band that monsters hold, and the tile grid.
#pragma once

#include "engine/Node.h"
#include "tables/Catalogues.h"

class GridNode : public Node {
public:
    // The origin is the top corner of the buildable area, in map points.
    static GridNode* allocGridNode(Point origin, Size tileSize);
    void initGridNode(Point origin, Size tileSize);

    void setLineWidth(float width) { lineWidth_ = width; }
    void showGrid(bool show) { gridShown_ = show; }

    void setAreaSize(int tiles);
    void setMonsterRegeion(int percent, bool cleared, IdOf<CityType> cityType, int areaStep);
    bool IsInvadedByMonster() const { return invaded_; }
    // The side of the square that is free of monsters.
    int getMonsterAreaSize() const { return monsterFreeSize_; }

    void draw(Renderer& renderer) override;

private:
    // The top corner of a tile, counted from the origin.
    Point cornerOf(int x, int y) const;
    void drawShade(Renderer& renderer) const;
    void drawMonsterBand(Renderer& renderer) const;
    void drawLines(Renderer& renderer) const;

    Point origin_;
    Size tileSize_;
    int areaSize_ = -1;
    int monsterFreeSize_ = 0;
    float lineWidth_ = 1;
    bool gridShown_ = false;
    bool invaded_ = false;
};

// The side of the buildable square at an expansion stage, in tiles.
int areaSizeOfStage(IdOf<CityType> cityType, int stage);
