#include "tests/engine/RenderTest.h"

#include "engine/render/Gpu.h"

#include <GLES2/gl2.h>

#include <array>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

TEST_F(RenderTest, DrawsNegativeZBehindTheParentAndKeepsOpacityFromChildren) {
    auto* parent = addToScene<ColorLayer>(withAlpha(kRed, 128), Size(20, 20));
    parent->addChild(make<ColorLayer>(withAlpha(kGreen), Size(10, 10)));
    parent->addChild(make<ColorLayer>(withAlpha(kBlue), Size(30, 30)), -1);
    draw();
    EXPECT_EQ(boxOf(kGreen), Rect(0, 0, 10, 10));
    EXPECT_THAT(at(15, 15), IsAbout(Color3B{128, 0, 127}));
    EXPECT_EQ(boxOf(kBlue), Rect(0, 0, 30, 30));
}

TEST_F(RenderTest, PlacesASpriteByAnchorRotationAndFlips) {
    Sprite* sprite = addQuarters({50, 50});
    const auto redQuarter = [this] {
        draw();
        return boxOf(kRed);
    };
    EXPECT_EQ(redQuarter(), Rect(50, 60, 10, 10));
    sprite->setAnchor(kAnchorTopRight);
    EXPECT_EQ(redQuarter(), Rect(30, 40, 10, 10));
    sprite->setAnchor(kAnchorCentre);
    sprite->setFlippedY(true);
    EXPECT_EQ(redQuarter(), Rect(40, 40, 10, 10));
    sprite->setFlippedX(true);
    EXPECT_EQ(redQuarter(), Rect(50, 40, 10, 10));
    sprite->setRotation(90);
    EXPECT_EQ(redQuarter(), Rect(40, 40, 10, 10));
}

TEST_F(RenderTest, TheTextureRectangleCutsThePictureAndTheContentSizeDoesNot) {
    Sprite* gauge = addQuarters({10, 10});
    gauge->setContentSize({90, 90});
    draw();
    EXPECT_EQ(inkBox(), Rect(10, 10, 20, 20));
    gauge->setTextureRect({10, 0, 6, 10});
    draw();
    EXPECT_EQ(boxOf(kGreen), Rect(10, 10, 6, 10));
    gauge->setTextureRect({10, 0, 0, 10});
    draw();
    EXPECT_EQ(inkBox(), Rect());
}

TEST_F(RenderTest, BlendsStraightAlphaWithTintOpacityAndBlendFunction) {
    writePicture("glass.png", Image::filled(20, 20, {255, 255, 0, 128}));
    addToScene<ColorLayer>(Color4B{0, 0, 200, 255});
    Sprite* glass = Sprite::fromFile("glass.png");
    glass->setColor({255, 128, 255});
    glass->setOpacity(128);
    scene->addChild(glass);
    draw();
    EXPECT_THAT(at(5, 5), IsAbout(Color3B{64, 32, 150}));
    glass->setBlend({BlendFactor::SourceAlpha, BlendFactor::One});
    draw();
    EXPECT_THAT(at(5, 5), IsAbout(Color3B{64, 32, 200}));
}

TEST_F(RenderTest, ScissorsTruncateNestAndEnd) {
    auto* outer = addToScene<Clip>(Rect(10.5, 20.7, 50.9, 30.2));
    auto* inner = make<Clip>(Rect(40, 0, 80, 30));
    inner->addChild(make<ColorLayer>(withAlpha(kGreen)));
    outer->addChild(inner);
    outer->addChild(make<ColorLayer>(withAlpha(kRed)), -1);
    addToScene<Clip>(Rect())->addChild(make<ColorLayer>(withAlpha(kWhite)));
    addToScene<ColorLayer>(withAlpha(kBlue), Size(5, 5));
    draw();
    EXPECT_EQ(boxOf(kRed), Rect(10, 20, 50, 30));
    EXPECT_EQ(boxOf(kGreen), Rect(40, 20, 20, 10));
    EXPECT_EQ(boxOf(kBlue), Rect(0, 0, 5, 5));
}

