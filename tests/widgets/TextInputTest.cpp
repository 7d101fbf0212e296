// The text input's three layers: the input that a field places, its keyboard layer, and the tracked text node.
#include "tests/widgets/WidgetTest.h"

#include "core/Globals.h"
#include "engine/input/TextField.h"
#include "widgets/text/TextInput.h"

namespace {

constexpr Size kArea{200, 30};

// A layer that makes its text node only when it is first given a text.
class LateLayer final : public KeyboardNotificationLayer {
public:
    LateLayer() : KeyboardNotificationLayer(kArea) {}

    int made = 0;

private:
    void initData() override {
        ++made;
        auto* node = make<TextField>("", 20, contentSize());
        addChild(node);
        track(node);
    }
    void onClickTrackNode(bool) override {}
};

using TextInputTest = WidgetTest;

// Until it tracks a node the layer has no text and takes no touch; the first text makes the node, once.
TEST_F(TextInputTest, TheFirstTextMakesTheTrackedNode) {
    auto* layer = make<LateLayer>();
    scene->addChild(layer);
    EXPECT_EQ(layer->getCurrentText(), std::nullopt);
    press(centreOf(layer));
    EXPECT_FALSE(g_bKeyboardTouch) << "nothing to tap";
    lift(centreOf(layer));

    layer->setCurrentText(std::nullopt);
    EXPECT_EQ(layer->made, 1);
    EXPECT_EQ(layer->getCurrentText(), "");
    layer->setCurrentText("Avalon");
    EXPECT_EQ(layer->made, 1);
    EXPECT_EQ(layer->getCurrentText(), "Avalon");
    ASSERT_NE(layer->trackedNode(), nullptr);
    EXPECT_EQ(layer->trackedNode()->parent(), layer);

    press(centreOf(layer));
    EXPECT_TRUE(g_bKeyboardTouch) << "now the area is tapped";
    lift(centreOf(layer));
    EXPECT_FALSE(g_bKeyboardTouch);
}

// The keyboard layer makes its node at once, over its whole area; a password is kept as typed and shown as stars.
TEST_F(TextInputTest, TheKeyboardLayerTracksANodeOverItsArea) {
    auto* layer = make<TextFieldTTFDefault>(kArea, 20, TextAlignment::Left);
    ASSERT_NE(layer->trackedNode(), nullptr);
    EXPECT_EQ(layer->trackedNode()->parent(), layer);
    EXPECT_EQ(layer->trackedNode()->contentSize(), kArea);
    EXPECT_EQ(layer->getCurrentText(), "");

    auto* input = TextInput::createTextInput(kArea, 20, TextAlignment::Left);
    input->setPasswordMode(true);
    input->setText("abcd");
    EXPECT_EQ(input->getText(), "abcd");
    const TextField* shown = nullptr;
    for (const Node* node : input->descendants())
        if (const auto* field = dynamic_cast<const TextField*>(node))
            shown = field;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), "****");
}

// A keyboard layer given to an input takes the place of the one it had, with the input's area; the input's text and
// touches are then the new layer's.
TEST_F(TextInputTest, AnInputTakesTheKeyboardLayerItIsGiven) {
    auto* input = TextInput::createTextInput(kArea, 20, TextAlignment::Left);
    input->setText("old");
    const Ref<TextFieldTTFDefault> other = make<TextFieldTTFDefault>(Size{50, 10}, 20, TextAlignment::Centre);
    other->setCurrentText("new");
    input->addKeyboardNotificationLayer(other.get());

    EXPECT_EQ(other->parent(), input);
    EXPECT_EQ(other->contentSize(), kArea);
    EXPECT_EQ(input->getText(), "new");
    int layers = 0;
    for (const Node* child : input->children())
        layers += dynamic_cast<const KeyboardNotificationLayer*>(child) != nullptr;
    EXPECT_EQ(layers, 1);
    input->setToastMsg("Names are forever");
    EXPECT_EQ(other->getToastMsg(), "Names are forever");
    input->setTouchEnabled(false);
    EXPECT_FALSE(other->isTouchEnabled());
}

} // namespace
