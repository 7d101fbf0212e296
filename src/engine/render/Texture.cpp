#include "engine/render/Texture.h"

#include "engine/render/Gpu.h"
#include "engine/render/TexturePage.h"
#include "engine/system/Log.h"
#include "engine/system/Resources.h"
#include "engine/system/Stats.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::ptrdiff_t kChannels = 4;

std::span<const std::uint8_t> bytesOf(std::string_view file) {
    return {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()};
}

void multiplyByAlpha(std::vector<std::uint8_t>& bytes) {
    for (std::uint8_t *pixel = bytes.data(), *end = pixel + bytes.size(); pixel != end; pixel += kChannels) {
        const unsigned alpha = pixel[3];
        if (alpha == kOpaque)
            continue;
        pixel[0] = static_cast<std::uint8_t>(pixel[0] * alpha / kOpaque);
        pixel[1] = static_cast<std::uint8_t>(pixel[1] * alpha / kOpaque);
        pixel[2] = static_cast<std::uint8_t>(pixel[2] * alpha / kOpaque);
    }
}

} // namespace

Texture::Texture(Size size, std::string name) : name_(std::move(name)), size_(size) {
    ++engineStats().liveTextures;
}

Texture::Texture(Image image, std::string name) : Texture(Size(image.width, image.height), std::move(name)) {
    image_ = std::move(image);
}

Texture::~Texture() {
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
    if (!size || (!Image::hasChecksums(bytes) && !Image::decode(bytes))) {
        logBadFile(name, "not a whole PNG or JPEG picture");
        return nullptr;
    }
    auto* texture = make<Texture>(Image(), std::move(name));
    texture->size_ = *size;
    texture->opaque_ = Image::isOpaque(bytes);
    texture->file_ = std::move(file);
    texture->source_ = Source::File;
    return texture;
}

void Texture::readAgainFromResources() {
    if (source_ == Source::File)
        source_ = Source::Resource;
}

void Texture::write(int x, int y, const Image& patch) {
    if (x < 0 || y < 0 || x + patch.width > image_.width || y + patch.height > image_.height)
        return;
    for (std::ptrdiff_t row = 0; row < patch.height; ++row)
        std::copy_n(patch.bytes.begin() + row * patch.width * kChannels, patch.width * kChannels,
                    image_.bytes.begin() + ((y + row) * image_.width + x) * kChannels);

    const bool unchanged = changedRows_.first == changedRows_.end;
    changedRows_ = {unchanged ? y : std::min(y, changedRows_.first), std::max(y + patch.height, changedRows_.end)};
}

std::vector<std::uint8_t> Texture::pixelsOf(Rows rows) {
    const std::ptrdiff_t rowLength = static_cast<std::ptrdiff_t>(size_.width) * kChannels;
    std::vector<std::uint8_t> bytes;
    if (source_ == Source::Image) {
        bytes.assign(image_.bytes.begin() + rows.first * rowLength, image_.bytes.begin() + rows.end * rowLength);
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
        if (source_ == Source::Resource)
            std::string().swap(file_);
    }
    multiplyByAlpha(bytes);
    return bytes;
}
