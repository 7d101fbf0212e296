// Shapes, text, tiles and particles, as the renderer draws them.
#include "tests/engine/RenderTest.h"

namespace {

// The node's scale and position turn a local point (x, y) into (10 + 2x, 10 + 2y), so the diamond
// spans 10 to 50 both ways. The red samples sit just inside its bottom and top tips, and (14, 14)
// lies in a corner of its box that the slanted edges leave bare.
TEST_F(RenderTest, DrawsShapesInTheNodesSpace) {
    struct Shapes : Node {
        void draw(Renderer& renderer) override {
            const Point diamond[] = {{0, 10}, {10, 0}, {20, 10}, {10, 20}};
            const Point square[] = {{25, 0}, {35, 0}, {35, 10}, {25, 10}};
            renderer.fillPolygon(diamond, withAlpha(kRed));
            renderer.strokePolygon(square, withAlpha(kGreen), 2);
        }
    };
    auto* shapes = addToScene<Shapes>();
    shapes->setPosition({10, 10});
    shapes->setScale(2);
    draw();
    EXPECT_EQ(at(30, 14), kRed);
    EXPECT_EQ(at(30, 46), kRed);
    EXPECT_EQ(at(14, 14), kBlack);
    // The square's outline maps to 60..80 by 10..30, and the green reaches one pixel past it on
    // each side. That is half of the width passed, so the scale of 2 enlarges the shape but not
    // its line.
    EXPECT_EQ(boxOf(kGreen), Rect(59, 9, 22, 22));
    EXPECT_EQ(at(70, 20), kBlack);
}

TEST_F(RenderTest, TextOfEveryScriptFillsItsBox) {
    installFonts();
    auto* label = addToScene<TextLabel>("", 24);
    label->setAnchor(kAnchorBottomLeft);
    label->setPosition({20, 20});
    for (const char* text : {"Rqhygi", "Жук", "왕국", "おう", "王国", "▶"}) {
        SCOPED_TRACE(text);
        label->setText(text);
        draw();
        const Rect ink = inkBox();
        // An intersection equal to the ink means that no pixel falls outside the label's box. An
        // empty picture could satisfy that too, so the width and height below also demand glyphs
        // of a real size.
        EXPECT_EQ(ink.intersection(label->boundingBox()), ink);
        EXPECT_GT(ink.width, label->contentWidth() * 0.7f);
        EXPECT_GT(ink.height, 14);
    }
}

// The box spans y 50 to 80 and holds only the first line at this font size. Were "HHH" drawn as
// well, it would widen the ink, moving its centre when aligned left or right, and pull the
// vertical centre below 68 in each case.
TEST_F(RenderTest, TextIsAlignedAndCutToItsBox) {
    installFonts();
    auto* label = addToScene<TextLabel>("H\nHHH", 20, Size(100, 30));
    label->setAnchor(kAnchorBottomLeft);
    label->setPosition({0, 50});
    const float halfLetter = measureText("H", 20).width / 2;
    for (const auto& [align, centre] : {std::pair{TextAlignment::Left, halfLetter},
                                        {TextAlignment::Centre, 50.f},
                                        {TextAlignment::Right, 100 - halfLetter}}) {
        label->setAlignment(align);
        draw();
        EXPECT_NEAR(inkBox().centre().x, centre, 1.5);
        EXPECT_NEAR(inkBox().centre().y, 68, 1.5);
    }
}

TEST_F(RenderTest, TextIsDrawnAtTheSurfacesResolutionAndOnItsPixels) {
    installFonts();
    auto* label = addToScene<TextLabel>("Hg", 40);
    label->setTextBox({80, 60});
    label->setVerticalAlignment(VerticalAlign::Centre);
    label->setPosition({64, 64});
    draw();
    // This copy is needed because the next draw replaces the picture.
    const Image native = picture;

    // Halving the design size makes one unit cover two pixels, so the halved font and text box ask
    // for the same 40-pixel text in an 80 by 60 box. The position comes to (64.4, 63.8) in pixels,
    // which must snap to (64, 64) for the bytes to match.
    director().setDesignSize({kSide / 2, kSide / 2});
    label->setFontSize(20);
    label->setTextBox({40, 30});
    label->setPosition({32.2, 31.9});
    draw();
    // Two blank pictures would also be equal, so this makes sure that there is text to compare.
    EXPECT_NE(boxOf(kWhite), Rect());
    EXPECT_TRUE(picture.bytes == native.bytes);
}

TEST_F(RenderTest, AnAtlasLabelLeavesUnknownCharactersBlank) {
    // Cells are counted from '0' along the rows, top row first: '0' is red, '1' green, '2' blue
    // and '3' white. The slash comes just before '0' and '4' is one past the last cell, yet both
    // still take up 10 units, which puts the final '0' at x 30.
    AtlasLabel* label = AtlasLabel::fromFile("3/40", "quarters.png", {10, 10}, '0');
    label->setAnchor(kAnchorBottomLeft);
    scene->addChild(label);
    draw();
    EXPECT_EQ(label->contentSize(), Size(40, 10));
    EXPECT_EQ(boxOf(kWhite), Rect(0, 0, 10, 10));
    EXPECT_EQ(boxOf(kRed), Rect(30, 0, 10, 10));
    EXPECT_EQ(at(15, 5), kBlack);
    EXPECT_EQ(at(25, 5), kBlack);
}

// Digits kept in a sheet, under the name of their file, are drawn from there and share the batch of the sheet's
// pictures; the file of that name, if there is one, is not read.
TEST_F(RenderTest, AnAtlasLabelDrawsFromTheFrameOfItsNameInASheet) {
    // Wider than a page takes, so that the sheet is a texture of its own.
    writeFile("hud.json", R"({"metadata": {"textureFileName": "hud.png"}, "frames": {
        "Digits/numbers.png": {"x": 300, "y": 0, "w": 20, "h": 20}, "corner.png": {"x": 0, "y": 0, "w": 20, "h": 20}}})");
    // Each quarter is 300 by 10, so the digits' frame at x 300 has green above white, and the
    // corner's frame at x 0 has red above blue. In cells of 10 by 10, '2' is therefore white and
    // '0' green.
    writePicture("hud.png", quartered(600, 20));
    // A decoy: if this file were read, both digits would be blue.
    writePicture("Digits/numbers.png", Image::filled(20, 20, withAlpha(kBlue)));
    ASSERT_TRUE(frameCache().addSheet("hud.json"));

    AtlasLabel* label = AtlasLabel::fromFile("20", "Digits/numbers.png", {10, 10}, '0');
    ASSERT_TRUE(label);
    label->setAnchor(kAnchorBottomLeft);
    scene->addChild(label);
    Sprite* corner = Sprite::fromFrame("corner.png");
    corner->setAnchor(kAnchorBottomLeft);
    corner->setPosition({40, 0});
    scene->addChild(corner);
    draw();
    EXPECT_EQ(boxOf(kWhite), Rect(0, 0, 10, 10));
    EXPECT_EQ(boxOf(kGreen), Rect(10, 0, 10, 10));
    EXPECT_EQ(boxOf(kRed), Rect(40, 10, 20, 10));
    EXPECT_EQ(engineStats().drawCalls, 1);
}

