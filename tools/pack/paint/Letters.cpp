// Lettering, digit atlases and emoji.
#include "paint/Brush.h"

#include <pango/pangocairo.h>

#include <mutex>

namespace pack {
namespace {

// Each value is a list of families that Pango tries from left to right, so a glyph missing from
// the first can come from a later one. Lettering falls back to "body" when no font is given, and
// paintLabel looks it up directly, so that key has to stay.
const std::map<std::string, std::string> kFonts{{"body", "PT Sans,Noto Sans CJK KR,DejaVu Sans Bold"},
                                                {"narrow", "PT Sans Narrow,Noto Sans CJK KR,DejaVu Sans Bold"},
                                                {"title", "Vollkorn,Noto Serif CJK KR,DejaVu Serif Heavy"}};
// Letters are laid out once at this size and scaled as outlines.
constexpr double kLayoutSize = 100;
constexpr double kCapitalHeight = 0.7 * kLayoutSize;
// The size of the emoji font's own bitmaps.
constexpr double kEmojiSize = 109;

// Pango's fonts are not for several threads at once.
std::mutex fontMutex;

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

// The static context is shared by all callers, so fontMutex must be held before calling this and
// for as long as the layout is in use. This function takes no lock itself, because the mutex is
// not recursive and both callers already hold it.
Layout layOut(const std::string& text, const std::string& font, double size) {
    static PangoContext* const context = [] {
        auto* made = pango_font_map_create_context(pango_cairo_font_map_new());
        auto* options = cairo_font_options_create();
        // Hinting would fit shapes and advances to whole pixels at the layout size, and that
        // rounding would be magnified or distorted once the outline is scaled.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        return made;
    }();
    Layout layout(pango_layout_new(context), g_object_unref);
    auto* description = pango_font_description_from_string(font.c_str());
    // An absolute size is in device units and skips the conversion from points by resolution.
    // Pango counts in fractions of PANGO_SCALE, hence the factor.
    pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), description);
    pango_font_description_free(description);
    auto* attributes = pango_attr_list_new();
    // "lnum" asks for lining figures, which stand about as high as capitals instead of dipping
    // below the baseline. The list owns the inserted attribute, and the layout holds its own
    // reference to the list, so the list can be released here.
    pango_attr_list_insert(attributes, pango_attr_font_features_new("lnum"));
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

// Makes the text's outline the path, centred. Without a size it is as large as fits; too long a text is condensed.
void traceText(Pen& pen, const std::string& text, const std::string& font, Box box, double size) {
    const std::lock_guard lock(fontMutex);
    const auto layout = layOut(text, font, kLayoutSize);
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
    // The old path is dropped before the early return, so that for empty text the caller's next
    // fill draws nothing instead of repainting an earlier shape.
    cairo_new_path(pen);
    if (ink.width == 0 || box.side() <= 0)
        return;
    constexpr double kMostCondensed = 0.72;
    const double wanted = size > 0 ? size / kLayoutSize : box.h / ink.height;
    // Width gives way first and height follows only past the limit. If 0.5 is wanted and 0.4 fits
    // across, the scales are 0.4 and 0.5. If only 0.18 fits, the height drops as well, to 0.18 /
    // 0.72 = 0.25.
    const double scaleX = std::min(wanted, box.w / ink.width), scaleY = std::min(wanted, scaleX / kMostCondensed);
    // A single line of given size is set by its baseline, so labels with and without descenders
    // line up with each other. Other text is centred by its ink.
    const bool onBaseline = size > 0 && pango_layout_get_line_count(layout.get()) == 1;
    const int baselinePixels = pango_layout_get_baseline(layout.get()) / PANGO_SCALE;
    const double middle = onBaseline ? baselinePixels - kCapitalHeight / 2.2 : ink.y + ink.height / 2.0;
    // The scaling ends with this scope but the path stays, since Cairo does not save paths. A
    // later stroke therefore has an even width although the letters may be condensed.
    const Pen::Saved saved(pen);
    pen.place(box.centre(), 1);
    cairo_scale(pen, scaleX, scaleY);
    cairo_move_to(pen, -ink.x - ink.width / 2.0, -middle);
    pango_cairo_layout_path(pen, layout.get());
}

// The options are read once in the constructor, and paint can then be called for several texts. A
// size of 0 means as large as fits.
struct Lettering {
    std::string font;
    Colours colours;
    Colour edge;
    double line = 0;
    double size = 0;

    explicit Lettering(Brush& brush) {
        auto& arguments = brush.arguments;
        const auto name = arguments.option("font").value_or("body");
        font = arguments.choose(kFonts, name);
        colours = arguments.colours({kWhite});
        if (name == "title" && colours.size() == 1)
            colours = {colours[0].lighter(0.75), colours[0], colours[0].darker(0.2)};
        size = arguments.option("size", 0.0);
        edge = arguments.option("edge", arguments.flag("flat") ? kClear : kInk);
        // The default is a twelfth of the letter size, or of the box height when no size is given:
        // size 24 gives 2, while size 12 gives 1 and is raised to 1.2. A clear edge needs no room,
        // so its width is 0.
        line = arguments.option("line", edge.a > 0 ? std::clamp((size > 0 ? size : brush.box.h) / 12, 1.2, 5.0) : 0);
    }

