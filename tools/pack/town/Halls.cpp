// The castle, and the halls and towers of war and learning.
#include "town/Designs.h"

namespace pack {
namespace {

using enum Side;
using enum Ridge;

// Square merlons stand on the front edge of the wall top, along whichever side of the block is
// longer; a square block counts as running along v. They are 4 long and start every 7 units from
// 1, and the loop stops before one could overrun the end: a 64-long wall gets nine, the last from
// 57 to 61.
void rampart(Site& s, Block block, Wall wall) {
    s.block(block, wall);
    const bool alongU = block.w > block.d;
    const double length = std::max(block.w, block.d);
    for (double along = 1; along + 4 < length; along += 7)
        s.block({block.u + (alongU ? along : block.w - 2.5), block.v + (alongU ? block.d - 2.5 : along),
                 alongU ? 4 : 2.5, alongU ? 2.5 : 4, 4, block.z + block.h},
                {wall.colour});
}

void palisade(Site& s, Spot from, Spot to, double height) {
    const int gaps = static_cast<int>(std::hypot(to.u - from.u, to.v - from.v) / 3.6);
    for (int i = 0; i <= gaps; ++i)
        s.sketch({std::lerp(from.u, to.u, 1.0 * i / gaps), std::lerp(from.v, to.v, 1.0 * i / gaps)}, 1, [&](Pen& pen) {
            // Odd stakes are one unit taller. The box moves up by the same unit, so its bottom
            // stays at the foot. Runs along v are shaded darker than runs along u, which the exact
            // comparison detects because callers repeat the same literal for both ends.
            Site::ink(pen.path("M0 100 0 20 50 0 100 20 100 100Z", {-2, -height - i % 2, 4, height + i % 2}),
                      from.u == to.u ? kTimber.darker(0.2) : kTimber.lighter(0.08));
        });
}

// Calls go from the back corner at 13,13 to the front corner at 87,87, so nearer parts come after
// the ones they overlap; a new part belongs at its depth in that order. Marble replaces stone at
// level 7 and the crown turns gold at 9. Walls rise from 13.8 at level 1 to 21 at level 10.
void castle(Site& s, int level) {
    const Wall wall = level < 7 ? kStoneWall : kMarbleWall;
    const Colour roof = kRoyal, crown = level >= 9 ? kGold : roof;
    const double wallHeight = 13 + level * 0.8, towerHeight = 24 + level * 1.9, radius = 9.5 + level * 0.22;
    // The flag is placed relative to the foot, at the tower height plus 2.3 radii plus 4 to clear
    // the roof. A radius of 13 and a height of 95 put it 128.9 above the foot.
    const auto flaggedTower = [&](Spot foot, double r, double height, Colour colour, bool flagged) {
        s.tower(foot, r, height, wall, colour);
        if (flagged)
            s.flag(foot.up(height + r * 2.3 + 4), 13, kRed);
    };
    const auto cornerTower = [&](Spot foot) {
        flaggedTower(foot, radius, towerHeight, level >= 3 ? roof : kClear, level >= 6);
    };
    s.paving(kFlagstone, 1, 12);
    s.patch({36, 60, 28, 39}, kFlagstone.lighter(0.3), 1);
    s.patch({45, 60, 10, 39}, kRed, 0);

    cornerTower({13, 13});
    rampart(s, {18, 9, 64, 6, wallHeight}, wall);
    rampart(s, {9, 18, 6, 64, wallHeight}, wall);
    if (level >= 5)
        flaggedTower({28, 28}, 13, 70 + level * 5, crown, true);

    const Block keep{28, 28, 40, 38, 40 + level * 2.4};
    // Both side towers take their height from the keep, so they stay 12 above its walls at each
    // level.
    if (level >= 4) {
        flaggedTower({64, 27}, 8, keep.h + 12, roof, level >= 8);
        flaggedTower({27, 62}, 8, keep.h + 12, roof, level >= 8);
    }
    s.block(keep, wall);
    s.door(keep, Left, 0.55, 12);
    s.windows(keep, Left, 3, keep.h - 15);
    s.windows(keep, Right, 3, keep.h - 15);
    s.hanging(keep, Right, 0.5, keep.h - 19, kRed);
    s.battlements(keep, wall);
    // The upper storey starts 3 above the top of the keep. At level 1 it is only 9 high, and the
    // window height of upper.h - 13 would fall below its floor, hence the check that follows. At
    // level 2 it is 15.4 high and the windows sit at 2.4.
    const Block upper{37, 36, 22, 22, level == 1 ? 9 : 13 + level * 1.2, keep.h + 3};
    s.block(upper, wall);
    if (level > 1) {
        s.windows(upper, Left, 2, upper.h - 13);
        s.windows(upper, Right, 2, upper.h - 13);
    }
    s.hipRoof(upper, 26, crown);
    // The crystal takes the place of the flag, so the roof never carries both.
    if (level == 10)
        s.crystal(upper.top().up(27), 22, kSky);
    else
        s.flag(upper.top().up(26), 17, kRed);
    // This turret starts at 24 instead of the ground and clings to the front corner of the keep.
    // Its height of keep.h - 16 brings its top to keep.h + 8, so it keeps pace with the keep.
    if (level >= 8)
        flaggedTower({67, 65, 24}, 6, keep.h - 16, crown, false);

    cornerTower({87, 13});
    cornerTower({13, 87});
    rampart(s, {85, 21, 6, 60, wallHeight}, wall);
    // The front wall comes in two pieces with the gate between them. This one runs from 21 to 39,
    // one unit into the gate that starts at 38; the other starts at 62, where the gate ends.
    // Moving the gate means changing both.
    rampart(s, {21, 85, 18, 6, wallHeight}, wall);
    const Block gate{38, 81, 24, 13, wallHeight + 9};
    s.block(gate, wall);
    s.door(gate, Left, 0.5, 13);
    s.battlements(gate, wall);
    rampart(s, {62, 85, 20, 6, wallHeight}, wall);
    // The block here repeats the footprint of the right-hand rampart, with a base of 2 to lift the
    // banners. Keep the two in step, or the banners will hang away from the wall.
    if (level >= 2)
        for (const double along : {0.3, 0.7})
            s.hanging({85, 21, 6, 60, wallHeight, 2}, Right, along, wallHeight - 1, level >= 9 ? kPurple : kRed);
    cornerTower({87, 87});
}

// The walled room is 2 narrower on each side and 11 shallower than the hall, which leaves a porch
// for the columns, 3 behind the front edge. At least two columns are needed, since their spacing
// divides by columns - 1. For a hall at u 24 and 52 wide, four columns stand from 27 to 73.
void colonnade(Site& s, Block hall, int columns, Colour stone, Colour roof) {
    const double front = hall.v + hall.d;
    const Block cella{hall.u + 2, hall.v, hall.w - 4, hall.d - 11, hall.h, hall.z};
    s.block(cella, {stone.darker(0.12), Texture::Masonry});
    s.door(cella, Left, 0.5, 13, kGold.darker(0.2));
    for (const double along : {0.25, 0.75})
        s.hanging(cella, Right, along, hall.h - 6, roof);
    for (int i = 0; i < columns; ++i)
        s.cylinder({hall.u + 3 + (hall.w - 6) * i / (columns - 1), front - 3, hall.z}, 3.4, hall.h, {stone});
    // The lintel is built on the full hall and not on the smaller room, so that it and the roof
    // reach out over the columns.
    const Block lintel = hall.above(4);
    s.block(lintel, {stone});
    s.gableRoof(lintel, hall.w * 0.3, AlongV, roof, {stone});
}

void hallOfHeroes(Site& s, int level) {
    s.paving(kFlagstone);
    const Colour stone = level == 1 ? rgb(0xd9c6a0) : kMarble, roof = rgb(0xc23b3f);
    // The drum, dome and flag share the 5 * level growth and must change together; the flag stays
    // 24 above the foot of the dome. The sums inside braces start from a double such as 42.0
    // because braces reject the narrowing of a variable int to double.
    if (level >= 3) {
        s.cylinder({30, 22}, 23, 42 + 5 * level, kMarbleWall);
        s.dome({30, 22, 42.0 + 5 * level}, 24, level == 4 ? kGold : roof);
        s.flag({30, 22, 66.0 + 5 * level}, 16, kRed);
    }
    const Block plinth{20, 12, 60, 62, 7};
    s.block(plinth, {stone.darker(0.1), Texture::Masonry});
    s.steps({36, 74, 28, 14, 7}, 3, stone);
    // The hall widens evenly about u 50, by one unit on each side per level. At level 4 it spans
    // 21 to 79, just inside the plinth's 20 to 80. Its base of 7 is the height of the plinth.
    const Block hall{25.0 - level, 18, 50.0 + 2 * level, 54, 27.0 + 3 * level, 7};
    colonnade(s, hall, level == 1 ? 4 : 6, stone, roof);
    s.emblem({50, 75, hall.h + 10}, 19, "⭐");
    for (const double u : {22.0, 80.0})
        if (level >= 2) {
            statue(s, {u, 87}, 34, level == 4 ? kGold : kStone.lighter(0.2));
        } else {
            s.cylinder({u, 86}, 4, 12, kStoneWall, 1.4);
            s.flame({u, 86, 12}, 13);
        }
}

// The still picture and the moving layers both place things from these spots, so the flame and the
// sword blows stay lined up with the pit and the dummy.
constexpr Spot kDummy{66, 74}, kCampFire{38, 76};

// Only the dark fire pit and the bare dummy are drawn here; the flame and the sword come from
// barracksMotion. The back palisades go first and the front ones last.
void barracks(Site& s, int level) {
    s.yard(kEarth);
    const Wall wall = level == 1 ? kLogWall : level == 2 ? kTimberedWall : wallOf(level);
    palisade(s, {6, 6}, {94, 6}, 14);
    palisade(s, {6, 6}, {6, 94}, 14);
    if (level >= 2) {
        const Block watch{6, 6, 22, 22, 46.0 + 9 * level};
        s.block(watch, level == 2 ? kPlankWall : wall);
        s.window(watch, Left, 0.5, watch.h - 16);
        s.window(watch, Right, 0.5, watch.h - 16);
        level == 2 ? s.hipRoof(watch, 22, kRed) : s.battlements(watch, wall);
        // The flag's foot follows the choice of top: 22 clears the hipped roof of level 2, while 3
        // is enough above battlements.
        s.flag(watch.top().up(level == 2 ? 22 : 3), 24, level == 4 ? kGold : kRed);
    }
    const Block hall{32, 12, 54, 30, 20.0 + 4 * level};
    s.house(hall, wall, kRed.darker(0.08), AlongU);
    s.emblem({60, 44, hall.h + 1}, 21, "⚔");
    if (level >= 3)
        s.house({10, 36, 22, 34, 22}, wall, kRed.darker(0.08), AlongV);
    else
        s.tent({21, 52}, 17, kRed);
    if (level == 4)
        s.tower({88, 46}, 9, 34, wall, kRed);
    s.beam({86, 64}, {86, 64, 12}, 2);
    s.emblem({86, 65, 8}, 19, "🎯");
    s.beam(kDummy, kDummy.up(22), 2.2);
    // The crossbar moves u and v by equal and opposite amounts, so it lies straight across the
    // view.
    s.beam({kDummy.u - 5, kDummy.v + 5, 17}, {kDummy.u + 5, kDummy.v - 5, 17}, 2);
    s.cylinder(kDummy.up(9), 4.5, 10, {kThatch});
    s.orb(kDummy.up(25), 4.2, kThatch);
    s.pool(kCampFire, 4, kInk.lighter(0.2));
    palisade(s, {94, 56}, {94, 94}, 11);
    // The two front runs stop at 34 and 68, which leaves the way into the yard open between them.
    palisade(s, {6, 94}, {34, 94}, 11);
    palisade(s, {68, 94}, {94, 94}, 11);
}

void barracksMotion(Site& s, int, int layer, double phase) {
    if (layer == 0) {
        s.glow(kCampFire.up(4), 22, kOrange);
    } else if (layer == 1) {
        s.flame(kCampFire, 15 + 5 * phase, kOrange, phase * 0.5 - 0.12);
    } else {
        // The grip is at the origin of the sketch, so the rotation swings the blade about the
        // hand. It goes from -0.6 to 1.8 radians as phase runs from 0 to 1, clockwise towards the
        // dummy, and the star of the blow shows only in the second half.
        s.sketch({kDummy.u - 9, kDummy.v + 6, 14}, 1, [&](Pen& pen) {
            cairo_rotate(pen, -0.6 + 2.4 * phase);
            Site::ink(pen.path("M-2 0 -2 -19 0 -23 2 -19 2 0Z"), kWhite);
            pen.path("M-4 0 4 0M0 0 0 4").stroke(kGold.darker(0.2), 2);
        });
        if (phase > 0.5)
            s.sketch(kDummy.up(20), 1, [](Pen& pen) { pen.star({-9, -9, 18, 18}, 6, 0.4).fill(kYellow); });
    }
}

void hospital(Site& s, int level) {
    groundOf(s, level);
    const Colour roof = rgb(0x39a89a);
    const Wall wall = level < 3 ? Wall{kMarble, Texture::Timbered} : kMarbleWall;
    if (level >= 3)
        s.tower({16, 16}, 13, 48 + 8 * level, wall, level == 4 ? kGold : roof);
    if (level >= 2)
        s.house({8, 30, 26, 26, 24}, wall, roof, AlongU);
    const Block ward{32, 14, 34, 54, 22.0 + 4 * level};
    s.house(ward, wall, roof, AlongV);
    if (level >= 2)
        s.house({66, 22, 24, 26, 22}, wall, roof, AlongU);
    else
        s.tent({82, 34}, 15, roof);
    // The badge is centred on the ward at u 49, 2 in front of its wall and 7 above its height.
    // hospitalMotion repeats this spot as 29 + 4 * level, which is the ward's 22 + 4 * level plus
    // 7, so a change to either needs the other.
    s.sketch({49, 70, ward.h + 7}, 1, [](Pen& pen) {
        Site::ink(pen.circle({}, 10.5), kWhite);
        Site::ink(pen.path("M50 22C66 -12 108 4 99 42Q92 68 50 98Q8 68 1 42C-8 4 34 -12 50 22Z", {-7, -6, 14, 13}),
                  kRed.lighter(0.1));
    });
    fountain(s, {80, 78}, 12);
    s.bush({14, 76}, 15, kGreen, kWhite);
    s.bush({28, 88}, 13, kGreen, kPink);
}

void hospitalMotion(Site& s, int level, int layer, double phase) {
    if (layer == 0)
        s.glow({49, 70, 29.0 + 4 * level}, 26, kPink.faded(0.7));
    else
        motes(s, {80, 78, 10}, 15, 40, kLime, phase);
}

// The orb rises 8 per level because the hall and the drum on it each grow by 4. The dome starts at
// 37 + 8 * level, and the rod runs from 21 above that, at 58 + 8 * level, to 72 + 8 * level. Both
// the picture and the motion draw the orb 6 below this spot, so the rod ends just inside it.
Spot academyOrb(int level) {
    return {42, 38, 80.0 + 8 * level};
}

void academy(Site& s, int level) {
    s.paving(rgb(0xc5bfd2));
    const Colour roof = rgb(0x7a54c7);
    const Wall wall = level < 3 ? kStoneWall : kMarbleWall;
    if (level == 4)
        s.tower({14, 14}, 10, 84, wall, roof);
    if (level >= 2)
        s.tower({76, 15}, 11, 36 + 7 * level, wall, roof);
    const Block hall{18, 16, 50, 46, 22.0 + 4 * level};
    s.block(hall, wall);
    s.windows(hall, Right, 4, hall.h - 16, kSky);
    for (const double along : {0.15, 0.85})
        s.window(hall, Left, along, hall.h - 16, kSky);
    s.door(hall, Left, 0.5, 13, roof.darker(0.3));
    s.battlements(hall, wall);
    const Spot drum{42, 38, hall.h + 3};
    const double height = 12.0 + 4 * level;
    s.cylinder(drum, 21, height, wall);
    s.slit(drum, 21, height - 13, kSky);
    s.dome(drum.up(height), 22, roof);
    s.beam(drum.up(height + 21), academyOrb(level).up(-8), 2, kGold);
    s.orb(academyOrb(level).up(-6), 6.5, kSky);
    if (level >= 3)
        s.tower({14, 74}, 10, 28 + 6 * level, wall, roof);
    s.crystal({86, 52}, 20, kPurple.lighter(0.2));
    s.cylinder({72, 78}, 9, 10, {kSlate}, 1.2);
    s.sketch({72, 78, 10}, 1, [](Pen& pen) { pen.oval({}, 8.5, 4.4).fill(kLime); });
    s.emblem({44, 86}, 17, "📚");
}

void academyMotion(Site& s, int level, int layer, double phase) {
    const Spot orb = academyOrb(level).up(-6);
    if (layer == 0)
        s.glow(orb, 22, kSky);
    else if (layer == 1)
        motes(s, {72, 78, 11}, 7, 28, kLime, phase);
    else
        s.sketch(orb, 1, [&](Pen& pen) {
            // The ring spreads from 9 by 5 to 31 by 16 and fades out completely as phase reaches
            // 1, so starting again at 0 shows no jump from a large ring.
            pen.oval({}, 9 + 22 * phase, 5 + 11 * phase).stroke(kSky.lighter(0.5).faded(1 - phase), 2);
        });
}

void arena(Site& s, int level) {
    s.paving(kFlagstone);
    const Wall wall{rgb(0xe2c795), Texture::Masonry};
    const double height = 18 + 6 * level;
    s.cylinder({50, 50}, 64, height, wall);
    s.sketch({50, 50, height}, 1, [&](Pen& pen) {
        // Each smaller oval covers the middle of the one before and sits 2 lower, which gives
        // sunken rows of seats. The fourth, 40 by 19, is the floor and takes the straw colour.
        for (int tier = 0; tier < 4; ++tier)
            Site::ink(pen.oval({0, tier * 2.0}, 58 - tier * 6, 31 - tier * 4),
                      tier == 3 ? kThatch.lighter(0.3) : wall.colour.darker(0.1 + 0.08 * tier));
        // Nine arches from 0.35 to 2.75 radians cover only the half of the wall that faces the
        // viewer. The radius of 64 must match the cylinder, and kRoundness flattens the circle to
        // the same slant.
        for (double angle = 0.35; angle < 3; angle += 0.3) {
            const Point at = polar(64, angle);
            pen.rect({at.x - 3.5, at.y * kRoundness + 7, 7, height - 13}, 3.5).fill(kWood.darker(0.4));
        }
    });
    s.emblem({52, 52, height - 8}, 26, "⚔");
    for (const Spot at : {Spot{19, 81}, Spot{81, 19}, Spot{28, 28}})
        s.flag(at.up(height), 22, level == 4 ? kGold : kRed);
}

void allianceOffice(Site& s, int level) {
    s.paving(kFlagstone);
    const Wall wall = wallOf(level + 1);
    if (level >= 2) {
        // The tower takes the hall's wall only when that is masonry; otherwise it falls back to
        // plain stone.
        s.tower({18, 18}, 14, 58 + 9 * level, wall.texture == Texture::Masonry ? wall : kStoneWall, kRoyal);
        s.flag({18, 18, 94.0 + 9 * level}, 14, kGold);
    }
    const Block hall{18, 20, 64, 38, 28.0 + 5 * level};
    s.house(hall, wall, kRoyal, AlongU);
    const Block porch{38, 52, 24, 16, hall.h - 2};
    s.block(porch, wall);
    s.door(porch, Left, 0.5, 12);
    s.gableRoof(porch, 13, AlongV, kRoyal, wall);
    s.emblem({50, 70, porch.h - 9}, 19, "🤝");
    const Colour cloths[] = {kRed, kGold, kGreen, kPurple};
    for (int i = 0; i < 4; ++i) {
        // The first two flags stand at 10 and 27 and the last two at 72 and 89, which keeps the
        // front of the porch, from 38 to 62, clear.
        const Spot foot{i < 2 ? 10.0 + 17 * i : 38.0 + 17 * i, 86};
        s.cylinder(foot, 3.5, 4, kStoneWall);
        s.flag(foot.up(4), 28, cloths[i]);
    }
}

void towerOfLight(Site& s, int level) {
    s.paving(kMarble.darker(0.06), 8, 6);
    const double height = 62 + 13 * level;
    const auto pylon = [&](Spot foot) {
        s.cylinder(foot, 6, 10 + 4 * level, kMarbleWall, 0.7);
        s.crystal(foot.up(12 + 4 * level), 14, kSky);
    };
    if (level >= 3)
        pylon({20, 20});
    s.cylinder({50, 50}, 34, 6, {kMarble});
    s.cylinder({50, 50, 6}, 24, height, kMarbleWall, 0.66);
    // The radius passed for each slit shrinks with height to follow the taper: 24 at the foot and
    // 16 at the top, close to 24 * 0.66. Level 1 has room for two slits, level 4 for four.
    for (double up = 6; up < height - 16; up += 27)
        s.slit({50, 50, 6}, 24 - 8 * up / height, up, kSky);
    // The shaft stands on a 6-high base, so its top is at height + 6. The gold band starts 4 below
    // that and ends flush with it, where the crenellations begin.
    s.cylinder({50, 50, height + 2}, 20, 4, {kGold});
    s.crenellations({50, 50, height + 6}, 18, kMarbleWall);
    if (level == 4)
        for (const double lean : {-1.0, 1.0})
            s.tusk({50 - 9 * lean, 50 + 9 * lean, height + 12}, 36, lean, kGold);
    s.glow({50, 50, height + 30}, 34, kYellow);
    s.crystal({50, 50, height + 13}, 26 + 3 * level, kYellow);
    if (level >= 2) {
        pylon({80, 20});
        pylon({20, 80});
    }
    if (level >= 3)
        pylon({80, 80});
}

void towerOfDoom(Site& s, int level) {
    s.paving(kBasalt.lighter(0.2), 8, 6);
    const Block foot{28, 28, 44, 44, 18}, shaft{35, 35, 30, 30, 42.0 + 13 * level, 18};
    const auto brazier = [&](Spot at) {
        s.cylinder(at, 5, 10 + 3 * level, kDarkWall, 1.3);
        s.flame(at.up(10 + 3 * level), 14, kRed.lighter(0.15));
    };
    s.block(foot, kDarkWall);
    s.door(foot, Left, 0.5, 11, kRed.darker(0.3));
    s.block(shaft, kDarkWall);
    for (double up = 10; up < shaft.h - 10; up += 24) {
        s.window(shaft, Left, 0.5, up, kOrange);
        // From level 3 the banner hangs on this side, so the windows give way to it.
        if (level < 3)
            s.window(shaft, Right, 0.5, up, kOrange);
    }
    if (level >= 3)
        s.hanging(shaft, Right, 0.5, shaft.h - 12, kRed);
    const Block head = shaft.above(6, 3);
    s.block(head, kDarkWall);
    const Colour horn = level == 4 ? kGold : kBasalt.lighter(0.2);
    const double z = head.z + head.h, size = 20 + 4 * level;
    s.tusk({35, 65, z}, size, 1, horn);
    s.tusk({65, 35, z}, size, -1, horn);
    s.glow({50, 50, z + 18}, 32, kRed.lighter(0.2));
    s.flame({50, 50, z - 2}, 30 + 3 * level, kRed.lighter(0.15));
    if (level >= 2) {
        brazier({84, 20});
        brazier({20, 84});
    }
    if (level >= 3)
        brazier({84, 84});
}

void researchCentre(Site& s, int level) {
    s.paving(kFlagstone);
    const Wall wall = level < 3 ? kStoneWall : kMarbleWall;
    const Colour copper = rgb(0x4fb0a0);
    if (level >= 3)
        s.tower({74, 16}, 11, 40 + 7 * level, wall, level == 4 ? kGold : copper);
    const double height = 42 + 6 * level;
    s.cylinder({36, 34}, 30, height, wall);
    s.slit({36, 34}, 30, height - 20, kSky);
    s.cylinder({36, 34, height}, 32, 3, {kBronze});
    s.dome({36, 34, height + 3}, 28, copper);
    // The telescope is two overlapping beams, the thicker one starting before the thinner ends.
    // All four ends keep u + v at 70, the same as the centre of the dome, so it leans straight
    // sideways out of the dome.
    s.beam({40, 30, height + 17}, {54, 16, height + 38}, 6, kGold.darker(0.1));
    s.beam({51, 19, height + 33}, {57, 13, height + 42}, 8.5, kGold);
    if (level >= 2)
        s.house({10, 60, 30, 24, 20}, wall, copper, AlongU);
    s.house({52, 44, 34, 28, 22}, wall, copper, AlongV);
    s.emblem({88, 84}, 20, "⚗");
    s.emblem({52, 88}, 17, "📜");
}

void researchMotion(Site& s, int, int, double phase) {
    s.sketch({69, 73, 34}, 1, [&](Pen& pen) {
        // An eighth of a turn carries the eight-toothed gear onto itself, so phase 1 looks like
        // phase 0 and the loop has no seam.
        cairo_rotate(pen, phase * kTurn / 8);
        Site::ink(pen.star({-11, -11, 22, 22}, 8, 0.72), kGold);
        Site::ink(pen.circle({}, 3.2), kBronze.darker(0.3));
    });
    motes(s, {40, 40, 70}, 34, 30, kSky, phase);
}

// The gate's opening, turned to the viewer.
constexpr Spot kPortal{50, 50, 56};

// Draws both the still portal, at phase 0, and its moving frames. A quarter turn brings the four
// arms back onto each other, so the loop closes. The clip trims the arm tips, which reach slightly
// past the radius of 29.
void vortex(Site& s, double phase) {
    s.sketch(kPortal, 1, [&](Pen& pen) {
        const Box box{-29, -29, 58, 58};
        pen.oval(box).radial(box, {kWhite, kSky, kPurple, kNavy}).fill().clip();
        cairo_rotate(pen, phase * kTurn / 4);
        for (int arm = 0; arm < 4; ++arm) {
            // Rotations add up in cairo, so each pass turns a further quarter from the last arm.
            cairo_rotate(pen, kTurn / 4);
            pen.path("M0 0Q16 -4 12 -28Q26 -2 0 0Z").fill(kWhite.faded(0.5));
        }
    });
}

void timeDungeon(Site& s, int level) {
    s.paving(rgb(0x9a9ab8));
    for (const Spot at : {Spot{14, 60}, Spot{60, 14}})
        s.crystal(at, 30 + 4 * level, kPurple.lighter(0.2));
    s.cylinder({50, 50}, 50, 8, kDarkWall);
    s.cylinder({50, 50, 8}, 38, 8, {kBasalt.lighter(0.25), Texture::Masonry});
    // The darker circle, shifted by 3 and -2, shows behind the stone one as the thickness of the
    // ring. The hour marks lie between the gold circle at 30 and the edge at 39, with every third
    // one heavier. The vortex has to come afterwards to fill the opening.
    s.sketch(kPortal, 1, [&](Pen& pen) {
        Site::ink(pen.path("M-30 42 -20 20 20 20 30 42Q0 50 -30 42Z"), kBasalt.lighter(0.15));
        Site::ink(pen.circle({3, -2}, 39), kBasalt);
        Site::ink(pen.circle({}, 39), kStone.lighter(0.1));
        pen.circle({}, 30).stroke(kGold, 2.5);
        for (int hour = 0; hour < 12; ++hour)
            pen.line({polar(33.5, kTurn * hour / 12), polar(36.5, kTurn * hour / 12)})
                .stroke(kSlate, hour % 3 ? 1.2 : 2.6);
    });
    vortex(s, 0);
    s.emblem(kPortal.up(38), 26, "⏳");
    for (const Spot at : {Spot{40, 92}, Spot{92, 40}})
        s.crystal(at, 20, kSky);
}

} // namespace

// Each entry pairs a still drawing with an optional function for its moving layers. The keys are
// separate from the function names, so renaming a function leaves them alone: "embassy" is drawn
// by allianceOffice.
void addHallDesigns(Designs& designs) {
    designs["castle"] = {castle};
    designs["heroes"] = {hallOfHeroes};
    designs["barracks"] = {barracks, barracksMotion};
    designs["hospital"] = {hospital, hospitalMotion};
    designs["academy"] = {academy, academyMotion};
    designs["arena"] = {arena};
    designs["embassy"] = {allianceOffice};
    designs["light"] = {towerOfLight};
    designs["doom"] = {towerOfDoom};
    designs["research"] = {researchCentre, researchMotion};
    designs["portal"] = {timeDungeon, [](Site& s, int, int, double phase) { vortex(s, phase); }};
}

} // namespace pack
