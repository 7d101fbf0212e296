// The land that a city stands on: an open plain with woods, water and crags around it.
#include "paint/Brush.h"
#include "town/Site.h"

namespace pack {
namespace {

// The four quarters make one picture. The largest city covers the square of tiles that hangs from this point.
constexpr double kQuarter = 1024, kWhole = 2 * kQuarter;
// In pixels of the whole picture. The 45 tiles then reach from 114 to 1914 across and down to
// 1994, within its 2048.
constexpr Point kCityCorner{1014, 644};
constexpr double kCityTiles = 45;

// The order matters: stamp() gives bushes to the lands before Snowy.
enum class Growth { Leafy, Mixed, Cactus, Snowy, Burnt };

// The position in kLands is the number a recipe gives. The density scales the chance of a plant in
// woods().
struct Land {
    Colour grass, wild, shore, water, rock, leaves, blossom;
    Growth growth;
    double density;
};

const Land kLands[] = {{rgb(0x8cc152), rgb(0x5f9e42), rgb(0xe6d49a), rgb(0x4fb2e0), rgb(0xb4b0a6), rgb(0x4f9d38),
                        kWhite, Growth::Leafy, 0.9},
                       {rgb(0x63a857), rgb(0x3b7c4c), rgb(0xa9b072), rgb(0x3aa6ad), rgb(0x8fa398), rgb(0x2f8550),
                        rgb(0xc9a8ff), Growth::Mixed, 1},
                       {rgb(0xe3bf7a), rgb(0xd09a58), rgb(0x9cbf5a), rgb(0x3fc0cc), rgb(0xc96f45), rgb(0x6b9e45),
                        kOrange, Growth::Cactus, 0.22},
                       {rgb(0xe2edf5), rgb(0xbfd5e8), rgb(0xf8fcff), rgb(0x74bde6), rgb(0x97a6bd), rgb(0x356f68), kSky,
                        Growth::Snowy, 0.7},
                       {rgb(0x8a7268), rgb(0x5e4a4c), rgb(0x3c2d33), rgb(0xff7d26), rgb(0x665663), rgb(0x3a2c2e),
                        kOrange, Growth::Burnt, 0.3}};

// Positions on the ground are in tiles from the city's top corner.
Point toPixels(Point tile) {
    // A tile is a diamond 40 wide and 30 high. A step in x goes 20 right and 15 down, a step in y
    // 20 left and 15 down, so tile (45, 0) lies at (1914, 1319).
    return kCityCorner + Point{20 * (tile.x - tile.y), 15 * (tile.x + tile.y)};
}

// The inverse of toPixels, and to be changed with it: an offset of (20, 15) gives 0.5 + 0.5 and
// 0.5 - 0.5, which is tile (1, 0).
Point toTiles(Point pixel) {
    const Point p = pixel - kCityCorner;
    return {p.y / 30 + p.x / 40, p.y / 30 - p.x / 40};
}

// Negative inside the city. Outside, the side that is furthest overstepped counts: (50, 20) gives
// 5, and (48, 47) gives 3.
double distanceFromCity(Point tile) {
    return std::max({-tile.x, -tile.y, tile.x - kCityTiles, tile.y - kCityTiles});
}

// A river passes the city's upper right edge, and a lake lies at its lower left.
double riverAt(double x) {
    // The middle of the river stays between -6 and -3.2, clear of the city's edge at 0.
    return -4.6 + 0.9 * std::sin(x / 3.7) + 0.5 * std::sin(x / 1.9 + 1);
}

// Swings between 47.3 and 50.7, beyond the city's last tile at 45.
double lakeShoreAt(double x) {
    return kCityTiles + 4 + 1.2 * std::sin(x / 4.1) + 0.5 * std::sin(x / 1.7);
}

// Negative in the water, with 1.5 tiles as half the river's width. It is measured along y and not
// square to the bank, so it is an estimate where the course slants.
double distanceFromWater(Point tile) {
    return std::min(std::abs(tile.y - riverAt(tile.x)) - 1.5, lakeShoreAt(tile.x) - tile.y);
}

constexpr double kBridge = 9; // where the road crosses the river

// Goes through the whole picture for whichever quarter is wanted, and skips what does not show.
// The dice start from the same seed each time, so the quarters meet at their seams only while each
// of them makes the same rolls in the same order. A roll must therefore never depend on what is
// visible.
class GroundPainter {
public:
    GroundPainter(Pen& pen, const Land& land, Box visible) : pen_(pen), land_(land), visible_(visible) {}

