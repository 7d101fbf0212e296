/*
 * Lays out an HTML page with litehtml, paints it through Cairo and Pango into a straight-alpha
 * RGBA image, and finds the link under a point. The constructor parses the page and gathers the
 * addresses of its pictures; the caller hands those in, then calls layOut, then paint, which also
 * records the words drawn. litehtml calls back into the Container for fonts, sizes and drawing,
 * and the Container holds the state these steps share: fonts, pictures, layout width, the current
 * Cairo context and the clicked address. Layout works in unscaled pixels, and paint applies the
 * scale.
 */
#include "hosts/common/PageRenderer.h"

#include <litehtml/litehtml.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

// What every page starts from before its own style: the blocks, lists, headings and the few inline kinds of the web.
constexpr const char* kMasterStyle = R"(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6, noframes,
ol, p, ul, center, dir, hr, menu, pre, header, footer, nav, section, article, aside, main, figure, figcaption
{ display: block; }
head, script, style, title, meta, link, noscript, template, iframe, object, embed { display: none; }
li { display: list-item; }
body { margin: 8px; }
h1 { font-size: 2em; margin: .67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: .75em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: .83em 0; font-weight: bold; }
h4, h5, h6 { margin: 1.12em 0; font-weight: bold; }
p, blockquote, ul, ol, dl { margin: 1em 0; }
ul, ol { padding-left: 40px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
b, strong { font-weight: bold; }
i, em { font-style: italic; }
a { color: #0000ee; text-decoration: underline; }
img { display: inline-block; }
pre { white-space: pre; font-family: monospace; }
br { display: block; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
tr { display: table-row; }
td, th { display: table-cell; padding: 1px; }
th { font-weight: bold; }
)";

// A Pango family list, tried in order for each letter. Every font of a page is built from it,
// whatever family the page names.
constexpr const char* kFontFamilies = "PT Sans, Noto Sans CJK JP, Noto Sans CJK KR, DejaVu Sans";

// These elements take no end tag, so counting them as open would make a long run of line breaks
// look like deep nesting.
const char* const kVoidTags[] = {"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                 "input", "link", "meta", "param", "source", "track", "wbr"};

// Deep nesting would take the engine's recursion with it; this counts what the page opens and does not close.
int deepestNesting(std::string_view html) {
    // For a div holding a closed p and then a br, the depth goes 1, 2, back to 1, and the br is
    // passed over, so the answer is 2.
    int depth = 0;
    int deepest = 0;
    for (std::size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
        if (at + 1 >= html.size())
            break;
        if (html[at + 1] == '/') {
            // Held at zero, so that stray end tags at the start cannot offset tags opened later.
            depth = std::max(depth - 1, 0);
            continue;
        }
        // Comments, doctypes and a bare less-than sign open nothing.
        if (!std::isalpha(static_cast<unsigned char>(html[at + 1])))
            continue;
        std::size_t end = at + 1;
        while (end < html.size() && std::isalnum(static_cast<unsigned char>(html[end])))
            ++end;
        std::string tag(html.substr(at + 1, end - at - 1));
        std::ranges::transform(tag, tag.begin(), [](unsigned char c) { return std::tolower(c); });
        const std::size_t close = html.find('>', end);
        const bool selfClosing = close != std::string_view::npos && close > 0 && html[close - 1] == '/';
        if (selfClosing || std::ranges::find(kVoidTags, tag) != std::end(kVoidTags))
            continue;
        deepest = std::max(deepest, ++depth);
    }
    return deepest;
}

// The code point at the start of the text, and how many bytes it takes.
std::pair<char32_t, int> codePointAt(std::string_view text) {
    // The text must not be empty. A stray continuation byte, an invalid lead byte or a sequence
    // cut short counts as one byte, so a caller that steps by the length moves on whatever the
    // input.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    const int length = first < 0x80 ? 1 : first >> 5 == 6 ? 2 : first >> 4 == 14 ? 3 : first >> 3 == 30 ? 4 : 1;
    if (length == 1 || static_cast<std::size_t>(length) > text.size())
        return {first, 1};
    // The mask keeps the payload bits of the lead byte, and each later byte adds six more. E3 81
    // 82 has length 3: the lead gives 3, then 3 << 6 | 1 is 0xC1, then 0xC1 << 6 | 2 is U+3042.
    char32_t point = first & (0x7F >> length);
    for (int i = 1; i < length; ++i)
        point = point << 6 | (byte(i) & 0x3F);
    return {point, length};
}

// Lines of these scripts break between any two letters.
bool breaksAnywhere(char32_t point) {
    // Hangul syllables (U+AC00 to U+D7A3) lie outside these ranges, so Korean breaks at its
    // spaces.
    return (point >= 0x2E80 && point <= 0x9FFF) || (point >= 0xF900 && point <= 0xFAFF) ||
           (point >= 0xFF00 && point <= 0xFFEF) || (point >= 0x20000 && point <= 0x2FFFF);
}

void setColour(cairo_t* cr, const litehtml::web_color& colour) {
    cairo_set_source_rgba(cr, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0, colour.alpha / 255.0);
}

void fill(cairo_t* cr, const litehtml::position& box) {
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_fill(cr);
}

// What a litehtml font handle stands for. It owns its description, which is null once the font has
// been deleted; ascent and descent are whole pixels.
struct Font {
    PangoFontDescription* description = nullptr;
    int ascent = 0;
    int descent = 0;
    bool underline = false;
    float size = 0;
};

// Owns its surface, which the Container's destructor releases. Both sides are above zero, since
// PageRenderer::givePicture turns away the rest, and draw_background divides by them.
struct Picture {
    cairo_surface_t* surface = nullptr;
    int width = 0;
    int height = 0;
};

// Copies straight RGBA bytes into Cairo's format: one native 32-bit word per pixel, alpha on top,
// colours multiplied by alpha. The caller owns the surface.
cairo_surface_t* surfaceOf(const Image& image) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        // Rows are stepped by Cairo's stride, which may be wider than four bytes per pixel.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* pixel = &image.bytes[(static_cast<std::size_t>(y) * image.width + x) * 4];
            const std::uint32_t alpha = pixel[3];
            // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
            const auto times = [alpha](std::uint32_t value) { return (value * alpha + 127) / 255; };
            row[x] = alpha << 24 | times(pixel[0]) << 16 | times(pixel[1]) << 8 | times(pixel[2]);
        }
    }
    // Cairo has to be told that the pixels were written behind its back, or it may go on using
    // what it had cached.
    cairo_surface_mark_dirty(surface);
    return surface;
}

} // namespace

