// The window's touches reach the game whole: each one that began ends, even when its release is never heard.
#include "hosts/desktop/HeldTouches.h"
#include "app/NativeEntry.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/system/Resources.h"
#include "tests/support/FakeHost.h"
#include "tests/support/paths/TestPaths.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kMouse = 99;
constexpr int kFinger = 3;

// Ahead of every layer, it takes each touch and writes down what it hears of it.
class Listener final : public TouchListener {
public:
    bool onTouchBegan(const Touch& touch) override { return hear("began", touch); }
    void onTouchMoved(const Touch& touch) override { hear("moved", touch); }
    void onTouchEnded(const Touch& touch) override { hear("ended", touch); }
    void onTouchCancelled(const Touch& touch) override { hear("cancelled", touch); }

    std::vector<std::string> heard;

private:
    bool hear(const char* what, const Touch& touch) {
        heard.push_back(std::string(what) + " " + std::to_string(touch.id));
        return true;
    }
};

class HeldTouchesTest : public testing::Test {
protected:
    HeldTouchesTest() {
        setResourceFolders({resourceDir()});
        nativeInit(1280, 720);
        nativeStep(0);
        touchDispatcher().addSingle(&listener, -1'000'000);
    }
    ~HeldTouchesTest() override {
        touchDispatcher().remove(&listener);
        nativeShutdown();
    }

    FakeHost host;
    Listener listener;
    // Time stands still unless a test moves it.
    std::chrono::steady_clock::time_point now;
    HeldTouches touches{[this] { return now; }};
};

TEST_F(HeldTouchesTest, FocusLostMidDragCancelsTheTouchAndItsLateReleaseIsDropped) {
    touches.begin({kMouse, 100, 100});
    touches.move({kMouse, 140, 120});
    touches.cancelAll();
    EXPECT_FALSE(touches.isHeld(kMouse));

    // The button is still down when the pointer comes back, and is let go later.
    touches.move({kMouse, 160, 130});
    touches.end({kMouse, 160, 130});
    EXPECT_THAT(listener.heard, ElementsAre("began 99", "moved 99", "cancelled 99"));

    listener.heard.clear();
    touches.begin({kMouse, 200, 200});
    touches.end({kMouse, 200, 200});
    EXPECT_THAT(listener.heard, ElementsAre("began 99", "ended 99"));
}

TEST_F(HeldTouchesTest, ThePointerLeavingCancelsOnlyTheMouse) {
    touches.begin({kMouse, 100, 100});
    touches.begin({kFinger, 300, 300});
    touches.cancel(kMouse);
    touches.cancel(kMouse);
    touches.move({kFinger, 310, 300});
    touches.end({kFinger, 310, 300});
    EXPECT_THAT(listener.heard, ElementsAre("began 99", "began 3", "cancelled 99", "moved 3", "ended 3"));
}

TEST_F(HeldTouchesTest, ABeginForATouchStillHeldEndsTheOldOneFirst) {
    touches.begin({kMouse, 100, 100});
    touches.begin({kMouse, 500, 400});
    touches.cancelAll();
    touches.cancelAll();
    EXPECT_THAT(listener.heard, ElementsAre("began 99", "cancelled 99", "began 99", "cancelled 99"));
}

TEST_F(HeldTouchesTest, NothingHeldMeansNothingToCancel) {
    touches.cancelAll();
    touches.cancel(kMouse);
    EXPECT_THAT(listener.heard, IsEmpty());
}

// A mouse held still before its release is told as a finger at rest: its place again, then the end.
TEST_F(HeldTouchesTest, AReleaseAfterThePointerRestedComesAtRest) {
    using std::chrono::milliseconds;
    touches.begin({kMouse, 100, 100});
    touches.move({kMouse, 100, 160});
    now += milliseconds(40);
    touches.end({kMouse, 100, 160});
    EXPECT_THAT(listener.heard, ElementsAre("began 99", "moved 99", "ended 99")) << "a flick";

    listener.heard.clear();
    touches.begin({kMouse, 100, 100});
    touches.move({kMouse, 100, 160});
    now += milliseconds(300);
    touches.end({kMouse, 100, 160});
    EXPECT_THAT(listener.heard, ElementsAre("began 99", "moved 99", "moved 99", "ended 99"));
}

} // namespace