// A tile in column c and row r has its left edge at 8 * (c - r + 2) and its bottom at 16 - 4 * (c
// + r). Tile 2, in column 2 of row 0, thus lands at (32, 8).
TEST_F(RenderTest, LaysTilesOutIsometrically) {
    writePicture("maps/tiles.png", quartered(32, 16));
    writeFile("maps/city.tmx", R"(<map orientation="isometric" width="3" height="3" tilewidth="16" tileheight="8">
        <tileset firstgid="1" tilewidth="16" tileheight="8"><image source="tiles.png"/></tileset>
        <layer name="hidden" width="1" height="1" visible="0"><data encoding="csv">4</data></layer>
        <layer name="ground" width="3" height="3"><data encoding="csv">1,0,2, 0,99,0, 3,0,0</data></layer></map>)");
    TiledMap* map = TiledMap::fromFile("maps/city.tmx");
    ASSERT_TRUE(map);
    scene->addChild(map);
    draw();
    EXPECT_EQ(map->contentSize(), Size(48, 24));
    // The hidden layer comes first in the file but does not take tag 0, and its white tile must
    // not show.
    EXPECT_EQ(map->childByTag(0), map->layerNamed("ground"));
    EXPECT_EQ(boxOf(kRed), Rect(16, 16, 16, 8));
    EXPECT_EQ(boxOf(kGreen), Rect(32, 8, 16, 8));
    EXPECT_EQ(boxOf(kBlue), Rect(0, 8, 16, 8));
    // This is the middle of the centre cell, whose number 99 lies beyond the four tiles of the set
    // and so draws nothing.
    EXPECT_EQ(at(24, 12), kBlack);
    EXPECT_EQ(boxOf(kWhite), Rect());
}

