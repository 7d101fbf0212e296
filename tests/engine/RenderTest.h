// The fixture of the renderer's tests: an offscreen surface of 128 pixels a side, a picture in four colours, and
// what the tests read of the pixels drawn.
#pragma once

#include "tests/engine/EngineTest.h"

#include "engine/render/PictureCaches.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/system/Stats.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/TiledMap.h"
#include "hosts/offscreen/OffscreenSurface.h"

// The surface is this wide and this high, and the reading below relies on it: `at` flips rows with
// it, and `boxOf` scans up to it.
inline constexpr int kSide = 128;

// Each channel may be off by 2: 126 passes for 128, and 125 does not.
MATCHER_P(IsAbout, expected, "") {
    return std::abs(arg.r - expected.r) <= 2 && std::abs(arg.g - expected.g) <= 2 && std::abs(arg.b - expected.b) <= 2;
}

// Red and green above, blue and white below.
inline Image quartered(int width, int height) {
    Image image = Image::filled(width, height, {});
    const Color3B colors[2][2] = {{kRed, kGreen}, {kBlue, kWhite}};
    // The integer division picks the half: with a height of 20, row 9 gives 18 / 20 = 0 and row 10
    // gives 20 / 20 = 1. Of an odd size the first half gets the extra row or column.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, withAlpha(colors[2 * y / height][2 * x / width]));
    return image;
}

struct Clip : Node {
    explicit Clip(Rect pixels) : box(pixels) {}
    void visit(Renderer& renderer) override {
        // Named, so that it lives until `visit` returns and the children are drawn within it.
        const ScissorScope scissor(renderer, box);
        Node::visit(renderer);
    }
    Rect box;
};

class RenderTest : public EngineTest {
protected:
    void SetUp() override {
        surface = OffscreenSurface::create(kSide, kSide);
        // On failure this leaves `SetUp`, and the test's body is not run.
        ASSERT_TRUE(surface) << log.back();
        writePicture("quarters.png", quartered(20, 20));
    }

    Sprite* addQuarters(Point corner) {
        Sprite* sprite = Sprite::fromFile("quarters.png");
        sprite->setAnchor(kAnchorBottomLeft);
        sprite->setPosition(corner);
        scene->addChild(sprite);
        return sprite;
    }

    void draw() {
        runFrames(1);
        director().drawFrame();
        // The pixel readers look at this copy, so a change to the scene shows in them after the
        // next `draw`.
        picture = surface->readPixels();
    }

    // Pixels, y up.
    Color3B at(int x, int y) const { return picture.pixel(x, kSide - 1 - y).rgb(); }

    // Around all pixels that pass the test.
    Rect boxOf(const std::function<bool(Color3B)>& counts) const {
        // The edges start inside out, so the first counted pixel sets all four. Right and top lie
        // one past the last pixel: a lone pixel at 5, 7 gives a box at 5, 7 of 1 by 1.
        int left = kSide, bottom = kSide, right = 0, top = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                if (!counts(at(x, y)))
                    continue;
                left = std::min(left, x);
                bottom = std::min(bottom, y);
                right = std::max(right, x + 1);
                top = std::max(top, y + 1);
            }
        }
        // A counted pixel makes `right` at least 1, so 0 means that none was found.
        return right == 0 ? Rect() : Rect(left, bottom, right - left, top - bottom);
    }
    Rect boxOf(Color3B color) const {
        return boxOf([color](Color3B pixel) { return pixel == color; });
    }
    Rect inkBox() const {
        return boxOf([](Color3B pixel) { return pixel != kBlack; });
    }

    std::unique_ptr<OffscreenSurface> surface;
    Image picture;
};