    // What comes later covers what came before: the river cuts the road, and the bridge joins it
    // again. The order also fixes which rolls each step gets.
    void paint() {
        meadow();
        road();
        water();
        bridge();
        tufts();
        woods();
    }

private:
    // Reaches past the edges, so that things cut off by them occur too.
    Point anywhere() {
        const double x = dice_.between(-60, kWhole + 60);
        return {x, dice_.between(-20, kWhole + 120)};
    }

    // The reach must cover all that is drawn around the point. If it is too small, a thing on a
    // seam appears in one quarter and is missing from its neighbour.
    bool shows(Point at, double reach) const {
        const Box box = visible_.inset(-reach);
        return at.x > box.x && at.x < box.x + box.w && at.y > box.y && at.y < box.y + box.h;
    }

    void meadow() {
        pen_.rect(visible_).fill(land_.wild);
        // Seven thin layers, from 6 tiles out to 1.5, add up to about 0.79 of the grass colour;
        // the eighth, at 0.75, is opaque. The meadow thus fades into the wild land but is even
        // under the city.
        for (double margin = 6; margin > 0; margin -= 0.75) {
            const double far = kCityTiles + margin;
            pen_.polygon({toPixels({-margin, -margin}), toPixels({far, -margin}), toPixels({far, far}),
                          toPixels({-margin, far})});
            pen_.fill(land_.grass.faded(margin > 1 ? 0.2 : 1));
        }
        for (int i = 0; i < 700; ++i) {
            const Point at = anywhere();
            const double size = dice_.between(50, 210);
            const Box box = Box::around(at, size, size * 0.6);
            const Colour colour = i % 2 ? land_.grass.lighter(0.3) : land_.wild;
            if (shows(at, size))
                pen_.oval(box).radial(box, {colour.faded(0.3), colour.faded(0.24), kClear}).fill();
        }
    }

    // Leaves the course as the pen's path, for the caller to stroke or to close into an area. Both
    // ends lie outside the picture: the river starts near (-94, -325).
    void trace(const std::function<double(double)>& course) {
        std::vector<Point> points;
        for (double x = -60; x < 90; x += 0.25)
            points.push_back(toPixels({x, course(x)}));
        pen_.line(points);
    }

    void road() {
        pen_.line({toPixels({kBridge, -1}), toPixels({kBridge, -60})});
        // The narrower stroke on top leaves a border of 4 on either side.
        pen_.stroke(rgb(0xc9a468).mixed(land_.wild, 0.5), 36).stroke(rgb(0xd4b47a).mixed(land_.grass, 0.15), 28);
    }

    void water() {
        const Colour shallow = land_.water.lighter(0.35), deep = land_.water.darker(0.1);
        // From wide to narrow, so that each band leaves a rim of the one before. The river shrinks
        // from 116 pixels to 22, while the lake's shore moves from nearly a tile towards the city
        // to one tile away from it.
        const std::pair<double, Colour> bands[] = {{46, land_.shore.faded(0.4)},
                                                   {34, land_.shore},
                                                   {8, land_.shore.darker(0.25)},
                                                   {2, shallow.lighter(0.5)},
                                                   {-4, shallow},
                                                   {-22, land_.water},
                                                   {-48, deep}};
        for (const auto& [growth, colour] : bands) {
            trace(riverAt);
            pen_.stroke(colour, 70 + growth);
            trace([offset = growth / 48](double x) { return lakeShoreAt(x) - offset; });
            // The shore ends at x = 90, so that corner must come first, or the outline would cross
            // itself.
            for (const Point corner : {toPixels({90, 130}), toPixels({-60, 130})})
                cairo_line_to(pen_, corner.x, corner.y);
            pen_.fill();
        }
        // The point is rolled before the tests, which keeps the dice in step. The limit of -0.6
        // holds the ripples off the banks.
        for (int i = 0; i < 5000; ++i)
            if (const Point at = anywhere(); distanceFromWater(toTiles(at)) < -0.6 && shows(at, 20) && i % 2)
                pen_.path("M0 0Q25 100 50 0Q75 100 100 0", {at.x - 8, at.y, 16, 5})
                    .stroke(shallow.lighter(0.5).faded(0.6), 1.5);
    }

    void bridge() {
        const Pen::Saved saved(pen_);
        pen_.place(toPixels({kBridge, riverAt(kBridge)}) + Point{0, 75}, 1);
        Site site(pen_, Pass::Body);
        // The sine arches the deck: the plank at v = 46, with its middle at 50, gets the full 7,
        // and the first one about 0.4.
        for (double v = -2; v < 100; v += 8)
            site.block({33, v, 34, 8, 4, 7 * std::sin((v + 4) / 100 * kTurn / 2)},
                       {kTimber.lighter(static_cast<int>(v) % 3 * 0.05)});
        for (const double u : {34.0, 66.0})
            site.fence({u, 2, 7}, {u, 98, 7}, kWood.lighter(0.15), 13);
    }

