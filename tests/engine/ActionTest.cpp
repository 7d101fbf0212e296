/*
 * Checks how actions, schedules and notifications behave as the director steps time. Tests build
 * actions on nodes in the running scene, step by frames or by longer spans, and read back
 * positions, counters and the noted events. Much of it concerns edges: time left over when one
 * step of a sequence ends, decoration slowed to the ambient pace, and callbacks that stop, restart
 * or remove what is calling them. The ambient settings live in the shared director, so the tests
 * that change them use small guard structs that put them back on leaving.
 */
#include "tests/engine/EngineTest.h"

#include "engine/system/NotificationCentre.h"
#include "engine/system/Scheduler.h"

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

namespace {

class ActionTest : public EngineTest {
protected:
    Node* node = addToScene();
};

// Each case starts from x 10, scale 2 and opacity 100. Fades in and out ignore that opacity and
// run between 0 and 255, hence 127 half way, while fadeTo starts from it: 100 to 200 passes 150.
// The elastic move overshoots: half way it stands 33 from its start, though it ends at 32. The
// orbit turns from 240 to 360 degrees; at 300 the cosine is 0.5, times scale 2 gives 1.
TEST_F(ActionTest, IntervalActionsPassHalfWayAndEndExactly) {
    const struct {
        const char* name;
        Action* (*build)();
        float (*read)(const Node&);
        float halfWay;
        float end;
    } cases[] = {
        {"moveTo",
         []() -> Action* {
             return moveTo(1, {0.3f, 0});
         },
         [](const Node& n) { return n.position().x; }, 5.15f, 0.3f},
        {"moveBy reversed",
         []() -> Action* {
             return moveBy(1, {4, 0})->reversed();
         },
         [](const Node& n) { return n.position().x; }, 8, 6},
        {"scaleTo", []() -> Action* { return scaleTo(1, 1, 0); }, [](const Node& n) { return n.scaleY(); }, 1, 0},
        {"scaleBy reversed", []() -> Action* { return scaleBy(1, 4)->reversed(); },
         [](const Node& n) { return n.scale(); }, 1.25f, 0.5f},
        {"rotateBy reversed", []() -> Action* { return rotateBy(1, 90)->reversed(); },
         [](const Node& n) { return n.rotation(); }, -45, -90},
        {"fadeIn", []() -> Action* { return fadeIn(1); }, [](const Node& n) -> float { return n.opacity(); }, 127, 255},
        {"fadeOut", []() -> Action* { return fadeOut(1); }, [](const Node& n) -> float { return n.opacity(); }, 127, 0},
        {"fadeTo", []() -> Action* { return fadeTo(1, 200); }, [](const Node& n) -> float { return n.opacity(); }, 150,
         200},
        {"easeOut",
         []() -> Action* {
             return easeOut(moveBy(1, {100, 0}), 2);
         },
         [](const Node& n) { return n.position().x; }, 80.711f, 110},
        {"elasticOut",
         []() -> Action* {
             return elasticOut(moveBy(1, {32, 0}), 1);
         },
         [](const Node& n) { return n.position().x; }, 43, 42},
        {"orbit", []() -> Action* { return orbit(1, 240, 120); }, [](const Node& n) { return n.toParentTransform().a; },
         1, 2},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Node* subject = addToScene();
        subject->setPosition({10, 0});
        subject->setScale(2);
        subject->setOpacity(100);
        subject->runAction(test.build());
        director().step(0.5);
        EXPECT_NEAR(test.read(*subject), test.halfWay, 1e-3);
        // This overshoots the one-second duration by a quarter. The end is then compared exactly,
        // so an action must land on its target and not on a rounded sum, and must leave the node's
        // list.
        director().step(0.75);
        EXPECT_EQ(test.read(*subject), test.end);
        EXPECT_EQ(subject->actionCount(), 0);
    }
}

TEST_F(ActionTest, LeftOverTimeCarriesThroughSequencesAndRepeats) {
    // Of the 0.5 s step the delay uses 0.25, the call none, and the move gets the other 0.25, a
    // quarter of its 100 points. The nullptr at the end of the inner sequence adds no step.
    node->runAction(sequence(delay(0.25f), sequence(call(note("between")), nullptr), moveBy(1, {100, 0})));
    director().step(0.5);
    EXPECT_THAT(events, ElementsAre("between"));
    EXPECT_EQ(node->position().x, 25);

    int fast = 0, tenths = 0, instant = 0;
    node->runAction(repeatForever(sequence(delay(0.01f), call([&] { ++fast; }))));
    node->runAction(repeatForever(sequence(delay(0.1f), call([&] { ++tenths; }))));
    // A body without duration would never use up the frame's time, so the repeat runs it once a
    // frame: 6000 frames, 6000 calls. The timed loops instead keep their remainders: 100 seconds
    // hold exactly 10000 rounds of 0.01 s, several of them within some frames.
    node->runAction(repeatForever(call([&] { ++instant; })));
    runFrames(5);
    EXPECT_EQ(tenths, 0);
    runFrames(1);
    EXPECT_EQ(tenths, 1);
    runFrames(5994);
    EXPECT_EQ(fast, 10000);
    EXPECT_EQ(tenths, 1000);
    EXPECT_EQ(instant, 6000);
}

TEST_F(ActionTest, DecorationMovesOnlyAtTheAmbientPaceAllOfItInTheSameFrames) {
    struct Pace {
        // The director outlives the test, so the destructor sets the interval back to 0; otherwise
        // the slow pace would carry over into later tests.
        explicit Pace(double seconds) { director().setAmbientInterval(seconds); }
        ~Pace() { director().setAmbientInterval(0); }
    } pace(0.1);
    Node* later = addToScene();
    Node* plain = addToScene();
    node->runAction(ambient(repeatForever(sequence(moveBy(0.5f, {50, 0}), moveBy(0.5f, {-50, 0})))));
    plain->runAction(moveBy(1, {100, 0}));
    runFrames(2);
    // Started two frames after the other decoration, yet it must move in the same frames, because
    // the pace is shared and not counted from each action's start. At frame 24 it has received 22
    // frames of time.
    later->runAction(ambient(moveBy(1, {100, 0})));

    // Six frames make a step; between steps the decoration holds its time, and gives all of it at the step.
    std::vector<int> moved;
    for (int frame = 3; frame <= 24; ++frame) {
        const float was = node->position().x;
        const float laterWas = later->position().x;
        runFrames(1);
        EXPECT_EQ(node->position().x != was, later->position().x != laterWas) << frame;
        if (node->position().x != was)
            moved.push_back(frame);
    }
    EXPECT_THAT(moved, ElementsAre(6, 12, 18, 24));
    EXPECT_THAT(node->position().x, FloatNear(40, 1e-3f)); // 0.4 s of the way out
    EXPECT_THAT(later->position().x, FloatNear(100 * 22 * kFrame, 1e-3f));
    EXPECT_THAT(plain->position().x, FloatNear(100 * 24 * kFrame, 1e-3f));

    // A long frame is one step, whatever it holds.
    director().step(0.7);
    EXPECT_THAT(later->position().x, FloatNear(100, 1e-3f));
    EXPECT_THAT(node->position().x, FloatNear(10, 1e-3f)); // 0.1 s into the second round
    EXPECT_EQ(later->actionCount(), 0);
}

TEST_F(ActionTest, WithoutAnAmbientPaceDecorationMovesAsItsBodyWould) {
    Node* bare = addToScene();
    node->runAction(ambient(repeatForever(sequence(delay(0.05f), moveBy(0.3f, {0, 4}), moveBy(0.3f, {0, -4})))));
    bare->runAction(repeatForever(sequence(delay(0.05f), moveBy(0.3f, {0, 4}), moveBy(0.3f, {0, -4}))));
    for (int frame = 0; frame < 100; ++frame) {
        runFrames(1);
        // Compared exactly in every frame: with the interval at 0 the wrapper must pass on the
        // same time unchanged. A hundred frames cover more than two rounds of 0.65 s.
        ASSERT_EQ(node->position(), bare->position()) << frame;
    }
}

TEST_F(ActionTest, DecorationMovesByWholePointsFromWhereItsNodeStood) {
    struct Whole {
        Whole() {
            director().setAmbientInterval(0.1);
            director().setAmbientMovesByWholePoints(true);
        }
        ~Whole() {
            director().setAmbientInterval(0);
            director().setAmbientMovesByWholePoints(false);
        }
    } whole;
    // A bob of 4 points up and down in 1.2 s, from a place between points; a blink that never moves its node.
    node->setPosition({10.25f, 20.5f});
    node->runAction(ambient(repeatForever(sequence(moveBy(0.6f, {0, 4}), moveBy(0.6f, {0, -4})))));
    Node* blinking = addToScene();
    blinking->setPosition({3.5f, 0});
    blinking->runAction(ambient(repeatForever(sequence(fadeTo(0.3f, 75), fadeTo(0.3f, kOpaque)))));

    std::vector<float> heights;
    // Twelve steps of 0.1 s make one full round. The offset from the start is what gets rounded,
    // not the position: 0.67 becomes 1, so the first height is 21.5 and the half point is kept.
    // Offsets of 0.67 and 1.33 both give 1, so repeated heights are recorded once.
    for (int step = 0; step < 12; ++step) {
        runFrames(6);
        EXPECT_EQ(node->position().x, 10.25f);
        if (heights.empty() || heights.back() != node->position().y)
            heights.push_back(node->position().y);
    }
    // Each point once on the way up and on the way down, back where it began.
    EXPECT_THAT(heights, ElementsAre(21.5f, 22.5f, 23.5f, 24.5f, 23.5f, 22.5f, 21.5f, 20.5f));

    // A node that decoration does not move stays where it is put.
    EXPECT_EQ(blinking->position(), Point(3.5f, 0));
    // Ambient actions that only fade must not write back a remembered position, or this move made
    // from outside would be undone at the next step.
    blinking->setPosition({4.25f, 1.75f});
    runFrames(12);
    EXPECT_EQ(blinking->position(), Point(4.25f, 1.75f));
}

TEST_F(ActionTest, DecorationBeneathAPopupsVeilHoldsStillWhileItStands) {
    struct Once {
        Once() { director().setPaintsBeneathVeilOnce(true); }
        ~Once() { director().setPaintsBeneathVeilOnce(false); }
    } once;
    const auto bobbing = [this] {
        Node* bob = addToScene();
        bob->runAction(ambient(repeatForever(sequence(moveBy(0.5f, {0, 4}), moveBy(0.5f, {0, -4})))));
        return bob;
    };
    Node* beneath = bobbing();
    auto* veil = addToScene<ColorLayer>(withAlpha(kBlack, 175));
    // Children added earlier lie beneath the veil and those added later above it, so the order of
    // the addToScene calls decides which bob is held.
    veil->setCoversBeneath(true);
    Node* above = bobbing();
    // What the veil holds sits on it.
    auto* onVeil = make<Node>();
    veil->addChild(onVeil);
    onVeil->runAction(ambient(moveBy(1, {4, 0})));
    const auto frame = [] {
        runFrames(1);
        director().buildFrame();
    };
    // One frame is built before any time passes, and another after every step, so the veil is
    // already known when the first step comes. The bob beneath is expected not to have moved at
    // all.
    director().buildFrame();
    for (int step = 0; step < 10; ++step)
        frame();
    EXPECT_EQ(beneath->position(), Point());
    EXPECT_GT(above->position().y, 0);
    EXPECT_GT(onVeil->position().x, 0);

    // A veil that shows nothing, or none, holds nothing; it goes on from where it stood.
    for (const std::function<void()>& lift : {std::function<void()>([veil] { veil->setOpacity(0); }),
                                              std::function<void()>([veil] { veil->setVisible(false); })}) {
        veil->setOpacity(kOpaque);
        veil->setVisible(true);
        frame();
        const float was = beneath->position().y;
        lift();
        frame();
        frame();
        EXPECT_GT(beneath->position().y, was);
        // The bob covers 8 points a second, so two frames bring at most 0.27. A larger jump would
        // mean that the time spent beneath the veil had been saved up and paid out at once.
        EXPECT_LT(beneath->position().y - was, 0.5f);
    }
}

TEST_F(ActionTest, ActionsWaitOutsideTheSceneAndEndWithCleanUp) {
    // Held by a Ref because the parent leaves the scene twice and is used again afterwards.
    const Ref<Node> parent = make<Node>();
    auto* child = make<Node>();
    parent->addChild(child);
    // Invisible throughout: hiding a node does not stop its actions or schedules, only being
    // outside the scene or a paused director does.
    parent->setVisible(false);
    child->runAction(moveBy(4, {4, 0}));
    int ticks = 0;
    child->schedule("tick", kEveryFrame, [&](float) { ++ticks; });
    const auto progressAfterASecond = [&] {
        director().step(1);
        return std::pair(child->position().x, ticks);
    };

    EXPECT_EQ(progressAfterASecond(), std::pair(0.f, 0));
    scene->addChild(parent);
    EXPECT_EQ(progressAfterASecond(), std::pair(1.f, 1));
    // Without clean-up the action and the schedule merely wait, and go on from 1 once the parent
    // is back. The plain removeFromParent further down ends both for good, for the child as well,
    // so adding the parent again moves nothing.
    parent->removeFromParent(CleanUp::No);
    EXPECT_EQ(progressAfterASecond(), std::pair(1.f, 1));
    scene->addChild(parent);
    director().pause();
    EXPECT_EQ(progressAfterASecond(), std::pair(1.f, 1));
    director().resume();
    EXPECT_EQ(progressAfterASecond(), std::pair(2.f, 2));
    parent->removeFromParent();
    scene->addChild(parent);
    EXPECT_EQ(progressAfterASecond(), std::pair(2.f, 2));
}

TEST_F(ActionTest, ACallbackThatEndsItsOwnActionEndsTheStepsAfterIt) {
    // Larger than a signed int can hold, so tags must stay unsigned from end to end.
    constexpr unsigned kTag = 0xC0C05002;
    const std::function<void(Node*)> interruptions[] = {
        [](Node* runner) { runner->stopActionByTag(kTag); },
        [](Node* runner) { runner->stopAllActions(); },
        [](Node* runner) { runner->removeFromParent(); },
        [](Node* runner) { runner->parent()->removeAllChildren(); },
    };
    for (const auto& interrupt : interruptions) {
        Node* runner = addToScene();
        runner->runAction(repeatForever(sequence(delay(0.1f), call(interrupt), call(note("after")))), kTag);
        EXPECT_EQ(runner->actionByTag(kTag)->tag(), kTag);
        runFrames(1);
        // A full second would hold many rounds of 0.1 s. None may follow the interruption, neither
        // the next step of the sequence nor another repeat.
        director().step(1);
        director().step(1);
        EXPECT_THAT(events, IsEmpty());
    }
}

TEST_F(ActionTest, ACallbackRestartsItsOwnActionFromTheNextFrame) {
    int rounds = 0;
    const auto restart = [&] {
        if (++rounds < 3)
            node->runAction(node->actionByTag(1));
    };
    node->runAction(sequence(delay(1), call(restart), call(note("finished"))), 1);
    for (int expected = 1; expected <= 3; ++expected) {
        // Five seconds would fit several one-second rounds, but a restarted action takes no time
        // from the frame that restarted it: one round for each step.
        director().step(5);
        EXPECT_EQ(rounds, expected);
    }
    EXPECT_THAT(events, ElementsAre("finished"));
    EXPECT_EQ(node->actionCount(), 0);
}

TEST_F(ActionTest, AMoveFollowsItsReplacedStart) {
    MoveBy* move = moveBy(1, {0, 100});
    node->runAction(move);
    director().step(0.5);
    // Only the start changes, not the time already run: after 0.75 s the node is 75 points from
    // the new start, at 10 + 75.
    move->setStartPosition({7, 10});
    director().step(0.25);
    EXPECT_EQ(node->position(), Point(7, 85));
}

TEST_F(ActionTest, ABlinkLeavesTheNodeVisibleEvenWhenStopped) {
    node->runAction(sequence(blink(1, 2)));
    // Two blinks in a second take 0.5 s each, hidden in the first half and shown in the second:
    // 0.2 hidden, 0.4 shown, 0.6 hidden. Stopping at that last moment must show the node again,
    // even though the blink sits inside a sequence.
    for (const bool expected : {false, true, false}) {
        director().step(0.2);
        EXPECT_EQ(node->isVisible(), expected);
    }
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionTest, ASchedulesNameIsUniqueAndItEndsWithItsOwner) {
    std::vector<float> calls;
    auto owner = std::make_unique<RefObject>();
    for (int twice = 0; twice < 2; ++twice)
        scheduler().add(owner.get(), "poll", 0.1f, [&](float elapsed) { calls.push_back(elapsed); });
    node->schedule("once", kEveryFrame, [this](float) {
        // The callback goes on using its capture after unscheduling itself, so it has to stay
        // alive until it returns.
        node->unschedule("once");
        events.emplace_back("once");
    });

    runFrames(12);
    owner.reset();
    runFrames(12);
    EXPECT_THAT(calls, ElementsAre(FloatNear(0.1f, 1e-4f), FloatNear(0.1f, 1e-4f)));
    EXPECT_THAT(events, ElementsAre("once"));
}

TEST_F(ActionTest, ObserversComeAndGoDuringAPost) {
    RefObject first, stopped, late;
    auto dying = std::make_unique<RefObject>();
    const auto record = [this](const std::string& name) {
        return [this, name](const Notification& note) { events.push_back(name + " " + note.text); };
    };
    // While the first post is under way this observer drops itself and another, destroys a third
    // and adds a fourth. Those removed must not be called any more, and the new one waits for the
    // next post, so only the node hears the first value.
    notificationCentre().observe(&first, "value", [&](const Notification&) {
        notificationCentre().stopObserving(&first);
        notificationCentre().stopObserving(&stopped, "value");
        dying.reset();
        notificationCentre().observe(&late, "value", record("late"));
    });
    notificationCentre().observe(&stopped, "value", record("stopped"));
    notificationCentre().observe(dying.get(), "value", record("dead"));
    notificationCentre().observe(node, "other", record("other"));
    notificationCentre().observe(node, "value", record("node"));

    notificationCentre().post("value", "1");
    notificationCentre().post("value", "2");
    EXPECT_THAT(events, ElementsAre("node 1", "node 2", "late 2"));
}

} // namespace