TEST_F(RenderTest, AMaskedPictureIsUprightAndSurvivesEvictionAndANewContext) {
    Image leftHalf = Image::filled(20, 20, {});
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 10; ++x)
            leftHalf.setPixel(x, y, withAlpha(kWhite));
    Sprite* mask = Sprite::fromBytes(encodePng(leftHalf));
    Sprite* portrait = Sprite::fromFile("quarters.png");
    mask->setBlend(kBlendReplace);
    portrait->setBlend(kBlendIntoMask);
    auto* masked = make<RenderTexture>(Size(20, 20));
    for (Sprite* sprite : {mask, portrait}) {
        sprite->setPosition({10, 10});
        masked->paint(sprite);
    }
    addToScene<ColorLayer>(withAlpha(kYellow));
    addQuarters({40, 40})->showTexture(masked);
    textureCache().clear();

    for (int context = 0; context < 2; ++context) {
        draw();
        EXPECT_EQ(boxOf(kRed), Rect(40, 50, 10, 10));
        EXPECT_EQ(boxOf(kBlue), Rect(40, 40, 10, 10));
        EXPECT_EQ(at(55, 55), kYellow);
        surface = OffscreenSurface::create(kSide, kSide);
    }
}

// A picture from the resources keeps no copy of its file once uploaded: after a context loss it reads the file
// again, and one damaged since then shows nothing, with a line in the log, instead of stray memory.
TEST_F(RenderTest, APictureReadsItsFileAgainForANewContext) {
    writePicture("large.png", quartered(600, 600)); // too large for a page
    Sprite* large = addQuarters({0, 0});
    large->showFile("large.png");
    large->setScale(0.05f);
    addQuarters({40, 0});
    const auto drawnInPlace = [this] {
        draw();
        EXPECT_EQ(inkBox(), Rect(0, 0, 60, 30));
        for (const Point corner : {Point(0, 0), Point(40, 0)}) {
            const int half = corner.x == 0 ? 15 : 10;
            EXPECT_EQ(at(corner.x + 1, corner.y + 2 * half - 1), kRed);
            EXPECT_EQ(at(corner.x + 2 * half - 1, corner.y + 1), kWhite);
        }
    };
    drawnInPlace();
    surface = OffscreenSurface::create(kSide, kSide);
    drawnInPlace();

    const std::string cut = pngOf(quartered(20, 20)).substr(0, 40);
    writeFile("large.png", cut);
    writeFile("quarters.png", cut);
    surface = OffscreenSurface::create(kSide, kSide);
    log.clear();
    draw();
    EXPECT_EQ(inkBox(), Rect());
    EXPECT_THAT(log,
                testing::UnorderedElementsAre(testing::HasSubstr("large.png"), testing::HasSubstr("quarters.png")));
}

// A surface with the window's pixels has colour alone, and shows a scene as the headless host's surface does.
TEST_F(RenderTest, ASurfaceLikeTheWindowsHasNoAlphaDepthOrStencilAndDrawsTheSame) {
    const auto bits = [] {
        std::array<GLint, 4> values{};
        for (std::size_t i = 0; const GLenum name : {GL_RED_BITS, GL_ALPHA_BITS, GL_DEPTH_BITS, GL_STENCIL_BITS})
            glGetIntegerv(name, &values[i++]);
        return values;
    };
    addQuarters({10, 10});
    addQuarters({70, 20})->setOpacity(128);
    EXPECT_THAT(bits(), ElementsAre(8, 8, testing::_, 8));
    draw();
    const Image headless = picture;

    surface = OffscreenSurface::create(kSide, kSide, SurfaceFormat::LikeTheWindow);
    ASSERT_TRUE(surface) << log.back();
    EXPECT_EQ(bits(), (std::array<GLint, 4>{8, 0, 0, 0}));
    draw();
    EXPECT_EQ(boxOf(kRed), Rect(10, 20, 10, 10));
    EXPECT_EQ(picture.bytes, headless.bytes);
}

