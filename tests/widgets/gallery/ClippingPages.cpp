/*
 * Puts a scrolling list, a clipped colour layer, a masked sprite and plain fills on one scene,
 * then checks single pixels of the saved picture. The list is pressed and dragged before the
 * picture is taken, and the colour checks read the page saved last, so they have to follow
 * savePage.
 */
#include "tests/widgets/gallery/Gallery.h"

#include "widgets/layers/ClippingNode.h"
#include "widgets/layers/ExNode_ForClip.h"
#include "widgets/layout/RowStack.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/sprites/ExMaskedSprite.h"

namespace {

TEST_F(Gallery, ListsAndClipping) {
    Node* panel = makeNode();
    const Size size = UI_Common::addFullPopupListBG(panel, 340);
    place(scene, panel, kAnchorTop, {kWindow.width / 2, 620});

    RowStack* rows = RowStack::create(size.width, 6, 24);
    for (int i = 1; i <= 12; ++i) {
        rows->addPair(makeLabel("Watchtower " + std::to_string(i), {.size = 24}),
                      UI_Common::addNewButton(scratch(), "Visit", ButtonLook::Small, 140, {}, {}, {}));
        rows->addDivider();
    }
    ExClippingScrollLayer::addList(panel, rows, {0, 6, size.width, size.height - 12});
    press({400, 400});
    drag({400, 435});

    ClippingNode* window = place(scene, ClippingNode::create(), {}, {});
    // The region spans x 40 to 240 and y 40 to 200, so the samples at x 238 and 242 lie two points
    // either side of its right edge.
    window->setClippingRegion({40, 40, 200, 160});
    window->addChild(make<ColorLayer>(withAlpha(kOrange)));

    Sprite* picture = Sprite::fromFrame("ui_enterbox_white.png");
    Sprite* mask = Sprite::fromFrame("Icon_box_buildingPop_helpBtn.png");
    picture->setScale(3);
    mask->setScale(3);
    const Node* masked = place(scene, ExMaskedSprite::maskedSpriteWithSprite(picture, mask), kAnchorCentre, {380, 120});

    UI_Common::addFillRect(scene, {100, 100}, kPurple, kOpaque, {560, 120});
    // This box is 50 high around y 120, so it starts at 95 and leaves the sample at y 75 to the
    // purple fill.
    UI_Common::addBlackBoxWithWidth(scene, {140, 50}, 150, kAnchorLeft, {560, 120});
    UI_Common::addFullPopupVerticalDivider(scene, 160)->setPosition({760, 40});
    savePage("lists");

    EXPECT_EQ(colourAt({850, 255}), kBackdrop) << "a row's button below the list";
    EXPECT_EQ(colourAt({238, 198}), kOrange);
    EXPECT_EQ(colourAt({242, 198}), kBackdrop);
    EXPECT_NE(colourAt(centreOf(masked)), kBackdrop);
    EXPECT_EQ(colourAt(masked->worldBox().origin() + Point(4, 4)), kBackdrop) << "outside the round mask";
    EXPECT_EQ(colourAt({515, 75}), kPurple);
}

} // namespace
