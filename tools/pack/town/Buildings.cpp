// The painters that put a design on a picture.
#include "paint/Brush.h"
#include "town/Designs.h"

namespace pack {
namespace {

// The width of a site in its own units. An image 400 pixels wide is therefore drawn at scale 2.
constexpr double kSiteWidth = 200;

const Designs& allDesigns() {
    // Filled at the first call and kept until the program ends, so references to a design stay
    // valid.
    static const Designs designs = [] {
        Designs all;
        addWorkDesigns(all);
        addHallDesigns(all);
        addLairDesigns(all);
        addOrnamentDesigns(all);
        return all;
    }();
    return designs;
}

// The site fills the image's width and touches its bottom edge.
Image paintPass(const Design& design, int level, Pass pass, int width, int height) {
    Image image(width, height);
    Pen pen(image);
    pen.place({width / 2.0, 1.0 * height}, width / kSiteWidth);
    Site site(pen, pass);
    design.building(site, level);
    return image;
}

// What is solid in an image, without its glows.
Image solidOf(const Image& image, Colour colour, double growth) {
    Image solid = image.cropped(0, 0, image.width(), image.height());
    // Only the alpha in the top byte matters here. Up to 170 it becomes 0, which drops faint
    // glows; 200 becomes 90, and 255 stays 255.
    for (auto& pixel : solid.pixels())
        pixel = static_cast<uint32_t>(std::clamp((static_cast<int>(pixel >> 24) - 170) * 3, 0, 255)) << 24;
    // Cairo has to be told when pixels are changed without it.
    cairo_surface_mark_dirty(solid.surface());
    return solid.silhouette(colour, growth);
}

// Runs the design once per pass, so it must draw the same shape each time for shadow and body to
// match. The outline is the solid part grown by 0.9 and lies under the body, which leaves just its
// rim in sight.
Image paintBuilding(const Design& design, int level, int width, int height) {
    auto image = paintPass(design, level, Pass::Ground, width, height);
    auto shadow = paintPass(design, level, Pass::Shadow, width, height);
    shadow.blur(1);
    const auto body = paintPass(design, level, Pass::Body, width, height);
    Pen pen(image);
    pen.draw(shadow.silhouette(kNavy), 0, 0, 0.3);
    pen.draw(solidOf(body, kInk, 0.9), 0, 0, 0.75);
    pen.draw(body, 0, 0);
    return image;
}

// A white line round the building and a veil over it.
Image paintHalo(const Design& design, int level, int width, int height) {
    auto whole = paintPass(design, level, Pass::Body, width, height);
    whole.putBehind(paintPass(design, level, Pass::Ground, width, height));
    // The line grows with the picture: 4 pixels at a width of 280.
    auto halo = solidOf(whole, kWhite, width / 70.0);
    Pen pen(halo);
    // From here drawing takes away. Inside the building 0.72 of the white goes, leaving a veil of
    // 0.28, while the grown rim stays full.
    cairo_set_operator(pen, CAIRO_OPERATOR_DEST_OUT);
    pen.draw(solidOf(whole, kWhite, 0), 0, 0, 0.72);
    return halo;
}

// building DESIGN LEVEL [halo | fit]
void building(Brush& brush) {
    auto& [pen, box, state, arguments] = brush;
    const auto& design = arguments.choose(allDesigns(), arguments.word("a design"));
    const int level = std::clamp(static_cast<int>(arguments.number("a level")), 1, 10);
    // The box is measured in device pixels, with hypot because the pen may be turned. A box of 100
    // units at scale 2 gives 200, so the building is painted 240 by 360, then trimmed of its empty
    // margins and fitted.
    if (arguments.flag("fit")) {
        double width = box.w, height = 0;
        cairo_user_to_device_distance(pen, &width, &height);
        const int size = std::max(200, static_cast<int>(std::hypot(width, height) * 1.2));
        pen.fit(paintBuilding(design, level, size, size * 3 / 2).trimmed(), box);
        return;
    }
    const int width = static_cast<int>(box.w), height = static_cast<int>(box.h);
    pen.draw((arguments.flag("halo") ? paintHalo : paintBuilding)(design, level, width, height), box.x, box.y);
}

// motion DESIGN LEVEL LAYER FRAME FRAMES [x= y=]: the box's bottom centre is at (x, y) from the site's bottom corner.
void motion(Brush& brush) {
    auto& [pen, box, state, arguments] = brush;
    const auto& design = arguments.choose(allDesigns(), arguments.word("a design"));
    const int level = static_cast<int>(arguments.number("a level")),
              layer = static_cast<int>(arguments.number("a layer"));
    const double frame = arguments.number("a frame"), frames = arguments.number("the number of frames");
    // A design need not move, and calling an empty function would throw. The check on frames also
    // keeps the division below from meeting zero.
    if (!design.motion || frames < 1)
        arguments.fail("nothing moves here");
    // Goes from the box's bottom centre back to the site's corner. With x=10 and y=20 the corner
    // lies 10 to the left and 20 below, since y counts upwards in the recipe and downwards on the
    // picture.
    pen.place(box.at(0.5, 1) + Point{-arguments.option("x", 0.0), arguments.option("y", 0.0)}, 1);
    Site site(pen, Pass::Body);
    design.motion(site, level, layer, frame / frames);
}

} // namespace

void addBuildingPainters(Painters& painters) {
    painters["building"] = building;
    painters["motion"] = motion;
}

} // namespace pack
