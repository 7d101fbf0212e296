// A node that shows a rectangle of a texture. make<Sprite>() gives one that shows nothing.
#pragma once

#include "engine/Node.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <span>
#include <string>

// Whether a picture that is not there is worth a report, or the caller was only probing.
enum class IfMissing : bool { Report, StayQuiet };

// Hears the name of every picture that is reported missing. Gives back the hook that it replaces.
std::function<void(std::string_view name)> setMissingPictureHook(std::function<void(std::string_view name)> hook);
void reportMissingPicture(std::string_view name);

class Sprite : public Node {
public:
    Sprite();

    // All of these give null when there is no such picture.
    static Sprite* fromFile(std::string_view path, IfMissing ifMissing = IfMissing::Report);
    static Sprite* fromFrame(std::string_view name, IfMissing ifMissing = IfMissing::Report);
    static Sprite* fromFrame(const SpriteFrame& frame);
    static Sprite* fromTexture(Texture* texture);
    static Sprite* fromTexture(Texture* texture, const Rect& rect);
    // The bytes of a PNG or JPEG file; the name is for the log.
    static Sprite* fromBytes(std::span<const std::uint8_t> bytes, std::string_view name = "picture in memory");

    // These replace the picture and take its size; false, and no change, when there is no such picture.
    bool showFile(std::string_view path, IfMissing ifMissing = IfMissing::Report);
    bool showFrame(std::string_view name, IfMissing ifMissing = IfMissing::Report);
    void showFrame(const SpriteFrame& frame);
    void showTexture(Texture* texture);

    const SpriteFrame& spriteFrame() const { return frame_; }
    // The frame's name or the file's path.
    const std::string& pictureName() const { return frame_.name; }
    Texture* texture() const { return frame_.texture; }
    // In texture pixels, y down. Setting it resizes the sprite; setContentSize does not resize the picture.
    const Rect& textureRect() const { return frame_.rect; }
    void setTextureRect(const Rect& rect);

    // Flips mirror the picture only, not the children.
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }

    bool hasColorAndOpacity() const override { return true; }
    void draw(Renderer& renderer) override;

private:
    SpriteFrame frame_;
    Blend blend_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};
