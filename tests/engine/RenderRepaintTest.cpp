#include "tests/engine/RenderTest.h"

namespace {

// A frame is painted again only where it differs from the last one, and comes out as if painted whole.
TEST_F(RenderTest, AFrameIsPaintedAgainOnlyWhereItChanged) {
    // Under all of it, so that one triangle reaches into parts far apart.
    addQuarters({0, 0})->setScale(kSide / 20.0f);
    for (int y = 0; y < kSide; y += 20)
        for (int x = 0; x < kSide; x += 20)
            addQuarters({static_cast<float>(x), static_cast<float>(y)});
    auto* layer = addToScene<ColorLayer>(withAlpha(kYellow, 160), Size(12, 12));
    layer->setPosition({30, 30});
    auto* inClip = make<ColorLayer>(withAlpha(kGreen), Size(30, 30));
    addToScene<Clip>(Rect(64, 64, 40, 40))->addChild(inClip);
    auto* far = addToScene<ColorLayer>(withAlpha(kRed, 200), Size(8, 8));
    far->setPosition({112, 4});
    draw();
    EXPECT_EQ(engineStats().pixelsPainted, kSide * kSide);

    const auto paintedWhole = [this] {
        const Image byParts = picture;
        director().redrawAll();
        director().drawFrame();
        EXPECT_EQ(engineStats().pixelsPainted, kSide * kSide);
        return surface->readPixels().bytes == byParts.bytes;
    };
    const std::function<void()> changes[] = {
        [&] {
            layer->setPosition({33, 29});
        },                              // moved
        [&] { layer->setOpacity(90); }, // the same place, another colour
        [&] {
            inClip->setPosition({50, 80});
        },                                 // cut by its clip
        [&] { layer->setVisible(false); }, // gone, so the rest of the list moves up
        [&] { layer->setVisible(true); },
        [&] {
            layer->setPosition({30, 30});
            far->setOpacity(120);
        }, // two parts in opposite corners
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        changes[i]();
        draw();
        EXPECT_TRUE(director().frameChanged());
        EXPECT_GT(engineStats().pixelsPainted, 0);
        EXPECT_LT(engineStats().pixelsPainted, kSide * kSide / 4);
        EXPECT_TRUE(paintedWhole());
    }

    // Nothing changed: nothing is drawn, and the surface keeps the picture.
    draw();
    EXPECT_FALSE(director().frameChanged());
    EXPECT_EQ(engineStats().drawCallsPlayed, 0);
    EXPECT_TRUE(paintedWhole());
}

// A picture that comes or goes between two others that change, near each end of the frame, is painted again where
// it lies; what lies between them and did not change, here a veil over most of the target, is not.
TEST_F(RenderTest, WhatComesOrGoesAmongOtherChangesIsPaintedAloneWithThem) {
    addQuarters({0, 0})->setScale(kSide / 20.0f);
    auto* first = addToScene<ColorLayer>(withAlpha(kRed), Size(8, 8));
    first->setPosition({4, 4});
    auto* coming = addToScene<ColorLayer>(withAlpha(kGreen), Size(10, 10));
    coming->setPosition({60, 60});
    coming->setVisible(false);
    addToScene<ColorLayer>(withAlpha(kBlue, 120), Size(100, 100))->setPosition({14, 14});
    auto* last = addToScene<ColorLayer>(withAlpha(kYellow), Size(8, 8));
    last->setPosition({116, 116});
    // Painted by parts onto the picture shown, as a window's is.
    ASSERT_TRUE(director().setScreenKeepsPicture(true));
    struct Undo {
        ~Undo() { director().setScreenKeepsPicture(false); }
    } undo;
    draw();

    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        first->setOpacity(shown ? 100 : 200);
        coming->setVisible(shown);
        last->setOpacity(shown ? 100 : 200);
        draw();
        EXPECT_TRUE(director().frameChanged());
        EXPECT_EQ(engineStats().pixelsPainted, 8 * 8 + 10 * 10 + 8 * 8);

        const Image byParts = picture;
        director().redrawAll();
        director().drawFrame();
        EXPECT_EQ(surface->readPixels().bytes, byParts.bytes);
    }
}