// A tile layer keeps the quads of its last draw while it is drawn the same way: the frames that it draws again are
// those it would have drawn afresh, and a move, a clip or a new colour is drawn anew.
TEST_F(RenderTest, ATileLayerDrawsItsKeptQuadsWhileNothingChanges) {
    writePicture("maps/tiles.png", quartered(32, 16));
    // The set has four tiles, so the 0 and the 9 leave gaps among the drawn ones.
    writeFile("maps/city.tmx", R"(<map orientation="isometric" width="4" height="4" tilewidth="16" tileheight="8">
        <tileset firstgid="1" tilewidth="16" tileheight="8"><image source="tiles.png"/></tileset>
        <layer name="ground" width="4" height="4"><data encoding="csv">1,2,3,4, 4,3,2,1, 1,0,3,9, 2,4,1,3</data>
        </layer></map>)");
    TiledMap* map = TiledMap::fromFile("maps/city.tmx");
    ASSERT_TRUE(map);
    auto* clip = addToScene<Clip>(Rect(0, 0, kSide, kSide));
    clip->addChild(map);
    const auto drawn = [this] {
        draw();
        return picture.bytes;
    };
    // Draws a newly loaded map, which has no earlier draw to reuse, in the same state and under
    // the same clip. The tested map is only hidden meanwhile, so that it keeps its own state for
    // the next change. A new kind of change to the map must be copied here too.
    const auto afresh = [&] {
        auto* fresh = TiledMap::fromFile("maps/city.tmx");
        fresh->setPosition(map->position());
        fresh->setScale(map->scale());
        fresh->layerNamed("ground")->setOpacity(map->layerNamed("ground")->opacity());
        map->setVisible(false);
        clip->addChild(fresh);
        const auto bytes = drawn();
        fresh->removeFromParent();
        map->setVisible(true);
        return bytes;
    };
    // The changes add up: the last one moves the map back while the scale, clip and opacity set
    // before it still hold. The first does nothing, so the initial state is checked as well.
    const std::function<void()> changes[] = {
        [] {},
        [&] {
            map->setPosition({30, 20});
        },
        [&] { map->setScale(2); },
        [&] { clip->box = Rect(10, 10, 50, 40); },
        [&] { map->layerNamed("ground")->setOpacity(100); },
        [&] { map->setPosition({}); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        changes[i]();
        const auto kept = drawn();
        // The second draw follows with nothing changed, so this is the one that can use the kept
        // quads.
        EXPECT_EQ(drawn(), kept);
        EXPECT_EQ(afresh(), kept);
    }
}

TEST_F(RenderTest, EmittedParticlesStayPutUnlessASubclassMovesThem) {
    // The using declaration makes the method callable from the test.
    struct Emitter : ParticleSystem {
        using ParticleSystem::moveParticles;
    };
    writePicture("dot.png", Image::filled(4, 4, withAlpha(kWhite)));
    writeFile("dot.plist", R"(<plist><dict><key>texture</key><string>dot.png</string>
        <key>maxParticles</key><integer>1</integer><key>burst</key><integer>1</integer>
        <key>startColor</key><string>#00FF00</string><key>endColor</key><string>#00FF00FF</string></dict></plist>)");
    auto* emitter = addToScene<Emitter>();
    ASSERT_TRUE(emitter->initWithFile("dot.plist"));
    emitter->setPosition({30, 30});
    emitter->setScale(0.5f);
    draw();
    // The particle was born at (30, 30) in the draw before, so moving the emitter now must leave
    // it there: its box of 8 stays centred on that point.
    emitter->setPosition({90, 90});
    draw();
    EXPECT_EQ(boxOf(kGreen), Rect(26, 26, 8, 8));
    // The offset is not scaled by the emitter's 0.5, as the box moves from 26 to the full 36.
    emitter->moveParticles({10, 0});
    draw();
    EXPECT_EQ(boxOf(kGreen), Rect(36, 26, 8, 8));
}

// A window lets particles move on at its effect pace: every other frame at sixty frames a second, by the time of both,
// so that smoke keeps its speed. Each step moves them where the pace is 0.
TEST_F(RenderTest, ParticlesMoveOnAtTheEffectPaceAndKeepTheirSpeed) {
    writePicture("dot.png", Image::filled(4, 4, withAlpha(kWhite)));
    writeFile("dot.plist", R"(<plist><dict><key>texture</key><string>dot.png</string>
        <key>maxParticles</key><integer>1</integer><key>burst</key><integer>1</integer>
        <key>life</key><integer>10</integer><key>angle</key><integer>0</integer><key>speed</key><integer>120</integer>
        <key>startColor</key><string>#00FF00</string><key>endColor</key><string>#00FF00FF</string></dict></plist>)");
    const auto leftEdges = [this](double pace) {
        director().setEffectInterval(pace);
        auto* emitter = addToScene<ParticleSystem>();
        // An ASSERT macro returns without a value, which a lambda that returns the edges cannot
        // do.
        EXPECT_TRUE(emitter->initWithFile("dot.plist"));
        emitter->setPosition({20, 64});
        std::vector<float> edges;
        for (int frame = 0; frame < 7; ++frame) {
            draw();
            edges.push_back(boxOf(kGreen).x);
        }
        // The emitter must go before the next run, or the green box would span the particles of
        // both. The interval belongs to the shared director, so it is put back to 0 as well.
        emitter->removeFromParent();
        director().setEffectInterval(0);
        return edges;
    };
    const std::vector<float> eachStep = leftEdges(0);
    const std::vector<float> paced = leftEdges(1.0 / 30);
    // Starting at 2 leaves the step from the first frame to the second, around the particle's
    // birth, out of the comparison. From then on the paced particle moves on odd frames and rests
    // on even ones.
    for (std::size_t frame = 2; frame < eachStep.size(); ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_GT(eachStep[frame], eachStep[frame - 1]);
        if (frame % 2 == 1)
            EXPECT_GT(paced[frame], paced[frame - 1]);
        else
            EXPECT_EQ(paced[frame], paced[frame - 1]);
    }
    // Once the held time is given, it is a frame's travel (2 pixels) behind at most: it was born a frame later.
    EXPECT_NEAR(paced[5], eachStep[5], 2);
}

} // namespace