// The side of the renderer that litehtml talks to. litehtml holds a bare pointer to it, so it must
// outlive its document.
class PageRenderer::Container final : public litehtml::document_container {
public:
    explicit Container(std::string address) : address_(std::move(address)) {
        // The default font map belongs to Pango, so the destructor does not release it.
        fontMap_ = pango_cairo_font_map_get_default();
        measuring_ = pango_font_map_create_context(fontMap_);
        options_ = cairo_font_options_create();
        // With hinting off, glyph widths grow in step with the scale, so words measured unscaled
        // still fit their boxes when painted larger.
        cairo_font_options_set_hint_metrics(options_, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options_, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(measuring_, options_);
        layout_ = pango_layout_new(measuring_);
    }
    ~Container() {
        // The document goes first, because it hands its fonts back through delete_font as it dies,
        // and that needs fonts_ still alive. Left to member order, it would outlast them.
        document.reset();
        for (Font& font : fonts_)
            if (font.description)
                pango_font_description_free(font.description);
        for (auto& [name, picture] : pictures_)
            cairo_surface_destroy(picture.surface);
        g_object_unref(layout_);
        g_object_unref(measuring_);
        cairo_font_options_destroy(options_);
    }

    litehtml::context context;
    litehtml::document::ptr document;
    std::string title;
    std::vector<std::string> wanted; // pictures, by full address
    std::vector<PageWords> words;
    std::optional<std::string> clicked;
    // The layout width in unscaled pixels, set by layOut before it renders, since litehtml asks
    // for it back through get_client_rect and get_media_features.
    int width = 0;
    // Set while paint runs and null otherwise; the drawing callbacks return at once when it is
    // null.
    cairo_t* cr = nullptr;

    void givePicture(const std::string& address, const Image& image) {
        // The first picture given for an address stays. Replacing the entry would leak the surface
        // it holds.
        if (!pictures_.contains(address))
            pictures_[address] = {surfaceOf(image), image.width, image.height};
    }

    litehtml::uint_ptr create_font(const litehtml::tchar_t*, int size, int weight, litehtml::font_style italic,
                                   unsigned int decoration, litehtml::font_metrics* metrics) override {
        Font font;
        font.description = pango_font_description_from_string(kFontFamilies);
        // An absolute size is in pixels and bypasses Pango's points and its resolution setting.
        pango_font_description_set_absolute_size(font.description, size * PANGO_SCALE);
        pango_font_description_set_weight(font.description, static_cast<PangoWeight>(std::clamp(weight, 100, 1000)));
        pango_font_description_set_style(font.description,
                                         italic == litehtml::fontStyleItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        PangoFontMetrics* measured = pango_context_get_metrics(measuring_, font.description, nullptr);
        font.ascent = PANGO_PIXELS(pango_font_metrics_get_ascent(measured));
        font.descent = PANGO_PIXELS(pango_font_metrics_get_descent(measured));
        pango_font_metrics_unref(measured);
        font.underline = (decoration & litehtml::font_decoration_underline) != 0;
        font.size = static_cast<float>(size);
        if (metrics) {
            metrics->ascent = font.ascent;
            metrics->descent = font.descent;
            metrics->height = font.ascent + font.descent;
            metrics->x_height = font.ascent / 2;
            // Spaces are drawn in underlined text alone, so that the line runs on between words.
            // Elsewhere they are left out, and noteWords has to infer them from gaps.
            metrics->draw_spaces = font.underline;
        }
        fonts_.push_back(font);
        // The handle is the index plus one, as zero stands for no font.
        return fonts_.size();
    }

    void delete_font(litehtml::uint_ptr handle) override {
        if (Font* font = fontOf(handle); font && font->description) {
            // The slot stays in place, since removing it would shift the handles of the fonts
            // after it. Clearing the pointer keeps the destructor from freeing it twice.
            pango_font_description_free(font->description);
            font->description = nullptr;
        }
    }

    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr handle) override {
        const Font* font = fontOf(handle);
        if (!font || !font->description)
            return 0;
        pango_layout_set_font_description(layout_, font->description);
        pango_layout_set_text(layout_, text, -1);
        int width = 0;
        pango_layout_get_pixel_size(layout_, &width, nullptr);
        return width;
    }

    void draw_text(litehtml::uint_ptr, const litehtml::tchar_t* text, litehtml::uint_ptr handle,
                   litehtml::web_color colour, const litehtml::position& at) override {
        const Font* font = fontOf(handle);
        if (!font || !font->description || !cr)
            return;
        // Built from the painting context rather than reusing layout_, so that the glyphs are
        // shaped for the scale in force. The options are those used for measuring, and Pango must
        // be told that they changed.
        PangoLayout* layout = pango_cairo_create_layout(cr);
        pango_cairo_context_set_font_options(pango_layout_get_context(layout), options_);
        pango_layout_context_changed(layout);
        pango_layout_set_font_description(layout, font->description);
        pango_layout_set_text(layout, text, -1);
        // Text hangs from its baseline, not its top, so that words whose letters come from
        // different fallback fonts stay level. A box at y 10, 20 high, with a descent of 4 has its
        // baseline at 26; if the layout's own baseline is 15 down, drawing starts at 11.
        const double baseline = at.bottom() - font->descent;
        setColour(cr, colour);
        cairo_move_to(cr, at.x, baseline - pango_layout_get_baseline(layout) / double(PANGO_SCALE));
        pango_cairo_show_layout(cr, layout);
        g_object_unref(layout);
        if (font->underline)
            fill(cr, {at.x, static_cast<int>(baseline) + 1, at.width, 1});
        noteWords(text, at, font->size);
    }

    // A point is 1/72 inch and a pixel 1/96, so 12 points make 16 pixels.
    int pt_to_px(int pt) const override { return static_cast<int>(std::lround(pt * 96.0 / 72.0)); }
    int get_default_font_size() const override { return 16; }
    const litehtml::tchar_t* get_default_font_name() const override { return "sans-serif"; }

    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
        if (!cr)
            return;
        setColour(cr, marker.color);
        const double radius = std::min(marker.pos.width, marker.pos.height) / 2.0;
        const double cx = marker.pos.x + marker.pos.width / 2.0;
        const double cy = marker.pos.y + marker.pos.height / 2.0;
        if (marker.marker_type == litehtml::list_style_type_square) {
            fill(cr, marker.pos);
            return;
        }
        cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
        // A circle is outlined; any type but square and circle ends as a filled dot.
        if (marker.marker_type == litehtml::list_style_type_circle) {
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        } else {
            cairo_fill(cr);
        }
    }