// Frames painted whole come no oftener than their pace in a host that keeps unchanged frames: a fade over the whole
// target changing at every step is drawn at every other one, and a frame held back is drawn at the next step with
// what it missed. A picture asked for is drawn at once, and frames painted by parts are not held back.
TEST_F(RenderTest, FramesPaintedWholeComeNoOftenerThanTheirPace) {
    addQuarters({0, 0})->setScale(kSide / 20.0f);
    auto* fading = addToScene<ColorLayer>(withAlpha(kBlue), Size(kSide, kSide));
    auto* small = addToScene<ColorLayer>(withAlpha(kRed), Size(8, 8));
    director().setKeepsUnchangedFrames(true);
    director().setWholeFrameInterval(2 * kFrame);
    struct Undo {
        ~Undo() {
            director().setKeepsUnchangedFrames(false);
            director().setWholeFrameInterval(0);
        }
    } undo;
    draw();

    int drawn = 0;
    for (int frame = 0; frame < 20; ++frame) {
        fading->setOpacity(static_cast<std::uint8_t>(250 - 10 * frame));
        draw();
        drawn += director().frameChanged() ? 1 : 0;
        EXPECT_EQ(engineStats().pixelsPainted, kSide * kSide) << frame;
    }
    EXPECT_EQ(drawn, 10);

    fading->setOpacity(30);
    draw();
    ASSERT_FALSE(director().frameChanged());
    draw();
    ASSERT_TRUE(director().frameChanged());
    const Image caughtUp = picture;
    director().redrawAll();
    director().drawFrame();
    EXPECT_EQ(surface->readPixels().bytes, caughtUp.bytes);

    fading->setOpacity(20);
    director().redrawAll();
    director().drawFrame();
    EXPECT_TRUE(director().frameChanged());
    runFrames(1);
    for (int frame = 1; frame <= 4; ++frame) {
        small->setPosition({static_cast<float>(2 * frame), 0});
        draw();
        EXPECT_TRUE(director().frameChanged()) << frame;
        // The first after a frame painted straight onto the screen is painted whole into the frame's own picture.
        if (frame > 1)
            EXPECT_LT(engineStats().pixelsPainted, kSide * kSide / 4) << frame;
    }

    // What the player drags moves at the full pace, and goes on so for a while after the finger lifts.
    int opacity = 250;
    const auto wholeFramesDrawn = [&](int frames) {
        int count = 0;
        for (int frame = 0; frame < frames; ++frame) {
            fading->setOpacity(static_cast<std::uint8_t>(opacity -= 3));
            draw();
            count += director().frameChanged() ? 1 : 0;
        }
        return count;
    };
    touch(TouchPhase::Began, {64, 64});
    touch(TouchPhase::Ended, {64, 64});
    EXPECT_EQ(wholeFramesDrawn(30), 30);
    runFrames(60);
    EXPECT_EQ(wholeFramesDrawn(30), 15);
}

// What changes nothing on the screen paints nothing: a label given its own text again, and a hidden node however it
// changes.
TEST_F(RenderTest, WhatChangesNoPixelPaintsNothing) {
    installFonts();
    addQuarters({0, 0});
    auto* label = addToScene<TextLabel>("12:05", 24);
    label->setPosition({60, 60});
    auto* hidden = addToScene<TextLabel>("00:59", 24);
    hidden->setPosition({60, 30});
    hidden->setVisible(false);
    Sprite* hiddenSprite = addQuarters({90, 90});
    hiddenSprite->setVisible(false);
    draw();
    const int rasterised = engineStats().textRasterisations;

    const std::function<void()> changes[] = {
        [&] { label->setText("12:05"); },
        [&] { hidden->setText("00:58"); },
        [&] {
            hidden->setPosition({64, 34});
        },
        [&] {
            hiddenSprite->setPosition({80, 80});
            hiddenSprite->setOpacity(100);
        },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        changes[i]();
        draw();
        EXPECT_FALSE(director().frameChanged());
        EXPECT_EQ(engineStats().drawCallsPlayed, 0);
    }
    EXPECT_EQ(engineStats().textRasterisations, rasterised);

    // Shown again, the label shows its latest text.
    hidden->setVisible(true);
    draw();
    EXPECT_TRUE(director().frameChanged());
    EXPECT_EQ(engineStats().textRasterisations, rasterised + 1);
}

// The same triangles over a texture whose pixels changed are painted again.
TEST_F(RenderTest, AChangedTextureIsPaintedAgainWhereItShows) {
    addToScene<ColorLayer>(withAlpha(kBlue));
    auto* painting = make<RenderTexture>(Size(20, 20));
    painting->paint(make<ColorLayer>(withAlpha(kRed), Size(20, 20)));
    Sprite* sprite = Sprite::fromTexture(painting);
    sprite->setPosition({40, 40});
    scene->addChild(sprite);
    draw();
    EXPECT_EQ(boxOf(kRed), Rect(30, 30, 20, 20));

    painting->clear();
    painting->paint(make<ColorLayer>(withAlpha(kGreen), Size(20, 20)));
    draw();
    EXPECT_EQ(boxOf(kRed), Rect());
    EXPECT_EQ(boxOf(kGreen), Rect(30, 30, 20, 20));
    EXPECT_LT(engineStats().pixelsPainted, kSide * kSide / 4);
}