// A window gives back what it has not drawn for a while: a picture of its own and a page of small ones go, one still
// on show stays, and each that comes back is uploaded before the frame that shows it, as it looked.
TEST_F(RenderTest, TexturesUnseenForAWhileGoAndComeBackWhenDrawn) {
    struct Forgetting {
        Forgetting() { director().setForgetsUnseenTextures(5); }
        ~Forgetting() { director().setForgetsUnseenTextures(0); }
    } forgetting;
    writePicture("large.png", quartered(600, 600)); // too large for a page
    writePicture("stays.png", quartered(600, 20));
    Sprite* large = addQuarters({0, 0});
    large->showFile("large.png");
    large->setScale(0.05f);
    Sprite* small = addQuarters({40, 0});
    addQuarters({0, 100})->showFile("stays.png");
    const auto drawnInPlace = [&] {
        draw();
        for (const Point corner : {Point(0, 0), Point(40, 0)}) {
            const int half = corner.x == 0 ? 15 : 10;
            EXPECT_EQ(at(corner.x + 1, corner.y + 2 * half - 1), kRed);
            EXPECT_EQ(at(corner.x + 2 * half - 1, corner.y + 1), kWhite);
        }
    };
    drawnInPlace();

    large->setVisible(false);
    small->setVisible(false);
    for (int second = 0; second < 4; ++second) {
        director().step(1);
        director().drawFrame();
    }
    EXPECT_EQ(engineStats().texturesForgotten, 0);
    for (int second = 0; second < 3; ++second) {
        director().step(1);
        director().drawFrame();
    }
    EXPECT_EQ(engineStats().texturesForgotten, 2);

    large->setVisible(true);
    small->setVisible(true);
    const int uploads = engineStats().textureUploads;
    drawnInPlace();
    EXPECT_EQ(engineStats().textureUploads, uploads + 2);
    EXPECT_EQ(at(1, 119), kRed);
}

TEST_F(RenderTest, BatchesSpritesSkipsThoseOffScreenAndUploadsOnce) {
    for (int x = -100; x < 300; x += 20)
        addQuarters({x, 0});
    draw();
    draw();
    EXPECT_EQ(engineStats().drawCalls, 1);
    EXPECT_EQ(engineStats().triangles, 2 * 7);
    EXPECT_EQ(engineStats().textureUploads, 1);
}

TEST_F(RenderTest, SmallPicturesShareOneDrawCallWithoutBleedingAndAFreedPlaceIsReused) {
    const auto show = [this](const std::string& name, Color3B color, Point corner) {
        writePicture(name, Image::filled(8, 8, withAlpha(color)));
        Sprite* sprite = addQuarters(corner);
        sprite->showFile(name);
        sprite->setScale(4); // filtering at the edges would pick up the neighbours in the page
        return sprite;
    };
    Sprite* red = show("red.png", kRed, {0, 0});
    show("green.png", kGreen, {40, 0});
    draw();
    EXPECT_EQ(engineStats().drawCalls, 1);
    EXPECT_EQ(boxOf(kRed), Rect(0, 0, 32, 32));
    EXPECT_EQ(boxOf(kGreen), Rect(40, 0, 32, 32));

    red->removeFromParent();
    textureCache().clear();
    runFrames(1);
    show("blue.png", kBlue, {0, 40});
    for (int context = 0; context < 2; ++context) {
        draw();
        EXPECT_EQ(boxOf(kRed), Rect());
        EXPECT_EQ(boxOf(kBlue), Rect(0, 40, 32, 32));
        EXPECT_EQ(boxOf(kGreen), Rect(40, 0, 32, 32));
        surface = OffscreenSurface::create(kSide, kSide);
    }
}