    void load_image(const litehtml::tchar_t* source, const litehtml::tchar_t* base, bool) override {
        // Nothing is fetched here. The full address is noted once, up to the limit, for the caller
        // to fetch and hand to givePicture under the same string.
        const std::string address = pictureAddress(source, base);
        if (wanted.size() < kMostPictures && std::ranges::find(wanted, address) == wanted.end())
            wanted.push_back(address);
    }

    void get_image_size(const litehtml::tchar_t* source, const litehtml::tchar_t* base, litehtml::size& size) override {
        const auto found = pictures_.find(pictureAddress(source, base));
        // A picture not yet given takes no room, so one that arrives after layOut needs another
        // layOut to get its place.
        size.width = found == pictures_.end() ? 0 : found->second.width;
        size.height = found == pictures_.end() ? 0 : found->second.height;
    }

    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& paint) override {
        if (!cr)
            return;
        if (paint.color.alpha > 0) {
            setColour(cr, paint.color);
            fill(cr, paint.clip_box);
        }
        if (paint.image.empty())
            return;
        const auto found = pictures_.find(pictureAddress(paint.image.c_str(), paint.baseurl.c_str()));
        if (found == pictures_.end() || paint.image_size.width <= 0 || paint.image_size.height <= 0)
            return;
        const Picture& picture = found->second;
        // The clip, shift and scale below hold for this picture alone; without the save and
        // restore they would carry into whatever is drawn next.
        cairo_save(cr);
        cairo_rectangle(cr, paint.clip_box.x, paint.clip_box.y, paint.clip_box.width, paint.clip_box.height);
        cairo_clip(cr);
        cairo_translate(cr, paint.position_x, paint.position_y);
        // Stretches the picture to the size layout gave it: 200 pixels shown at 100 are drawn at
        // scale 0.5.
        cairo_scale(cr, double(paint.image_size.width) / picture.width,
                    double(paint.image_size.height) / picture.height);
        cairo_set_source_surface(cr, picture.surface, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    }

    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box,
                      bool) override {
        if (!cr)
            return;
        // Each visible side is one solid strip. The left and right strips are drawn last, so they
        // take the corners.
        const auto side = [&](const litehtml::border& border, litehtml::position strip) {
            if (border.width <= 0 || border.style == litehtml::border_style_none ||
                border.style == litehtml::border_style_hidden)
                return;
            setColour(cr, border.color);
            fill(cr, strip);
        };
        side(borders.top, {box.x, box.y, box.width, borders.top.width});
        side(borders.bottom, {box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width});
        side(borders.left, {box.x, box.y, borders.left.width, box.height});
        side(borders.right, {box.right() - borders.right.width, box.y, borders.right.width, box.height});
    }

    void set_caption(const litehtml::tchar_t* caption) override { title = caption ? caption : ""; }
    void set_base_url(const litehtml::tchar_t* base) override {
        // From here on relative links and pictures resolve against the page's own base, itself
        // resolved against the address so far.
        if (base && *base)
            address_ = resolveAddress(address_, base);
    }
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const litehtml::tchar_t* address, const litehtml::element::ptr&) override {
        // Kept for linkAt, which triggers this call and then takes the address away.
        if (address && *address)
            clicked = resolveAddress(address_, address);
    }
    void set_cursor(const litehtml::tchar_t*) override {}
    void transform_text(litehtml::tstring& text, litehtml::text_transform transform) override {
        if (transform == litehtml::text_transform_uppercase)
            std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
        else if (transform == litehtml::text_transform_lowercase)
            std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    }
    // A page's stylesheets from elsewhere are not fetched: what it shows is in the page.
    void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    // The window is given as 1 << 20 pixels tall, as in get_media_features, so layout and media
    // queries see the same size.
    void get_client_rect(litehtml::position& client) const override { client = {0, 0, width, 1 << 20}; }
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                      const std::shared_ptr<litehtml::document>&) override {
        // Null leaves litehtml to build its own element for the tag.
        return nullptr;
    }
    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = width;
        media.height = media.device_height = 1 << 20;
        media.color = 8;
        media.monochrome = 0;
        media.color_index = 256;
        media.resolution = 96;
    }
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
        language = "en";
        culture.clear();
    }

    // Lines of Japanese and Chinese break between letters; the others between words.
    void split_text(const char* text, const std::function<void(const litehtml::tchar_t*)>& onWord,
                    const std::function<void(const litehtml::tchar_t*)>& onSpace) override {
        // Gathers letters until a space or a letter that breaks anywhere, either of which first
        // sends off the word so far. Each white space character is reported separately.
        std::string word;
        const auto flush = [&] {
            if (!word.empty())
                onWord(word.c_str());
            word.clear();
        };
        for (std::string_view rest(text); !rest.empty();) {
            const auto [point, length] = codePointAt(rest);
            const std::string letter(rest.substr(0, length));
            rest.remove_prefix(length);
            if (point == ' ' || point == '\t' || point == '\n' || point == '\r') {
                flush();
                onSpace(letter.c_str());
            } else if (breaksAnywhere(point)) {
                flush();
                onWord(letter.c_str());
            } else {
                word += letter;
            }
        }
        flush();
    }