    // Nothing here stands up, since a building may come on top of it.
    void tufts() {
        for (int i = 0; i < 4200; ++i) {
            const Point at = anywhere();
            const double size = dice_.between(0.7, 1.3);
            // Comes after the rolls for place and size, so that a skipped tuft uses up as many as
            // a drawn one.
            if (!shows(at, 20) || distanceFromWater(toTiles(at)) < 0.8)
                continue;
            const Pen::Saved saved(pen_);
            pen_.place(at, size);
            // The index chooses what grows, without a roll: 12 blooms in the land's own colour, 24
            // in a yellower one, and 23 is a pebble.
            if (i % 12 == 0) {
                for (const Point bloom : {Point{0, 0}, {7, 3}, {-4, 5}})
                    pen_.circle(bloom, 2.1)
                        .fill(i % 24 ? land_.blossom : land_.blossom.mixed(kYellow, 0.6))
                        .circle(bloom, 0.8)
                        .fill(kGold);
            } else if (i % 23 == 0) {
                pen_.oval({1, 1}, 4.5, 2.8).fill(land_.wild.darker(0.2)).oval({}, 4, 2.6).fill(land_.rock.lighter(0.1));
            } else if (land_.growth == Growth::Leafy || land_.growth == Growth::Mixed) {
                pen_.path("M-2 0 -4 -4M0 0 0 -6M2 0 4 -4")
                    .stroke(i % 3 ? land_.wild.faded(0.65) : land_.grass.lighter(0.35), 1.2);
            } else if (i % 2) {
                pen_.path("M-9 0Q0 -4 9 0").stroke(i % 3 ? land_.wild.faded(0.55) : land_.grass.lighter(0.35), 1.3);
            }
        }
    }

    // Everything follows from the variety, 0 to 11, and no dice are used, so the stamps are alike
    // for all four quarters. Sizes run from 58 to 86.
    void plant(Site& site, Spot foot, int variety) const {
        const double size = 58 + variety % 5 * 7;
        const Colour leaves = variety % 3 ? land_.leaves.lighter(variety % 3 * 0.08) : land_.leaves.darker(0.1);
        switch (land_.growth) {
        case Growth::Leafy:
            return variety % 4 ? site.tree(foot, size, variety == 7 ? kGold.darker(0.1) : leaves)
                               : site.pine(foot, size * 1.15);
        case Growth::Mixed:
            return variety % 2 ? site.pine(foot, size * 1.3, leaves)
                               : site.tree(foot, size * 1.15, variety == 6 ? kTeal : leaves);
        case Growth::Cactus:
            // Varieties 0, 3, 6 and 9 are rocks, 4 and 8 palms, and the other six cacti.
            return variety % 3 ? site.emblem(foot, size * 0.7, variety % 4 ? "🌵" : "🌴")
                               : site.rock(foot, size * 0.7, land_.rock);
        case Growth::Snowy: return site.pine(foot, size * 1.15, leaves, true);
        case Growth::Burnt:
            // Varieties 0, 5 and 10 are crystals, the other odd ones dead trees, and 2, 4, 6 and 8
            // rocks.
            return variety % 5 == 0 ? site.crystal(foot, size * 0.5, kOrange)
                   : variety % 2    ? site.deadTree(foot, size, leaves)
                                    : site.rock(foot, size * 0.7, land_.rock);
        }
    }

    // Kinds below kPlants are plants; then come a bush, a stone and two crags.
    static constexpr int kPlants = 12, kBush = kPlants, kStoneKind = kPlants + 1, kCrag = kPlants + 2,
                         kKinds = kPlants + 4;
    // Where the foot stands in a stamp of 180 by 160. It leaves 90 to each side and 120 above,
    // which the reach of 130 in woods() covers; a larger stamp needs a larger reach.
    static constexpr Point kFoot{90, 120};

    Image stamp(int kind) const {
        const Image shadow(180, 160), body(180, 160);
        for (const Pass pass : {Pass::Shadow, Pass::Body}) {
            Pen pen(pass == Pass::Body ? body : shadow);
            // Odd kinds stand one unit further along the site. The pen is moved back by the same
            // amount, so the foot still comes to kFoot.
            const Spot foot{1.0 * (kind % 2), 0};
            pen.place(kFoot - Site::project(foot), 1);
            Site site(pen, pass);
            // Snowy and burnt lands have no bush, and their kBush becomes a stone of 20 like
            // kStoneKind. The two crags measure 70 and 106.
            if (kind < kPlants)
                plant(site, foot, kind);
            else if (kind == kBush && land_.growth < Growth::Snowy)
                site.bush(foot, 24, land_.leaves.lighter(0.1), land_.blossom);
            else
                site.rock(foot, kind < kCrag ? 20 : 70 + 36 * (kind - kCrag), land_.rock);
        }
        Image whole = body;
        whole.putBehind(shadow.silhouette(kNavy.faded(0.24)));
        return whole;
    }

