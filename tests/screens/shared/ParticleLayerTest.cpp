// An effect's emitter: it leaves its parent once its particles have died, and a missing file makes none.
#include "screens/shared/animation/ParticleLayer.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "hosts/headless/HeadlessGame.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Plays a real effect to its end in a running scene and asks for one whose file does not exist.
// The first emitter must be gone from its parent a few seconds later; the second must come back
// null and leave a fault.
TEST(ParticleLayer, AnEmitterWhoseEffectHasEndedLeavesItsParent) {
    HeadlessGame game;
    game.play("enter-city");
    const Weak<ParticleLayer> emitter = ParticleLayer::particleWithFile("particle/00_Victory.plist");
    ASSERT_TRUE(emitter);
    director().runningScene()->addChild(emitter.get());
    game.wait(0.5);
    ASSERT_TRUE(emitter && emitter->parent()) << "still emitting";
    EXPECT_GT(emitter->particleCount(), 0);
    game.wait(5);
    // Either outcome will do: the emitter has been destroyed, which empties the weak pointer, or
    // it lives on without a parent.
    EXPECT_TRUE(!emitter || !emitter->parent());
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST(ParticleLayer, AMissingFileMakesNoEmitterAndIsReported) {
    HeadlessGame game;
    game.play("enter-city");
    EXPECT_EQ(ParticleLayer::particleWithFile("particle/no_such_effect.plist"), nullptr);
    // Exactly one fault is expected, and it must name the emitter's source.
    EXPECT_THAT(game.takeFaults(), ElementsAre(HasSubstr("ParticleLayer.cpp")));
}

} // namespace