private:
    Font* fontOf(litehtml::uint_ptr handle) {
        // Null for zero and for handles out of range. The pointer goes into a vector, so it holds
        // only until the next create_font.
        return handle >= 1 && handle <= fonts_.size() ? &fonts_[handle - 1] : nullptr;
    }

    std::string pictureAddress(const char* source, const char* base) const {
        return resolveAddress(base && *base ? resolveAddress(address_, base) : address_, source ? source : "");
    }

    // Words that follow on from the last ones on the same line join them, so that a line reads as it shows.
    void noteWords(std::string_view text, const litehtml::position& at, float size) {
        const Rect box{static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.width),
                       static_cast<float>(at.height)};
        if (!words.empty()) {
            PageWords& last = words.back();
            // Text counts as the same line only if top, height and font size all match.
            const bool sameLine = last.box.y == box.y && last.box.height == box.height && last.fontSize == size;
            const float gap = box.x - (last.box.x + last.box.width);
            // The spaces between words are not drawn.
            if (sameLine && gap >= -1 && gap <= size * 0.6f) {
                // A gap of more than a pixel stands for a space that was not drawn. At size 16, a
                // word ending at 40 and one starting at 44 join with a space, while Japanese
                // letters that touch join without one.
                last.text += gap > 1 && !text.starts_with(' ') && !last.text.ends_with(' ') ? " " + std::string(text)
                                                                                            : std::string(text);
                last.box.width = box.x + box.width - last.box.x;
                return;
            }
        }
        // Blank text starts no entry.
        if (text.find_first_not_of(' ') != std::string_view::npos)
            words.push_back({std::string(text), box, size});
    }

    // What relative addresses resolve against; set_base_url may move it.
    std::string address_;
    PangoFontMap* fontMap_ = nullptr;
    PangoContext* measuring_ = nullptr;
    PangoLayout* layout_ = nullptr;
    cairo_font_options_t* options_ = nullptr;
    // Indexed by handle minus one, so entries are not removed while the document lives.
    std::vector<Font> fonts_;
    std::map<std::string, Picture> pictures_;
};

