/*
 * Keeps a picture in one of several forms and produces rows of its pixels, multiplied by alpha, on
 * demand. source_ decides where pixelsOf finds them: in memory, in an encoded file, in a resource
 * read by name, or in a larger texture. For a large picture drawn by parts, partHolding supplies a
 * smaller texture, whose pixels pixelsOfPart copies from the decoded whole. That whole is kept for
 * further parts until forgetDecodedWholes finds it unused for long enough.
 */
#include "engine/render/Texture.h"

#include "engine/Immortal.h"
#include "engine/render/Gpu.h"
#include "engine/render/TexturePage.h"
#include "engine/system/Log.h"
#include "engine/system/Resources.h"
#include "engine/system/Stats.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

constexpr std::ptrdiff_t kChannels = 4;
// A part reaches this far around what is drawn from it, as far as a page pads its pictures; its edges lie on a grid,
// so that a gauge that shows more of its frame as it fills seldom needs another.
constexpr float kPartMargin = TexturePage::kPadding;
constexpr float kPartGrid = 32;

// The textures that hold a decoded whole. The references are weak, so being listed keeps no
// texture alive.
std::vector<Weak<Texture>>& decodedWholes() {
    return immortal<std::vector<Weak<Texture>>>();
}

bool sheetsByParts = false;

std::span<const std::uint8_t> bytesOf(std::string_view file) {
    return {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()};
}

// Whether every pixel was opaque.
bool multiplyByAlpha(std::vector<std::uint8_t>& bytes) {
    bool opaque = true;
    // Ends on equality, so the size must be a multiple of kChannels. No bytes at all count as
    // opaque.
    for (std::uint8_t *pixel = bytes.data(), *end = pixel + bytes.size(); pixel != end; pixel += kChannels) {
        const unsigned alpha = pixel[3];
        if (alpha == kOpaque)
            continue;
        opaque = false;
        pixel[0] = static_cast<std::uint8_t>(pixel[0] * alpha / kOpaque);
        pixel[1] = static_cast<std::uint8_t>(pixel[1] * alpha / kOpaque);
        pixel[2] = static_cast<std::uint8_t>(pixel[2] * alpha / kOpaque);
    }
    return opaque;
}

} // namespace

// The other constructor delegates here, so each texture is counted once, and the destructor takes
// it off again.
Texture::Texture(Size size, std::string name) : name_(std::move(name)), size_(size) {
    ++engineStats().liveTextures;
}

Texture::Texture(Image image, std::string name) : Texture(Size(image.width, image.height), std::move(name)) {
    image_ = std::move(image);
}

Texture::~Texture() {
    // release and discard get a texture that is already being destroyed, so neither may hold on to
    // it.
    if (page_)
        static_cast<TexturePage&>(*page_).release(*this);
    gpu().discard(*this);
    --engineStats().liveTextures;
}

Texture* Texture::decode(std::span<const std::uint8_t> file, std::string name) {
    return decode(std::string(reinterpret_cast<const char*>(file.data()), file.size()), std::move(name));
}

Texture* Texture::decode(std::string file, std::string name) {
    // Checksums vouch for a file, which then need not be decoded until it is drawn.
    const auto bytes = bytesOf(file);
    const std::optional<Size> size = Image::measure(bytes);
    // A file without checksums is decoded once here just to prove it whole, and the result is
    // dropped; pixelsOf decodes it again.
    if (!size || (!Image::hasChecksums(bytes) && !Image::decode(bytes))) {
        logBadFile(name, "not a whole PNG or JPEG picture");
        return nullptr;
    }
    auto* texture = make<Texture>(Image(), std::move(name));
    // The empty Image gave a size of its own, so the measured one replaces it.
    texture->size_ = *size;
    texture->opaque_ = Image::isOpaque(bytes);
    texture->file_ = std::move(file);
    texture->source_ = Source::File;
    return texture;
}

// One byte of alpha for each pixel, all zero until write fills them.
Texture* Texture::coverage(int width, int height, std::string name) {
    auto* texture = make<Texture>(Image(), std::move(name));
    texture->size_ = Size(width, height);
    texture->coverage_.resize(static_cast<std::size_t>(width) * height);
    texture->source_ = Source::Coverage;
    return texture;
}

// From here on name_ must lead to the same picture: the next pixelsOf may still use the file held,
// but then frees it, and later ones read the resource.
void Texture::readAgainFromResources() {
    if (source_ == Source::File)
        source_ = Source::Resource;
}

