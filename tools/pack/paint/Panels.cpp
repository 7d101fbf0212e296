// The furniture of the screens: windows, panels, button faces, wells, gauges and icon tiles.
#include "paint/Brush.h"

namespace pack {
namespace {

// The stops run from light to dark. Callers choose the direction, and the light end goes where the
// gradient starts.
Colours metal(Colour colour) {
    return {colour.lighter(0.55), colour, colour.darker(0.18), colour.darker(0.38)};
}

// A metal band between two dark lines, along the inside of the current path.
void trim(Pen& pen, Box box, Colour colour, double width) {
    // The bands are painted from wide to narrow, each covering the outer part of the last. A width
    // of 2 gives rims of 4, 3 and 1, which leaves 1 of ink, 2 of metal and 1 of dark line from the
    // edge inwards. A clear colour leaves just the outer line.
    if (colour.a > 0) {
        pen.use(kInk.faded(0.75)).rim(width + 2);
        pen.downwards(box, metal(colour)).rim(width + 1);
    }
    pen.use(kInk).rim(1);
}

// The bands overlap along the current path, so the edge gets all of them and the shade thins out
// inwards. A depth of 12 gives bands of 2, 4 and so on up to 12.
void innerShade(Pen& pen, double depth, double strength) {
    constexpr int kSteps = 6;
    for (int step = 1; step <= kSteps; ++step)
        pen.use(kBlack.faded(strength / kSteps)).rim(depth * step / kSteps);
}

// The circle replaces the current path, so a stud has to come after the work on the outline
// beneath it.
void stud(Pen& pen, Point at, double radius, Colour colour) {
    pen.circle(at, radius).downwards(Box::around(at, 2 * radius, 2 * radius), metal(colour)).fill();
    pen.stroke(kInk.faded(0.8), 1);
}

// In each corner the origin is the corner itself and both axes point inwards, so one drawing
// serves all four, mirrored. A point at 10,10 lies 10 in from both sides.
void eachCorner(Pen& pen, Box box, const std::function<void()>& draw) {
    for (const double u : {0.0, 1.0})
        for (const double v : {0.0, 1.0}) {
            const Pen::Saved saved(pen);
            pen.place(box.at(u, v), 1);
            cairo_scale(pen, 1 - 2 * u, 1 - 2 * v);
            draw();
        }
}

void paintPanel(Brush& brush) {
    auto& [pen, box, state, arguments] = brush;
    const Colour colour = arguments.colour(kSlate), trimColour = arguments.option("trim", kGold);
    const double line = arguments.option("line", box.side() < 48 ? 1.0 : 2.0);
    // This sets the path that the fill, the shade and the trim below all use, so no other shape
    // may be drawn between them.
    outlineOf(brush, std::min(10.0, box.side() / 4))(box);
    // Over a tall panel the same contrast would look like a strong slope, so the gradient is much
    // weaker above a height of 120.
    const double relief = box.h > 120 ? 0.03 : 0.12;
    pen.downwards(box, {colour.lighter(relief), colour, colour.darker(relief * 2)}).fill();
    innerShade(pen, std::min(12.0, box.side() / 5), 0.22);
    trim(pen, box, trimColour, line);
    if (arguments.flag("studs"))
        eachCorner(pen, box, [&, &pen = pen] { stud(pen, {10, 10}, 2.6, trimColour); });
}

// A wooden frame with gilded corners round a slate field.
void paintWindow(Brush& brush) {
    auto& [pen, box, state, arguments] = brush;
    const Colour field = arguments.colour(kSlate.darker(0.12)), wood = arguments.option("frame", kWood);
    const Colour gilt = arguments.option("trim", kGold);
    const double width = arguments.option("line", 12.0);
    pen.rect(box.inset(1), 10).fill(wood);
    // Each narrower rim covers the outer part of the one before. With a width of 12 they are about
    // 8.6, 7.4 and 4.3, which leaves a dark groove a little over 1 wide in the wood.
    pen.use(wood.darker(0.2)).rim(width * 0.72).use(wood).rim(width * 0.62).use(wood.lighter(0.1)).rim(width * 0.36);
    pen.use(wood.lighter(0.28)).rim(2.5).use(kInk).rim(1.5);

    // The field starts 2 inside the frame's width and is painted over the wood, so no gap can show
    // between them.
    const Box inner = box.inset(width - 2);
    // The huge height makes the ellipse practically flat from top to bottom, so the field darkens
    // only towards its left and right sides.
    pen.rect(inner, 4).radial(Box::around(inner.centre(), inner.w * 1.2, 1e5),
                              {field.lighter(0.06), field.darker(0.14)});
    pen.fill();
    innerShade(pen, 16, 0.35);
    pen.use(kInk).rim(3.5).use(gilt.darker(0.12)).rim(2.5).use(kInk.faded(0.7)).rim(0.8);

    // The corners come last because they lie over both the frame and the field, and because they
    // replace the path that the rims need.
    eachCorner(pen, box, [&, &pen = pen] {
        const Box plate{0.8, 0.8, width * 2.9, width * 2.9};
        // The outline's 100 units span the plate, which is 34.8 pixels at the default width of 12,
        // so the ornament grows with the frame.
        pen.path("M0 22Q0 0 22 0L84 0 100 16 84 34 62 34Q58 58 34 62L34 84 16 100 0 84Z", plate);
        pen.gradient(plate.at(0, 0), plate.at(0.7, 0.7), metal(gilt)).fill();
        pen.use(kCream.faded(0.5)).rim(1.8).stroke(kInk, 1.3);
        stud(pen, plate.at(0.28, 0.28), width * 0.36, kRed);
    });
}

void paintFace(Brush& brush) {
    auto& [pen, box, state, arguments] = brush;
    const Colour colour = arguments.colour(kGreen), trimColour = arguments.option("trim", kGold);
    const bool pressed = arguments.flag("down") || state == State::Pressed;
    const auto outline = outlineOf(brush, std::min(12.0, box.side() / 4));
    const double line = arguments.option("line", box.side() < 44 ? 1.0 : 2.0), lip = std::min(5.0, box.h / 12);
    // The body stops half a lip short of the box's bottom, and the shadow, the same shape moved
    // down by that half, ends exactly on it.
    const Box body{box.x + 0.5, box.y, box.w - 1, box.h - lip / 2};

    outline({body.x, body.y + lip / 2, body.w, body.h}).fill(kBlack.faded(0.4));
    outline(body).fill(colour.darker(0.45));
    {
        const Pen::Saved saved(pen);
        pen.clip();
        // The dark base stays visible where the shifted top does not cover it: a strip along the
        // bottom when the button is up, and along the upper edge when it is pressed. The clip
        // keeps the shifted shape within the body.
        const Box top{body.x, body.y + (pressed ? lip : -lip), body.w, body.h};
        outline(top).downwards(body, pressed ? Colours{colour.darker(0.25), colour, colour.lighter(0.12)}
                                             : Colours{colour.lighter(0.28), colour, colour.darker(0.2)});
        pen.fill();
        if (!pressed) {
            // The gloss is limited twice, by the outline inside the trim and by the upper 46% of
            // the body, so it follows the rounded corners but ends in a straight line.
            outline(body.inset(line + 3)).clip();
            pen.rect({body.x, body.y, body.w, body.h * 0.46});
            pen.downwards(body, {kWhite.faded(0.26), kWhite.faded(0.05), kClear}).fill();
        }
    }
    // The path has to be traced again, since the top and the gloss replaced it and leaving the
    // scope restores only the clip.
    outline(body);
    trim(pen, body, trimColour, line);
}

// A sunken field for a value or a list.
void paintWell(Brush& brush) {
    auto& [pen, box, state, arguments] = brush;
    const Colour colour = arguments.colour(kNavy.darker(0.45).faded(0.85));
    const Colour edge = arguments.option("trim", kCream.faded(0.2));
    const auto outline = outlineOf(brush, std::min(8.0, box.side() / 3));
    outline(box).use(edge).rim(1.2);
    // The fill begins 1 inside, so it barely overlaps the rim of 1.2, and the translucent colour
    // does not tint the whole edge. The shade below follows this smaller outline.
    outline(box.inset(1)).fill(colour);
    innerShade(pen, std::min(5.0, box.side() / 5), 0.3);
}

void paintBar(Brush& brush) {
    auto& [pen, box, state, arguments] = brush;
    const Colour colour = arguments.colour(kLime);
    pen.rect(box, arguments.option("r", 0.0));
    // The stops are a fifth apart. The brightest lies a fifth of the way down, and the repeated
    // colour keeps the bar even from 40% to 60%.
    pen.downwards(
        box, {colour.lighter(0.3), colour.lighter(0.45), colour, colour, colour.darker(0.15), colour.darker(0.35)});
    pen.fill();
}

// The colour is passed in so that both the tile and the icon painter can use this. The trim and
// the line are read here for both.
void tile(Brush& brush, Colour colour) {
    auto& [pen, box, state, arguments] = brush;
    outlineOf(brush, box.side() / 7)(box);
    // The light is centred a little above the middle, and the ellipse is larger than the tile, so
    // the darkest tone is not reached at the middle of the sides.
    pen.radial(Box::around(box.at(0.5, 0.42), box.w * 1.4, box.h * 1.4),
               {colour.lighter(0.42), colour, colour.darker(0.55)});
    pen.fill();
    trim(pen, box, arguments.option("trim", kGold), arguments.option("line", std::clamp(box.side() / 32, 1.0, 3.0)));
}

// Only the metal band, to lay over a portrait.
void paintFrame(Brush& brush) {
    auto& [pen, box, state, arguments] = brush;
    const double line = arguments.option("line", std::clamp(box.side() / 32, 1.0, 4.0));
    outlineOf(brush, std::min(12.0, box.side() / 7))(box);
    // Nothing is filled, so the inside stays clear and what lies below shows through.
    trim(pen, box, arguments.colour(kGold), line);
}

void paintIcon(Brush& brush) {
    const auto emoji = brush.arguments.word("an emoji");
    tile(brush, brush.arguments.colour(kSlate));
    // The emoji is drawn after the tile, which would otherwise cover it. A margin of 12% on each
    // side leaves 76 of 100 pixels.
    paintEmoji(brush.pen, emoji, brush.box.inset(brush.box.side() * 0.12));
}

// A line that fades at its ends, along the box's longer side.
void paintRule(Brush& brush) {
    auto& [pen, box, state, arguments] = brush;
    const Colour colour = arguments.colour(kGold);
    // Eight stops make seven equal steps, so the line fades over the first and last seventh and is
    // solid between them.
    const Colours stops{kClear, colour, colour, colour, colour, colour, colour, kClear};
    (box.w >= box.h ? pen.across(box, stops) : pen.downwards(box, stops)).rect(box).fill();
}

} // namespace

void addPanelPainters(Painters& painters) {
    painters["panel"] = paintPanel;
    painters["window"] = paintWindow;
    painters["face"] = paintFace;
    painters["well"] = paintWell;
    painters["bar"] = paintBar;
    painters["tile"] = [](Brush& brush) { tile(brush, brush.arguments.colour(kSlate)); };
    painters["frame"] = paintFrame;
    painters["icon"] = paintIcon;
    painters["rule"] = paintRule;
}

} // namespace pack