// A page is only as high as its pictures need: it grows when they reach past its rows, and what it held, plain
// colour among it, looks as it did, even when it grows while the frame is drawn.
TEST_F(RenderTest, APageGrowsUnderThePicturesItHolds) {
    struct Plain : Node {
        void draw(Renderer& renderer) override { renderer.fillRect({0, 0, 10, 10}, {200, 100, 50, 255}); }
    };
    // Four of these fill a shelf, so the second shelf reaches past the first rows.
    static constexpr Color3B kColors[] = {kGreen, kBlue, kYellow, kWhite, kRed, kGreen, kBlue, kYellow};
    struct Wide : Node {
        void draw(Renderer& renderer) override {
            for (int n = 0; n < 8; ++n)
                if (Texture* texture = textureCache().load("wide" + std::to_string(n) + ".png"))
                    renderer.drawTexture(texture, texture->bounds(), {25.f + 10 * n, 40, 10, 6});
        }
    };
    addToScene<Plain>()->setPosition({100, 100});
    addQuarters({0, 0});
    draw();
    const Color3B plain = at(105, 105);
    ASSERT_EQ(boxOf(kRed), Rect(0, 10, 10, 10));

    for (int n = 0; n < 8; ++n)
        writePicture("wide" + std::to_string(n) + ".png", Image::filled(500, 300, withAlpha(kColors[n])));
    addToScene<Wide>();
    draw();
    EXPECT_EQ(engineStats().drawCalls, 1);
    EXPECT_EQ(at(5, 15), kRed);
    EXPECT_EQ(at(15, 15), kGreen);
    EXPECT_EQ(at(5, 5), kBlue);
    EXPECT_EQ(at(15, 5), kWhite);
    EXPECT_EQ(at(105, 105), plain);
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(at(25 + 10 * n + 5, 43), kColors[n]) << n;
}

// A sheet's picture is read when one of its frames is first drawn, in a page or in a texture of its own: what the
// file holds by then is what shows, and a file damaged by then is drawn blank and named in the log.
TEST_F(RenderTest, ASheetsPictureIsReadWhenItIsFirstDrawn) {
    const auto addSheet = [this](const std::string& name, int width) {
        writeFile(name + ".json", R"({"metadata": {"textureFileName": ")" + name + R"(.png"}, "frames": {")" + name +
                                      R"(": {"x": 0, "y": 0, "w": 20, "h": 20}}})");
        writePicture(name + ".png", Image::filled(width, 20, withAlpha(kGreen)));
        return frameCache().addSheet(name + ".json");
    };
    ASSERT_TRUE(addSheet("paged", 20));
    ASSERT_TRUE(addSheet("wide", 600));
    ASSERT_TRUE(addSheet("damaged", 20));
    writePicture("paged.png", quartered(20, 20));
    writePicture("wide.png", quartered(600, 20));
    std::string damaged = pngOf(Image::filled(20, 20, withAlpha(kGreen)));
    damaged[damaged.size() - 20] ^= 1;
    writeFile("damaged.png", damaged);
    for (const auto& [name, x] : {std::pair{"paged", 0}, {"wide", 40}, {"damaged", 80}}) {
        Sprite* sprite = Sprite::fromFrame(name);
        ASSERT_TRUE(sprite) << name;
        sprite->setAnchor(kAnchorBottomLeft);
        sprite->setPosition({static_cast<float>(x), 0});
        scene->addChild(sprite);
    }
    log.clear();
    draw();
    EXPECT_EQ(at(5, 15), kRed);
    EXPECT_EQ(at(15, 15), kGreen);
    EXPECT_EQ(at(5, 5), kBlue);
    EXPECT_EQ(at(15, 5), kWhite);
    EXPECT_EQ(at(50, 15), kRed);
    EXPECT_EQ(at(50, 5), kBlue);
    EXPECT_EQ(inkBox(), Rect(0, 0, 60, 20));
    EXPECT_THAT(log, ElementsAre(HasSubstr("damaged.png")));
}

