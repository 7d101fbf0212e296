/*
 * Keeps textures by file path and sprite frames by sheet, reading a picture when no living texture
 * is known for its path. A texture entry pairs an owning reference with a weak one: eviction drops
 * the first, and a later load takes the texture back through the second. A sheet gets its texture
 * from the texture cache and owns its frames, while the index by name points into those frames. So
 * a frame must leave the index no later than its sheet goes.
 */
#include "engine/render/PictureCaches.h"

#include "engine/render/SheetDescription.h"
#include "engine/render/TexturePage.h"

#include "engine/Immortal.h"
#include "engine/system/Log.h"
#include "engine/system/Resources.h"

#include <utility>

namespace {

std::span<const std::uint8_t> bytesOf(const std::string& file) {
    return {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()};
}

} // namespace

TextureCache& textureCache() {
    return immortal<TextureCache>();
}

Texture* TextureCache::load(std::string_view path, IfMissing ifMissing) {
    if (const auto known = entries_.find(path); known != entries_.end() && known->second.alive)
        return known->second.cached = known->second.alive.get();

    auto file = readResource(path);
    if (!file) {
        if (ifMissing == IfMissing::Report)
            reportMissingPicture(path);
        return nullptr;
    }
    Texture* texture = Texture::decode(std::move(*file), std::string(path));
    // A picture that fails to decode leaves no entry, so the next load of the path reads the file
    // again.
    if (texture) {
        texture->readAgainFromResources();
        TexturePage::admit(*texture);
        entries_[texture->name()] = {texture, texture};
    }
    return texture;
}

Texture* TextureCache::loadWhenDrawn(std::string_view path, Parts parts) {
    if (const auto known = entries_.find(path); known != entries_.end() && known->second.alive)
        return known->second.cached = known->second.alive.get();

    // Room for the header and the chunks that the packer writes before the pixels; any other file is read whole.
    constexpr std::size_t kStart = 4096;
    const auto start = readResourceStart(path, kStart);
    const auto bytes = start ? bytesOf(*start) : std::span<const std::uint8_t>();
    const std::optional<Size> size = Image::measureStart(bytes);
    // A missing file takes this way too: its empty span yields no size, and load then reports it.
    if (!size)
        return load(path);
    Texture* texture =
        Texture::ofUnreadFile(std::string(path), *size, Image::isOpaque(bytes), parts == Parts::WhereSheetsAre);
    TexturePage::admit(*texture);
    entries_[texture->name()] = {texture, texture};
    return texture;
}

Texture* TextureCache::find(std::string_view path) const {
    // An evicted entry is still in the map, but its owning reference is null, so it counts as not
    // cached here.
    const auto known = entries_.find(path);
    return known == entries_.end() ? nullptr : known->second.cached.get();
}

void TextureCache::remove(const Texture* texture) {
    // The entry may be evicted already or hold a newer texture of the same name; neither must be
    // touched on behalf of this one.
    if (texture && find(texture->name()) == texture)
        remove(texture->name());
}

void TextureCache::remove(std::string_view path) {
    // The caller may still hold the plain pointer that load gave it.
    if (const auto known = entries_.find(path); known != entries_.end())
        keepForFrame(std::exchange(known->second.cached, nullptr));
}

void TextureCache::removeUnused() {
    // One owner is the cache itself. The loop may go on after remove, which empties the entry's
    // reference but leaves the entry in the map.
    for (const auto& [path, entry] : entries_)
        if (entry.cached && entry.cached->ownerCount() == 1)
            remove(path);
}

void TextureCache::clear() {
    for (const auto& [path, entry] : entries_)
        keepForFrame(entry.cached);
    // The weak references go as well, so a texture that is still held elsewhere is read afresh by
    // the next load.
    entries_.clear();
}

FrameCache& frameCache() {
    return immortal<FrameCache>();
}

bool FrameCache::addSheet(std::string_view path) {
    if (hasSheet(path))
        return true;
    const auto json = readResource(path);
    if (!json) {
        reportMissingPicture(path);
        return false;
    }
    auto description = readSheetDescription(*json);
    if (!description) {
        logBadFile(path, "malformed sprite sheet");
        return false;
    }
    // Most of a sheet's frames are not drawn soon, or at all, so its picture waits to be read until one is.
    Texture* texture = textureCache().loadWhenDrawn(resourceBeside(path, description->textureFile));
    if (!texture)
        return false;
    // Checked before anything is stored, so a refused sheet adds nothing to either map. With y
    // down, top() is the lower edge: a frame at y 40 and 30 high needs a texture at least 70 high.
    for (SpriteFrame& frame : description->frames) {
        if (frame.rect.right() > texture->size().width || frame.rect.top() > texture->size().height) {
            logBadFile(path, "frame " + frame.name + " lies outside the texture");
            return false;
        }
        frame.texture = texture;
    }

    // The frames must be in the map before the index takes their addresses; map nodes stay put
    // when other sheets come and go.
    const Sheet& sheet = sheets_[std::string(path)] = {texture, std::move(description->frames)};
    for (const SpriteFrame& frame : sheet.frames)
        frames_.emplace(frame.name, &frame);
    return true;
}

void FrameCache::removeSheet(std::string_view path) {
    const auto sheet = sheets_.find(path);
    if (sheet == sheets_.end())
        return;
    for (const SpriteFrame& frame : sheet->second.frames) {
        // Other sheets may have the same name, so walk the equal entries to the one for this very
        // frame. The walk needs no end check because addSheet entered each frame.
        auto entry = frames_.lower_bound(frame.name);
        while (entry->second != &frame)
            ++entry;
        frames_.erase(entry);
    }
    keepForFrame(sheet->second.texture);
    sheets_.erase(sheet);
}

Texture* FrameCache::sheetTexture(std::string_view path) const {
    const auto sheet = sheets_.find(path);
    return sheet == sheets_.end() ? nullptr : sheet->second.texture.get();
}

const SpriteFrame* FrameCache::find(std::string_view name) const {
    const auto [first, end] = frames_.equal_range(name);
    return first == end ? nullptr : std::prev(end)->second;
}

void FrameCache::clear() {
    frames_.clear();
    sheets_.clear();
}
