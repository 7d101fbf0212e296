// Where the people live and work.
#include "town/Designs.h"

namespace pack {
namespace {

using enum Side;
using enum Ridge;

// The game hangs smoke over the chimneys, so they stay where they are at every level.
struct Cottages {
    // Only the chimney spots have to hold still from level to level, but each is placed for its
    // own house, so moving a block means working out its chimney spot again.
    Block back, front;
    Spot backChimney, frontChimney;
    Colour roof;
};

// A point of the picture, counted from the site's bottom corner, as a spot over the ground at this u.
Spot seenAt(double x, double y, double u) {
    // This is project() turned round: v comes from x = u - v, and z lifts the spot until it shows
    // y above the bottom corner. seenAt(40, 122, 72) gives v 32 and z 122 - 150 + 78 = 50, which
    // projects back to (40, -122). Another u gives the same point of the picture at another depth.
    const double v = u - x;
    return {u, v, y - 150 + (u + v) * 0.75};
}

void village(Site& s, int level, const Cottages& plan) {
    groundOf(s, level);
    const Wall wall = level == 3 ? Wall{rgb(0xf3d9b0), Texture::Timbered} : wallOf(level);
    const Colour roof = level == 1 ? kThatch : plan.roof;
    if (level == 4)
        s.tower({16, 16}, 12, 62, kMarbleWall, roof);
    else
        s.tree({14, 16}, 44 + 6 * level);
    // Each chimney follows its own house, so the front house can still cover the back one's
    // chimney where they overlap.
    s.house(plan.back, wall, roof.darker(0.06), AlongV);
    s.chimney(plan.backChimney, 14);
    s.house(plan.front, wall, roof, AlongU);
    s.chimney(plan.frontChimney, 14);
    if (level >= 3) {
        s.house({62, 62, 26, 24, 19}, wall, roof.lighter(0.1), AlongV);
        s.bush({93, 56}, 12, kGreen, kPink);
    } else if (level == 2) {
        s.cylinder({72, 70}, 10, 8, kStoneWall);
        // The water lies at z 8, the height of the well's wall, and has to be painted after it to
        // show.
        s.sketch({72, 70, 8}, 1, [](Pen& pen) { pen.oval({}, 7, 3.6).fill(kWater.darker(0.2)); });
        s.beam({67, 75, 8}, {67, 75, 23}, 1.6);
        s.beam({77, 65, 8}, {77, 65, 23}, 1.6);
        // This block is not drawn itself. It lends the roof its footprint and its height of 23,
        // which is where the two posts end.
        s.hipRoof({67, 65, 10, 10, 23}, 10, roof);
    } else {
        s.dome({72, 68}, 10, kThatch);
    }
    if (level < 3) {
        s.fence({94, 56}, {94, 92});
        s.fence({70, 93}, {94, 93});
    }
    s.barrel({54, 90});
    s.bush({12, 93}, 12, kGreen, level > 1 ? kYellow : kClear);
    if (level == 4)
        s.flag({16, 16, 92}, 14, kGold);
}

Design villageDesign(Cottages plan) {
    // Both functions take the plan by value, because they are called long after this parameter is
    // gone.
    return {[=](Site& s, int level) { village(s, level, plan); },
            [=](Site& s, int, int, double) {
                // The hearths are lit.
                s.glow({plan.front.u + plan.front.w / 2, plan.front.v + plan.front.d, 9}, 15, kYellow.faded(0.7));
                // The light sits halfway along the right wall, at u + w, while the front house is
                // lit on its left wall, at v + d. In the hamlet that is (80, 30) here and (30, 78)
                // there.
                s.glow({plan.back.u + plan.back.w, plan.back.v + plan.back.d / 2, 10}, 15, kYellow.faded(0.7));
            }};
}

// Used for the still field at growth 0.1 and again for the moving one, so both put their stalks on
// the same spots.
void crops(Site& s, double growth) {
    // The green holds until growth 0.45 and the gold is full at 0.95. The clamp is needed because
    // the motion runs growth up to 1.13.
    const Colour colour = kLime.darker(0.15).mixed(rgb(0xf2c440), std::clamp(growth * 2 - 0.9, 0.0, 1.0));
    for (double v = 50; v <= 78; v += 7)
        for (double u = 26; u <= 66; u += 4.4)
            s.sketch({u, v}, 1, [&](Pen& pen) {
                const double height = 3.5 + 9 * growth;
                // The upright stalk comes last so that it lies over the two leaning ones. The wide
                // dark stroke under the narrow one leaves an edge of 0.45 on either side.
                for (const double lean : {-2.2, 2.2, 0.0})
                    pen.line({{}, {lean, -height}}).stroke(colour.darker(0.45), 2.1).stroke(colour, 1.2);
                if (growth > 0.6)
                    pen.oval({0, -height}, 1.4, 2.8).fill(colour.lighter(0.35));
            });
}

void windmill(Site& s, Spot foot, double height, Wall wall) {
    s.cylinder(foot, 16, height, wall, 0.7);
    s.slit(foot, 14, 8, kWood);
    s.cone(foot.up(height), 14.5, 21, kTile);
    s.sketch({foot.u + 2, foot.v + 9, height + 4}, 1, [](Pen& pen) {
        // The scale is set before any rotation, so it narrows the finished wheel across the
        // picture, whatever way a sail points. After the rotations it would squeeze along the
        // tilted axes instead.
        cairo_scale(pen, 0.9, 1);
        cairo_rotate(pen, 0.45);
        for (int sail = 0; sail < 4; ++sail) {
            // The turns add up from pass to pass, so each sail is drawn with the same coordinates,
            // a quarter further round.
            cairo_rotate(pen, kTurn / 4);
            Site::ink(pen.rect({0, -34, 9, 26}), kCream);
            pen.path("M0 0 0 -35M0 -15 9 -15M0 -21 9 -21M0 -28 9 -28").stroke(kWood, 1.1);
        }
        Site::ink(pen.circle({}, 2.6), kWood);
    });
}

void farm(Site& s, int level) {
    s.yard(rgb(0xb9b25c));
    s.patch({20, 44, 52, 40}, rgb(0x8a5a32));
    // Furrows start at 48.5 and are 3 wide, so their middles fall on v 50, 57, 64, 71 and 78, the
    // rows that crops() plants. Change the two loops together.
    for (double v = 48.5; v < 80; v += 7)
        s.patch({23, v, 46, 3}, rgb(0x6b4224), 1.5);
    if (level >= 2)
        windmill(s, {17, 19}, 30 + 10 * level, level == 2 ? kPlankWall : wallOf(level));
    else
        s.tree({16, 20}, 48);
    const Block barn{46, 7, 34.0 + 2 * level, 24, 16.0 + 3 * level};
    s.house(barn, level == 1 ? kLogWall : Wall{rgb(0xc2503c), Texture::Planks}, level < 3 ? kThatch : rgb(0x6a7890),
            AlongU);
    crops(s, 0.1);
    if (level == 4)
        s.tower({88, 44}, 9, 26, kMarbleWall, kTile);
    else
        s.dome({86, 46}, 9, kThatch);
    s.emblem({86, 66}, 19, level >= 3 ? "🐄" : "🐑");
    s.fence({8, 92}, {60, 92});
    s.dome({82, 84}, 8, kThatch);
    if (level >= 2)
        s.emblem({70, 93}, 12, "🎃");
}

constexpr Spot kSawBlade{66, 73, 14};

// Shared by the still picture and both layers of the motion, which keeps the blade in one place.
void sawBlade(Site& s, double turn) {
    s.sketch(kSawBlade, 1, [&](Pen& pen) {
        // Adds half of x to y: the blade slopes down to the right, roughly like a left wall, while
        // its vertical lines stay vertical.
        const cairo_matrix_t upright{1, 0.5, 0, 1, 0, 0};
        cairo_transform(pen, &upright);
        // The bench is painted earlier and cannot hide the blade, so the clip cuts it off just
        // below the axle. It has to come before the rotation, or the cut would turn with the
        // teeth.
        pen.rect({-16, -16, 32, 17}).clip();
        cairo_rotate(pen, turn);
        Site::ink(pen.star({-13, -13, 26, 26}, 12, 0.78), kSilver.lighter(0.3));
        pen.path("M-7 -3Q-5 -7 0 -8M7 3Q5 7 0 8").stroke(kSlate.faded(0.5), 1);
        Site::ink(pen.circle({}, 2.5), kSlate);
    });
}

void lumberMill(Site& s, int level) {
    s.yard(kEarth);
    s.pine({10, 30}, 56);
    s.pine({14, 10}, 66 + 4 * level);
    s.pine({36, 8}, 54);
    const Block mill{32, 18, 40.0 + 3 * level, 32, 18.0 + 5 * level};
    const Colour roof = level == 1 ? kThatch : rgb(0x4f8f4a);
    s.house(mill, level < 4 ? kLogWall : kTimberedWall, roof, AlongU);
    if (level >= 3)
        s.house({mill.u + 14, mill.v + 10, 14, 14, 12, mill.h + 13}, kPlankWall, roof.lighter(0.1), AlongV);
    // The flag stands at the right end of the ridge: v 34 is the middle of a mill that starts at
    // 18 and is 32 deep.
    if (level == 4)
        s.flag({mill.u + mill.w, 34, mill.h + 18}, 18, kGold);
    s.logs({10, 56}, std::min(level + 1, 3), 28);
    if (level >= 2)
        s.block({84, 52, 10, 18, 3.0 * level}, {rgb(0xeccb8a), Texture::Logs});
    s.block({46, 66, 42, 13, 10}, kPlankWall);
    s.beam({46, 72, 13}, {55, 72, 13}, 7, kWood.lighter(0.12));
    sawBlade(s, 0);
    s.cylinder({50, 91}, 6, 5, {kTimber});
    s.emblem({50, 91, 9}, 15, "🪓");
}

void lumberMotion(Site& s, int, int layer, double phase) {
    if (layer == 0) {
        sawBlade(s, 0);
        return;
    }
    // Half a turn per cycle is enough, as the two curved marks swap places and the blade looks the
    // same at phase 1 as at phase 0.
    sawBlade(s, phase * kTurn / 2 + 0.2);
    motes(s, {74, 72, 14}, 9, 14, kThatch, phase);
}

constexpr Spot kJibEnd{58, 74, 76};

void hoist(Site& s, double lift) {
    // The load is centred under the jib's end, so the rope to its top hangs straight down. Its top
    // is at 24 + lift, which must stay below the jib's 76, so lift has to be under 52.
    const Block load{kJibEnd.u - 6, kJibEnd.v - 6, 12, 12, 10, 14 + lift};
    s.block(load, {kMarble});
    s.beam(kJibEnd, load.top(), 0.5, kParchment);
}

void stoneCutter(Site& s, int level) {
    const Colour stone = rgb(0xb7bac2);
    s.yard(rgb(0xbdb39c));
    s.rock({22, 22}, 62 + 7 * level, stone);
    s.rock({55, 16}, 40 + 3 * level, stone.darker(0.05));
    s.rock({15, 56}, 38 + 3 * level, stone);
    s.block({30, 28, 24, 22, 18}, {stone, Texture::Masonry});
    s.block({30, 50, 16, 10, 9}, {stone, Texture::Masonry});
    if (level >= 2)
        s.house({68, 12, 24, 26, 12.0 + 4 * level}, wallOf(level), level == 2 ? kThatch : rgb(0x6a7890), AlongV);
    const Spot mast{78, 52};
    s.beam(mast, mast.up(70), 3.6, kTimber);
    s.beam({90, 52}, mast.up(28), 2.2, kTimber);
    // The jib starts behind the mast and crosses it: where u is 78, v is about 51.7 and z about
    // 60.6. Moving the mast or kJibEnd breaks that meeting.
    s.beam({84, 45, 56}, kJibEnd, 3, kTimber);
    s.beam(mast.up(70), kJibEnd, 0.5, kParchment);
    if (level == 4)
        s.flag(mast.up(70), 15, kGold);
    // Three stones to a row, with a gap of 1 between them. At level 4 the last has i = 3, so row 1
    // and column 0, and lies on the first stone at z 9.
    for (int i = 0; i < level; ++i) {
        const int row = i / 3;
        s.block({16 + 12.0 * (i % 3), 80, 11, 11, 9, row * 9.0}, {kMarble});
    }
    s.block({78, 74, 13, 15, 9}, {kMarble});
    s.emblem({84, 82, 10}, 17, "⛏");
    s.rock({64, 90}, 10, stone);
}

// The furnace and crucible are shared with ironMotion(), so fire and glow follow when they are
// moved.
constexpr Block kFurnace{52, 36, 32, 30, 28};
constexpr Spot kCrucible{66, 82};

void ironWorks(Site& s, int level) {
    const Colour ore = rgb(0x7d6a66);
    s.yard(rgb(0x9c8a74));
    s.rock({22, 20}, 58 + 5 * level, ore);
    s.rock({14, 48}, 42, ore);
    const Block adit{16, 44, 22, 14, 22};
    s.block(adit, kPlankWall);
    s.door(adit, Left, 0.5, 13, kInk);
    if (level >= 2)
        s.house({56, 8, 34, 22, 14.0 + 4 * level}, wallOf(level), rgb(0x59647a), AlongU);
    const Wall brick{level == 4 ? rgb(0xb4563c) : rgb(0x96634e), Texture::Masonry};
    s.block(kFurnace, brick);
    s.door(kFurnace, Left, 0.45, 13, kOrange);
    s.hipRoof(kFurnace, 12, rgb(0x59647a));
    const Spot stack = seenAt(28, 168, 72);
    // The top is lowered and the height shortened by the same amount, so the foot stays at z 33.
    // The full stack reaches 105 with height 72; at level 1 both lose 26, giving 79 and 46.
    s.chimney(level >= 3 ? stack : stack.up(-34 + 8 * level), stack.z - 33 - (level >= 3 ? 0 : 34 - 8 * level), 10);
    // The rails start just in front of the adit, whose wall ends at v 58, and both lie within its
    // doorway, 13 wide around u 27.
    for (const double u : {22.0, 31.0})
        s.beam({u, 59}, {u, 94}, 1, kSilver);
    s.block({20, 70, 13, 15, 8, 2}, {kSlate.lighter(0.2)});
    s.rock({26, 77, 11}, 13, ore.lighter(0.15));
    s.cylinder(kCrucible, 9, 9, {kSlate}, 1.15);
    s.sketch(kCrucible.up(9), 1, [](Pen& pen) { pen.oval({}, 8, 4.2).fill(kOrange); });
    for (int i = 0; i < level; ++i) {
        const int row = i / 2;
        s.block({83, 74.0 + 8 * (i % 2), 11, 6, 4, row * 4.0}, {kSilver});
    }
}

void ironMotion(Site& s, int, int layer, double) {
    // The 0.45 repeats the share at which ironWorks() puts the furnace door, and v + d is the left
    // wall. The flame would leave the doorway if only one of them changed.
    const Spot mouth{kFurnace.u + kFurnace.w * 0.45, kFurnace.v + kFurnace.d, 1};
    if (layer == 0) {
        s.flame(mouth, 15);
    } else {
        s.glow(mouth.up(8), 26, kOrange);
        s.glow(kCrucible.up(10), 20, kYellow);
    }
}

void warehouse(Site& s, int level) {
    groundOf(s, level);
    const Colour roof = level == 1 ? kThatch : rgb(0xc07a32);
    if (level >= 3)
        s.tower({18, 16}, 15, 34 + 9 * level, wallOf(level), roof);
    const Block hall{28, 12, 46, 58, 20.0 + 5 * level};
    if (level >= 2)
        s.house({8, 42, 20, 26, 18}, kPlankWall, roof.darker(0.1), AlongU);
    const Wall wall = level == 1 ? kPlankWall : wallOf(level);
    s.block(hall, wall);
    s.door(hall, Left, 0.5, 20);
    // Measured down from the top of the wall, so the windows rise with the hall: 11 at level 1, 26
    // at level 4.
    s.windows(hall, Right, 4, hall.h - 14, kNavy);
    s.gableRoof(hall, 24, AlongV, roof, wall);
    // Stands just above the front end of the ridge: u 51 is the middle of the hall, v 70 its left
    // wall, and the roof rises 24.
    if (level == 4)
        s.flag({51, 70, hall.h + 25}, 17, kGold);
    for (int i = 0; i < level + 1; ++i)
        s.barrel({86, 18 + 10.0 * i});
    s.crate({14, 78}, 11);
    s.crate({27, 81}, 10);
    // z 11 is the size of the crate beneath, so this one rests on its lid.
    if (level >= 2)
        s.crate({15, 79, 11}, 9, kThatch);
    s.crate({76, 74}, 12);
    s.emblem({68, 88}, 18, "💰");
}

void blacksmith(Site& s, int level) {
    groundOf(s, level);
    const Colour roof = rgb(0x55627c);
    if (level == 4)
        s.tower({15, 15}, 13, 74, kStoneWall, roof);
    const Block shop{12, 18, 46, 42, 20.0 + 5 * level};
    s.house(shop, level == 4 ? kStoneWall : wallOf(level), roof, AlongV);
    const Block forge{60, 24, 28, 28, 22};
    s.block(forge, {rgb(0x96634e), Texture::Masonry});
    s.door(forge, Left, 0.5, 14, kInk);
    s.flame({74, 52, 1}, 16);
    s.hipRoof(forge, 12, roof.darker(0.1));
    // Top and height grow by the same 9 per level, so the foot stays at z 29, inside the forge's
    // roof, which ends at 34.
    s.chimney({74, 38, 50.0 + 9 * level}, 21 + 9 * level, 11);
    if (level >= 2) {
        s.fence({14, 76}, {38, 76}, kWood, 15);
        s.emblem({20, 80}, 20, "🗡");
        s.emblem({34, 81}, 19, "🛡");
    }
    s.cylinder({68, 76}, 9, 8, {kTimber});
    s.sketch({68, 76, 7}, 1, [](Pen& pen) {
        Site::ink(pen.path("M-9 0 -5 -4 -5 -8Q-14 -8 -19 -15L13 -15 13 -10Q5 -9 5 -4L9 0Z"), kSlate.lighter(0.25));
        pen.path("M-16 -14 12 -14").stroke(kSilver, 1.3);
    });
    s.emblem({68, 76, 21}, 17, "🔨");
    s.barrel({90, 64});
    if (level >= 3)
        s.barrel({50, 90});
}

// A stall takes up 26 along u and 18 along v from its back corner. The wares come last, so the
// awning cannot cover them.
void stall(Site& s, double u, double v, Colour stripe, const char* wares) {
    s.block({u + 1, v + 9, 24, 9, 8}, kPlankWall);
    s.awning({u, v, 26, 14, 22}, stripe);
    for (const double along : {7.0, 19.0})
        s.emblem({u + along, v + 17, 8}, 11, wares);
}

void market(Site& s, int level) {
    s.paving(level < 3 ? rgb(0xd6bd8c) : kFlagstone);
    if (level == 1) {
        s.tent({26, 24}, 25, kRed);
    } else {
        const Block hall{8, 8, 40, 32, 14.0 + 8 * level};
        s.house(hall, wallOf(level), kTile, AlongU);
        if (level >= 3) {
            // Centred on the hall at (28, 24). Its z goes with the hall's height, so it stays 12
            // above the walls at every level.
            const Block belfry{21, 17, 14, 14, 18, hall.h + 12};
            s.block(belfry, {kMarble});
            s.window(belfry, Left, 0.5, 6, kNavy);
            s.window(belfry, Right, 0.5, 6, kNavy);
            s.hipRoof(belfry, 22, level == 4 ? kGold : kTile);
        }
    }
    stall(s, 64, 14, kBlue, "🏺");
    stall(s, 10, 66, kGreen, "🍎");
    // The fountain is painted before the stall at (64, 64), which stands in front of it.
    if (level >= 3)
        fountain(s, {52, 52}, 12);
    if (level >= 2)
        stall(s, 64, 64, kRed, "🧀");
    else
        s.crate({70, 68}, 12);
    s.barrel({90, 48});
    s.crate({46, 84}, 9);
}

void smoke(Site& s, int, int, double phase) {
    // The spot (100, 100) projects to the origin, so the puffs are placed straight in the
    // picture's coordinates.
    s.sketch({100, 100}, 1, [&](Pen& pen) {
        // Over one cycle each puff ages by a quarter and arrives where the next one began, so the
        // loop has no jump. The oldest reaches age 1, where its opacity is 0.
        for (const double start : {0.0, 0.25, 0.5, 0.75}) {
            const double age = start + phase / 4;
            const Point at{4 + 7 * age * age + 2 * std::sin(age * 9), -3 - 36 * age};
            pen.circle(at, 2.6 + 6 * age).fill(rgb(0xf2f0ec).faded(0.85 * (1 - age)));
        }
    });
}

} // namespace

void addWorkDesigns(Designs& designs) {
    // The values go in by position: back block, front block, back chimney, front chimney, roof. A
    // swapped pair still compiles.
    designs["hamlet"] =
        villageDesign({{52, 14, 28, 32, 20}, {12, 52, 36, 26, 20}, seenAt(40, 122, 72), seenAt(-34, 121, 34), kTile});
    designs["village"] = villageDesign(
        {{42, 10, 34, 38, 32}, {8, 54, 42, 28, 24}, seenAt(22, 152, 62), seenAt(-40, 126, 29), kOrange.darker(0.08)});
    designs["borough"] = villageDesign(
        {{46, 8, 40, 42, 36}, {6, 50, 44, 34, 34}, seenAt(34, 150, 72), seenAt(-42, 138, 27), rgb(0x8f5bb5)});
    // Growth runs from 0.2 to 1.13. The crop is fully gold at about phase 0.81 and from then on
    // only gets taller.
    designs["farm"] = {farm, [](Site& s, int, int, double phase) { crops(s, 0.2 + phase * 0.93); }};
    designs["lumber"] = {lumberMill, lumberMotion};
    // The load appears only in the motion; stoneCutter() leaves the jib empty.
    designs["quarry"] = {stoneCutter, [](Site& s, int, int, double phase) { hoist(s, 4 + 22 * swell(phase)); }};
    designs["iron"] = {ironWorks, ironMotion};
    designs["warehouse"] = {warehouse};
    designs["smithy"] = {blacksmith};
    designs["market"] = {market};
    // The still picture paints nothing, as the smoke consists of motion alone.
    designs["smoke"] = {[](Site&, int) {}, smoke};
}

} // namespace pack
