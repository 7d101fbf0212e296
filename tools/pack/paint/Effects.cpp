// Light, smoke and magic.
#include "paint/Brush.h"

namespace pack {
namespace {

// A negative double must not reach the unsigned cast, which would be undefined. The fraction goes
// too, so 2.7 and -2 both give seed 2.
Dice diceOf(Brush& brush) {
    return Dice(static_cast<uint64_t>(std::abs(brush.arguments.option("seed", 1.0))));
}

void paintLight(Brush& brush) {
    const Colour colour = brush.arguments.colour(kYellow);
    brush.pen.oval(brush.box)
        .radial(brush.box, {colour.lighter(0.7), colour.faded(0.7), colour.faded(0.22), kClear})
        .fill();
}

void paintRays(Brush& brush) {
    auto& [pen, box, state, arguments] = brush;
    const Colour colour = arguments.colour(kYellow);
    const int count = static_cast<int>(arguments.option("n", 12.0));
    const double reach = std::max(box.w, box.h);
    pen.radial(box, {colour.lighter(0.6), colour.faded(0.6), kClear});
    for (int i = 0; i < count; ++i) {
        // With 12 rays the step is 30 degrees, so wide rays span 15.6 degrees and narrow ones 9.6.
        // An odd count puts two wide rays side by side, the last and the first.
        const double angle = kTurn * i / count, half = kTurn / count * (i % 2 ? 0.16 : 0.26);
        pen.polygon(
            {box.centre(), box.centre() + polar(reach, angle - half), box.centre() + polar(reach, angle + half)});
        pen.fill();
    }
}

void paintSparkles(Brush& brush) {
    auto& [pen, box, state, arguments] = brush;
    const Colour colour = arguments.colour(kYellow);
    const double largest = arguments.option("size", std::min(28.0, box.side() / 3.5));
    auto dice = diceOf(brush);
    for (int left = static_cast<int>(arguments.option("n", 7.0)); left > 0; --left) {
        const double size = largest * dice.between(0.4, 1), u = dice.between(0, 1), v = dice.between(0, 1);
        const Box spot = Box::around(box.inset(largest / 2).at(u, v), size, size);
        pen.oval(spot).radial(spot, {colour.faded(0.7), kClear}).fill();
        pen.star(spot, 4, 0.24).fill(colour.lighter(0.7));
    }
}

void paintCloud(Brush& brush) {
    auto& [pen, box, state, arguments] = brush;
    const Colour colour = arguments.colour(kWhite);
    auto dice = diceOf(brush);
    constexpr int kPuffs = 9;
    for (int i = 0; i <= kPuffs; ++i) {
        const double size = i == kPuffs ? 0.55 : dice.between(0.32, 0.46);
        // A puff's middle is set so that its far edge reaches 0.49 of the box: size 0.4 gives 0.29
        // + 0.2. The last puff goes in the centre, over the inner edges of the ring.
        const Point offset = polar(i == kPuffs ? 0 : 0.49 - size / 2, kTurn * i / kPuffs + 3.5);
        const Box puff = Box::around(box.at(0.5 + offset.x, 0.5 + offset.y), box.w * size, box.h * size);
        pen.oval(puff).downwards(puff, {colour.lighter(0.3), colour, colour.darker(0.16)}).fill();
    }
}

// A magic circle; a wide box lays it on the ground.
void paintRunes(Brush& brush) {
    auto& [pen, box, state, arguments] = brush;
    const Colour colour = arguments.colour(kSky), bright = colour.lighter(0.5);
    const int points = std::max(3, static_cast<int>(arguments.option("n", 6.0)));
    auto dice = diceOf(brush);
    // Scaling by zero would put the cairo context into an error state that stops all further
    // drawing on it.
    if (box.side() <= 0)
        return;
    pen.oval(box)
        .radial(box, {colour.faded(0.05), colour.faded(0.1), colour.faded(0.2), colour.faded(0.45), kClear})
        .fill();
    pen.place(box.centre(), 1);
    // From here on the box is 200 units across each way. The squash comes before the spin, so that
    // the pattern turns within its ellipse and the ellipse itself stays put.
    cairo_scale(pen, box.w / 200, box.h / 200);
    cairo_rotate(pen, arguments.option("spin", 0.0) * kTurn / 360);
    pen.circle({}, 92).stroke(bright, 2.6).circle({}, 72).stroke(1.8).circle({}, 34).stroke(1.4);
    // Each point is joined to the next but one: 6 points make two triangles, 5 make a five-pointed
    // star.
    for (int i = 0; i < points; ++i)
        pen.line({polar(72, kTurn * i / points - kTurn / 4), polar(72, kTurn * (i + 2) / points - kTurn / 4)})
            .stroke(1.6);
    constexpr int kRunes = 24;
    for (int i = 0; i < kRunes; ++i) {
        // Without this, each mark's move and turn would add to the last one's.
        const Pen::Saved saved(pen);
        pen.place(polar(82, kTurn * i / kRunes), 1, kTurn * i / kRunes);
        pen.line({{-5, 0}, {5, 0}}).stroke(1.4);
        pen.line({{dice.between(-5, 5), -4}, {dice.between(-5, 5), 0}, {dice.between(-5, 5), 4}}).stroke(1.4);
    }
}

void paintBlast(Brush& brush) {
    auto& [pen, box, state, arguments] = brush;
    const Colour colour = arguments.colour(kOrange);
    auto dice = diceOf(brush);
    // Even, so that long and short corners alternate all the way round, with 13 spikes.
    constexpr int kCorners = 26;
    for (const double size : {0.5, 0.36, 0.2}) {
        std::vector<Point> corners;
        for (int i = 0; i < kCorners; ++i) {
            const Point unit =
                polar(size * (i % 2 ? dice.between(0.4, 0.55) : dice.between(0.7, 1)), kTurn * i / kCorners);
            corners.push_back(box.at(0.5 + unit.x, 0.5 + unit.y));
        }
        // Largest first, so that the smaller, paler ones lie on top: the shares are 0, 0.42 and
        // 0.9.
        pen.polygon(corners).fill(colour.lighter((0.5 - size) * 3));
    }
}

void paintRainbow(Brush& brush) {
    auto& [pen, box, state, arguments] = brush;
    const double share = arguments.option("share", 1.0), band = box.w / 30;
    double radius = box.w / 2 - band;
    for (const Colour colour : {kRed, kOrange, kYellow, kLime, kSky, kPurple}) {
        // cairo_arc would otherwise draw a line to its start from a point left in the path.
        cairo_new_path(pen);
        // Starts at the left and goes over the top, where a share of 0.5 stops.
        cairo_arc(pen, box.centre().x, box.y + box.w / 2, radius, kTurn / 2, kTurn / 2 * (1 + share));
        // The extra half unit overlaps neighbouring bands and hides the seams.
        pen.downwards(box, {colour.lighter(0.2), colour.lighter(0.2).faded(0.8), kClear}).stroke(band + 0.5);
        radius -= band;
    }
}

} // namespace

// The painters are local to this file, so a new one can be reached only once it has a name here.
void addEffectPainters(Painters& painters) {
    painters["light"] = paintLight;
    painters["rays"] = paintRays;
    painters["sparkles"] = paintSparkles;
    painters["cloud"] = paintCloud;
    painters["runes"] = paintRunes;
    painters["blast"] = paintBlast;
    painters["rainbow"] = paintRainbow;
}

} // namespace pack