    void paint(Pen& pen, const std::string& text, Box box) const {
        traceText(pen, text, font, box.inset(line), size);
        double left = 0, top = 0, right = 0, bottom = 0;
        // The gradient runs over the height of the traced letters, not of the box, so small text
        // in a tall box still shows all its colours.
        cairo_path_extents(pen, &left, &top, &right, &bottom);
        // The stroke is centred on the outline, so half of its double width falls outside. The
        // fill comes second and covers the inner half.
        pen.stroke(edge, 2 * line).gradient({0, top}, {0, bottom}, colours).fill();
    }
};

void paintText(Brush& brush) {
    const auto text = replaced(brush.arguments.word("a text"), "\\n", "\n");
    Lettering(brush).paint(brush.pen, text, brush.box);
}

// One character a cell.
void paintDigits(Brush& brush) {
    const auto characters = brush.arguments.word("the characters");
    Lettering lettering(brush);
    const Box box = brush.box;
    // The count is in bytes, so the characters are to be single bytes in UTF-8, such as digits.
    // The lower bound of 1 avoids dividing by zero when there are none.
    const double cell = box.w / std::max<size_t>(1, characters.size());
    // Fitting each character by itself would make a dot as tall as an 8. One size for all keeps
    // their proportions and a common baseline. A box 40 high with a line of 2 gives 36 * 1.22,
    // about 44.
    if (lettering.size == 0)
        lettering.size = (box.h - 2 * lettering.line) * 1.22;
    for (size_t i = 0; i < characters.size(); ++i) {
        const Pen::Saved saved(brush.pen);
        const Box place{box.x + cell * i, box.y, cell, box.h};
        // The clip keeps an outline or a wide glyph from spilling into the neighbouring cell.
        brush.pen.rect(place).clip();
        lettering.paint(brush.pen, {characters[i]}, {place.x, place.y + box.h * 0.03, place.w, place.h});
    }
}

// The lock covers the cache as well as the Pango calls, so traceText, which takes the same mutex,
// must not be called from here.
Image emojiImage(const std::string& emoji, bool flat) {
    static std::map<std::pair<std::string, bool>, Image> cache;
    const std::lock_guard lock(fontMutex);
    auto found = cache.find({emoji, flat});
    if (found == cache.end()) {
        constexpr int kCanvas = 160, kMargin = 12;
        // The selector asks for the coloured form of a sign that also has a plain one.
        const auto layout =
            layOut(emoji + (g_utf8_strlen(emoji.c_str(), -1) == 1 ? "\ufe0f" : ""), "Noto Color Emoji", kEmojiSize);
        int width = 0;
        pango_layout_get_pixel_size(layout.get(), &width, nullptr);
        // This turns away text without a glyph, text wider than the canvas, and empty or one-byte
        // text. runPainter catches the exception and reports it for the layer. Nothing has been
        // cached at this point.
        if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0 || width > kCanvas || emoji.size() < 2)
            throw std::invalid_argument("\"" + emoji + "\" is not one emoji");
        Image image(kCanvas, kCanvas);
        Pen pen(image);
        cairo_move_to(pen, kMargin, kMargin);
        pango_cairo_show_layout(pen, layout.get());
        if (!flat) {
            const auto edge = image.silhouette(kInk, 3.5);
            auto shadow = edge.silhouette(kBlack.faded(0.4));
            shadow.blur(3);
            // The edge goes behind the emoji first and the shadow behind both. In the other order
            // the edge would lie beneath the shadow.
            image.putBehind(edge);
            image.putBehind(shadow, 0, 3);
        }
        found = cache.emplace(std::pair(emoji, flat), image.trimmed()).first;
    }
    // Threads must not share a surface.
    return found->second.cropped(0, 0, found->second.width(), found->second.height());
}

} // namespace

// The font lock is already released when the drawing starts, which works because emojiImage hands
// out a separate crop and not the cached picture.
void paintEmoji(Pen& pen, const std::string& emoji, Box box, bool flat) {
    pen.fit(emojiImage(emoji, flat), box);
}

void paintLabel(Pen& pen, const std::string& text, Box box, double size, Colour colour) {
    traceText(pen, text, kFonts.at("body"), box, size);
    pen.fill(colour);
}

void addLetterPainters(Painters& painters) {
    painters["text"] = paintText;
    painters["digits"] = paintDigits;
    painters["emoji"] = [](Brush& brush) {
        const auto emoji = brush.arguments.word("an emoji");
        paintEmoji(brush.pen, emoji, brush.box, brush.arguments.flag("flat"));
    };
}

} // namespace pack
