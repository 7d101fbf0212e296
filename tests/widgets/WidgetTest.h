// A running scene with the game's pictures and texts, and fingers to touch it with. A missing picture fails the test
// unless it takes the names (takeMissingPictures).
#pragma once

#include "engine/Engine.h"
#include "tests/support/FakeHost.h"
#include "tests/support/game/MissingPictures.h"
#include "widgets/UI_Common.h"
#include "widgets/WidgetListener.h"

#include <gmock/gmock.h>

class WidgetTest : public testing::Test {
protected:
    // The surface has more pixels than the window has points, so that a mix-up of the two shows.
    static constexpr Size kWindow{960, 640};
    static constexpr float kPixelsPerPoint = 1.5f;

    WidgetTest();
    ~WidgetTest() override;

    // Runs frames of a fiftieth of a second.
    void wait(double seconds);

    // In scene points.
    void press(Point location, int finger = 0) { touch(TouchPhase::Began, location, finger); }
    void drag(Point location, int finger = 0) { touch(TouchPhase::Moved, location, finger); }
    void lift(Point location, int finger = 0) { touch(TouchPhase::Ended, location, finger); }
    void cancel(Point location, int finger = 0) { touch(TouchPhase::Cancelled, location, finger); }
    void tap(Point location);
    void tap(const Node* node) { tap(centreOf(node)); }

    static Point centreOf(const Node* node) { return node->worldBox().centre(); }
    // Null when no button in the scene has this caption.
    UI_Button* buttonCaptioned(std::string_view caption) const;

    // A handler that appends the name to `events`.
    MenuHandler note(std::string name);
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    // What the widgets ask of the scene is noted in `events` too.
    class NotingListener : public WidgetListener {
    public:
        explicit NotingListener(std::vector<std::string>& events) : events_(events) { setWidgetListener(this); }

        void onAlertDismissed() override { events_.emplace_back("alert dismissed"); }
        void onMenuReleased() override { events_.emplace_back("menu released"); }
        ColorLayer* initUITextField() override { return make<ColorLayer>(); }
        void removeUIViewForTextField(ColorLayer*) override { events_.emplace_back("host view removed"); }

    private:
        std::vector<std::string>& events_;
    };

    class Host : public FakeHost {
    public:
        void setLoadingProgress(int state) override { busy = state != 0; }
        bool busy = false;
    };

    Host host;
    std::vector<std::string> events;
    Scene* scene = nullptr;

private:
    void touch(TouchPhase phase, Point location, int finger);
};

// Within a hundredth of a point.
MATCHER_P(IsAt, expected, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << "), not (" << expected.x << ", " << expected.y << ")";
    return arg.distanceTo(expected) < 0.01f;
}
