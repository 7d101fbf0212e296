/*
 * Calls the makers of boxes, buttons, labels and row stacks and measures what they return or add
 * to their parent. Neighbouring pieces are compared edge to edge, so a gap or an overlap shows.
 * Pictures that cannot be found are collected by name, and the tests go on using what the maker
 * returned.
 */
#include "tests/widgets/WidgetTest.h"

#include "core/Globals.h"
#include "widgets/layout/RowStack.h"
#include "widgets/menus/ExMenuItemSprite.h"
#include "widgets/menus/ExSlider.h"
#include "widgets/sprites/ExSprite_ForZZZAni.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

using MakerTest = WidgetTest;

TEST_F(MakerTest, ThePiecesOfAStretchBoxMeetAndFillItsLength) {
    // The node starts at 1 x 1, so the size check below proves that the box resized it.
    Node* node = makeNode({1, 1});
    const Size size = UI_Common::addHorizonStretchingBox(node, "ui_Btn_normal", 333, kMirrored, {10, 5});
    const auto across = node->children();
    ASSERT_EQ(across.size(), 3u);
    EXPECT_EQ(node->contentSize(), size);
    EXPECT_EQ(size, Size(333, across[0]->contentHeight()));
    EXPECT_FLOAT_EQ(rightOf(across[0]), leftOf(across[1]));
    EXPECT_FLOAT_EQ(rightOf(across[1]), leftOf(across[2]));
    // The 10 of the offset plus the length of 333.
    EXPECT_FLOAT_EQ(rightOf(across[2]), 343);
    EXPECT_TRUE(dynamic_cast<Sprite&>(*across[2]).isFlippedX());

    const auto down = UI_Common::makeVerticalBox("ui_varyPop_back", 217)->children();
    ASSERT_EQ(down.size(), 3u);
    // The vertical box is built downwards, so its first piece ends at the full height.
    EXPECT_FLOAT_EQ(topOf(down[0]), 217);
    EXPECT_FLOAT_EQ(bottomOf(down[0]), topOf(down[1]));
    EXPECT_FLOAT_EQ(bottomOf(down[1]), topOf(down[2]));
}

TEST_F(MakerTest, AMissingPictureIsReportedByNameAndLeftOut) {
    // The box and button makers add suffixes such as _left to the stem "no". Several closures call
    // a method on the result, which a null would crash; spriteWithSpriteFrameName is the one
    // expected to return null.
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"no_left.png", [&] { EXPECT_TRUE(UI_Common::addHorizonStretchingBox(scene, "no", 99).isZero()); }},
        {"no_top.png", [&] { EXPECT_EQ(UI_Common::makeVerticalBox("no", 99)->childCount(), 0); }},
        {"no.png", [&] { UI_Common::addButton(scene, "no", {}, {}, {}, {.textKey = "Key"})->setEnabled(false); }},
        {"no.png", [&] { UI_Common::addButtonForMainMenu(scene, "no", {}, {}, {})->replaceImageForMainMenu("no"); }},
        {"no_middle.png", [&] { UI_Common::addNewButton(scene, "Key", {.normal = "no"}, 99, {}, {}, {}); }},
        {"no_corner.png",
         [&] {
             UI_Common::addFocusButton(scene, "no", {99, 99}, {}, {}, {});
         }},
        {"no.png", [&] { ExSlider::sliderWithBackgroundSpriteFrameName("no.png", "no.png", "no.png")->setValue(1); }},
        {"no.png", [&] { EXPECT_EQ(ExSprite_ForZZZAni::spriteWithSpriteFrameName("no.png"), nullptr); }},
        {"no/x.png", [&] { UI_Common::addNumberWithString(scene, "1", {}, {}, kWhite, "no/x.png")->setText("2"); }},
    };
    for (const auto& [name, build] : cases) {
        build();
        director().buildFrame();
        // Contains lets a maker report further names beside this one.
        EXPECT_THAT(takeMissingPictures(), Contains(name));
    }
}

