/*
 * Reads an isometric TMX map into plain structures. fromFile() parses the XML, and readMap()
 * checks the map's own attributes before it reads the tilesets and then the layers. One bad
 * tileset or layer fails the whole map, and the helpers only return nothing, leaving the log line
 * to fromFile(). Tile data is stripped of whitespace, decoded from CSV or base64, inflated if need
 * be, and accepted only if it holds exactly width times height tiles.
 */
#include "engine/world/MapDescription.h"

#include "engine/system/Log.h"
#include "engine/system/Resources.h"
#include "engine/text/Strings.h"

#include <pugixml.hpp>
#include <zlib.h>

#include <algorithm>
#include <charconv>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Tiles = std::vector<std::uint32_t>;

// Also bounds the memory for one layer's unpacked tiles: 2048 x 2048 tiles of 4 bytes are 16 MiB.
constexpr int kMaxSide = 2048;
constexpr std::size_t kBytesPerTile = 4;

// 0 when it is missing or out of all reason.
int readSide(pugi::xml_node element, const char* name) {
    const int side = element.attribute(name).as_int();
    return side > 0 && side <= kMaxSide ? side : 0;
}

std::optional<Bytes> decodeBase64(std::string_view text) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    Bytes bytes;
    std::uint32_t pending = 0;
    int pendingBits = 0;
    // Padding ends the data; without any, find() gives npos and the whole text is read.
    for (const char digit : text.substr(0, text.find('='))) {
        const std::size_t value = kDigits.find(digit);
        if (value == std::string_view::npos)
            return std::nullopt;
        // Only the low pendingBits bits still count; older ones shift out at the top. "AQ" is 0
        // and 16: after 12 bits the upper 8 give the byte 1, and the 4 left over are dropped.
        pending = pending << 6 | static_cast<std::uint32_t>(value);
        pendingBits += 6;
        if (pendingBits >= 8) {
            pendingBits -= 8;
            bytes.push_back(static_cast<std::uint8_t>(pending >> pendingBits));
        }
    }
    return bytes;
}

