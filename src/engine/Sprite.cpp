/*
 * Makes sprites from files, frame names, textures or encoded bytes, and draws the rectangle they
 * show. The makers and the show methods all end in showFrame(const SpriteFrame&), which stores the
 * frame and makes its size the content size. A path or name that finds nothing gives null or false
 * and leaves an existing sprite's picture as it was.
 */
#include "engine/Sprite.h"

#include "engine/Immortal.h"
#include "engine/render/PictureCaches.h"
#include "engine/render/Renderer.h"
#include "engine/system/Log.h"

#include <utility>

namespace {

struct MissingPictures {
    std::function<void(std::string_view)> hook;
};

const SpriteFrame* findFrame(std::string_view name, IfMissing ifMissing) {
    const SpriteFrame* frame = frameCache().find(name);
    if (!frame && ifMissing == IfMissing::Report)
        reportMissingPicture(name);
    return frame;
}

} // namespace

std::function<void(std::string_view name)> setMissingPictureHook(std::function<void(std::string_view name)> hook) {
    return std::exchange(immortal<MissingPictures>().hook, std::move(hook));
}

void reportMissingPicture(std::string_view name) {
    logBadFile(name, "no such picture");
    // An empty hook tests false, so until one is set a missing picture is only logged.
    if (const auto& hook = immortal<MissingPictures>().hook)
        hook(name);
}

Sprite::Sprite() {
    setAnchor(kAnchorCentre);
}

Sprite* Sprite::fromFile(std::string_view path, IfMissing ifMissing) {
    return fromTexture(textureCache().load(path, ifMissing));
}

Sprite* Sprite::fromFrame(std::string_view name, IfMissing ifMissing) {
    const SpriteFrame* frame = findFrame(name, ifMissing);
    return frame ? fromFrame(*frame) : nullptr;
}

// make() leaves the new sprite owned by the frame's list alone, so the caller must give it another
// owner before releaseFrameObjects() runs.
Sprite* Sprite::fromFrame(const SpriteFrame& frame) {
    auto* sprite = make<Sprite>();
    sprite->showFrame(frame);
    return sprite;
}

Sprite* Sprite::fromTexture(Texture* texture) {
    return texture ? fromTexture(texture, texture->bounds()) : nullptr;
}

Sprite* Sprite::fromTexture(Texture* texture, const Rect& rect) {
    return texture ? fromFrame(SpriteFrame{texture, rect, texture->name()}) : nullptr;
}

Sprite* Sprite::fromBytes(std::span<const std::uint8_t> bytes, std::string_view name) {
    return fromTexture(Texture::decode(bytes, std::string(name)));
}

bool Sprite::showFile(std::string_view path, IfMissing ifMissing) {
    Texture* texture = textureCache().load(path, ifMissing);
    if (texture)
        showTexture(texture);
    return texture != nullptr;
}

bool Sprite::showFrame(std::string_view name, IfMissing ifMissing) {
    const SpriteFrame* frame = findFrame(name, ifMissing);
    if (frame)
        showFrame(*frame);
    return frame != nullptr;
}

void Sprite::showFrame(const SpriteFrame& frame) {
    frame_ = frame;
    setContentSize(frame_.rect.size());
}

void Sprite::showTexture(Texture* texture) {
    // Null clears the sprite: the empty frame drops the old texture and name too, unlike
    // showFile(), which keeps them when the load fails.
    showFrame(texture ? SpriteFrame{texture, texture->bounds(), texture->name()} : SpriteFrame{});
}

void Sprite::setTextureRect(const Rect& rect) {
    // Texture and name stay. TextLabel relies on this to set its box without having any texture.
    frame_.rect = rect;
    setContentSize(rect.size());
}

void Sprite::draw(Renderer& renderer) {
    renderer.drawTexture(frame_.texture, frame_.rect, {Point(), frame_.rect.size()},
                         {withAlpha(color(), opacity()), blend_, flippedX_, flippedY_});
}
