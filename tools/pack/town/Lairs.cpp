// Where the monsters live.
#include "town/Designs.h"

namespace pack {
namespace {

using enum Side;
using enum Ridge;

constexpr Colour kMire = rgb(0x7c7a4a), kVenom = rgb(0x8fe04a), kHide = rgb(0x9a5f8f);
constexpr Spot kEye{62, 62, 75}, kSummoningFire{62, 62, 16};

// Openness changes only the brightness, not the outline: 0.3 darkens the iris by 0.35 and 1 leaves
// it at full colour. The lit eye therefore covers the dim one exactly when the motion draws it on
// top.
void eye(Site& s, double openness) {
    s.sketch(kEye, 1, [&](Pen& pen) {
        Site::ink(pen.path("M-15 0Q0 -17 15 0Q0 17 -15 0Z"), kVenom.darker(0.5 - openness / 2));
        pen.oval({}, 2.6, 7.5).fill(kInk);
    });
}

// The eye and the gateway stay at fixed spots while the tower grows from 82 at level 1, so
// monsterMotion can ignore the level.
void monsterTower(Site& s, int level) {
    s.yard(rgb(0x77687c));
    const Wall wall{rgb(0x6d5a86), Texture::Masonry};
    const double height = 74 + 8 * level;
    if (level >= 3)
        for (const Spot at : {Spot{18, 62}, Spot{62, 18}})
            s.tower(at, 11, 26 + 7 * level, wall, kVenom.darker(0.45));
    s.cylinder({50, 50}, 35, height, wall, 0.72);
    s.crenellations({50, 50, height - 2}, 27, wall);
    // The pair of horns is mirrored by the sign of lean: -1 puts one at 63,37 and 1 puts the other
    // at 37,63, each leaning its own way.
    for (const double lean : {-1.0, 1.0})
        s.tusk({50 - 13 * lean, 50 + 13 * lean, height + 2}, 22 + 6 * level, lean, level == 4 ? kGold : kCream);
    if (level >= 2)
        s.crystal({50, 50, height + 3}, 16 + 5 * level, kVenom);
    eye(s, 0.3);
    s.sketch({63, 63}, 1, [](Pen& pen) {
        Site::ink(pen.path("M-18 -2Q-22 -44 0 -44Q22 -44 18 -2Q0 4 -18 -2Z"), kInk.lighter(0.04));
        Site::ink(
            pen.path("M-16 -31 -11 -20 -8 -39 -4 -29 0 -43 4 -29 8 -39 11 -20 16 -31Q12 -44 0 -44Q-12 -44 -16 -31Z"),
            kCream);
    });
    for (const double lean : {-1.0, 1.0})
        s.tusk({76 - 15 * lean, 76 + 15 * lean}, 20 + 3 * level, lean);
    s.emblem({86, 86}, 14, "💀");
}

void monsterMotion(Site& s, int, int layer, double phase) {
    if (layer == 0) {
        s.glow(kEye, 27, kVenom);
        // The glow goes first so that the bright eye stays sharp on top of it.
        eye(s, 1);
    } else {
        s.flame(kSummoningFire, 20 + 5 * swell(phase), kVenom, phase * 0.6 - 0.2);
    }
}

// Everything scales from the radius, so one number resizes the whole hut. The walls are 0.55 of it
// high, and the dome overhangs them by 1.5. The doorway is drawn for a radius of 100 and scaled
// down, to 0.22 for a radius of 22.
void hut(Site& s, Spot foot, double radius, Colour hide) {
    s.cylinder(foot, radius, radius * 0.55, {kWood.lighter(0.15), Texture::Logs});
    s.dome(foot.up(radius * 0.55), radius + 1.5, hide);
    s.sketch(foot, radius / 100, [](Pen& pen) { pen.path("M-52 46Q-54 -24 -22 -20Q8 -14 6 55Z").fill(kInk); });
    for (const double lean : {-1.0, 1.0})
        s.tusk({foot.u - 3 * lean, foot.v + 3 * lean, radius * 1.3}, radius * 0.8, lean);
}

// The spots for the later huts are not left bare before then: a dead tree holds the back one until
// level 3 and a rock the left one until level 2.
void monsterVillage(Site& s, int level) {
    s.yard(rgb(0x97805f));
    if (level >= 3)
        hut(s, {22, 22}, 18 + 2 * level, level == 4 ? kRed : kHide.darker(0.2));
    else
        s.deadTree({18, 18}, 52);
    hut(s, {70, 28}, 21 + level, kHide);
    if (level >= 2)
        hut(s, {27, 70}, 19 + level, rgb(0x6f9a4a));
    else
        s.rock({24, 70}, 24);
    s.pool({72, 72}, 6, kInk.lighter(0.2));
    s.flame({72, 72}, 20);
    s.beam({56, 92}, {56, 92, 20}, 2);
    s.emblem({56, 92, 18}, 13, "💀");
    s.emblem({90, 62}, 14, "🍖");
}

// The shape is drawn at its own scale for a size of 20 and rests on the foot, so a size of 34
// enlarges it 1.7 times, eyes and outline included.
void slime(Site& s, Spot foot, double size, Colour colour) {
    s.sketch(foot, size / 20, [&](Pen& pen) {
        pen.path("M-11 0C-14 -10 -5 -13 0 -19C5 -13 14 -10 11 0Q0 5 -11 0Z");
        pen.gradient({-6, -16}, {6, 3}, {colour.lighter(0.5), colour, colour.darker(0.25)})
            .fill()
            .stroke(colour.darker(0.7), 0.9);
        for (const double x : {-4.0, 3.0})
            pen.oval({x, -6}, 1.3, 2).fill(kInk);
    });
}

void swamp(Site& s, int level) {
    s.yard(kMire);
    s.pool({52, 52}, 27 + 2 * level, kVenom.darker(0.3));
    s.deadTree({16, 22}, 46 + 9 * level);
    s.emblem({46, 10}, 16 + 5 * level, "🍄");
    s.bush({10, 62}, 20, kMire.mixed(kGreen, 0.6));
    if (level >= 2)
        slime(s, {62, 30}, 20, kSky);
    slime(s, {48, 50}, 28 + 6 * level, kVenom);
    // The crown's height is fixed because it appears at this level only. The slime is then 52 in
    // size, scaled 2.6 times, and its tip at 19 * 2.6 is about 49 up, so 46 seats the crown on it.
    // Changing the size of the slime means moving the crown.
    if (level == 4)
        s.emblem({48, 50, 46}, 20, "👑");
    if (level >= 3)
        slime(s, {44, 78}, 21, kPink);
    s.rock({88, 44}, 17, kMire.lighter(0.3));
    s.bush({84, 82}, 17, kMire.mixed(kGreen, 0.6), kPurple);
}

// The basket starts at 0.75 of the radius and flares by 1.33, so the rim comes out at almost
// exactly the radius asked for. The hollow and eggs are drawn at rim height and scaled for a
// radius of 20.
void nest(Site& s, Spot at, double radius, Colour straw, Colour egg) {
    s.cylinder(at, radius * 0.75, radius * 0.35, {straw, Texture::Logs}, 1.33);
    s.sketch(at.up(radius * 0.35), radius / 20, [&](Pen& pen) {
        pen.oval({}, 15, 7.5).fill(straw.darker(0.5));
        // The far egg comes first so that the two nearer ones overlap it. Each gradient is set
        // from its own egg's centre, which lights all three from the same side.
        for (const Point spot : {Point{1, -5}, {-7, -1}, {7, 0}})
            pen.oval(spot, 4.8, 6.4)
                .gradient(spot - Point{4, 5}, spot + Point{5, 6}, {egg.lighter(0.6), egg, egg.darker(0.3)})
                .fill()
                .stroke(egg.darker(0.7), 0.6);
    });
}

void eyrie(Site& s, int level) {
    const Colour crag = rgb(0xc09a72);
    s.yard(kEarth);
    const double height = 36 + 11 * level;
    if (level >= 3) {
        // The smaller crag is 0.55 of the main one's height, and its nest repeats that factor to
        // land on top.
        s.cylinder({68, 20}, 17, height * 0.55, {crag, Texture::Logs}, 0.6);
        nest(s, {68, 20, height * 0.55}, 15, kThatch, kSky);
    }
    s.cylinder({44, 46}, 32, height, {crag, Texture::Logs}, 0.5);
    nest(s, {44, 46, height}, 27, kThatch, kCream);
    if (level >= 2)
        s.emblem({38, 40, height + 14}, 22 + 5 * level, "🦅");
    s.rock({28, 72}, 32, crag);
    s.rock({72, 58}, 27, crag);
    s.bush({62, 82}, 17);
    s.emblem({86, 80}, 15, "🪶");
}

void headstone(Site& s, Spot foot) {
    s.patch({foot.u - 4, foot.v + 1, 9, 13}, kWood, 3);
    s.sketch(foot, 1, [](Pen& pen) {
        // The dark slab is the same stone shifted back and to the side, and shows as thickness
        // once the lighter face covers most of it.
        Site::ink(pen.path("M-4 -5 -4 -17Q3 -24 9 -12L9 1 6 3Z"), kStone.darker(0.3));
        Site::ink(pen.path("M-6 -3 -6 -15Q1 -22 6 -10L6 3Z"), kStone.lighter(0.15));
        pen.path("M0 -14 0 -5M-3 -12 3 -9").stroke(kSlate, 1);
    });
}

void cemetery(Site& s, int level) {
    s.yard(rgb(0x6c7768));
    s.fence({6, 6}, {94, 6}, kSlate, 13);
    s.fence({6, 6}, {6, 94}, kSlate, 13);
    if (level >= 3)
        s.tower({16, 16}, 11, 36 + 9 * level, kDarkWall, kPurple.darker(0.3));
    s.deadTree({78, 16}, 54);
    const Block crypt{20, 14, 28.0 + 2 * level, 34, 19.0 + 4 * level};
    const Wall wall{rgb(0x9b9cab), Texture::Masonry};
    s.block(crypt, wall);
    s.door(crypt, Left, 0.5, 13, kVenom.darker(0.55));
    s.windows(crypt, Right, 2, 9, kVenom);
    s.gableRoof(crypt, 19, AlongV, kPurple.darker(0.4), wall);
    for (const Spot at : {Spot{76, 44}, Spot{20, 72}, Spot{44, 74}, Spot{72, 74}})
        headstone(s, at);
    if (level >= 2)
        s.emblem({84, 36, 26}, 14 + 3 * level, "👻");
    // The two near fences wait until the graves are drawn. The front one starts at 60, leaving the
    // rest of that side open.
    s.fence({94, 6}, {94, 94}, kSlate, 11);
    s.fence({60, 94}, {94, 94}, kSlate, 11);
}

void spiritTower(Site& s, int level) {
    const Wall wall{rgb(0x8fb5b8), Texture::Masonry};
    const Colour spirit = rgb(0x6df0e0);
    s.yard(rgb(0x6f9a86));
    s.pool({50, 50}, 33, spirit.darker(0.35));
    // The stone is centred on the given spot, and its flame floats 3 above the top at each level.
    // The back stone is drawn before the tower and the others after it.
    const auto menhir = [&](Spot at) {
        s.block({at.u - 5, at.v - 5, 10, 10, 16.0 + 3 * level}, {wall.colour});
        s.flame(at.up(19 + 3 * level), 12, spirit);
    };
    menhir({22, 22});
    const double height = 44 + 13 * level;
    s.cylinder({50, 50}, 22, height, wall, 0.55);
    // As the tower narrows to 0.55 of its width, the slit radius drops from 22 towards 12 to stay
    // on the wall. Stopping 14 below the top gives two slits at level 1 and four at level 4.
    for (double up = 8; up < height - 14; up += 24)
        s.slit({50, 50}, 22 - 10 * up / height, up, spirit);
    s.cylinder({50, 50, height}, 11, 7, {level == 4 ? kGold : wall.colour}, 1.7);
    s.glow({50, 50, height + 22}, 32, spirit);
    s.orb({50, 50, height + 22}, 9 + level, spirit);
    if (level >= 2) {
        menhir({82, 20});
        menhir({20, 82});
    }
    if (level >= 3)
        menhir({82, 82});
}

void mound(Site& s, Spot foot, double radius, double height) {
    const Colour clay = rgb(0xcf9448);
    constexpr int kRings = 5;
    // Five equal rings are stacked, each 0.16 of the radius narrower than the last. A ring tapers
    // to only 0.9 of its own width, so small ledges remain: the first ends at 0.9 and the second
    // starts at 0.84. The clay lightens on the way up.
    for (int ring = 0; ring < kRings; ++ring)
        s.cylinder(foot.up(height * ring / kRings), radius * (1 - 0.16 * ring), height / kRings,
                   {clay.lighter(0.04 * ring)}, 0.9);
    s.sketch(foot, 1, [&](Pen& pen) {
        pen.oval({0, -height}, radius * 0.2, radius * 0.11).fill(kInk);
        pen.oval({-radius * 0.25, radius * 0.22}, radius * 0.22, radius * 0.26).fill(kInk);
        pen.oval({radius * 0.2, -height * 0.32}, radius * 0.12, radius * 0.15).fill(kInk);
    });
}

void hive(Site& s, int level) {
    s.yard(rgb(0xb08c54));
    if (level >= 2)
        mound(s, {72, 22}, 19, 28 + 5 * level);
    mound(s, {40, 40}, 32, 52 + 11 * level);
    if (level >= 3)
        mound(s, {22, 76}, 18, 24 + 4 * level);
    nest(s, {82, 58}, 13, kWood, kVenom.lighter(0.3));
    s.emblem({66, 84}, 20 + 2 * level, "🪲");
    if (level == 4)
        s.emblem({70, 30, 78}, 22, "🐝");
}

// One colour sets the whole family apart: it tints the rock and gives the pool, fire, eggs and
// crystal their hue. The layout depends on level alone, so a change here reaches each of the
// dragon designs.
void dragonNest(Site& s, int level, Colour scales) {
    const Colour rock = kBasalt.mixed(scales, 0.15);
    s.yard(rock.lighter(0.15));
    s.pool({56, 56}, 31, scales.lighter(0.1));
    s.rock({20, 20}, 56 + 10 * level, rock);
    s.rock({60, 14}, 36 + 4 * level, rock);
    s.rock({13, 60}, 36 + 4 * level, rock);
    if (level >= 2)
        s.flame({20, 20, 36.0 + 7 * level}, 14 + 4 * level, scales);
    for (const double lean : {-1.0, 1.0})
        s.tusk({52 - 22 * lean, 52 + 22 * lean}, 34 + 6 * level, lean);
    nest(s, {56, 56}, 34, level == 4 ? kGold : kWood, scales);
    if (level >= 3)
        s.emblem({44, 44, 24}, 26 + 6 * level, "🐉");
    s.crystal({88, 52}, 18, scales);
    s.rock({52, 88}, 17, rock);
    s.rock({84, 84}, 14, rock);
}

} // namespace

void addLairDesigns(Designs& designs) {
    designs["monsters"] = {monsterTower, monsterMotion};
    designs["huts"] = {monsterVillage};
    designs["swamp"] = {swamp};
    designs["eyrie"] = {eyrie};
    designs["cemetery"] = {cemetery};
    designs["spirits"] = {spiritTower};
    designs["hive"] = {hive};
    const std::pair<const char*, Colour> dragons[] = {{"dragon", kOrange},
                                                      {"redDragon", kRed},
                                                      {"blueDragon", kSky},
                                                      {"greenDragon", kLime},
                                                      {"blackDragon", kPurple}};
    // The colour is copied into the lambda because the table is local and gone once this function
    // returns, while the stored design is called later. A captured reference would dangle.
    for (const auto& dragon : dragons)
        designs[dragon.first] = {[scales = dragon.second](Site& s, int level) { dragonNest(s, level, scales); }};
}

} // namespace pack
