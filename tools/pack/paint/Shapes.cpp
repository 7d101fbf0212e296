// Plain shapes and gradients.
#include "paint/Brush.h"

namespace pack {
namespace {

// Pointing shapes point right.
const std::map<std::string, std::string_view> kOutlines{
    {"diamond", "M50 0 100 50 50 100 0 50Z"},
    {"hexagon", "M50 0 96 25 96 75 50 100 4 75 4 25Z"},
    {"triangle", "M8 0 100 50 8 100Z"},
    {"arrow", "M0 30 48 30 48 2 100 50 48 98 48 70 0 70Z"},
    {"chevron", "M14 14 32 0 88 50 32 100 14 86 52 50Z"},
    {"plus", "M36 0 64 0 64 36 100 36 100 64 64 64 64 100 36 100 36 64 0 64 0 36 36 36Z"},
    {"minus", "M0 36 100 36 100 64 0 64Z"},
    {"cross", "M19 0 50 31 81 0 100 19 69 50 100 81 81 100 50 69 19 100 0 81 31 50 0 19Z"},
    {"check", "M0 56 17 39 37 59 83 6 100 23 37 95Z"},
    {"shield", "M50 0Q72 12 96 10C98 55 88 82 50 100C12 82 2 55 4 10Q28 12 50 0Z"},
    {"heart", "M50 22C66 -12 108 4 99 42Q92 68 50 98Q8 68 1 42C-8 4 34 -12 50 22Z"},
    {"drop", "M50 0C62 26 88 44 88 66C88 111 12 111 12 66C12 44 38 26 50 0Z"},
    {"bolt", "M62 0 14 56 44 56 34 100 86 40 55 40Z"},
    {"pennant", "M0 0 100 0 100 100 50 80 0 100Z"},
    {"banner", "M0 0 100 0 100 76 50 100 0 76Z"},
    {"crown", "M8 92 0 22 28 48 50 6 72 48 100 22 92 92Z"},
    {"flame", "M52 0C56 24 90 38 88 68C86 110 14 110 12 68Q12 48 28 34Q28 48 38 50Q34 22 52 0Z"},
    {"slash", "M0 100Q22 22 100 0Q42 42 0 100Z"},
    {"sparkle", "M50 0Q55 45 100 50Q55 55 50 100Q45 55 0 50Q45 45 50 0Z"},
    {"wing", "M100 78C96 40 72 34 52 30Q20 22 0 2Q2 30 24 42Q14 44 6 40Q14 62 38 62Q30 68 22 67Q36 84 58 76Q56 84 48 88"
             "Q72 100 82 80Q92 92 100 78Z"},
    {"turn", "M50 6Q68 6 80 18L92 6 94 44 56 42 68 30Q60 23 50 23C14 23 14 77 50 77Q68 77 75 61L91 67Q80 94 50 94"
             "C-9 94 -9 6 50 6Z"}};

// Each of these has its own branch in namedOutline, and addShapePainters makes a painter of it; a
// new computed shape needs both.
constexpr const char* kComputedShapes[] = {"rect", "pill", "disc", "star", "burst", "ribbon", "tab", "bubble"};

// One closed path: down one side of the tail to the tip, up the other, then round the corners from
// the bottom left to the bottom right. cairo_arc first draws a straight line from the current
// point to the start of its arc, which gives the edges in between.
Pen& bubble(Pen& pen, Box box, double radius) {
    // The tail takes its height from the box, and the radius is at most half of what is left. A
    // box 100 high gets a tail of 16, a body of 84 and a radius of up to 42.
    const double tail = std::min(box.h * 0.18, 16.0), r = std::min(radius, (box.h - tail) / 2);
    const Box centres = Box{box.x, box.y, box.w, box.h - tail}.inset(r);
    const Point tip = box.at(0.5, 1);
    pen.line({tip + Point{tail * 0.8, -tail}, tip, tip - Point{tail * 0.8, tail}});
    int quarter = 1;
    // Angles grow clockwise from the right, so quarter 1 runs from the bottom to the left; the
    // centres must stay in this order to match.
    for (const Point centre : {centres.at(0, 1), centres.at(0, 0), centres.at(1, 0), centres.at(1, 1)}) {
        cairo_arc(pen, centre.x, centre.y, r, kTurn * quarter / 4, kTurn * (quarter + 1) / 4);
        ++quarter;
    }
    cairo_close_path(pen);
    return pen;
}

// Reads the options once and returns a function that lays the path into whatever box it is given,
// so that callers can inset the box first. The function refers to the pen and must not outlive it.
Outline namedOutline(Brush& brush, const std::string& name, double radius) {
    Pen& pen = brush.pen;
    const double r = brush.arguments.option("r", radius);
    // Insets are measured against this box: with r 8, a box 4 less in height gets a radius of 8 -
    // 4 / 2 = 6.
    const Box outer = brush.box;
    // An inner line keeps its distance from an outer one at the corners too.
    const auto radiusIn = [=](Box box) { return std::max(0.0, r - (outer.h - box.h) / 2); };
    if (name == "rect")
        return [=, &pen](Box box) -> Pen& { return pen.rect(box, radiusIn(box)); };
    if (name == "pill")
        return [&pen](Box box) -> Pen& { return pen.rect(box, box.side()); };
    if (name == "disc")
        return [&pen](Box box) -> Pen& { return pen.oval(box); };
    // The rect runs r + 8 past the bottom of the box, so its lower corners fall outside and the
    // sides are still straight where the box ends.
    if (name == "tab")
        return [=, &pen](Box box) -> Pen& { return pen.rect({box.x, box.y, box.w, box.h + r + 8}, radiusIn(box)); };
    if (name == "bubble")
        return [=, &pen](Box box) -> Pen& { return bubble(pen, box, std::max(r, 10.0)); };
    if (name == "star" || name == "burst") {
        const bool star = name == "star";
        const int points = static_cast<int>(brush.arguments.option("n", star ? 5 : 12));
        return [=, &pen](Box box) -> Pen& {
            box.y += star && points == 5 ? box.h * 0.04 : 0;
            return pen.star(box, points, star ? 0.5 : 0.78);
        };
    }
    if (name == "ribbon")
        return [&pen](Box box) -> Pen& {
            // Both ends are cut in by 0.3 of the height, 12 for a ribbon 40 high, whatever its
            // width.
            const Point notch{box.h * 0.3, 0};
            return pen.polygon({box.at(0, 0), box.at(1, 0), box.at(1, 0.5) - notch, box.at(1, 1), box.at(0, 1),
                                box.at(0, 0.5) + notch});
        };
    // A capital M marks path data, as no key of kOutlines starts with one. The function keeps its
    // own copy of the text.
    const std::string data(name.starts_with('M') ? name : brush.arguments.choose(kOutlines, name));
    return [=, &pen](Box box) -> Pen& { return pen.path(data, box); };
}

// Sets the paint for the fill or stroke that follows, so it has to come first. The gradient spans
// the brush's whole box, not the inset path, and "across" wins over "radial".
void useColours(Brush& brush, const Colours& colours) {
    if (brush.arguments.flag("across"))
        brush.pen.across(brush.box, colours);
    else if (brush.arguments.flag("radial"))
        brush.pen.radial(brush.box, colours);
    else
        brush.pen.downwards(brush.box, colours);
}

void paintShape(Brush& brush, const std::string& name) {
    auto& [pen, box, state, arguments] = brush;
    const auto outline = namedOutline(brush, name, 0);
    auto colours = arguments.colours({kCream});
    const Colour base = colours.front();
    // A see-through first colour makes the shape flat as well: no shades, gloss or rim, and no
    // edge unless "edge" is given.
    const bool flat = arguments.flag("flat") || base.a < 1;
    const Colour edge = arguments.option("edge", flat ? kClear : base.darker(0.78));
    // A side of 36 gives a line of 2; below 21.6 it stays at 1.2, and above 45 at 2.5.
    const double line = arguments.option("line", std::clamp(box.side() / 18, 1.2, 2.5));
    if (!flat && colours.size() == 1)
        colours = {base.lighter(0.35), base, base.darker(0.2)};

    // Half of a stroke lies outside its path, so the inset keeps the edge within the box. The path
    // is laid once, and the edge at the end still follows it.
    outline(box.inset(edge.a > 0 ? line / 2 : 0));
    useColours(brush, colours);
    pen.fill();
    if (!flat)
        pen.downwards(box, {kWhite.faded(0.55), kClear}).rim(line * 1.3);
    pen.stroke(edge, line);
}

void paintFill(Brush& brush) {
    brush.pen.rect(brush.box, brush.arguments.option("r", 0.0));
    useColours(brush, brush.arguments.colours({kBlack}));
    brush.pen.fill();
}

// A line along a shape, empty within.
void paintRing(Brush& brush, const std::string& shape) {
    // The "shape" option replaces the caller's default, and the corner radius is 8 here unless "r"
    // is given, where paintShape has 0.
    const auto outline = namedOutline(brush, brush.arguments.option("shape").value_or(shape), 8);
    const double line = brush.arguments.option("line", 3.0);
    outline(brush.box.inset(line / 2));
    if (const double dash = brush.arguments.option("dash", 0.0); dash > 0) {
        const double pattern[] = {dash, dash + line};
        cairo_set_dash(brush.pen, pattern, 2, 0);
    }
    useColours(brush, brush.arguments.colours({kGold}));
    brush.pen.stroke(line);
}

void paintStroke(Brush& brush) {
    brush.pen.path(brush.arguments.word("a path"), brush.box);
    useColours(brush, brush.arguments.colours({kCream}));
    brush.pen.stroke(brush.arguments.option("line", 3.0));
}

// A sector from twelve o'clock, clockwise.
void paintPie(Brush& brush) {
    const double share = brush.arguments.number("a share from 0 to 1");
    const Point centre = brush.box.centre();
    brush.pen.line({centre});
    // Cairo measures from three o'clock, hence the quarter turn taken off both ends: a share of
    // 0.25 stops at angle 0. The path begins at the centre, so the arc is joined to it and the
    // fill closes the sector.
    cairo_arc(brush.pen, centre.x, centre.y, brush.box.side() / 2, -kTurn / 4, kTurn * (share - 0.25));
    useColours(brush, brush.arguments.colours({kGold}));
    brush.pen.fill();
}

} // namespace

Outline outlineOf(Brush& brush, double radius) {
    return namedOutline(brush, brush.arguments.option("shape").value_or("rect"), radius);
}

void addShapePainters(Painters& painters) {
    const auto add = [&](const std::string& name) {
        // The name is captured by value because the painter is called long after this loop's
        // variable is gone.
        painters[name] = [name](Brush& brush) { paintShape(brush, name); };
    };
    for (const auto& entry : kOutlines)
        add(entry.first);
    for (const char* name : kComputedShapes)
        add(name);
    // The word goes through namedOutline, so the name of an outline works here as well as path
    // data.
    painters["path"] = [](Brush& brush) { paintShape(brush, brush.arguments.word("a path")); };
    painters["stroke"] = paintStroke;
    painters["fill"] = paintFill;
    painters["pie"] = paintPie;
    painters["ring"] = [](Brush& brush) { paintRing(brush, "disc"); };
    painters["border"] = [](Brush& brush) { paintRing(brush, "rect"); };
    painters["blank"] = [](Brush&) {};
}

} // namespace pack
