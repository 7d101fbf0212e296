// Backdrops: a sky over mountains and rolling hills.
#include "paint/Brush.h"
#include "town/Site.h"

namespace pack {
namespace {

enum class Cover { Trees, Pines, Snow, Rocks, DeadTrees, Waves };

// The table below fills these fields by position and sky() unpacks them by position, so a field
// that is added, removed or moved has to change in both. Six neighbours share the type Colour, so
// swapping two of them still compiles and merely paints wrongly.
struct Scenery {
    Colour zenith, horizon, sun, mountains, hills, growth;
    Cover cover;
    // Stays last so that daylight entries can leave it out. When set, sky() paints stars in place
    // of clouds and a weaker glow round the sun, and mountains() drops the snow caps.
    bool dark = false;
};

const std::map<std::string, Scenery> kSceneries{
    {"meadow", {rgb(0x3f92dd), rgb(0xffefc6), kCream, rgb(0x7189c4), rgb(0x7dbb48), kGreen, Cover::Trees}},
    {"forest", {rgb(0x3f9ab0), rgb(0xe4f5c8), kCream, rgb(0x4f8c94), rgb(0x4c9a52), rgb(0x2a7549), Cover::Pines}},
    {"desert", {rgb(0x4aa3d8), rgb(0xffe0a6), kWhite, rgb(0xc9704a), rgb(0xe3b566), rgb(0xbd6b42), Cover::Rocks}},
    {"snow", {rgb(0x5f8fd0), rgb(0xeef4ff), kWhite, rgb(0x7f97c4), rgb(0xdceaf6), rgb(0x356f68), Cover::Snow}},
    {"volcano",
     {rgb(0x2c1530), rgb(0xf2773a), kYellow, rgb(0x4c2a3a), rgb(0x5e4446), rgb(0x2c2024), Cover::DeadTrees, true}},
    {"dusk", {rgb(0x47388c), rgb(0xffb877), kYellow, rgb(0x6f4f94), rgb(0x5f8a48), rgb(0x3a6a44), Cover::Pines}},
    {"night",
     {rgb(0x0f1535), rgb(0x4f5aa0), kCream, rgb(0x27305f), rgb(0x2f4a58), rgb(0x1d2c3a), Cover::DeadTrees, true}},
    {"sea", {rgb(0x3f92dd), rgb(0xe2f6ff), kCream, rgb(0x6fa0b8), rgb(0x2f9bd0), kWhite, Cover::Waves}}};

// Paints from back to front, each layer covering the feet of the one behind. All layers roll the
// one dice_ in turn, so one roll more or less in an early layer changes everything painted after
// it.
class LandscapePainter {
public:
    // Members are set in the order of their declaration, so box_ has to stay above horizon_ and
    // unit_, which read it. A seed loses its sign and its fraction: -2.7 counts as 2. A box 320
    // high gives a unit_ of 0.5.
    explicit LandscapePainter(Brush& brush)
        : pen_(brush.pen), box_(brush.box),
          scenery_(brush.arguments.choose(kSceneries, brush.arguments.word("a scenery"))),
          horizon_(box_.at(0, brush.arguments.option("horizon", 0.58)).y), unit_(box_.h / 640),
          dice_(static_cast<uint64_t>(std::abs(brush.arguments.option("seed", 1.0)))) {}

    void paint() {
        // The clip cuts off peaks, hills and plants that reach beyond the box. The sky's first
        // fill sets no path of its own and uses this one, so sky() has to come straight after.
        pen_.rect(box_).clip();
        sky();
        mountains(190, 0.55);
        mountains(110, 0.25);
        for (int row = 0; row < kHillRows; ++row)
            hills(row);
    }

private:
    // Has to be at least 2, because hills() divides by one less.
    static constexpr int kHillRows = 4;

