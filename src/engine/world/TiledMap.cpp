/*
 * Builds an isometric map from its description and draws each layer as textured quads. A map
 * creates a layer for each visible entry; the layer's constructor works out once where its tile
 * ids lie in the tileset picture. Drawing looks up those places for the tiles in view, and keeps
 * the finished quads together with everything they depended on. As long as none of that changes,
 * later draws replay the quads without walking the tiles.
 */
#include "engine/world/TiledMap.h"

#include "engine/render/PictureCaches.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

TileLayer* TileLayer::create(const TileLayerDescription& layer, const TilesetDescription* tileset, Size mapTileSize) {
    if (!tileset)
        return make<TileLayer>(layer, TilesetDescription(), nullptr, mapTileSize);
    Texture* texture = textureCache().load(tileset->image);
    return texture ? make<TileLayer>(layer, *tileset, texture, mapTileSize) : nullptr;
}

TileLayer::TileLayer(TileLayerDescription layer, TilesetDescription tileset, Texture* texture, Size mapTileSize)
    : layer_(std::move(layer)), tileset_(std::move(tileset)), texture_(texture), mapTileSize_(mapTileSize) {
    Node::setContentSize({layerSize().width * mapTileSize.width, layerSize().height * mapTileSize.height});
    Node::setOpacity(static_cast<Opacity>(layer_.opacity * kOpaque));
    if (!texture_)
        return;
    const auto margin = static_cast<float>(tileset_.margin);
    const auto spacing = static_cast<float>(tileset_.spacing);
    const Size pitch{tileset_.tileSize.width + spacing, tileset_.tileSize.height + spacing};
    // The last column has no spacing after it, so one spacing is added before dividing. A picture
    // 138 wide with margin 2, spacing 2 and tiles of 32 gives (138 - 4 + 2) / 34 = 4 columns.
    const auto columns = static_cast<int>((texture_->size().width - 2 * margin + spacing) / pitch.width);
    std::uint32_t last = 0;
    // Flip flags share the number with the id and must be masked off, or a flipped tile would pass
    // for a huge id.
    for (const std::uint32_t tile : layer_.tiles)
        last = std::max(last, tile & kTileIdMask);
    // Ids are unsigned, so the subtraction below would wrap round if the highest id came before
    // the tileset's first.
    if (columns <= 0 || last < tileset_.firstId)
        return;
    // The places of the ids that the layer shows whose top lies within the picture.
    for (std::uint32_t index = 0; index <= last - tileset_.firstId; ++index) {
        const std::uint32_t across = static_cast<std::uint32_t>(columns);
        const std::uint32_t rowIndex = index / across;
        const auto column = static_cast<float>(index % across);
        const auto row = static_cast<float>(rowIndex);
        // With 4 columns, index 5 lies in column 1 of row 1.
        const Rect source{Point(margin, margin) + pitch.at({column, row}), tileset_.tileSize};
        // Later indexes lie in the same row or further on, so the first one outside ends the
        // table.
        if (source.top() > texture_->size().height)
            break;
        sources_.push_back(source);
    }
}

// A step in x goes half a tile right and down, a step in y half a tile left and down. On a 10 by
// 10 map with 64 by 32 tiles, (0, 0) is at (288, 288) and (1, 0) at (320, 272).
Point TileLayer::positionAt(Point tile) const {
    const Size tiles = layerSize();
    return {mapTileSize_.width / 2 * (tiles.width + tile.x - tile.y - 1),
            mapTileSize_.height / 2 * (2 * tiles.height - tile.x - tile.y - 2)};
}

Rect TileLayer::sourceRect(std::uint32_t id) const {
    // The first test must come first: it keeps the unsigned difference in the second from
    // wrapping.
    if (id < tileset_.firstId || id - tileset_.firstId >= sources_.size())
        return {};
    return sources_[id - tileset_.firstId];
}

void TileLayer::draw(Renderer& renderer) {
    if (!texture_)
        return;
    const Color4B color = withAlpha(this->color(), opacity());
    Drawn now{renderer.toPixels(),
              renderer.clip(),
              color,
              renderer.pages(),
              texture_->drawnTexture(),
              texture_->originInDrawnTexture(),
              texture_->drawnTexture()->size()};
    // The kept quads cover only what was visible, so the transform and the clip must match as well
    // as the colour and texture. A new input to the quads has to join Drawn, or stale ones would
    // be replayed.
    if (now == drawn_) {
        renderer.drawQuads(quads_);
        return;
    }
    drawn_ = std::move(now);
    quads_.clear();
    const Rect visible = renderer.visibleRect();
    Paint paint{.color = color};
    // Going up in y and x draws a tile after the neighbours above it on the screen, so a picture
    // taller than the map's tile overlaps those behind it.
    for (int y = 0; y < layer_.height; ++y) {
        for (int x = 0; x < layer_.width; ++x) {
            const std::uint32_t tile = layer_.tiles[x + y * layer_.width];
            if (tile == 0)
                continue;
            const Rect box{positionAt({x, y}), tileset_.tileSize};
            if (!box.intersects(visible))
                continue;
            paint.flipX = (tile & kTileFlippedX) != 0;
            paint.flipY = (tile & kTileFlippedY) != 0;
            // An id outside the table gives a zero rectangle, and the tile is skipped.
            if (const Rect source = sourceRect(tile & kTileIdMask); source.width > 0)
                if (Renderer::Quad quad; renderer.makeQuad(texture_, source, box, paint, quad)) {
                    renderer.drawQuad(quad);
                    quads_.add(quad);
                }
        }
    }
}

TiledMap* TiledMap::fromFile(std::string_view path) {
    const auto description = MapDescription::fromFile(path);
    auto* map = make<TiledMap>();
    return description && map->initWithDescription(*description) ? map : nullptr;
}

bool TiledMap::initWithDescription(const MapDescription& map, float layerScale) {
    mapSize_ = map.mapSize;
    tileSize_ = map.tileSize;
    Size largest;
    int index = 0;
    for (const TileLayerDescription& description : map.layers) {
        if (!description.visible)
            continue;
        // One layer that cannot be made fails the whole map; layers added before it stay as
        // children.
        TileLayer* layer = parseLayer(map, description);
        if (!layer)
            return false;
        // The scale has to be set before scaledSize() is read below.
        layer->setScale(layerScale);
        addChild(layer, index, index);
        ++index;
        const Size size = layer->scaledSize();
        // Width and height are compared separately, so they may come from different layers.
        largest = {std::max(largest.width, size.width), std::max(largest.height, size.height)};
    }
    setContentSize(largest);
    return true;
}

TileLayer* TiledMap::parseLayer(const MapDescription& map, const TileLayerDescription& layer) {
    return TileLayer::create(layer, map.tilesetForLayer(layer), map.tileSize);
}

// Returns the first match. Layers hidden in the file were never built, so their names give null.
TileLayer* TiledMap::layerNamed(std::string_view name) const {
    for (Node* child : children())
        if (auto* layer = dynamic_cast<TileLayer*>(child); layer && layer->layerName() == name)
            return layer;
    return nullptr;
}