PageRenderer::PageRenderer(std::string_view html, std::string address)
    : container_(std::make_unique<Container>(address)), address_(std::move(address)) {
    // Both limits are checked before parsing, since the parser and the layout recurse into the
    // page.
    if (html.size() > kLargestPage)
        throw PageFault("the page is too large");
    if (deepestNesting(html) > kDeepestNesting)
        throw PageFault("the page is nested too deeply");
    container_->context.load_master_stylesheet(kMasterStyle);
    const std::string text(html);
    // By the time this returns, the callbacks have filled in the title and the wanted pictures.
    container_->document = litehtml::document::createFromUTF8(text.c_str(), container_.get(), &container_->context);
    if (!container_->document)
        throw PageFault("the page cannot be read");
}

// Defined here, where Container is a complete type, as its unique_ptr needs for deletion.
PageRenderer::~PageRenderer() = default;

std::string PageRenderer::title() const {
    return container_->title;
}

std::vector<std::string> PageRenderer::pictures() const {
    return container_->wanted;
}

// The address must be one returned by pictures(), or the lookup will not find it. A file that does
// not decode, or has a side of zero or above 2048, is dropped without an error, and its place
// stays empty.
void PageRenderer::givePicture(const std::string& address, std::span<const std::uint8_t> file) {
    constexpr int kLargestSide = 2048;
    if (const auto image = Image::decode(file);
        image && image->width > 0 && image->height > 0 && image->width <= kLargestSide && image->height <= kLargestSide)
        container_->givePicture(address, *image);
}

void PageRenderer::layOut(float width) {
    // Fractions are cut off, and a width below 1 becomes 1.
    container_->width = std::max(static_cast<int>(width), 1);
    container_->document->render(container_->width);
}

float PageRenderer::height() const {
    return static_cast<float>(container_->document->height());
}

