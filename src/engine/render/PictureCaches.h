// The texture cache (by file) and the frame cache (by sheet). Eviction never harms a sprite that shows the picture.
#pragma once

#include "engine/Sprite.h"

#include <map>
#include <string>

enum class PixelFormat { Rgba8888, Rgba4444, Rgb5A1, Rgb565 };

class TextureCache {
public:
    // Null when the file is missing or is no picture.
    Texture* load(std::string_view path, IfMissing ifMissing = IfMissing::Report);
    // The same, but a PNG whose first bytes tell its size is read and checked only when it is first drawn. A large
    // one is then drawn by parts where sheets are, or always whole, as a backdrop that fills the screen is best.
    enum class Parts { WhereSheetsAre, Never };
    Texture* loadWhenDrawn(std::string_view path, Parts parts = Parts::WhereSheetsAre);
    // Null unless it is cached.
    Texture* find(std::string_view path) const;
    void remove(const Texture* texture);
    void remove(std::string_view path);
    // Those that nothing else holds.
    void removeUnused();
    void clear();

    // Stored for those who ask; every texture is Rgba8888.
    PixelFormat pixelFormat() const { return pixelFormat_; }
    void setPixelFormat(PixelFormat format) { pixelFormat_ = format; }

private:
    struct Entry {
        Ref<Texture> cached;
        // Outlasts eviction, so that a picture still on show is not loaded a second time.
        Weak<Texture> alive;
    };

    std::map<std::string, Entry, std::less<>> entries_;
    PixelFormat pixelFormat_ = PixelFormat::Rgba8888;
};

// A sheet is {"metadata": {"textureFileName": "x.png"}, "frames": {"name.png": {"x": 0, "y": 0, "w": 1, "h": 1}}},
// with y down and the texture beside it.
class FrameCache {
public:
    // Cheap when the sheet is loaded already. False, and a log line, when it is missing or malformed.
    bool addSheet(std::string_view path);
    // A frame that another loaded sheet also has stays available.
    void removeSheet(std::string_view path);
    bool hasSheet(std::string_view path) const { return sheets_.contains(path); }
    // Null unless the sheet is loaded.
    Texture* sheetTexture(std::string_view path) const;

    // Null when no loaded sheet has it. Copy the frame to keep it.
    const SpriteFrame* find(std::string_view name) const;
    void clear();

private:
    struct Sheet {
        Ref<Texture> texture;
        std::vector<SpriteFrame> frames;
    };

    std::map<std::string, Sheet, std::less<>> sheets_;
    // The keys point into the sheets; of equal names the last is that of the newest sheet.
    std::multimap<std::string_view, const SpriteFrame*> frames_;
};

TextureCache& textureCache();
FrameCache& frameCache();