    void sky() {
        const auto& [zenith, horizon, sun, mountains, hills, growth, cover, dark] = scenery_;
        pen_.gradient(box_.at(0, 0), {box_.x, horizon_},
                      {zenith, zenith.mixed(horizon, 0.45).lighter(dark ? 0 : 0.1), horizon})
            .fill();
        const Point centre{box_.at(dice_.between(0.55, 0.8), 0).x, std::lerp(box_.y, horizon_, 0.4)};
        const Box halo = Box::around(centre, 560 * unit_, 560 * unit_);
        pen_.oval(halo).radial(halo, {sun.faded(dark ? 0.4 : 0.8), sun.faded(dark ? 0.1 : 0.25), kClear}).fill();
        pen_.circle(centre, 36 * unit_).fill(sun.lighter(0.5));
        // Counted in units, so the same picture at twice the size holds as many. A box of 1280 by
        // 640 gets 1280 / 14 = 91 stars or 1280 / 150 = 8 clouds. By day a box under 150 units
        // wide gets 0, and the loop that divides by count doesn't run.
        const int count = static_cast<int>(box_.w / unit_ / (dark ? 14 : 150));
        for (int i = 0; i < count; ++i) {
            // Each one gets its own column of the sky and a random place within it, which avoids
            // both a visible grid and large gaps.
            const Point at{box_.at((i + dice_.between(0, 1)) / count, 0).x,
                           std::lerp(box_.y, horizon_, dice_.between(0.06, 0.62))};
            if (dark)
                pen_.circle(at, dice_.between(0.6, 1.8) * unit_).fill(sun.faded(0.75));
            else
                cloud(Box::around(at, 190 * unit_, 60 * unit_).inset(dice_.between(-8, 14) * unit_));
        }
    }

    void cloud(Box box) {
        pen_.path(
            "M8 100C-4 100 -2 62 13 66C12 30 28 22 35 38C38 -12 64 -12 67 40C76 22 88 40 86 68C102 60 104 100 92 100Z",
            box);
        pen_.downwards(box, {kWhite.faded(0.92), scenery_.horizon.lighter(0.3).faded(0.7)}).fill();
    }

    // The haze is the share of the horizon's colour in the rock, higher for the range further off.
    // Neighbours always meet at the foot: they stand at most 1.5 times tallest apart, while the
    // narrowest peak is 0.6 * 2.7 = 1.62 times tallest wide.
    void mountains(double tallest, double haze) {
        const Colour colour = scenery_.mountains.mixed(scenery_.horizon, haze),
                     mist = colour.mixed(scenery_.horizon, 0.6);
        for (double x = box_.x - 60 * unit_; x < box_.x + box_.w + 100 * unit_;
             x += dice_.between(0.8, 1.5) * tallest * unit_) {
            const double height = tallest * dice_.between(0.6, 1.1) * unit_;
            // The foot lies 30 units below the horizon. The furthest hills dip at most 12 * 1.35 =
            // 16.2 units below it, so no sky shows under the peaks.
            const Box peak{x - height * 1.35, horizon_ + 30 * unit_ - height * 1.2, height * 2.7, height * 1.2};
            pen_.path("M0 100 24 48 32 42 50 0 62 28 70 34 100 100Z", peak)
                .downwards(peak, {colour.lighter(0.08), mist})
                .fill();
            // The test on haze picks the far range, which paint() calls with 0.55; the near one
            // has 0.25 and stays bare.
            if (!scenery_.dark && scenery_.cover != Cover::Rocks && haze > 0.5)
                pen_.path("M50 0 62 28 56 24 52 36 46 25 37 31Z", peak).fill(kWhite.faded(0.85));
            pen_.path("M50 0 62 28 70 34 100 100 58 100 48 62 55 38Z", peak)
                .downwards(peak, {scenery_.mountains.darker(0.3).faded(0.35), kClear})
                .fill();
        }
    }

    void hills(int row) {
        const double nearness = row / (kHillRows - 1.0), haze = 0.42 * (1 - nearness) * (1 - nearness);
        // Rows spread out towards the viewer: they lie 0, 12, 33 and 62% of the way from the
        // horizon to the bottom. For row 1 that is 0.62 * 1/3 * (0.4 + 0.2) = 0.124.
        const double bottom = box_.y + box_.h,
                     level = std::lerp(horizon_, bottom, 0.62 * nearness * (0.4 + 0.6 * nearness));
        const double swing = (scenery_.cover == Cover::Waves ? 4 * nearness : 12 + 12 * nearness) * unit_,
                     shift = dice_.between(0, kTurn);
        // Stays within 1.35 swings of level. The outline and the feet of the plants both use it,
        // which keeps the plants on their hill.
        const auto crest = [&](double x) {
            const double along = x / unit_ / (110 + 110 * nearness) + shift;
            return level + swing * (std::sin(along) + 0.35 * std::sin(along * 2.3));
        };
        std::vector<Point> outline{{box_.x + box_.w, bottom}, {box_.x, bottom}};
        // Goes on past the right edge, because steps of 4 need not land on it and a sliver could
        // stay uncovered.
        for (double x = box_.x; x < box_.x + box_.w + 8; x += 4)
            outline.push_back({x, crest(x)});
        const Colour colour = scenery_.hills.mixed(scenery_.horizon, haze);
        pen_.polygon(outline)
            .gradient({0, level - swing}, {0, level + (90 + 90 * nearness) * unit_},
                      {colour.lighter(0.16), colour, colour.darker(0.2)})
            .fill();

        const double size = (20 + 52 * nearness) * unit_;
        // A slow sine gathers the plants into clumps. Its threshold rises from 0.1 to 0.65, so
        // clumps take up about 47% of the furthest row but 27% of the nearest. Feet are set a
        // little below the crest, on the slope.
        for (double x = box_.x; x < box_.x + box_.w; x += size * dice_.between(0.3, 0.8))
            if (std::sin(x / size / 1.9 + shift * 3) > 0.1 + nearness * 0.55)
                grow({x, crest(x) + size * dice_.between(0.1, 0.4)}, size * dice_.between(0.8, 1.25), haze);
    }