std::optional<Bytes> inflated(const Bytes& packed, std::size_t limit) {
    // The size goes in as capacity and comes out as length. Data that unpacks to more than the
    // limit makes uncompress fail; data that unpacks to less passes here and is caught by the
    // caller's size check.
    Bytes bytes(limit);
    uLongf size = limit;
    if (uncompress(bytes.data(), &size, packed.data(), packed.size()) != Z_OK)
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

// These give no tiles when the text is malformed.
Tiles readCsvTiles(std::string_view text) {
    Tiles tiles;
    for (const std::string& field : splitText(text, ",")) {
        const char* end = field.data() + field.size();
        // Parses into a tile appended just before. An empty field, a sign, a number beyond 32 bits
        // or trailing text as in "12x" fails the whole list, and so does a comma after the last
        // tile.
        const auto [stop, error] = std::from_chars(field.data(), end, tiles.emplace_back());
        if (error != std::errc() || stop != end)
            return {};
    }
    return tiles;
}

Tiles readBase64Tiles(std::string_view text, std::string_view compression, std::size_t count) {
    std::optional<Bytes> bytes = decodeBase64(text);
    // A compression other than zlib counts as malformed.
    if (bytes && !compression.empty())
        bytes = compression == "zlib" ? inflated(*bytes, count * kBytesPerTile) : std::nullopt;
    if (!bytes || bytes->size() != count * kBytesPerTile)
        return {};
    Tiles tiles(count);
    // Tiles are stored low byte first, whatever the machine's own order: 05 00 00 80 becomes
    // 0x80000005, tile 5 flipped in x.
    for (std::size_t i = 0; i < bytes->size(); ++i)
        tiles[i / kBytesPerTile] |= std::uint32_t{(*bytes)[i]} << (8 * (i % kBytesPerTile));
    return tiles;
}

std::optional<TileLayerDescription> readLayer(pugi::xml_node element) {
    // A side out of range becomes 0 here and fails the layer at the end.
    TileLayerDescription layer{.name = element.attribute("name").value(),
                               .width = readSide(element, "width"),
                               .height = readSide(element, "height"),
                               .visible = element.attribute("visible").as_bool(true),
                               .opacity = std::min(1.f, std::max(0.f, element.attribute("opacity").as_float(1)))};
    const std::size_t count = static_cast<std::size_t>(layer.width) * layer.height;

    const pugi::xml_node data = element.child("data");
    const std::string_view encoding = data.attribute("encoding").value();
    std::string text = data.child_value();
    // Neither decoder accepts the line breaks and indents that may surround the data. The unsigned
    // parameter keeps bytes above 0x7F from comparing as negative and being erased.
    std::erase_if(text, [](unsigned char character) { return character <= ' '; });
    if (encoding == "csv")
        layer.tiles = readCsvTiles(text);
    else if (encoding == "base64")
        layer.tiles = readBase64Tiles(text, data.attribute("compression").value(), count);
    // An unknown encoding leaves no tiles and fails here too. Without the test for 0, a layer with
    // a bad side and no tiles would pass as 0 == 0.
    return count > 0 && layer.tiles.size() == count ? std::optional(std::move(layer)) : std::nullopt;
}

std::optional<TilesetDescription> readTileset(pugi::xml_node element, std::string_view mapPath) {
    const std::string_view image = element.child("image").attribute("source").value();
    // For spacing and margin the 0 of a missing attribute is a valid value; only the tile size is
    // checked for it below.
    TilesetDescription tileset{.name = element.attribute("name").value(),
                               .firstId = element.attribute("firstgid").as_uint(1),
                               .tileSize = {readSide(element, "tilewidth"), readSide(element, "tileheight")},
                               .spacing = readSide(element, "spacing"),
                               .margin = readSide(element, "margin"),
                               .image = resourceBeside(mapPath, image)};
    if (image.empty() || tileset.tileSize.width == 0 || tileset.tileSize.height == 0)
        return std::nullopt;
    return tileset;
}

std::optional<MapDescription> readMap(pugi::xml_node element, std::string_view path) {
    MapDescription map{.mapSize = {readSide(element, "width"), readSide(element, "height")},
                       .tileSize = {readSide(element, "tilewidth"), readSide(element, "tileheight")}};
    // readSide() gives 0 for a bad side, so the smallest of the four shows whether one was bad.
    if (std::string_view(element.attribute("orientation").value()) != "isometric" ||
        std::min({map.mapSize.width, map.mapSize.height, map.tileSize.width, map.tileSize.height}) == 0)
        return std::nullopt;

    // File order is kept, and tilesetForLayer() relies on it: first ids have to ascend.
    for (const pugi::xml_node child : element.children("tileset")) {
        auto tileset = readTileset(child, path);
        if (!tileset)
            return std::nullopt;
        map.tilesets.push_back(std::move(*tileset));
    }
    for (const pugi::xml_node child : element.children("layer")) {
        auto layer = readLayer(child);
        if (!layer)
            return std::nullopt;
        map.layers.push_back(std::move(*layer));
    }
    return map;
}

} // namespace

std::optional<MapDescription> MapDescription::fromFile(std::string_view path) {
    const auto xml = readResource(path);
    pugi::xml_document document;
    std::optional<MapDescription> map;
    if (xml && document.load_buffer(xml->data(), xml->size()))
        map = readMap(document.child("map"), path);
    // An empty `map` covers both failures; `xml` tells a missing file from a malformed one.
    if (!map)
        logBadFile(path, xml ? "not a well-formed isometric map" : "no such map");
    return map;
}

// Searches from the back, because a tileset knows only its first id. With first ids 1 and 101, a
// layer holding 5 and 120 gets the second, and one holding only 5 the first. The flip bits are
// masked off, or a flipped 5 would seem to lie beyond 101. The pointer leads into `tilesets` and
// lasts only while that vector is unchanged.
const TilesetDescription* MapDescription::tilesetForLayer(const TileLayerDescription& layer) const {
    for (auto tileset = tilesets.rbegin(); tileset != tilesets.rend(); ++tileset)
        for (const std::uint32_t tile : layer.tiles)
            if (tile != 0 && (tile & kTileIdMask) >= tileset->firstId)
                return &*tileset;
    return nullptr;
}