Image PageRenderer::paint(float scale, int tallest) {
    const int width = std::max(static_cast<int>(std::ceil(container_->width * scale)), 1);
    // The inner max keeps the clamp's bounds in order when tallest is zero or less. A page 500
    // high at scale 2 wants 1000 rows; with tallest 800 it gets 800 and is cut at the bottom.
    const int height = std::clamp(static_cast<int>(std::ceil(this->height() * scale)), 1, std::max(tallest, 1));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    container_->cr = cr;
    // draw_text fills the list again during the draw, so a second paint would otherwise repeat the
    // words.
    container_->words.clear();
    // The clip is in layout pixels: 800 rows at scale 2 give 401, the extra one covering a last
    // row shown in part.
    const litehtml::position clip{0, 0, container_->width, static_cast<int>(height / scale) + 1};
    container_->document->draw(0, 0, 0, &clip);
    container_->cr = nullptr;
    cairo_destroy(cr);
    cairo_surface_flush(surface);

    Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = row[x];
            const std::uint32_t alpha = pixel >> 24;
            // Undoes the multiplication by alpha. With alpha 128, 100 becomes 199, and rounding
            // can cost a step against the source. Clear pixels give zero instead of a division by
            // zero.
            const auto straight = [alpha](std::uint32_t value) {
                return static_cast<std::uint8_t>(alpha == 0 ? 0 : std::min<std::uint32_t>(255, value * 255 / alpha));
            };
            std::uint8_t* out = &image.bytes[(static_cast<std::size_t>(y) * width + x) * 4];
            out[0] = straight(pixel >> 16 & 0xFF);
            out[1] = straight(pixel >> 8 & 0xFF);
            out[2] = straight(pixel & 0xFF);
            out[3] = static_cast<std::uint8_t>(alpha);
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

const std::vector<PageWords>& PageRenderer::words() const {
    // Empty until the first paint and replaced by the next. The boxes are in layout pixels, not in
    // pixels of the scaled image.
    return container_->words;
}

// Plays a whole click at a point given in layout pixels, so layOut must have run. The move picks
// the element, press and release make litehtml report its link through on_anchor_click, and
// leaving clears the hover state again. The repaint boxes are not used.
std::optional<std::string> PageRenderer::linkAt(Point point) {
    litehtml::position::vector redraw;
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    container_->clicked.reset();
    container_->document->on_mouse_over(x, y, x, y, redraw);
    container_->document->on_lbutton_down(x, y, x, y, redraw);
    container_->document->on_lbutton_up(x, y, x, y, redraw);
    container_->document->on_mouse_leave(redraw);
    return std::exchange(container_->clicked, std::nullopt);
}

std::string resolveAddress(std::string_view page, std::string_view link) {
    const std::size_t schemeEnd = link.find(':');
    // A colon makes a scheme only if everything before it could belong to one: in "a?b=c:d" the
    // question mark rules that out, so the link is relative.
    const bool hasScheme = schemeEnd != std::string_view::npos && schemeEnd > 0 &&
                           std::all_of(link.begin(), link.begin() + static_cast<std::ptrdiff_t>(schemeEnd), [](char c) {
                               return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
                           });
    if (hasScheme)
        return std::string(link);
    const std::size_t serverStart = page.find("://");
    // A page with a server but no path gives npos here, and the min below then takes the whole
    // address as the origin.
    const std::size_t pathStart = serverStart == std::string_view::npos ? 0 : page.find('/', serverStart + 3);
    const std::string_view origin = page.substr(0, std::min(pathStart, page.size()));
    // Tested before the single slash, which would match as well. Such a link names its own server
    // and borrows only the page's scheme and colon.
    if (link.starts_with("//"))
        return std::string(page.substr(0, serverStart == std::string_view::npos ? 0 : serverStart + 1)) +
               std::string(link);
    if (link.starts_with('/'))
        return std::string(origin) + std::string(link);
    std::string_view path = page.substr(origin.size());
    path = path.substr(0, path.find_first_of("?#"));
    if (link.empty() || link.starts_with('#'))
        return std::string(origin) + std::string(path) + std::string(link);
    // Drops the file name and keeps the folder: on a page at /a/b.html, c.png becomes /a/c.png.
    // With no slash in the path, rfind gives npos, npos + 1 wraps to zero, and the empty path
    // turns into a single slash below.
    path = path.substr(0, path.rfind('/') + 1);
    return std::string(origin) + (path.empty() ? "/" : std::string(path)) + std::string(link);
}