    // Plants are drawn at one fixed size and scaled by the pen, so their outlines thin with
    // distance too. The spot (100, 100) is the tile's front corner, which falls on the pen's
    // origin and so on foot. In the Body pass the props cast no shadow.
    void grow(Point foot, double size, double haze) {
        const Pen::Saved saved(pen_);
        constexpr double kDrawnSize = 70;
        pen_.place(foot, size / kDrawnSize);
        Site site(pen_, Pass::Body);
        const Spot spot{100, 100};
        const Colour colour = scenery_.growth.mixed(scenery_.horizon, haze * 0.8).lighter(dice_.between(0, 0.1));
        switch (scenery_.cover) {
        case Cover::Trees:
            return dice_.chance(0.7) ? site.tree(spot, kDrawnSize, colour)
                                     : site.pine(spot, kDrawnSize * 1.2, colour.darker(0.15));
        case Cover::Pines: return site.pine(spot, kDrawnSize * 1.4, colour);
        case Cover::Snow: return site.pine(spot, kDrawnSize * 1.2, colour, true);
        case Cover::Rocks: return site.rock(spot, kDrawnSize * dice_.between(0.2, 0.7), colour);
        case Cover::DeadTrees:
            return dice_.chance(0.4) ? site.deadTree(spot, kDrawnSize, colour)
                                     : site.rock(spot, kDrawnSize * 0.35, colour.lighter(0.1));
        case Cover::Waves: pen_.path("M-20 20Q-10 28 0 20Q10 28 20 20").stroke(colour.faded(0.5), 2); break;
        }
    }

    Pen& pen_;
    Box box_;
    const Scenery& scenery_;
    double horizon_;
    double unit_; // of a picture 640 high
    Dice dice_;
};

// prop tree|pine|bush|rock|crystal [colour]: one of the town's props, standing on the box's bottom.
void prop(Brush& brush) {
    constexpr double kSize = 70;
    // Static because the lambdas must capture nothing to become plain function pointers, yet they
    // need this object itself. kSize is only read as a constant and can stay local.
    static constexpr Spot kFoot{100, 100};
    static const std::map<std::string, void (*)(Site&, Colour)> kProps{
        {"tree", [](Site& site, Colour colour) { site.tree(kFoot, kSize, colour); }},
        {"pine", [](Site& site, Colour colour) { site.pine(kFoot, kSize, colour); }},
        {"bush", [](Site& site, Colour colour) { site.bush(kFoot, kSize * 0.75, colour, kCream); }},
        {"rock", [](Site& site, Colour colour) { site.rock(kFoot.up(11), kSize * 0.85, colour); }},
        {"crystal", [](Site& site, Colour colour) { site.crystal(kFoot, kSize * 0.95, colour); }}};
    const auto draw = brush.arguments.choose(kProps, brush.arguments.word("a prop"));
    brush.pen.place(brush.box.at(0.5, 0.97), brush.box.side() / (kSize + 3));
    Site site(brush.pen, Pass::Body);
    draw(site, brush.arguments.colour(kGreen));
}

} // namespace

void addLandscapePainters(Painters& painters) {
    // A box without height would make unit_ zero, and the loops over peaks and plants, which
    // advance by multiples of it, would never end.
    painters["landscape"] = [](Brush& brush) {
        if (brush.box.side() >= 1)
            LandscapePainter(brush).paint();
    };
    painters["prop"] = prop;
}

} // namespace pack
