// An isometric tile map: one TileLayer child for each visible layer of the file, with z and tag counting from 0.
#pragma once

#include "engine/Node.h"
#include "engine/render/Renderer.h"
#include "engine/world/MapDescription.h"

class Texture;

class TileLayer : public Node {
public:
    // Without a tileset the layer draws nothing. Null when the tileset's picture is missing.
    static TileLayer* create(const TileLayerDescription& layer, const TilesetDescription* tileset, Size mapTileSize);
    TileLayer(TileLayerDescription layer, TilesetDescription tileset, Texture* texture, Size mapTileSize);

    const std::string& layerName() const { return layer_.name; }
    // In tiles.
    Size layerSize() const { return {layer_.width, layer_.height}; }
    // The bottom-left corner of the box around the tile's diamond. Tile (0, 0) is the top corner of the map.
    Point positionAt(Point tile) const;

    bool hasColorAndOpacity() const override { return true; }
    void draw(Renderer& renderer) override;

private:
    // What the quads of the last draw were made for: while it is the same, they are drawn again as they were.
    struct Drawn {
        Transform toPixels;
        Rect clip;
        Color4B color;
        Pages pages = Pages::Shared;
        Ref<Texture> texture;
        Point origin;
        Size size;

        bool operator==(const Drawn&) const = default;
    };

    // The zero rectangle for an id that the tileset's picture does not hold.
    Rect sourceRect(std::uint32_t id) const;

    TileLayerDescription layer_;
    TilesetDescription tileset_;
    Ref<Texture> texture_;
    Size mapTileSize_;
    // By id, from the tileset's first.
    std::vector<Rect> sources_;
    Drawn drawn_;
    Renderer::QuadRun quads_;
};

class TiledMap : public Node {
public:
    // Null, and a log line, when the file or a picture is missing or malformed.
    static TiledMap* fromFile(std::string_view path);
    // Builds the layers, each at that scale; the content size is that of the largest.
    bool initWithDescription(const MapDescription& map, float layerScale = 1);

    // In tiles.
    Size mapSize() const { return mapSize_; }
    // As in the file.
    Size tileSize() const { return tileSize_; }
    TileLayer* layerNamed(std::string_view name) const;

private:
    // A layer with the tileset that its tiles name.
    static TileLayer* parseLayer(const MapDescription& map, const TileLayerDescription& layer);

    Size mapSize_;
    Size tileSize_;
};
