/*
 * Checks how nodes are placed, ordered, entered, left and freed, mostly on the scene, director and
 * `events` list that the fixture supplies. The tests of order and lifetime hang callbacks on
 * nodes, let the engine build a frame or run a step, and compare what was noted in `events`. Nodes
 * come from make() as plain pointers, so one that nothing owns may be used only until the frame
 * ends.
 */
#include "tests/engine/EngineTest.h"

#include "engine/render/Renderer.h"

using testing::ElementsAre;

namespace {

using NodeTest = EngineTest;

// Tests set only the callbacks they need while the engine calls the others too, so an empty
// NodeCallback has to do nothing. `entered` runs once the base class has entered, `exited` before
// it leaves.
struct Probe : Node {
    NodeCallback entered, exited, drawn;

    void onEnter() override {
        Node::onEnter();
        entered();
    }
    void onExit() override {
        exited();
        Node::onExit();
    }
    void draw(Renderer&) override { drawn(); }
};

TEST(RectTest, TouchingEdgesIntersectAndNegativeSizesAreNotNormalised) {
    const Rect box{0, 0, 10, 10};
    EXPECT_TRUE(box.intersects({10, 10, 5, 5}));
    EXPECT_FALSE(box.intersects({10.5, 0, 5, 5}));
    // Normalised, this would span 5 to 15 and overlap the box; taken as given, its left edge 15
    // lies beyond 10.
    EXPECT_FALSE(box.intersects({15, 0, -10, 5}));
}

TEST_F(NodeTest, ConvertsThroughAnchorScaleAndClockwiseRotation) {
    auto* parent = addToScene();
    parent->setContentSize({100, 40});
    parent->setAnchor(kAnchorCentre);
    parent->setPosition({200, 100});
    parent->setScale(2);
    EXPECT_EQ(parent->boundingBox(), Rect(100, 60, 200, 80));

    auto* child = make<Node>();
    child->setPosition({100, 20});
    parent->addChild(child);
    // The child lies 50 right of the parent's centre (50, 20), doubled to 100 from x = 200.
    EXPECT_EQ(child->toWorld({}), Point(300, 100));

    parent->setRotation(90);
    // With y upwards, a clockwise quarter turn takes the offset (100, 0) to (0, -100).
    EXPECT_THAT(child->toWorld({}), IsNear(Point(200, 0)));
    EXPECT_THAT(child->toLocal({200, 0}), IsNear(Point()));

    parent->setRotation(0);
    parent->setScaleX(-1);
    // Mirroring leaves the box a positive width, 100 * 1, while the height keeps its scale of 2.
    EXPECT_EQ(parent->boundingBox(), Rect(150, 60, 100, 80));
    parent->setScale(0);
    // Scaled to nothing the parent has no inverse transform, so not even its own position counts
    // as inside.
    EXPECT_FALSE(parent->containsWorldPoint({200, 100}));
}

TEST_F(NodeTest, ALayerIsPlacedByItsCornerYetScalesAboutItsAnchor) {
    auto* layer = addToScene<Layer>();
    EXPECT_EQ(layer->contentSize(), windowSize());
    layer->setContentSize({100, 100});
    layer->setPosition({10, 10});
    layer->setScale(0.5f);
    // The unscaled corner at (10, 10) puts the centre at (60, 60), and half of 100 reaches 25
    // either way: 35 to 85.
    EXPECT_EQ(layer->boundingBox(), Rect(35, 35, 50, 50));
    layer->setPositionedByAnchor(true);
    EXPECT_EQ(layer->boundingBox(), Rect(-15, -15, 50, 50));
}

TEST_F(NodeTest, DrawsByZThenInOrderOfAdding) {
    auto* parent = addToScene<Probe>();
    parent->drawn = note("parent");
    for (const auto& [name, z] : {std::pair{"a", 1}, {"b", -1}, {"c", 0}, {"d", 1}, {"e", 1}}) {
        auto* child = make<Probe>();
        child->drawn = note(name);
        parent->addChild(child, z, name[0]);
    }
    Node* first = parent->childByTag('a');
    first->removeFromParent(CleanUp::No);
    // Added without a z, the node keeps its 1 and goes behind its equals: after "d". A reset to 0
    // would put it before "d".
    parent->addChild(first);
    parent->childByTag('e')->setZOrder(-2);

    director().buildFrame();
    EXPECT_THAT(events, ElementsAre("e", "b", "parent", "c", "d", "a"));
}

TEST_F(NodeTest, TellsWhichOfTwoNodesIsDrawnFirst) {
    auto* parent = addToScene();
    auto* behind = make<Node>();
    auto* front = make<Node>();
    auto* deep = make<Node>();
    parent->addChild(front, 1);
    parent->addChild(behind, -1);
    front->addChild(deep);
    auto* later = addToScene();
    const Ref<Node> elsewhere = make<Node>();
    // Nodes on separate branches compare where the branches part: `behind` and `deep` by z -1
    // against 1, `deep` and `later` by order of adding to the scene. A node against itself, or
    // against one in another tree, gives false.
    const struct {
        const Node* first;
        const Node* second;
        bool before;
    } cases[] = {
        {behind, front, true}, {front, behind, false}, {behind, deep, true},
        {deep, later, true},   {later, deep, false},   {parent, deep, false},
        {deep, parent, false}, {front, front, false},  {deep, elsewhere, false},
    };
    for (const auto& [first, second, before] : cases)
        EXPECT_EQ(first->isDrawnBefore(*second), before) << &first - &cases[0].first;
}

TEST_F(NodeTest, WalksSurviveChangesToTheChildren) {
    auto* parent = make<Node>();
    auto* first = make<Probe>();
    auto* second = make<Probe>();
    auto* third = make<Probe>();
    auto* late = make<Probe>();
    for (Node* child : {first, second, third})
        parent->addChild(child);
    // Runs while the parent's children are being entered: `second`, removed before its turn, must
    // not enter, and `late` must enter exactly once.
    first->entered = {first, [=] {
                          second->removeFromParent();
                          parent->addChild(late);
                      }};
    second->entered = note("second entered");
    late->entered = note("late entered");
    // Empties the list during the drawing walk, so `third` must not be drawn.
    first->drawn = {first, [=] { parent->removeAllChildren(); }};
    third->drawn = note("third drawn");

    scene->addChild(parent);
    director().buildFrame();
    EXPECT_THAT(events, ElementsAre("late entered"));
    EXPECT_EQ(parent->childCount(), 0);
}

TEST_F(NodeTest, ANodeThatRemovesItselfOnExitLeavesOnce) {
    auto* parent = addToScene();
    auto* child = make<Probe>();
    parent->addChild(child);
    // Removes the child while its parent's exit is already taking it out; a second onExit would
    // note "exit" twice.
    child->exited = {child, [&] {
                         events.emplace_back("exit");
                         child->removeFromParent();
                     }};
    parent->removeFromParent();
    EXPECT_THAT(events, ElementsAre("exit"));
    EXPECT_EQ(parent->childCount(), 0);
}

TEST_F(NodeTest, ARemovedNodeLivesToTheEndOfTheFrameAndItsCallbacksThenFallSilent) {
    const Weak<Node> node = addToScene();
    // Ends the frame in which the node was made, leaving the scene as its owner before the removal
    // is tested.
    runFrames(1);
    const NodeCallback callback{node.get(), [this] { events.emplace_back("called"); }};

    node->removeFromParent();
    ASSERT_TRUE(node);
    EXPECT_FALSE(node->isInScene());
    // Being out of the scene does not silence the callback; only the node's destruction does.
    callback();
    runFrames(1);
    EXPECT_FALSE(node);
    callback();
    EXPECT_THAT(events, ElementsAre("called"));
}

TEST_F(NodeTest, ANewSceneTakesOverAtTheNextStep) {
    auto* old = addToScene<Probe>();
    old->exited = note("old left");
    auto* next = make<Scene>();
    auto* fresh = make<Probe>();
    fresh->entered = note("new entered");
    next->addChild(fresh);

    // Only queues the scene: nothing leaves or enters until the next step, where the old one
    // leaves first.
    director().runScene(next);
    EXPECT_TRUE(events.empty());
    runFrames(1);
    EXPECT_THAT(events, ElementsAre("old left", "new entered"));
}

} // namespace