TEST_F(MakerTest, ALabelShrinksToFitOnlyInABoxWithAHeight) {
    const std::string text = "Your messengers have returned from the far side of the mountains";
    const auto fitted = [](std::string_view words, float height) {
        return makeLabel(words, {.width = 200, .height = height, .shrinkToFit = true});
    };
    // With a height of 30 the text stays on one line and is scaled down to the width of 200, while
    // text that already fits is not enlarged. With -1 there is no height to fit, so the text wraps
    // at full scale.
    EXPECT_FLOAT_EQ(widthOf(fitted(text, 30)), 200);
    EXPECT_EQ(fitted(text, 30)->lineCount(), 1);
    EXPECT_EQ(fitted("Short", 30)->scale(), 1);
    EXPECT_GT(fitted(text, -1)->lineCount(), 1);
    EXPECT_EQ(fitted(text, -1)->scale(), 1);
}

TEST_F(MakerTest, NumbersAndStatNames) {
    // The first entry spells out std::pair because the list takes its element type from it. Zero
    // gets no sign.
    for (const auto& [value, text] : {std::pair{0, "0"}, {1, "+1"}, {-5, "-5"}})
        EXPECT_EQ(UI_Common::addNumberWithSignValue(scene, value, {}, {})->text(), text);

    for (const auto& [name, picture] : {std::pair{"LV", "statText_0.png"}, {"Level", "statText_13.png"}, {"Lv", ""}}) {
        Node* parent = makeNode();
        UI_Common::addStatLabel(parent, name, {}, {});
        // The spelling of the name matters: LV and Level lead to different pictures. The reference
        // cast and at() throw if the parent was given no sprite.
        EXPECT_EQ(dynamic_cast<Sprite&>(*parent->children().at(0)).pictureName(), picture);
    }
}

TEST_F(MakerTest, AButtonHasOneCaptionAndGreysOutWithItsIcons) {
    UI_Button* button = UI_Common::addButton(scene, ButtonImage::Mini, {}, {}, {}, {.textKey = "tButtonTextYes"});
    const Sprite* icon = addSprite(button, "ui_Deco_wing.png", {}, {});
    button->setButtonText("tButtonTextNo");
    button->setEnabled(false);

    EXPECT_EQ(button->contentWidth(), 144);
    EXPECT_EQ(buttonCaptioned("tButtonTextNo"), button);
    // A second caption left behind by setButtonText would make this 4.
    EXPECT_EQ(button->childCount(), 3);
    EXPECT_EQ(button->getCaption()->color(), kGrey);
    EXPECT_EQ(icon->color(), kGrey);
    EXPECT_EQ(button->getMenuItemSprite()->opacity(), 125);
}

TEST_F(MakerTest, RowsStackFromTheTopDown) {
    RowStack* rows = RowStack::create(200, 10, 8);
    const Node* first = rows->addCentred(makeNode({50, 30}));
    // A null adds neither a row nor a gap; another gap of 10 would make the stack 90 high.
    rows->addLeft(static_cast<Node*>(nullptr));
    Node* name = makeNode({40, 20});
    Node* value = makeNode({60, 80});
    value->setScale(0.5f);
    rows->addPair(name, value);

    // 30 + 10 + 40 = 80, the second row being as high as its scaled value, 80 x 0.5. The name is
    // centred in that row, (40 - 20) / 2 = 10, and the value ends 8 short of the right edge, 200 -
    // 8 - 30 = 162.
    EXPECT_EQ(rows->contentSize(), Size(200, 80));
    EXPECT_EQ(first->boundingBox(), Rect(75, 50, 50, 30));
    EXPECT_EQ(name->boundingBox(), Rect(8, 10, 40, 20));
    EXPECT_EQ(value->boundingBox(), Rect(162, 0, 30, 40));
}

} // namespace