// A sheet too large for a page is drawn by parts, each cut out with the pixels around it: scaled, off the pixel grid
// and at the sheet's edge it shows what the whole would, to a step, and a gauge that fills a pixel at a time needs
// few parts.
TEST_F(RenderTest, ALargeSheetIsDrawnByPartsThatLookAsTheWholeWould) {
    struct ByParts {
        ByParts() { director().setDrawsSheetsByParts(true); }
        ~ByParts() { director().setDrawsSheetsByParts(false); }
    } byParts;
    Image noise = Image::filled(600, 40, {});
    for (int y = 0; y < noise.height; ++y)
        for (int x = 0; x < noise.width; ++x)
            noise.setPixel(x, y,
                           {static_cast<std::uint8_t>(x * 37 + y * 11), static_cast<std::uint8_t>(x * y + 5),
                            static_cast<std::uint8_t>(y * 53 + x), static_cast<std::uint8_t>(128 + x % 2 * 127)});
    writePicture("sheet.png", noise);
    writePicture("whole.png", noise);
    writeFile("sheet.json", R"({"metadata": {"textureFileName": "sheet.png"}, "frames": {
        "inside": {"x": 320, "y": 8, "w": 32, "h": 24}, "edge": {"x": 0, "y": 0, "w": 30, "h": 10},
        "gauge": {"x": 500, "y": 20, "w": 90, "h": 20}, "meter": {"x": 400, "y": 20, "w": 90, "h": 20}}})");
    ASSERT_TRUE(frameCache().addSheet("sheet.json"));
    struct Shown {
        const char* frame;
        Point position;
        float scale;
    };
    std::vector<Sprite*> sprites;
    for (const auto& [frame, position, scale] : {Shown{"inside", {3.3f, 4.6f}, 1.7f}, Shown{"edge", {60, 2}, 0.8f},
                                                 Shown{"inside", {90, 40}, 1}, Shown{"gauge", {2.5f, 90.25f}, 1.3f}}) {
        sprites.push_back(Sprite::fromFrame(frame));
        ASSERT_TRUE(sprites.back()) << frame;
        sprites.back()->setAnchor(kAnchorBottomLeft);
        sprites.back()->setPosition(position);
        sprites.back()->setScale(scale);
        scene->addChild(sprites.back());
    }
    draw();
    const Image drawnByParts = picture;
    Texture* whole = textureCache().load("whole.png");
    for (Sprite* sprite : sprites)
        sprite->showFrame(SpriteFrame{whole, sprite->textureRect(), "whole"});
    draw();
    int furthest = 0;
    for (std::size_t index = 0; index < picture.bytes.size(); ++index)
        furthest = std::max(furthest, std::abs(picture.bytes[index] - drawnByParts.bytes[index]));
    EXPECT_LE(furthest, 1);

    Sprite* gauge = sprites.back();
    gauge->showFrame("meter");
    const int uploads = engineStats().textureUploads;
    for (int width = 1; width <= 90; ++width) {
        gauge->setTextureRect({400, 20, static_cast<float>(width), 20});
        draw();
    }
    EXPECT_LE(engineStats().textureUploads - uploads, 4);
}

// A picture read when first drawn may be one to draw whole, as a backdrop is: its file waits until then, and even
// where large sheets are drawn by parts it is uploaded whole.
TEST_F(RenderTest, APictureReadWhenDrawnMayBeDrawnWholeWhereSheetsAreByParts) {
    struct ByParts {
        ByParts() { director().setDrawsSheetsByParts(true); }
        ~ByParts() { director().setDrawsSheetsByParts(false); }
    } byParts;
    for (const auto& [parts, whole] :
         {std::pair{TextureCache::Parts::Never, true}, {TextureCache::Parts::WhereSheetsAre, false}}) {
        const std::string name = whole ? "whole.png" : "byparts.png";
        writePicture(name, Image::filled(600, 40, withAlpha(kGreen)));
        const int read = engineStats().filesRead;
        Texture* texture = textureCache().loadWhenDrawn(name, parts);
        ASSERT_TRUE(texture) << name;
        writePicture(name, quartered(600, 40));
        scene->removeAllChildren();
        Sprite* sprite = Sprite::fromTexture(texture);
        sprite->setAnchor(kAnchorBottomLeft);
        scene->addChild(sprite);
        draw();
        EXPECT_EQ(engineStats().filesRead - read, 2) << name << ": its first bytes, then the whole when drawn";
        EXPECT_EQ(at(5, 35), kRed) << name;
        EXPECT_EQ(at(5, 5), kBlue) << name;
        Rect source = texture->bounds();
        EXPECT_EQ(texture->partHolding(source) == texture, whole) << name;
    }
}

