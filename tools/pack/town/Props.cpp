// The small things that stand about on a site.
#include "paint/Brush.h"
#include "town/Site.h"

namespace pack {
namespace {

// Where a shape of 100 by 100 stands on the origin.
Box standing(double width, double height) {
    return {-width / 2, -height, width, height};
}

// All outlines come before all fills, so each fill hides the lines that run inside the crown and
// only the outer contour stays. With a single loop the puffs would look like separate balls.
void foliage(Pen& pen, const std::vector<Box>& puffs, Colour leaves) {
    for (const Box puff : puffs)
        pen.oval(puff).stroke(leaves.darker(0.68), 1.8);
    for (const Box puff : puffs) {
        pen.oval(puff)
            .gradient(puff.at(0.2, 0.1), puff.at(0.8, 1), {leaves.lighter(0.2), leaves, leaves.darker(0.3)})
            .fill();
        pen.oval(puff.at(0.36, 0.28), puff.w * 0.16, puff.h * 0.1).fill(leaves.lighter(0.45).faded(0.6));
    }
}

} // namespace

void Site::flag(Spot foot, double height, Colour cloth) {
    sketch(foot, 1, [&](Pen& pen) {
        pen.line({{}, {0, -height}}).stroke(kInk, 1.5);
        // The cloth starts just right of the pole and is a fixed 16 by 10, whatever the height of
        // the pole.
        ink(pen.path("M0 0Q26 -16 52 10Q76 30 100 18L80 56 98 96Q74 110 50 88Q26 66 0 84Z", {0.6, 1 - height, 16, 10}),
            cloth);
        ink(pen.circle({0, -height}, 1.3), kGold);
    });
}

// As in most props here, the shadow and the sketch each check the site's pass, so one call leaves
// only the mark that belongs to it.
void Site::tree(Spot foot, double size, Colour leaves) {
    castShadow(foot, size * 0.3, size);
    sketch(foot, 1, [&](Pen& pen) {
        const Box box = standing(size * 0.86, size);
        ink(pen.path("M38 101Q46 85 44 55L57 55Q55 85 64 101Q50 106 38 101Z", box), kWood.lighter(0.1));
        // The place is a share of the tree's box but the diameter a share of size. The last puff
        // in the list lies in front.
        const auto puff = [&](double u, double v, double share) {
            return Box::around(box.at(u, v), size * share, size * share * 0.92);
        };
        foliage(pen, {puff(0.72, 0.48, 0.46), puff(0.5, 0.25, 0.52), puff(0.26, 0.48, 0.46), puff(0.52, 0.56, 0.44)},
                leaves);
    });
}

void Site::pine(Spot foot, double size, Colour needles, bool snow) {
    castShadow(foot, size * 0.22, size);
    sketch(foot, 1, [&](Pen& pen) {
        ink(pen.rect(standing(size * 0.1, size * 0.2)), kWood);
        // Tiers go from the bottom up, each covering the top of the one below. Tier 0 spans 0.58
        // to 0.10 of the size above the foot, tier 1 spans 0.79 to 0.35 and tier 2 spans 1.00 to
        // 0.60, so the tip is exactly at size.
        for (int tier = 0; tier < 3; ++tier) {
            const double width = size * (0.66 - 0.16 * tier);
            const Box box{-width / 2, -size * (0.58 + 0.21 * tier), width, size * (0.48 - 0.04 * tier)};
            const Colour colour = needles.lighter(0.06 * tier);
            ink(pen.path("M50 0Q66 48 100 84Q50 114 0 84Q34 48 50 0Z", box), colour.lighter(0.08));
            pen.path("M50 0Q66 48 100 84Q78 97 56 99Z", box).fill(colour.darker(0.28));
            if (snow)
                pen.path("M50 0Q60 32 78 58L62 54 50 68 38 54 20 60Q40 32 50 0Z", box).fill(rgb(0xf4f9ff));
        }
    });
}

void Site::deadTree(Spot foot, double size, Colour bark) {
    castShadow(foot, size * 0.1, size);
    sketch(foot, 1, [&](Pen& pen) {
        ink(pen.path("M36 100Q48 76 42 56Q20 48 8 24Q28 42 44 44Q38 22 48 0Q50 24 56 40Q74 34 78 12Q86 30 76 42L96 40"
                     "Q80 54 58 54Q58 80 68 100Z",
                     standing(size * 0.75, size)),
            bark);
    });
}

void Site::bush(Spot foot, double size, Colour leaves, Colour blossom) {
    castShadow(foot, size * 0.5, size * 0.5);
    sketch(foot, 1, [&](Pen& pen) {
        // Here places are multiples of size measured from the foot, with negative values upwards,
        // and not shares of a box as in tree().
        const auto puff = [&](double x, double y) {
            return Box::around({x * size, y * size}, size * 0.66, size * 0.58);
        };
        foliage(pen, {puff(0, -0.42), puff(0.26, -0.16), puff(-0.24, -0.14)}, leaves);
        for (const Point at : {Point{-0.3, -0.2}, {0.02, -0.5}, {0.3, -0.24}, {-0.02, -0.1}})
            pen.circle(at * size, size * 0.09).fill(blossom);
    });
}

void Site::rock(Spot foot, double size, Colour colour) {
    castShadow(foot, size * 0.5, size * 0.6);
    sketch(foot, 1, [&](Pen& pen) {
        const Box box{-size * 0.55, -size * 0.74, size * 1.1, size * 0.95};
        // The shape follows from the place, so a rock keeps it on every drawing without any dice.
        // The spot (30, 30) gives 120, which is even, and so the smoother outline; (30, 31) gives
        // 123 and the craggy one.
        const bool craggy = static_cast<int>(foot.u + foot.v * 3) % 2;
        const auto* outline = craggy ? "M0 74 12 32 38 0 68 10 88 40 100 78 58 100 20 92Z"
                                     : "M0 70 10 28 34 10 70 6 92 34 100 76 62 100 18 92Z";
        // The light and dark faces reuse corners of the chosen outline, so a change to one string
        // has to be made in its partners. The contour is stroked last, as the faces would cover
        // its inner half.
        pen.path(outline, box).fill(colour);
        pen.path(craggy ? "M12 32 38 0 68 10 56 42Z" : "M10 28 34 10 70 6 92 34 54 46Z", box).fill(colour.lighter(0.3));
        pen.path(craggy ? "M68 10 88 40 100 78 58 100 56 42Z" : "M92 34 100 76 62 100 54 46Z", box)
            .fill(colour.darker(0.3));
        pen.path(outline, box).stroke(colour.darker(0.7), 0.9);
    });
}

void Site::crystal(Spot foot, double size, Colour colour) {
    // The glow comes first so that it lies behind the crystal.
    glow(foot.up(size / 2), size * 0.8, colour.faded(0.6));
    sketch(foot, 1, [&](Pen& pen) {
        const Box box = standing(size * 0.48, size);
        ink(pen.path("M50 0 100 34 84 82 50 100 16 82 0 34Z", box), colour);
        pen.path("M50 0 46 42 50 100 16 82 0 34Z", box).fill(colour.lighter(0.55));
        pen.path("M46 42 100 34 84 82 50 100Z", box).fill(colour.darker(0.2));
    });
}

// A lean of 1 curves to the right, -1 to the left.
void Site::tusk(Spot foot, double size, double lean, Colour colour) {
    sketch(foot, 1, [&](Pen& pen) {
        // A negative lean makes the box's width negative, which mirrors the shape about the foot.
        // The shading on the next line uses a box of its own, as it depends on the height alone.
        pen.path("M-22 100Q-40 36 80 0Q10 44 22 100Q0 108 -22 100Z", {0, -size, size * 0.45 * lean, size});
        pen.downwards(standing(1, size), {colour, colour, colour.darker(0.3)}).fill().stroke(colour.darker(0.7), 0.9);
    });
}

void Site::barrel(Spot foot) {
    cylinder(foot, 5, 10, {kTimber});
    sketch(foot, 1, [&](Pen& pen) { pen.path("M-5 -2Q0 3 5 -2M-5 -7Q0 -2 5 -7").stroke(kSlate, 1); });
}

void Site::crate(Spot corner, double size, Colour colour) {
    block({corner.u, corner.v, size, size, size, corner.z}, {colour, Texture::Planks});
}

// They lie along v, with their cut ends to the left.
void Site::logs(Spot corner, int rows, double length) {
    // Each row has one log fewer and starts half a log further in: 3 rows take 3 + 2 + 1 = 6 logs.
    // Rows rise by 5.5, less than the thickness of 6, so the logs settle into the grooves. Lower
    // rows come first and each cut end follows its log.
    constexpr double kThickness = 6;
    castShadow(Block{corner.u, corner.v, rows * kThickness, length, rows * 4.0});
    for (int row = 0; row < rows; ++row)
        for (int i = 0; i < rows - row; ++i) {
            const Spot back{corner.u + (i + row / 2.0 + 0.5) * kThickness, corner.v, 3 + row * 5.5};
            const Spot end{back.u, back.v + length, back.z};
            beam(back, end, kThickness, kWood.lighter(0.12));
            sketch(end, 1, [](Pen& pen) {
                ink(pen.circle({}, 3.3), rgb(0xf0cf8e));
                pen.circle({}, 1.4).stroke(kTimber, 0.6);
            });
        }
}

void Site::fence(Spot from, Spot to, Colour colour, double height) {
    for (const double rail : {0.35, 0.75})
        beam(from.up(height * rail), to.up(height * rail), 1.1, colour);
    // Posts stand about 9 apart: a fence 84 long gets 9 gaps and 10 posts. The minimum of 1 keeps
    // the division below valid for very short fences.
    const int gaps = std::max(1, static_cast<int>(std::hypot(to.u - from.u, to.v - from.v) / 9));
    for (int i = 0; i <= gaps; ++i) {
        // Every post takes its foot from from.z, so both ends of a fence should be at the same
        // level.
        const Spot post{std::lerp(from.u, to.u, 1.0 * i / gaps), std::lerp(from.v, to.v, 1.0 * i / gaps), from.z};
        beam(post, post.up(height), 1.8, colour);
    }
}

// Checks the pass itself because it draws between two projected points and has no single origin
// for sketch(). The dark line is 1.3 wider and shows 0.65 on either side as an outline.
void Site::beam(Spot from, Spot to, double width, Colour colour) {
    if (pass_ == Pass::Body)
        pen_.line({project(from), project(to)}).stroke(colour.darker(0.68), width + 1.3).stroke(colour, width);
}

// The cone starts where the wall ends and is wider, 1 against 0.88 of the radius, so it overhangs.
// It comes last to cover the wall's top.
void Site::tent(Spot centre, double radius, Colour cloth) {
    cylinder(centre, radius * 0.88, radius * 0.7, {kCream});
    sketch(centre, radius / 100, [](Pen& pen) { pen.path("M-52 42Q-30 10 -26 -30Q-16 14 2 49Z").fill(kInk); });
    cone(centre.up(radius * 0.7), radius, radius * 1.35, cloth);
}

void Site::flame(Spot foot, double size, Colour colour, double lean) {
    glow(foot.up(size * 0.4), size, colour.faded(0.7));
    sketch(foot, 1, [&](Pen& pen) {
        // The shear moves a point sideways by lean times its height, so the foot stays put. With a
        // lean of 0.3, a tip 20 up moves 6 to the right.
        const cairo_matrix_t shear{1, 0, -lean, 1, 0, 0};
        cairo_transform(pen, &shear);
        for (const double share : {1.0, 0.6})
            pen.path("M52 0C56 24 90 38 88 68C86 110 14 110 12 68Q12 48 28 34Q28 48 38 50Q34 22 52 0Z",
                     standing(size * 0.8 * share, size * share))
                .fill(share < 1 ? colour.mixed(kYellow, 0.5).lighter(0.5) : colour);
    });
}

void Site::glow(Spot centre, double radius, Colour colour) {
    sketch(centre, 1, [&](Pen& pen) {
        const Box box = Box::around({}, 2 * radius, 2 * radius);
        // Faint enough not to count as part of the building's outline.
        pen.oval(box).radial(box, {colour.lighter(0.5).faded(0.7), colour.faded(0.35), kClear}).fill();
    });
}

void Site::orb(Spot centre, double radius, Colour colour) {
    sketch(centre, 1, [&](Pen& pen) {
        pen.circle({}, radius);
        // The light centre sits up and to the left. The gradient reaches 1.5 radii from there, and
        // the orb's far rim is about 1.53 away, so the darkest tone falls on the lower right edge.
        pen.radial(Box::around({-radius * 0.35, -radius * 0.4}, radius * 3, radius * 3),
                   {colour.lighter(0.8), colour, colour.darker(0.4)});
        pen.fill().stroke(colour.darker(0.65), 0.9);
    });
}

void Site::emblem(Spot foot, double size, const char* emoji) {
    castShadow(foot, size * 0.35, size * 0.5);
    sketch(foot, 1, [&](Pen& pen) { paintEmoji(pen, emoji, {-size / 2, -size * 0.92, size, size}); });
}

} // namespace pack
