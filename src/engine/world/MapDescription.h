// The contents of an isometric TMX file. Layers are CSV, or base64 with or without zlib.
#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A tile id is 0 for no tile; its three high bits flip the picture.
inline constexpr std::uint32_t kTileFlippedX = 0x80000000;
inline constexpr std::uint32_t kTileFlippedY = 0x40000000;
inline constexpr std::uint32_t kTileIdMask = 0x1FFFFFFF;

struct TilesetDescription {
    std::string name;
    std::uint32_t firstId = 1;
    Size tileSize;
    int spacing = 0;
    int margin = 0;
    // A resource name.
    std::string image;
};

struct TileLayerDescription {
    std::string name;
    int width = 0;
    int height = 0;
    bool visible = true;
    float opacity = 1;
    // Tile (x, y) is at x + y * width.
    std::vector<std::uint32_t> tiles;
};

struct MapDescription {
    // In tiles.
    Size mapSize;
    Size tileSize;
    std::vector<TilesetDescription> tilesets;
    std::vector<TileLayerDescription> layers;

    // Nothing, and a log line, when the file is missing or malformed.
    static std::optional<MapDescription> fromFile(std::string_view path);

    // The last tileset that one of the layer's tiles can belong to; null for an empty layer.
    const TilesetDescription* tilesetForLayer(const TileLayerDescription& layer) const;
};
