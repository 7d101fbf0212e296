/*
 * Paints a recipe as one picture, or as a few pieces cut from a larger one, and pairs each piece
 * with its frame name. Layers are painted in order, each on its own canvas as large as the target:
 * the painter draws, the effects change the result, and it is then combined with what lies below.
 * Groups and reused recipes go through the same steps again on their layer's canvas, so the outer
 * layer's effects act on them as a whole. The pressed or disabled look is applied last, to the
 * finished picture and before any cutting.
 */
#include "paint/Paint.h"

#include "paint/Brush.h"

namespace pack {
namespace {

// The length of the piece of a box that is stretched.
constexpr int kMiddle = 4;

// The table is built on the first call, which C++ does once even with several threads, and is only
// read afterwards.
const Painters& allPainters() {
    static const Painters painters = [] {
        Painters all;
        addShapePainters(all);
        addPanelPainters(all);
        addLetterPainters(all);
        addEffectPainters(all);
        addFigurePainters(all);
        addBuildingPainters(all);
        addGroundPainters(all);
        addLandscapePainters(all);
        return all;
    }();
    return painters;
}

// Lengths alternate between across and down; each is in pixels or in percent of the outer box.
std::vector<double> lengths(Arguments& arguments, const Layer& layer, const std::string& name, size_t count,
                            Box outer) {
    // An absent option gives an empty list, which boxOf takes as leaving the box as it is.
    std::vector<double> values;
    const auto text = arguments.option(name);
    if (!text)
        return values;
    // An "x" counts as a comma, so "40x20" and "40,20" mean the same.
    for (auto entry : split(replaced(*text, "x", ","), ',')) {
        // Even positions are measured across and odd ones down. In an outer box of 200 by 80,
        // "10%,50%" gives 20 and 40.
        const double whole = values.size() % 2 ? outer.h : outer.w;
        const bool percent = entry.ends_with('%');
        if (percent)
            entry.pop_back();
        values.push_back(parseNumber(entry, layer.place) * (percent ? whole / 100 : 1));
    }
    if (values.size() != count)
        arguments.fail(name + " takes " + std::to_string(count) + " lengths");
    return values;
}

// The options act in a fixed order: box, inset, scale, then at, which moves the centre and keeps
// the size. In an outer box of 100 by 100, an inset of 10 leaves 80 by 80, a scale of 0.5 makes it
// 40 by 40, and "at" 0,0 centres that on the outer box's top left corner.
Box boxOf(Arguments& arguments, const Layer& layer, Box outer) {
    Box box = outer;
    if (const auto v = lengths(arguments, layer, "box", 4, outer); !v.empty())
        box = {outer.x + v[0], outer.y + v[1], v[2], v[3]};
    box = box.inset(arguments.option("inset", 0.0));
    const double scale = arguments.option("scale", 1.0);
    box = Box::around(box.centre(), box.w * scale, box.h * scale);
    if (const auto v = lengths(arguments, layer, "at", 2, outer); !v.empty())
        box = Box::around({outer.x + v[0], outer.y + v[1]}, box.w, box.h);
    return box;
}

// Each effect works on the result of those before it: the outline follows the tinted shape, the
// glow surrounds the outline, and the shadow falls from all of them. Colour effects default to
// clear and are then skipped.
void applyEffects(Image& image, Arguments& arguments) {
    // This is the shorter side of the whole canvas, not of the layer's box, so a small layer on a
    // large picture gets the large picture's outline, glow and shadow widths.
    const double side = std::min(image.width(), image.height());
    if (arguments.flag("mono"))
        image.desaturate(0.9);
    if (const auto colour = arguments.option("dye", kClear); colour.a > 0)
        image.dye(colour);
    if (const auto colour = arguments.option("tint", kClear); colour.a > 0)
        image = image.silhouette(colour);
    if (const auto colour = arguments.option("outline", kClear); colour.a > 0)
        image.putBehind(image.silhouette(colour, side < 60 ? 1.2 : 2));
    if (const double radius = arguments.option("blur", 0.0); radius > 0)
        image.blur(radius);
    if (const auto colour = arguments.option("glow", kClear); colour.a > 0) {
        // A side of 70 gives a reach of 5: the halo grows by 2.5 and is blurred by 5. A side of 20
        // would give 1.4 and is raised to 2.
        const double reach = std::clamp(side / 14, 2.0, 10.0);
        auto halo = image.silhouette(colour, reach / 2);
        halo.blur(reach);
        image.putBehind(halo);
    }
    if (arguments.flag("shadow")) {
        const double reach = std::clamp(side / 30, 1.5, 4.0);
        auto shadow = image.silhouette(kBlack.faded(0.55));
        shadow.blur(reach);
        image.putBehind(shadow, 0, reach);
    }
}

// A layer without "on" is shown in all states.
bool shownIn(Arguments& arguments, State state) {
    static const std::map<std::string, State> kStates{
        {"normal", State::Normal}, {"sel", State::Pressed}, {"disable", State::Disabled}};
    const auto only = arguments.option("on");
    return !only || arguments.choose(kStates, *only) == state;
}

// Declared ahead because runPainter and paintLayers call each other.
void paintLayers(const Image& target, const std::vector<Layer>& layers, Box outer, State state, cairo_matrix_t matrix);

void runPainter(const Image& image, const Layer& layer, Brush& brush) {
    if (layer.painter == "group") {
        // The children start from the pen's present matrix, so the group's rotation and flips hold
        // for them too.
        cairo_matrix_t matrix;
        cairo_get_matrix(brush.pen, &matrix);
        paintLayers(image, layer.children, brush.box, brush.state, matrix);
    } else if (layer.painter == "reuse") {
        const double w = brush.arguments.number("a width"), h = brush.arguments.number("a height");
        const auto choose = [&](double a, double b) {
            return brush.arguments.flag("cover") ? std::max(a, b) : std::min(a, b);
        };
        // The reused layers are laid out at their own size around the origin and scaled to the
        // box. A 64 by 64 original in a box of 32 by 48 is scaled by 0.5 to fit inside, or by 0.75
        // with "cover".
        brush.pen.place(brush.box.centre(), choose(brush.box.w / w, brush.box.h / h));
        cairo_matrix_t matrix;
        cairo_get_matrix(brush.pen, &matrix);
        // Reused layers are painted as Normal whatever the outer state, so their "on" options are
        // compared with that.
        paintLayers(image, layer.children, Box::around({}, w, h), State::Normal, matrix);
    } else {
        try {
            brush.arguments.choose(allPainters(), layer.painter)(brush);
        } catch (const std::invalid_argument& error) {
            // Painters and the path parser throw without knowing the layer, so the message is
            // passed on through the layer's own arguments.
            brush.arguments.fail(error.what());
        }
    }
}

void paintLayers(const Image& target, const std::vector<Layer>& layers, Box outer, State state, cairo_matrix_t matrix) {
    for (const auto& layer : layers) {
        Arguments arguments(layer);
        if (!shownIn(arguments, state))
            continue;

        // The canvas has the target's full size, so effects can reach beyond the box and the
        // result can be laid over the target without an offset.
        Image image(target.width(), target.height());
        Pen pen(image);
        const Box box = boxOf(arguments, layer, outer);
        cairo_set_matrix(pen, &matrix);
        // Rotation and flips turn about the box's centre: the origin moves there, turns and
        // mirrors, then moves back. Painters can go on using the box's untransformed coordinates.
        pen.place(box.centre(), 1, arguments.option("rot", 0.0) * kTurn / 360);
        cairo_scale(pen, arguments.flag("flip") ? -1 : 1, arguments.flag("flipy") ? -1 : 1);
        cairo_translate(pen, -box.centre().x, -box.centre().y);
        Brush brush{pen, box, state, arguments};
        runPainter(image, layer, brush);
        applyEffects(image, arguments);

        Pen out(target);
        // "clip" draws only where the target is already covered, "erase" removes the target
        // beneath the layer, and "mask" keeps the target only beneath the layer and clears the
        // rest. If several are set, the first in this order wins.
        cairo_set_operator(out, arguments.flag("clip")    ? CAIRO_OPERATOR_ATOP
                                : arguments.flag("erase") ? CAIRO_OPERATOR_DEST_OUT
                                : arguments.flag("mask")  ? CAIRO_OPERATOR_DEST_IN
                                                          : CAIRO_OPERATOR_OVER);
        out.draw(image, 0, 0, arguments.option("alpha", 1.0));
        // This has to follow the painter, the effects and the compositing, since each of them
        // reads options of its own.
        arguments.checkAllTaken();
    }
}

Image paintWhole(const Recipe& recipe, int width, int height) {
    Image image(width, height);
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    paintLayers(image, recipe.layers, {0, 0, 1.0 * width, 1.0 * height}, recipe.state, identity);
    if (recipe.state == State::Pressed)
        image.brighten(0.2);
    else if (recipe.state == State::Disabled)
        image.desaturate(0.78);
    return image;
}

// A box is painted long, so that its ends look as they will on screen and its middle is even.
std::vector<Image> paintPieces(const Recipe& recipe) {
    const int w = recipe.width, h = recipe.height;
    // The canvas holds both ends and a long stretch between them. A width of 20 and a height of 30
    // make it 40 + 160 = 200 wide, and the middle piece is cut from 98 to 102.
    const int wide = 2 * w + std::max(2 * h, 160), tall = 2 * h + 160;
    switch (recipe.cut) {
    case Cut::Horizontal: {
        const auto whole = paintWhole(recipe, wide, h);
        return {whole.cropped(0, 0, w, h), whole.cropped((wide - kMiddle) / 2, 0, kMiddle, h),
                whole.cropped(wide - w, 0, w, h)};
    }
    case Cut::Vertical: {
        const auto whole = paintWhole(recipe, w, tall);
        return {whole.cropped(0, 0, w, h), whole.cropped(0, (tall - kMiddle) / 2, w, kMiddle),
                whole.cropped(0, tall - h, w, h)};
    }
    // The pieces are the top left corner, a slice of the top edge and a slice of the left edge. A
    // height of 40 makes a square of 240, with the slices taken from 120 on.
    case Cut::FourWay: {
        const auto whole = paintWhole(recipe, tall, tall);
        return {whole.cropped(0, 0, w, h), whole.cropped(tall / 2, 0, kMiddle, h),
                whole.cropped(0, tall / 2, w, kMiddle)};
    }
    case Cut::Whole: break;
    }
    return {paintWhole(recipe, w, h)};
}

} // namespace

std::vector<Frame> paintFrames(const Recipe& recipe) {
    std::vector<Frame> frames;
    const auto names = recipe.frameNames();
    // The number of frames so far is the index of the next name, so frameNames must give at least
    // as many names as there are pieces, in the same order.
    for (const auto& piece : paintPieces(recipe))
        frames.push_back({names[frames.size()], piece});
    return frames;
}

} // namespace pack