Texture* Texture::ofUnreadFile(std::string name, Size size, bool opaque, bool byPartsWhenLarge) {
    auto* texture = make<Texture>(Image(), std::move(name));
    // Must be the picture's true size: pixelsOf compares it with what it decodes, and gives
    // transparent pixels if they differ.
    texture->size_ = size;
    texture->opaque_ = opaque;
    texture->source_ = Source::Resource;
    texture->drawnByParts_ =
        byPartsWhenLarge && (size.width > TexturePage::kLargestPicture || size.height > TexturePage::kLargestPicture);
    return texture;
}

void Texture::drawSheetsByParts(bool byParts) {
    sheetsByParts = byParts;
}

// Moves source into the space of the texture it returns, so the two must be used together. When it
// returns this texture, source stays as it was.
Texture* Texture::partHolding(Rect& source) {
    if (!drawnByParts_ || !sheetsByParts)
        return this;
    const float left = std::max(0.0f, source.x - kPartMargin);
    const float first = std::max(0.0f, source.y - kPartMargin);
    const float right = std::min(size_.width, source.right() + kPartMargin);
    const float end = std::min(size_.height, source.top() + kPartMargin);
    if (left >= right || first >= end)
        return this;
    // Compares with the edges widened by the margin, so a part that holds only the bare source
    // does not do.
    const auto holds = [&](const Ref<Texture>& part) {
        const Point origin = part->originInWhole_;
        return origin.x <= left && origin.y <= first && origin.x + part->size_.width >= right &&
               origin.y + part->size_.height >= end;
    };
    auto found = std::ranges::find_if(parts_, holds);
    if (found == parts_.end()) {
        // Edges go outwards to the grid: left 70 and right 100 give an origin of 64 and an end of
        // 128, so a width of 64, or less where the picture ends sooner.
        const Point origin(std::floor(left / kPartGrid) * kPartGrid, std::floor(first / kPartGrid) * kPartGrid);
        auto* part = make<Texture>(Image(), name_);
        part->size_ = Size(std::min(size_.width, std::ceil(right / kPartGrid) * kPartGrid) - origin.x,
                           std::min(size_.height, std::ceil(end / kPartGrid) * kPartGrid) - origin.y);
        part->opaque_ = opaque_;
        part->source_ = Source::Part;
        part->whole_ = this;
        part->originInWhole_ = origin;
        TexturePage::admit(*part);
        found = parts_.insert(parts_.end(), part);
    }
    // With the origin at 64, a source.x of 80 becomes 16.
    source.x -= (*found)->originInWhole_.x;
    source.y -= (*found)->originInWhole_.y;
    return found->get();
}

void Texture::forgetDecodedWholes(double now, double seconds) {
    std::erase_if(decodedWholes(), [now, seconds](const Weak<Texture>& held) {
        Texture* whole = held.get();
        if (!whole)
            return true;
        // pixelsOfPart knows no time and only sets a flag, which becomes a time here. With 10
        // seconds, a read noticed at 100 keeps the whole at 109 and lets it go at 110.
        if (std::exchange(whole->decodedRead_, false))
            whole->decodedLastRead_ = now;
        if (now - whole->decodedLastRead_ < seconds)
            return false;
        // Dropped together with its entry in the list, which pixelsOfPart adds again when it next
        // decodes.
        whole->decoded_.reset();
        return true;
    });
}

std::vector<std::uint8_t> Texture::pixelsOfPart(const Rect& part) {
    if (!decoded_) {
        const std::string file = file_.empty() ? readResource(name_).value_or("") : file_;
        decoded_ = Image::decode(bytesOf(file));
        if (!decoded_ || decoded_->width != size_.width || decoded_->height != size_.height) {
            logBadFile(name_, "the picture cannot be decoded");
            // An empty picture rather than none, so that a bad file is not decoded and logged
            // again for each part.
            decoded_ = Image();
        }
        decodedWholes().emplace_back(this);
    }
    decodedRead_ = true;
    const auto width = static_cast<std::ptrdiff_t>(part.width);
    // Starts as zeros, so a picture that could not be decoded gives transparent pixels.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width * static_cast<std::ptrdiff_t>(part.height)) *
                                    kChannels);
    if (decoded_->bytes.empty())
        return bytes;
    for (std::ptrdiff_t row = 0; row < part.height; ++row) {
        // In a whole 100 wide, row 1 of a part at x 10, y 2 starts at pixel 310, byte 1240. The
        // part must lie within the whole.
        const auto from = decoded_->bytes.begin() + ((static_cast<std::ptrdiff_t>(part.y) + row) * decoded_->width +
                                                     static_cast<std::ptrdiff_t>(part.x)) *
                                                        kChannels;
        std::copy_n(from, width * kChannels, bytes.begin() + row * width * kChannels);
    }
    return bytes;
}

