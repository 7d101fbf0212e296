// Paths, decorations and the land that a city can grow into.
#include "paint/Figure.h"
#include "town/Designs.h"

namespace pack {
namespace {

constexpr Colour kLawn = rgb(0x7fbb4c);

// Level 1 is a crossing, 2 a run along u and 3 a run along v.
void path(Site& s, int level, Colour colour, int stones) {
    // The margin is 0 along the run, so that it meets the next tile without a gap. Level 2 covers
    // {0, 9, 100, 82}, level 3 covers {9, 0, 82, 100} and a crossing {1, 1, 98, 98}.
    const double edge = 9, inU = level == 2 ? 0 : level == 3 ? edge : 1, inV = level == 3 ? 0 : level == 2 ? edge : 1;
    const Block area{inU, inV, 100 - 2 * inU, 100 - 2 * inV};
    s.patch(area, colour.darker(stones ? 0.3 : 0), level == 1 ? 10 : 0);
    // Seeded by the level, so tiles of one kind and level look alike each time they are drawn.
    Dice dice(level);
    // With stones at 3 this lays 9 slabs, each 4 smaller than its cell, and the darker patch below
    // shows through as joints. With 0 the loop doesn't run, so the divisions by stones are never
    // reached.
    for (int i = 0; i < stones * stones; ++i) {
        const double w = area.w / stones, d = area.d / stones;
        const int column = i % stones, row = i / stones;
        s.patch({area.u + column * w + 2, area.v + row * d + 2, w - 4, d - 4}, colour.lighter(dice.between(0, 0.25)),
                stones * 2.5);
    }
    for (int i = 0; i < (stones ? 0 : 5); ++i) {
        const double u = dice.between(15, 75), v = dice.between(15, 75);
        s.patch({u, v, 9, 7}, colour.lighter(0.2));
    }
}

// The smallest ornaments cover one tile, so they are drawn large.
void large(Site& s, double scale, const std::function<void(Site&)>& draw) {
    // The pool marks the Ground pass and the sketch the Body pass, so a site shows one or the
    // other.
    s.pool({50, 50}, 30, kLawn.darker(0.15).faded(0.5));
    s.sketch({50, 50}, scale, [&](Pen& pen) {
        // The spot (50, 50) lies 75 above the pen's origin, as 0.75 * (50 + 50) - 150 = -75.
        // Moving down by 75 puts it on the origin, so draw() centres its ornament on (50, 50) and
        // the scale grows it from there.
        cairo_translate(pen, 0, 75);
        Site inner(pen, Pass::Body);
        draw(inner);
    });
}

void flowerBed(Site& s, Colour first, Colour second) {
    // The kerb is 9 high, the soil adds 1 on top of it, and the bushes below therefore stand at
    // 10. The three heights have to change together.
    s.block({8, 8, 84, 84, 9}, {kStone});
    s.block({15, 15, 70, 70, 1, 9}, {kWood.darker(0.2)});
    // i % 3 is 0 for the first and last bush, so these two take the second colour and the other
    // diagonal the first.
    for (int i = 0; i < 4; ++i) {
        const int column = i % 2, row = i / 2;
        s.bush({33.0 + column * 36, 33.0 + row * 36, 10}, 56, kGreen, i % 3 ? first : second);
    }
}

void standard(Site& s, Colour cloth) {
    large(s, 3.2, [&](Site& inner) {
        inner.cylinder({50, 50}, 10, 5, kStoneWall);
        inner.beam({50, 50, 5}, {50, 50, 54}, 2);
        inner.sketch({50, 50, 50}, 1, [&](Pen& pen) {
            Site::ink(pen.path("M-11 0 11 0 11 32 0 25 -11 32Z"), cloth);
            Site::ink(pen.star({-7, 5, 14, 14}, 5, 0.5), kGold);
            pen.path("M-13 0 13 0").stroke(kGold, 2);
        });
    });
}

void totem(Site& s, Colour paint) {
    large(s, 3, [&](Site& inner) {
        inner.cylinder({50, 50}, 10, 36, {kTimber, Texture::Logs});
        inner.cylinder({50, 50, 36}, 11, 3, {paint});
        // A lean of 1 gives the spot (45, 55), which is 10 left of the middle, and bends the tusk
        // to the right; -1 mirrors both. The pair thus curves inwards.
        for (const double lean : {-1.0, 1.0})
            inner.tusk({50 - 5 * lean, 50 + 5 * lean, 38}, 18, lean);
        inner.emblem({54, 54, 17}, 24, "👹");
    });
}

void monument(Site& s, Colour colour, Colour cloth) {
    s.paving(kFlagstone, 4, 4);
    s.sketch({50, 50}, 2.2, [&](Pen& pen) {
        cairo_translate(pen, 0, 75);
        Site inner(pen, Pass::Body);
        // A fully transparent cloth means no flags. They come before the statue, so that it stands
        // in front of them.
        if (cloth.a > 0)
            for (const Spot at : {Spot{34, 62}, Spot{60, 34}})
                inner.flag(at, 42, cloth);
        statue(inner, {50, 50}, 76, colour);
    });
}

void dragonSkull(Site& s, Colour bone) {
    s.yard(rgb(0x97805f));
    s.rock({30, 30}, 64, kBasalt.lighter(0.2));
    // The parts overlap, so their order counts: far horn, jaw, teeth, skull, near horn and last
    // the eye. The skull has to follow the teeth to hide their upper ends.
    s.sketch({58, 58}, 1.9, [&](Pen& pen) {
        Site::ink(pen.path("M10 -34Q22 -56 42 -56Q26 -46 24 -28Z"), bone.darker(0.2));
        Site::ink(pen.path("M-34 2 22 -10 26 0 -28 9Z"), bone.darker(0.15));
        for (double x = -33; x < 6; x += 8)
            Site::ink(pen.polygon({{x, -9}, {x + 3, 0}, {x + 6, -9}}), kWhite);
        Site::ink(pen.path("M-38 -8Q-40 -20 -28 -21L-12 -26Q0 -42 18 -35Q34 -24 26 -4L10 -9Z"), bone);
        Site::ink(pen.path("M0 -34Q4 -56 24 -62Q12 -48 14 -31Z"), bone);
        pen.path("M-6 -22Q2 -31 12 -25Q6 -14 -6 -22Z")
            .fill(kInk)
            .oval({-31, -16}, 2.4, 1.5)
            .fill()
            .circle({4, -23}, 1.8)
            .fill(kOrange);
    });
}

void herbGarden(Site& s) {
    s.yard(kLawn);
    // Fences stand only along the two back edges, where they can't hide the beds.
    s.fence({8, 8}, {92, 8}, kCream, 20);
    s.fence({8, 8}, {8, 92}, kCream, 20);
    const Colour blossoms[] = {kPurple.lighter(0.3), kWhite, kYellow};
    // Each row takes its own entry of blossoms, so a fourth row would need a fourth colour.
    for (int row = 0; row < 3; ++row) {
        s.patch({16, 17.0 + 25 * row, 72, 18}, kWood);
        for (const double u : {28.0, 52.0, 76.0})
            s.bush({u, 27.0 + 25 * row}, 26, kGreen.lighter(0.1 * row), blossoms[row]);
    }
}

void vault(Site& s, int level) {
    s.paving(kFlagstone, 4, 5);
    const Block strongroom{20, 16, 58, 54, 50};
    s.block(strongroom, level == 1 ? kStoneWall : kMarbleWall);
    s.door(strongroom, Side::Left, 0.5, 26, kGold);
    s.hipRoof(strongroom, 42, level == 1 ? kRoyal : kGold);
    s.emblem({84, 84}, 40, "💰");
}

// The wilderness that each expansion clears.
void wilderness(Site& s, int level) {
    // The log base is 16 high and the turf 5, which makes the 21 that z gives to everything
    // standing on top. Rock, pond, pines and tree depend on the level, while both bushes and the
    // flag are drawn at every level.
    s.block({4, 4, 92, 92, 16}, {kWood.lighter(0.15), Texture::Logs});
    s.block({3, 3, 94, 94, 5, 16}, {kLawn.darker(0.2)});
    const double z = 21;
    if (level >= 4)
        s.rock({32, 30, z}, 84);
    if (level == 3)
        s.sketch({44, 44, z}, 1, [](Pen& pen) { Site::ink(pen.oval({}, 52, 30), kWater); });
    if (level == 2)
        for (const Spot at : {Spot{22, 22}, Spot{62, 20}, Spot{20, 62}})
            s.pine(at.up(z), 80);
    if (level == 1)
        s.tree({28, 28, z}, 70);
    s.bush({82, 28, z}, 26, kGreen, kYellow);
    s.bush({26, 82, z}, 26, kGreen, kWhite);
    s.sketch({72, 72, z}, 2.6, [](Pen& pen) {
        Site inner(pen, Pass::Body);
        inner.flag({100, 100}, 28, kRed);
    });
}

// Stands round a building that is going up.
void scaffolding(Site& s, int, int, double phase) {
    // Poles and rails follow only the two faces towards the viewer, at v = 86 and at u = 86; the
    // back would be hidden by the building.
    constexpr double kNear = 86, kFar = 16, kHeight = 52;
    for (const double z : {22.0, 44.0}) {
        s.beam({kFar, kNear, z}, {kNear, kNear, z}, 3.4, kThatch);
        s.beam({kNear, kFar, z}, {kNear, kNear, z}, 3.4, kThatch.darker(0.2));
    }
    s.beam({kFar, kNear, 2}, {51, kNear, 44}, 1.6, kTimber);
    s.beam({kNear, kFar, 2}, {kNear, 51, 44}, 1.6, kTimber);
    for (const double along : {kFar, 51.0, kNear}) {
        s.beam({along, kNear}, {along, kNear, kHeight}, 2.6, kTimber);
        s.beam({kNear, along}, {kNear, along, kHeight}, 2.6, kTimber);
    }
    s.sketch({60, 60, 46}, 1, [&](Pen& pen) {
        // The hammer turns from 0.5 at phase 0 to 0.5 - 2.55 = -2.05 at phase 1. Squaring the
        // phase makes it start slowly and strike fast.
        pen.place({14, 0}, 1, 0.5 - 1.7 * phase * phase * 1.5);
        Site::ink(pen.rect({-2, -30, 4, 32}, 2), kTimber);
        Site::ink(pen.rect({-11, -39, 22, 12}, 2), kSilver);
    });
    for (const Spot at : {Spot{34, 90}, Spot{90, 40}, Spot{88, 88}})
        s.sketch(at, 1, [&](Pen& pen) {
            // The offset by at.u puts the three dust clouds at different ages: at phase 0 they are
            // about 0.49, 0.29 and 0.26. Each spreads, rises and fades to nothing by age 1, so it
            // can start again without a visible jump.
            const double age = std::fmod(phase + at.u / 70, 1.0);
            for (const double x : {-7.0, 0.0, 7.0})
                pen.circle({x * (0.6 + age), -4 - 10 * age - (x == 0 ? 4 : 0)}, 4 + 5 * age)
                    .fill(kCream.faded(0.7 * (1 - age)));
        });
}

} // namespace

// Six stars rise in fixed columns, a sixth of a cycle apart. Because the age wraps at 1, phase 1
// gives the same picture as phase 0 and the animation loops smoothly.
void motes(Site& site, Spot from, double spread, double rise, Colour colour, double phase) {
    constexpr int kCount = 6;
    site.sketch(from, 1, [&](Pen& pen) {
        for (int i = 0; i < kCount; ++i) {
            const double age = std::fmod(phase + 1.0 * i / kCount, 1.0), size = 4 + 6 * swell(age);
            pen.star(Box::around({spread * std::sin(i * 2.4), -rise * age}, size, size), 4, 0.4);
            pen.stroke(colour.faded(1 - age * 0.7), 1.4).fill(colour.lighter(0.7).faded(1 - age * 0.7));
        }
    });
}

// The figure is painted into an image of its own, so that dye() colours it alone and not the
// plinth or what is already on the pen. Its picture ends 0.08 of the height below the plinth's
// top, which sets the feet on the surface and not on its back edge.
void statue(Site& site, Spot foot, double height, Colour colour) {
    const double side = height * 0.3;
    const Block plinth{foot.u - side / 2, foot.v - side / 2, side, side, height * 0.2, foot.z};
    site.block(plinth, kStoneWall);
    site.sketch(plinth.top(), 1, [&](Pen& pen) {
        Image figure(180, 220);
        Pen figurePen(figure);
        paintFigure(figurePen, {0, 0, 180, 220},
                    {.headgear = "helm", .weapon = "sword", .cape = kRed, .shield = kBlue, .armoured = true});
        figure.dye(colour);
        pen.fit(figure, {-height / 2, -height * 0.84, height, height * 0.92});
    });
}

void fountain(Site& site, Spot centre, double radius) {
    site.cylinder(centre, radius * 1.2, radius * 0.36, {kMarble});
    // Water and jet are drawn as if the radius were 10 and then scaled. A radius of 50 gives a
    // basin 60 wide from the middle and 18 high, with a scale of 5.
    site.sketch(centre.up(radius * 0.36), radius / 10, [](Pen& pen) {
        pen.oval({}, 10, 5.2).fill(kWater).oval({}, 6, 3).stroke(kWhite.faded(0.6), 0.5);
        pen.path("M-2 0 -1 -7 -5 -10 5 -10 1 -7 2 0Z").fill(kMarble).stroke(kMarble.darker(0.6), 0.5);
        pen.path("M0 -10Q-1 -20 -4 -15Q-7 -10 -7 -1M0 -10Q1 -20 4 -15Q7 -10 7 -1").stroke(kSky.lighter(0.4), 1.1);
    });
}

// What a level means is up to each design: a direction for paths, a colour or extra parts for
// others. Scaffolding leaves its first function empty and draws only in the second, which also
// gets the phase.
void addOrnamentDesigns(Designs& designs) {
    designs["dirtPath"] = {[](Site& s, int level) { path(s, level, kEarth, 0); }};
    designs["cobbledPath"] = {[](Site& s, int level) { path(s, level, kStone, 3); }};
    designs["marblePath"] = {[](Site& s, int level) { path(s, level, kMarble, 2); }};
    designs["oak"] = {[](Site& s, int) { large(s, 3, [](Site& inner) { inner.tree({50, 50}, 60); }); }};
    designs["flowers"] = {[](Site& s, int) { flowerBed(s, kPink, kYellow); }};
    designs["standard"] = {[](Site& s, int level) { standard(s, level == 1 ? kRed : kRoyal); }};
    designs["totem"] = {[](Site& s, int level) { totem(s, level == 1 ? kRed : kGold); }};
    designs["statue"] = {
        [](Site& s, int level) { monument(s, level == 1 ? kStone : kGold, level == 3 ? kRoyal : kClear); }};
    designs["skull"] = {[](Site& s, int level) { dragonSkull(s, level == 1 ? kCream : kGold); }};
    designs["herbs"] = {[](Site& s, int) { herbGarden(s); }};
    designs["fountain"] = {[](Site& s, int level) {
        s.paving(level == 1 ? kFlagstone : kGold.lighter(0.4), 4, 5);
        fountain(s, {50, 50}, 50);
    }};
    designs["vault"] = {vault};
    designs["wilderness"] = {wilderness};
    designs["scaffolding"] = {[](Site&, int) {}, scaffolding};
}

} // namespace pack
