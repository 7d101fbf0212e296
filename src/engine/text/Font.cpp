/*
 * Gathers the common fonts, answers which characters a font covers, and turns characters into
 * glyph positions and glyphs into pixels. has() opens the file on its first call, and shape() and
 * draw() use the resulting handles without checking them, so has() must have returned true first.
 * HarfBuzz and FreeType open the same path separately, and the glyph indices that shape() yields
 * are the ones draw() loads. The FreeType handle and the fonts by path sit in one shared library
 * object.
 */
#include "engine/text/Font.h"

#include "engine/Immortal.h"
#include "engine/system/Log.h"
#include "engine/system/Resources.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <cmath>
#include <map>
#include <memory>
#include <utility>

namespace {

constexpr std::string_view kCommonFolder = "Fonts/Common";
constexpr int kShapingUnitsPerEm = 4096;
// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

struct FontLibrary {
    FT_Library freeType = nullptr;
    // Map nodes do not move when others are added, so the pointers in `common` stay good.
    std::map<std::string, Font> byPath;
    // The folders that `common` was built from; a difference from the current ones triggers a
    // rebuild.
    std::vector<std::string> searchedFolders;
    std::vector<Font*> common;
};

bool isFontFile(std::string_view name) {
    return name.ends_with(".ttf") || name.ends_with(".otf") || name.ends_with(".ttc");
}

} // namespace

const std::vector<Font*>& commonFonts() {
    auto& library = immortal<FontLibrary>();
    // Other folders can lead the same name to another path, so the pointers are gathered anew.
    // Fonts stay in byPath, and one whose path turns up again keeps its open face.
    if (library.searchedFolders != resourceFolders()) {
        library.searchedFolders = resourceFolders();
        library.common.clear();
        for (const std::string& name : listResources(kCommonFolder))
            if (const auto path = resourcePath(name); path && isFontFile(name))
                library.common.push_back(&library.byPath.try_emplace(*path, *path).first->second);
    }
    return library.common;
}

Font::~Font() {
    hb_font_destroy(shaper_);
    if (face_)
        FT_Done_Face(face_);
}

void Font::open() {
    FT_Library& freeType = immortal<FontLibrary>().freeType;
    // The first font to open also starts FreeType; if that fails, FT_New_Face is not reached.
    if ((!freeType && FT_Init_FreeType(&freeType) != 0) || FT_New_Face(freeType, path_.c_str(), 0, &face_) != 0) {
        face_ = nullptr;
        logBadFile(path_, "not a font");
        return;
    }
    hb_blob_t* file = hb_blob_create_from_file(path_.c_str());
    hb_face_t* face = hb_face_create(file, 0);
    shaper_ = hb_font_create(face);
    // Shaping then answers in 4096ths of the font size, whatever size is drawn later; shape()
    // divides by the same constant, so 2048 becomes 0.5.
    hb_font_set_scale(shaper_, kShapingUnitsPerEm, kShapingUnitsPerEm);
    // The font holds a reference to the face and the face one to the blob, so only our own
    // references end here.
    hb_face_destroy(face);
    hb_blob_destroy(file);
}

bool Font::has(char32_t character) {
    // The flag is set before opening, so a bad file is tried and logged once and has no characters
    // from then on.
    if (!std::exchange(tried_, true))
        open();
    return face_ && FT_Get_Char_Index(face_, character) != 0;
}

std::vector<ShapedGlyph> Font::shape(std::u32string_view text) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> owner(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_t* buffer = owner.get();
    // hb_buffer_add does not set the content type, and the guess below needs it to be Unicode.
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (unsigned index = 0; index < text.size(); ++index)
        hb_buffer_add(buffer, text[index], index);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Or the system's locale would be asked, and texts would measure differently from machine to machine.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(shaper_, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    const auto toEm = [](hb_position_t units) { return static_cast<float>(units) / kShapingUnitsPerEm; };
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i)
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, toEm(places[i].x_advance), toEm(places[i].x_offset),
                     toEm(places[i].y_offset)};
    return glyphs;
}

// Loads the outline, shifts it and then renders it; the shift has to come in between because it
// moves the outline, not pixels. A third of a pixel becomes 21 of 64 units. A failed step gives an
// empty bitmap.
GlyphBitmap Font::draw(unsigned glyph, float pixelSize, float shift) const {
    // Light hinting snaps heights only, so the shaped widths hold.
    if (FT_Set_Char_Size(face_, 0, std::lround(pixelSize * kSubpixels), 0, 0) != 0 ||
        FT_Load_Glyph(face_, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};
    FT_GlyphSlot slot = face_->glyph;
    FT_Outline_Translate(&slot->outline, std::lround(shift * kSubpixels), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0)
        return {};

    // The slot belongs to the face and is overwritten by the next load, so the pixels are copied
    // out.
    const FT_Bitmap& coverage = slot->bitmap;
    Image image = Image::filled(static_cast<int>(coverage.width), static_cast<int>(coverage.rows), {});
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.setPixel(x, y, withAlpha(kWhite, coverage.buffer[y * coverage.pitch + x]));
    return {std::move(image), slot->bitmap_left, slot->bitmap_top};
}
