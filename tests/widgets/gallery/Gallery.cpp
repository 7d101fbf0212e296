/*
 * Draws the scene into an offscreen surface and keeps the pixels of the last page for colour
 * checks. Rows are stacked downwards from the top of the window.
 */
#include "tests/widgets/gallery/Gallery.h"

#include "hosts/offscreen/OffscreenSurface.h"
#include "tests/support/paths/TestPaths.h"

Gallery::Gallery() {
    const Size pixels = kWindow * kPixelsPerPoint;
    surface_ = OffscreenSurface::create(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    scene->addChild(make<ColorLayer>(withAlpha(kBackdrop)), -1);
}

Gallery::~Gallery() = default;

void Gallery::addRow(std::string_view heading, const std::vector<Node*>& nodes, float spacing) {
    float height = 24;
    for (const Node* node : nodes)
        height = std::max(height, heightOf(node));
    // The nodes are centred on a shared line: a row 60 high has its middle 30 below rowTop_, which
    // then drops by 72.
    const float middle = rowTop_ - height / 2;
    UI_Common::addLabel(scene, heading, kAnchorLeft, {12, middle}, {.size = 16, .colour = kLightGrey});

    float x = 130;
    for (Node* node : nodes)
        x += widthOf(place(scene, node, kAnchorLeft, {x, middle})) + spacing;
    rowTop_ -= height + 12;
}

void Gallery::savePage(const std::string& name) {
    ASSERT_TRUE(surface_) << "no OpenGL context";
    director().drawFrame();
    page_ = surface_->readPixels();
    EXPECT_TRUE(surface_->saveScreenshot(outputDir() + "/gallery-" + name + ".png"));
}

Color3B Gallery::colourAt(Point location) const {
    // Before a page has been read there are no pixels to index, so a default colour comes back.
    if (page_.bytes.empty())
        return {};
    const Point pixel = director().sceneToSurface(location);
    return page_.pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).rgb();
}
