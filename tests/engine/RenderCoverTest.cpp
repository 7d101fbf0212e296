#include "tests/engine/RenderTest.h"

namespace {

// A background over the whole window hides everything drawn before it, which is then not drawn at all; but only a
// picture that leaves nothing of what lies under it. (Too large for a page, as such backgrounds are.)
TEST_F(RenderTest, WhatAnOpaquePictureOverTheWholeTargetHidesIsNotDrawn) {
    constexpr int kLarge = 8 * kSide;
    // A picture whose pixels are all opaque hides as much once they have been read, alpha channel or not.
    Image seeThrough = Image::filled(kLarge, kLarge, withAlpha(kYellow));
    seeThrough.setPixel(kLarge - 1, 0, withAlpha(kYellow, 0));
    writePicture("see-through.png", seeThrough);
    writeFile("opaque.png", pngOf(Image::filled(kLarge, kLarge, withAlpha(kYellow)), 3));
    const struct {
        const char* name;
        std::function<void(Sprite&)> change;
        bool hides;
    } cases[] = {
        {"covers", [](Sprite&) {}, true},
        {"tinted", [](Sprite& cover) { cover.setColor(kGreen); }, true},
        {"a pixel short",
         [](Sprite& cover) {
             cover.setPosition({1, 0});
         },
         false},
        {"see-through", [](Sprite& cover) { cover.setOpacity(254); }, false},
        {"with a see-through pixel", [](Sprite& cover) { cover.showFile("see-through.png"); }, false},
        {"added", [](Sprite& cover) { cover.setBlend(kBlendAdditive); }, false},
    };
    // Painted whole straight onto the surface, the draw calls played are the batches drawn.
    ASSERT_TRUE(director().setScreenKeepsPicture(true));
    struct Undo {
        ~Undo() { director().setScreenKeepsPicture(false); }
    } undo;
    for (const auto& [name, change, hides] : cases) {
        SCOPED_TRACE(name);
        scene->removeAllChildren();
        addQuarters({0, 0});
        addQuarters({40, 40});
        addToScene<ColorLayer>(withAlpha(kRed), Size(10, 10))->setPosition({90, 10});
        Sprite* cover = addQuarters({0, 0});
        cover->showFile("opaque.png");
        cover->setScale(1.0f / 8);
        change(*cover);
        addQuarters({60, 60});
        director().redrawAll();
        draw();
        // The small pictures and the plain colour share a page's batch.
        EXPECT_EQ(engineStats().drawCalls, 3);
        EXPECT_EQ(engineStats().drawCallsPlayed, hides ? 2 : 3);
        EXPECT_EQ(at(65, 75), kRed);
        EXPECT_EQ(at(75, 65), kWhite);
        if (hides) {
            const Color3B shown = name == std::string_view("tinted") ? kGreen : kYellow;
            for (const Point point : {Point(5, 5), Point(45, 45), Point(95, 15), Point(127, 127)})
                EXPECT_EQ(at(static_cast<int>(point.x), static_cast<int>(point.y)), shown);
        }
    }
}

// A frame painted again by parts leaves out, in each part, what an opaque picture that holds the part hides there,
// and looks as it would painted whole; a part across the edge of such a picture is cut along it, and only what no
// such picture holds is cleared first. A picture read from
// a file with an alpha channel counts as opaque once its pixels have shown it is. (Too large for a page, as the
// city's backdrops are.)
TEST_F(RenderTest, WhatAnOpaquePictureHidesInAPaintedPartIsNotDrawn) {
    constexpr int kLarge = 6 * kSide;
    writePicture("backdrop.png", Image::filled(kLarge, kLarge, withAlpha(kYellow)));
    Image holed = Image::filled(kLarge, kLarge, withAlpha(kYellow));
    holed.setPixel(kLarge / 2, kLarge / 2, withAlpha(kYellow, 0));
    writePicture("holed.png", holed);
    ASSERT_TRUE(director().setScreenKeepsPicture(true));
    struct Undo {
        ~Undo() { director().setScreenKeepsPicture(false); }
    } undo;
    // The picture over the backdrops moves: within the first (one part), or out of it (two).
    const struct {
        const char* name;
        const char* backdrop;
        std::uint8_t opacity;
        Point to;
        int calls;
        int clears;
    } cases[] = {
        {"within the backdrop", "backdrop.png", kOpaque, {33, 31}, 2, 0},
        {"across its top edge", "backdrop.png", kOpaque, {40, 100}, 5, 1},
        {"across the edge between two", "backdrop.png", kOpaque, {100, 40}, 5, 0},
        {"a see-through pixel", "holed.png", kOpaque, {33, 31}, 3, 1},
        {"see-through", "backdrop.png", 254, {33, 31}, 3, 1},
    };
    for (const auto& [name, file, opacity, to, calls, clears] : cases) {
        SCOPED_TRACE(name);
        scene->removeAllChildren();
        addQuarters({0, 0})->setScale(kSide / 20.0f);
        for (const float x : {16, 112}) {
            Sprite* backdrop = addQuarters({x, 16});
            backdrop->showFile(file);
            backdrop->setScale(96.0f / kLarge);
            backdrop->setOpacity(opacity);
        }
        Sprite* over = addQuarters({30, 30});
        director().redrawAll();
        draw();
        ASSERT_EQ(engineStats().drawCalls, 3);

        over->setPosition(to);
        draw();
        EXPECT_LT(engineStats().pixelsPainted, kSide * kSide / 4);
        EXPECT_EQ(engineStats().drawCallsPlayed, calls);
        EXPECT_EQ(engineStats().clearsPlayed, clears);
        const Image byParts = picture;
        director().redrawAll();
        draw();
        EXPECT_EQ(picture.bytes, byParts.bytes);
    }
}

// Two opaque backdrops side by side whose edges fall between pixels: a part across the edge of one is cut where a
// pixel's centre falls on either side, and each piece is painted again from the backdrop that covers it.
TEST_F(RenderTest, APartAcrossTheEdgesOfOpaquePicturesIsCutWhereEachCoversIt) {
    DrawList list;
    list.targetSize = Size(kSide, kSide);
    const Rect target(Point(), list.targetSize);
    const auto addQuad = [&list, &target](Texture* texture, Rect box, std::uint8_t alpha = kOpaque) {
        const Color4B tint = withAlpha(kWhite, alpha);
        const Vertex lowerLeft{box.x, box.y, 0, 0, tint}, upperRight{box.right(), box.top(), 1, 1, tint};
        list.batches.push_back({texture, kBlendNormal, target, static_cast<int>(list.vertices.size()), 6});
        list.vertices.insert(list.vertices.end(), {lowerLeft, Vertex{box.right(), box.y, 1, 0, tint}, upperRight,
                                                   lowerLeft, upperRight, Vertex{box.x, box.top(), 0, 1, tint}});
    };
    Texture* opaque = Texture::ofUnreadFile("opaque.png", Size(8, 8), true);
    addQuad(Texture::ofUnreadFile("see-through.png", Size(8, 8), false), target);
    addQuad(opaque, {10.6f, 10, 53.8f, 90}); // to 64.4
    addQuad(opaque, {64.4f, 10, 55.6f, 90});
    addQuad(opaque, {20, 60, 20, 20}, 200);
    const Seen nothingHidden{0, 0};
    const Seen left{1, 6, true}, right{2, 12, true};
    const struct {
        const char* name;
        Rect area;
        std::vector<std::pair<Rect, Seen>> pieces;
    } cases[] = {
        {"across the edge between them", {50, 40, 30, 20}, {{{50, 40, 14, 20}, left}, {{64, 40, 16, 20}, right}}},
        {"within one", {20, 20, 10, 10}, {{{20, 20, 10, 10}, left}}},
        {"across the top of one", {20, 95, 10, 10}, {{{20, 95, 10, 5}, left}, {{20, 100, 10, 5}, nothingHidden}}},
        {"a pixel whose centre it leaves out",
         {10, 30, 4, 4},
         {{{10, 30, 1, 4}, nothingHidden}, {{11, 30, 3, 4}, left}}},
        {"under a see-through tint", {22, 62, 6, 6}, {{{22, 62, 6, 6}, left}}},
        {"beside them", {0, 0, 8, 8}, {{{0, 0, 8, 8}, nothingHidden}}},
    };
    for (const auto& [name, area, expected] : cases) {
        SCOPED_TRACE(name);
        std::vector<std::pair<Rect, Seen>> pieces;
        for (const Rect& piece : cutAtOpaqueEdges(list, area)) {
            const Seen seen = seenPart(list, piece);
            pieces.emplace_back(piece, seen);
        }
        EXPECT_THAT(pieces, testing::UnorderedElementsAreArray(expected));
    }
}

} // namespace