    void woods() {
        // Each kind is painted once and then copied to all its spots.
        std::vector<Image> stamps;
        stamps.reserve(kKinds);
        for (int kind = 0; kind < kKinds; ++kind)
            stamps.push_back(stamp(kind));
        // Row by row, so that what is nearer covers what is behind.
        for (double y = 0; y < kWhole + 110; y += 21)
            for (double x = -40; x < kWhole + 60; x += 56) {
                // All four rolls are made before anything is skipped. The shift down stays within
                // 20 and the rows are 21 apart, so no thing falls behind the next row and the
                // order of painting holds.
                const double dx = dice_.between(-26, 26), dy = dice_.between(0, 20), luck = dice_.between(0, 1);
                const int variety = static_cast<int>(dice_.between(0, kPlants));
                // Whole pixels keep the stamps sharp when the picture is drawn at full scale.
                const Point at{std::round(x + dx), std::round(y + dy)}, tile = toTiles(at);
                // A tree in front of the city must not reach into it.
                const bool inFront = std::max(tile.x, tile.y) > kCityTiles;
                const double room = distanceFromCity(tile), wet = distanceFromWater(tile);
                // Keeps x from 7.6 to 12 free. The strip reaches further towards greater x, where
                // a tree would stand in front of the road.
                const bool onRoad = tile.y < 0 && std::abs(tile.x - kBridge - 0.8) < 2.2;
                if (room < 0.9 || wet < 0.4 || onRoad || !shows(at, 130))
                    continue;
                // One tile of room is 30 pixels straight up, so the 120 pixels above a stamp's
                // foot come to 4 tiles, and 4.2 keeps its top off the city. Behind the city,
                // things rise away from it and need less.
                const bool roomy = room > (inFront ? 4.2 : 1.7) && wet > 1;
                // Two slow waves between 0.32 and 1.12 make thickets and clearings.
                const double thickness = 0.72 + 0.4 * std::sin(tile.x / 3.1 + 1) * std::sin(tile.y / 3.7 + 2);
                int kind = -1;
                // One roll decides the whole chain. In the first land at a thickness of 0.72, luck
                // below 0.648 gives a plant, above 0.93 a bush or stone, and nothing in between.
                // Crags take clearings more than 5 tiles out.
                if (roomy && room > 5 && thickness < 0.46 && luck < 0.4)
                    kind = kCrag + variety % 2;
                else if (roomy && luck < land_.density * thickness)
                    kind = variety;
                else if (luck > (roomy ? 0.93 : 0.7))
                    kind = variety % 3 ? kBush : kStoneKind;
                if (kind >= 0)
                    pen_.draw(stamps[kind], at.x - kFoot.x, at.y - kFoot.y);
            }
    }

    Pen& pen_;
    const Land& land_;
    Box visible_;
    Dice dice_{7};
};

// ground LAND QUARTER: quarters 1 and 2 are the lower ones.
void ground(Brush& brush) {
    const auto land = static_cast<int>(brush.arguments.number("a land"));
    const int quarter = static_cast<int>(brush.arguments.number("a quarter")) - 1;
    // Checked before the land is used as an index.
    if (land < 0 || land >= std::ssize(kLands) || quarter < 0 || quarter > 3)
        brush.arguments.fail("lands are 0 to 4 and quarters 1 to 4");
    // Quarter 1 is the lower left and starts at (0, 1024); quarter 4 is the upper right and starts
    // at (1024, 0).
    const int column = quarter % 2, row = quarter / 2;
    const Box visible{column * kQuarter, (1 - row) * kQuarter, kQuarter, kQuarter};
    brush.pen.place(brush.box.at(0, 0), brush.box.w / kQuarter);
    // Brings the wanted quarter to the box's corner, so that all painting can use the whole
    // picture's coordinates. The clip follows because it is given in these too.
    cairo_translate(brush.pen, -visible.x, -visible.y);
    brush.pen.rect(visible).clip();
    GroundPainter(brush.pen, kLands[land], visible).paint();
}

} // namespace

void addGroundPainters(Painters& painters) {
    painters["ground"] = ground;
}

} // namespace pack