// Parts of a sheet that come into view a few frames apart are cut from one reading of its file; once none has come
// for a while, its pixels go, and the next part reads the file again.
TEST_F(RenderTest, ASheetIsDecodedOnceForThePartsThatComeTogether) {
    struct ByParts {
        ByParts() { director().setDrawsSheetsByParts(true); }
        ~ByParts() { director().setDrawsSheetsByParts(false); }
    } byParts;
    writePicture("sheet.png", quartered(600, 40));
    writeFile("sheet.json", R"({"metadata": {"textureFileName": "sheet.png"}, "frames": {
        "left": {"x": 0, "y": 0, "w": 30, "h": 20}, "middle": {"x": 300, "y": 0, "w": 30, "h": 20},
        "right": {"x": 560, "y": 20, "w": 30, "h": 20}}})");
    ASSERT_TRUE(frameCache().addSheet("sheet.json"));
    Sprite* sprite = Sprite::fromFrame("left");
    ASSERT_TRUE(sprite);
    sprite->setAnchor(kAnchorBottomLeft);
    scene->addChild(sprite);
    const int before = engineStats().filesRead;
    draw();
    EXPECT_EQ(boxOf(kRed), Rect(0, 0, 30, 20));
    sprite->showFrame("middle");
    draw();
    EXPECT_EQ(engineStats().filesRead - before, 1);
    EXPECT_EQ(boxOf(kGreen), Rect(0, 0, 30, 20));

    gpu().passTime(2);
    draw();
    sprite->showFrame("right");
    draw();
    EXPECT_EQ(engineStats().filesRead - before, 2);
    EXPECT_EQ(boxOf(kWhite), Rect(0, 0, 30, 20));
}

// Plain colour is drawn from a page's white block, so that it joins the batch of the small pictures around it, before
// or after it, and looks as it does alone.
TEST_F(RenderTest, PlainColourJoinsThePagesBatchAndLooksTheSame) {
    struct Plain : Node {
        explicit Plain(Color4B color) : color(color) {}
        void draw(Renderer& renderer) override { renderer.fillRect({0, 0, 10, 10}, color); }
        Color4B color;
    };
    const Color4B solid{200, 100, 50, 255};
    const Color4B seeThrough{90, 180, 30, 101};
    addToScene<Plain>(solid)->setPosition({0, 60});
    addToScene<Plain>(seeThrough)->setPosition({20, 60});
    draw();
    ASSERT_EQ(engineStats().drawCalls, 1);
    const Color3B solidAlone = at(5, 65);
    const Color3B seeThroughAlone = at(25, 65);

    writePicture("red.png", Image::filled(8, 8, withAlpha(kRed)));
    scene->removeAllChildren();
    addToScene<Plain>(solid)->setPosition({0, 60});
    addQuarters({40, 0})->showFile("red.png");
    addToScene<Plain>(seeThrough)->setPosition({20, 60});
    addQuarters({60, 0})->showFile("red.png");
    draw();
    EXPECT_EQ(engineStats().drawCalls, 1);
    EXPECT_EQ(at(5, 65), solidAlone);
    EXPECT_EQ(at(25, 65), seeThroughAlone);
    EXPECT_EQ(boxOf(kRed), Rect(40, 0, 28, 8));
    EXPECT_EQ(boxOf([&](Color3B pixel) { return pixel == solidAlone; }), Rect(0, 60, 10, 10));
}

} // namespace