void Texture::write(int x, int y, const Image& patch) {
    const int width = static_cast<int>(size_.width);
    // Only pixels held in memory can be changed, and a patch that reaches over an edge is ignored
    // entirely, not cut.
    if ((source_ != Source::Image && source_ != Source::Coverage) || x < 0 || y < 0 || x + patch.width > width ||
        y + patch.height > size_.height)
        return;
    for (std::ptrdiff_t row = 0; row < patch.height; ++row) {
        const auto from = patch.bytes.begin() + row * patch.width * kChannels;
        const std::ptrdiff_t to = (y + row) * width + x;
        if (source_ == Source::Image) {
            std::copy_n(from, patch.width * kChannels, image_.bytes.begin() + to * kChannels);
            continue;
        }
        // Coverage takes just the patch's alpha; its colours are dropped.
        for (std::ptrdiff_t column = 0; column < patch.width; ++column)
            coverage_[static_cast<std::size_t>(to + column)] = from[column * kChannels + 3];
    }

    // Known again when it is next uploaded whole.
    opaque_ = false;
    // An empty range has no first row to compare with. From {0, 0}, a patch of 3 rows at 5 gives
    // {5, 8}, and one of 2 rows at 2 then gives {2, 8}.
    const bool unchanged = changedRows_.first == changedRows_.end;
    changedRows_ = {unchanged ? y : std::min(y, changedRows_.first), std::max(y + patch.height, changedRows_.end)};
}

std::vector<std::uint8_t> Texture::pixelsOf(Rows rows) {
    const std::ptrdiff_t rowLength = static_cast<std::ptrdiff_t>(size_.width) * kChannels;
    std::vector<std::uint8_t> bytes;
    if (source_ == Source::Coverage) {
        // White multiplied by its alpha is the alpha.
        const std::ptrdiff_t width = static_cast<std::ptrdiff_t>(size_.width);
        // Two equal bytes for each pixel, where the other sources give four.
        bytes.resize(static_cast<std::size_t>((rows.end - rows.first) * width * 2));
        const std::uint8_t* from = coverage_.data() + rows.first * width;
        for (std::size_t pixel = 0; pixel < bytes.size() / 2; ++pixel)
            bytes[2 * pixel] = bytes[2 * pixel + 1] = from[pixel];
        return bytes;
    }
    if (source_ == Source::Image) {
        // A copy, since the multiplication below works in place and image_ must keep its plain
        // colours for the next call.
        bytes.assign(image_.bytes.begin() + rows.first * rowLength, image_.bytes.begin() + rows.end * rowLength);
    } else if (source_ == Source::Part) {
        // The rows count from the part's own top, so its origin is added to find them in the
        // whole.
        const Rect part(originInWhole_.x, originInWhole_.y + static_cast<float>(rows.first), size_.width,
                        static_cast<float>(rows.end - rows.first));
        bytes = whole_ ? whole_->pixelsOfPart(part)
                       : std::vector<std::uint8_t>(static_cast<std::size_t>(part.width * part.height) * kChannels);
    } else {
        if (file_.empty())
            file_ = readResource(name_).value_or("");
        if (auto image = Image::decode(bytesOf(file_));
            image && image->width == size_.width && image->height == size_.height) {
            bytes = std::move(image->bytes);
        } else {
            logBadFile(name_, "the picture cannot be decoded");
            bytes.resize(rows.end * rowLength);
        }
        // The resource can be read again, so its encoded bytes go; swapping gives up the memory,
        // which clear() would keep.
        if (source_ == Source::Resource)
            std::string().swap(file_);
    }
    // A picture with an alpha channel is often opaque all the same, as a backdrop is; that is known once it is read
    // whole. A part is drawn from a page, which is not opaque.
    const bool opaque = multiplyByAlpha(bytes);
    if (source_ != Source::Part && rows.first == 0 && rows.end == static_cast<int>(size_.height))
        opaque_ = opaque;
    return bytes;
}