// What lies beneath a popup's veil is painted once into a picture of its own, and again only where it changes; the
// frames look as they would without it.
TEST_F(RenderTest, WhatLiesBeneathAVeilIsPaintedOnceAndLooksAsBefore) {
    addQuarters({0, 0})->setScale(kSide / 20.0f);
    Sprite* beneath = addQuarters({10, 10});
    addToScene<ColorLayer>(withAlpha(kRed, 200), Size(16, 16))->setPosition({90, 20});
    auto* veil = addToScene<ColorLayer>(withAlpha(kBlack, 175));
    veil->setCoversBeneath(true);
    Sprite* above = addQuarters({60, 60});
    // Clipped, and in a batch that began beneath the veil.
    auto* onVeil = make<ColorLayer>(withAlpha(kGreen), Size(30, 30));
    onVeil->setPosition({25, 85});
    addToScene<Clip>(Rect(20, 80, 40, 40))->addChild(onVeil);
    auto* plainOnVeil = addToScene<ColorLayer>(withAlpha(kBlue, 128), Size(6, 6));
    plainOnVeil->setPosition({4, 100});

    ASSERT_TRUE(director().setScreenKeepsPicture(true));
    struct Undo {
        ~Undo() {
            director().setPaintsBeneathVeilOnce(false);
            director().setScreenKeepsPicture(false);
        }
    } undo;
    const auto asWithout = [this] {
        const Image once = picture;
        director().setPaintsBeneathVeilOnce(false);
        director().redrawAll();
        director().drawFrame();
        const Image without = surface->readPixels();
        director().setPaintsBeneathVeilOnce(true);
        director().redrawAll();
        director().drawFrame();
        return once.bytes == without.bytes;
    };
    director().setPaintsBeneathVeilOnce(true);
    draw();
    EXPECT_TRUE(asWithout());

    const struct {
        const char* name;
        std::function<void()> change;
        int mostCalls; // with the picture of what lies beneath
    } cases[] = {
        {"above moved",
         [&] {
             above->setPosition({62, 58});
         },
         2},
        {"clipped on the veil moved",
         [&] {
             onVeil->setPosition({40, 90});
         },
         2},
        {"beneath moved",
         [&] {
             beneath->setPosition({14, 6});
         },
         2},
        {"the veil lighter", [&] { veil->setOpacity(100); }, 4},
        {"the veil gone", [&] { veil->setVisible(false); }, 4},
        {"the veil back", [&] { veil->setVisible(true); }, 4},
    };
    for (const auto& [name, change, mostCalls] : cases) {
        SCOPED_TRACE(name);
        change();
        draw();
        EXPECT_TRUE(director().frameChanged());
        EXPECT_LE(engineStats().drawCallsPlayed, mostCalls);
        EXPECT_TRUE(asWithout());
    }
}

// Plain colour under everything becomes what the target is cleared to, and a frame painted again by parts still
// shows it.
TEST_F(RenderTest, PlainColourUnderTheWholeTargetIsItsBackground) {
    addToScene<ColorLayer>(withAlpha(Color3B{90, 90, 90}), Size(2 * kSide, 2 * kSide))->setPosition({-10, -10});
    Sprite* moving = addQuarters({10, 10});
    addToScene<ColorLayer>(withAlpha(kRed, 128), Size(kSide, 4));
    draw();
    EXPECT_EQ(engineStats().drawCalls, 1); // the page's pictures and plain colour, less the background
    EXPECT_EQ(at(0, 100), Color3B(90, 90, 90));
    EXPECT_EQ(at(127, 127), Color3B(90, 90, 90));
    EXPECT_EQ(at(15, 25), kRed);
    moving->setPosition({50, 50});
    draw();
    EXPECT_LT(engineStats().pixelsPainted, kSide * kSide / 2);
    const Image byParts = picture;
    director().redrawAll();
    draw();
    EXPECT_EQ(picture.bytes, byParts.bytes);
    EXPECT_EQ(at(15, 25), Color3B(90, 90, 90));
    EXPECT_THAT(at(60, 2), IsAbout(Color3B{173, 45, 45}));
}

} // namespace
