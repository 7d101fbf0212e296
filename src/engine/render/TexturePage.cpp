/*
 * Packs small pictures into shared textures and hands out their pixels for upload. admit() offers
 * a picture to the live pages in turn, and place() gives it a freed slot or a new one on a shelf,
 * raising the page's height when the shelves need it. The picture then holds a reference to its
 * page, while the slot and the list of pages hold only weak ones. No pixels move until
 * takeUploads() collects the slots not yet marked as uploaded.
 */
#include "engine/render/TexturePage.h"

#include "engine/Immortal.h"
#include "engine/render/Gpu.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

constexpr std::ptrdiff_t kChannels = 4;

std::vector<Weak<TexturePage>>& livePages() {
    return immortal<std::vector<Weak<TexturePage>>>();
}

int& growthCount() {
    return immortal<int>();
}

// The picture's pixels with its outermost ones repeated `padding` times on every side.
std::vector<std::uint8_t> padded(const std::vector<std::uint8_t>& pixels, int width, int height, int padding) {
    const int paddedWidth = width + 2 * padding;
    const int paddedHeight = height + 2 * padding;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(paddedWidth) * paddedHeight * kChannels);
    for (int y = 0; y < paddedHeight; ++y) {
        // Rows above and below the picture are clamped to its first and last. With a height of 10
        // and a padding of 2, rows 0 and 1 repeat row 0, and rows 12 and 13 repeat row 9.
        const std::ptrdiff_t from = std::clamp(y - padding, 0, height - 1) * std::ptrdiff_t{width};
        std::uint8_t* row = out.data() + std::ptrdiff_t{y} * paddedWidth * kChannels;
        for (int x = 0; x < padding; ++x) {
            std::copy_n(pixels.data() + from * kChannels, kChannels, row + x * kChannels);
            std::copy_n(pixels.data() + (from + width - 1) * kChannels, kChannels,
                        row + (padding + width + x) * kChannels);
        }
        std::copy_n(pixels.data() + from * kChannels, width * kChannels, row + padding * kChannels);
    }
    return out;
}

} // namespace

// The height is already the first one here, so growTo() only sets the plain texel and counts no
// growth.
TexturePage::TexturePage() : Texture(Size(kSide, kFirstHeight), "texture page") {
    growTo(kFirstHeight);
}

void TexturePage::admit(Texture& picture) {
    const Size size = picture.size();
    if (picture.source_ == Source::Image || picture.page_ || size.width > kLargestPicture ||
        size.height > kLargestPicture || size.width < 1 || size.height < 1)
        return;
    // Pages that are gone leave the list first, since the loop below calls each one without a
    // check.
    std::erase_if(livePages(), [](const Weak<TexturePage>& page) { return !page; });
    for (const Weak<TexturePage>& page : livePages())
        if (page->place(picture))
            return;
    // A new page has room for any picture that got this far: the largest is 516 by 516 with its
    // padding, which fits beside the white block once the height doubles from 512 to 1024.
    auto* page = make<TexturePage>();
    livePages().emplace_back(page);
    page->place(picture);
}

bool TexturePage::place(Texture& picture) {
    const Size size{picture.size().width + 2 * kPadding, picture.size().height + 2 * kPadding};
    const auto fits = [size](const Slot& slot) {
        return !slot.picture && slot.place.width >= size.width && slot.place.height >= size.height;
    };
    Slot* slot = nullptr;
    // A freed slot keeps its first size, so a smaller picture leaves the rest of it unused.
    if (const auto freed = std::ranges::find_if(slots_, fits); freed != slots_.end()) {
        slot = &*freed;
    } else {
        // With shelfRight_ at 1900, a padded width of 204 would end at 2104, past 2048, so a new
        // shelf starts above the tallest slot of this one.
        if (shelfRight_ + size.width > kSide) {
            shelfBottom_ += shelfHeight_;
            shelfHeight_ = 0;
            shelfRight_ = 0;
        }
        if (shelfBottom_ + size.height > kSide)
            return false;
        int height = static_cast<int>(this->size().height);
        while (shelfBottom_ + size.height > height)
            height *= 2;
        growTo(height);
        slot = &slots_.emplace_back(Slot{
            .place = {static_cast<float>(shelfRight_), static_cast<float>(shelfBottom_), size.width, size.height}});
        shelfRight_ += static_cast<int>(size.width);
        shelfHeight_ = std::max(shelfHeight_, static_cast<int>(size.height));
    }
    slot->picture = &picture;
    // A reused slot may still be marked from the picture before.
    slot->uploaded = false;
    picture.page_ = this;
    // Skips the padding: a slot at (4, 0) puts the picture at (6, 2).
    picture.originInPage_ = slot->place.origin() + Point(kPadding, kPadding);
    markChanged();
    return true;
}

int TexturePage::growths() {
    return growthCount();
}

void TexturePage::growTo(int height) {
    if (height != static_cast<int>(size_.height)) {
        gpu().discard(*this);
        context_ = 0;
        size_.height = static_cast<float>(height);
        ++growthCount();
    }
    // At the centre of a texel of the block, whose neighbours are white too.
    setPlainTexel(Point(1.5f / kSide, 1.5f / static_cast<float>(height)));
}

void TexturePage::release(const Texture& picture) {
    for (Slot& slot : slots_)
        if (slot.picture.get() == &picture)
            slot.picture = {};
}

std::vector<TexturePage::Upload> TexturePage::takeUploads() {
    std::vector<Upload> uploads;
    if (!std::exchange(whiteUploaded_, true))
        uploads.push_back({std::vector<std::uint8_t>(std::size_t{kWhiteSide} * kWhiteSide * kChannels, 0xff),
                           Rect(0, 0, kWhiteSide, kWhiteSide)});
    for (Slot& slot : slots_) {
        if (!slot.picture || std::exchange(slot.uploaded, true))
            continue;
        Texture& picture = *slot.picture;
        const int width = static_cast<int>(picture.size().width);
        const int height = static_cast<int>(picture.size().height);
        // The place takes the picture's own size, as a reused slot can be larger than the pixels
        // given here.
        uploads.push_back({padded(picture.pixelsOf({0, height}), width, height, kPadding),
                           {slot.place.origin(), Size(width + 2 * kPadding, height + 2 * kPadding)}});
    }
    return uploads;
}

void TexturePage::uploadAllAgain() {
    whiteUploaded_ = false;
    for (Slot& slot : slots_)
        slot.uploaded = false;
    markChanged();
}
