// A picture for the GPU. It uploads when first drawn and again after a context loss, so making one needs no GL.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Weak.h"
#include "engine/render/Image.h"

#include <optional>
#include <string>

class Texture : public RefObject {
public:
    Texture(Image image, std::string name);
    ~Texture() override;

    // From the bytes of a PNG or JPEG file; null, and a log line with the name, when they are not that.
    static Texture* decode(std::span<const std::uint8_t> file, std::string name);
    // The same, keeping the file's bytes without a copy.
    static Texture* decode(std::string file, std::string name);

    // White ink of which only the coverage varies, as glyphs are: one byte a pixel in memory and two in the driver
    // (luminance and alpha), instead of four each. `write` keeps the alpha of its patches.
    static Texture* coverage(int width, int height, std::string name);

    // The file is the resource of the texture's name, so its bytes need not stay once they are uploaded: a later
    // upload (after a context loss) reads the file again.
    void readAgainFromResources();
    // A picture of a file among the resources, of the size and opacity that its first bytes tell, whose file is read
    // and checked only when it is first uploaded: one damaged by then, or of another size, is uploaded blank with a
    // line in the log. A large one may be drawn by parts, as a sheet is (partHolding).
    static Texture* ofUnreadFile(std::string name, Size size, bool opaque, bool byPartsWhenLarge = true);

    const std::string& name() const { return name_; }
    Size size() const { return size_; }
    Rect bounds() const { return {Point(), size_}; }

    // Overwrites a part of a texture that was made from an Image, or for coverage.
    void write(int x, int y, const Image& patch);

    // A sheet (a picture too large for a page, whose file is read when first drawn), of which a screen draws a few
    // frames, can be drawn by parts: each rectangle drawn from it then comes from a part cut out with the pixels
    // around it, so that filtering reads there what it read in the whole, and the whole is never uploaded. Gives the
    // part that holds `source`, made when first needed, and moves `source` into it; any other texture, or any while
    // sheets are drawn whole, gives itself.
    Texture* partHolding(Rect& source);
    // Off, the start, sheets are drawn whole (Director::setDrawsSheetsByParts).
    static void drawSheetsByParts(bool byParts);
    // The pixels of a whole, decoded for the parts of it that upload, go once no part of it has uploaded for
    // `seconds` (on the GPU's clock): a city coming into view needs a new part of a large sheet every few frames, and
    // each would otherwise decode the whole again.
    static void forgetDecodedWholes(double now, double seconds);

    // What the renderer draws from: this texture, or the page that holds the picture (TexturePage.h), and where the
    // picture lies in it.
    Texture* drawnTexture() { return page_ ? page_.get() : this; }
    Point originInDrawnTexture() const { return originInPage_; }
    // Whether a block of the texture is plain white, so that colour can be drawn in a batch of it, from
    // `plainTexel`, in texture coordinates.
    bool hasPlainTexel() const { return plainTexel_.x >= 0; }
    Point plainTexel() const { return plainTexel_; }
    // Every pixel is opaque: as the file's format says (Image::isOpaque), or as the pixels showed when they were last
    // uploaded whole.
    bool isOpaque() const { return opaque_; }

protected:
    Texture(Size size, std::string name);
    void markChanged() { changedRows_ = {0, static_cast<int>(size_.height)}; }
    void setPlainTexel(Point texel) { plainTexel_ = texel; }

private:
    friend class Gpu;
    friend class TexturePage;
    struct Rows {
        int first = 0;
        int end = 0;
    };

    // Where the pixels come from: a part's are a rectangle of its whole's.
    enum class Source { Image, Coverage, File, Resource, Part };

    // The rows to upload, multiplied by their alpha: four bytes a pixel, or two for coverage.
    std::vector<std::uint8_t> pixelsOf(Rows rows);
    // Straight alpha, from the file decoded once for all the parts that upload in a frame.
    std::vector<std::uint8_t> pixelsOfPart(const Rect& part);

    std::string name_;
    Size size_;
    // One of the two: a file is decoded for each upload. The bytes of a resource go after an upload.
    Image image_;
    std::vector<std::uint8_t> coverage_;
    std::string file_;
    Source source_ = Source::Image;
    Rows changedRows_;
    unsigned handle_ = 0;
    unsigned context_ = 0;
    // On the GPU's clock.
    double lastDrawn_ = 0;
    Ref<Texture> page_;
    Point originInPage_;
    Point plainTexel_{-1, -1};
    bool opaque_ = false;
    // Of a whole drawn by parts; and of a part, its whole and its place there.
    bool drawnByParts_ = false;
    std::vector<Ref<Texture>> parts_;
    std::optional<Image> decoded_;
    // Whether a part read `decoded_` since the wholes were last looked at, and when one last did.
    bool decodedRead_ = false;
    double decodedLastRead_ = 0;
    Weak<Texture> whole_;
    Point originInWhole_;
};

// A named rectangle of a texture: pixels, y down.
struct SpriteFrame {
    Ref<Texture> texture;
    Rect rect;
    std::string name;
};
