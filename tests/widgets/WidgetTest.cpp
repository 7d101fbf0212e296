/*
 * Sets up and drives the scene that the widget tests share. The constructor resets the engine,
 * prepares the surface, fonts and basic pictures and then runs an empty scene; touches and waits
 * go through the director from there on, and handlers made by note write to events.
 */
#include "tests/widgets/WidgetTest.h"

#include "core/FontMetrics.h"
#include "core/Globals.h"
#include "engine/system/Resources.h"
#include "tests/support/paths/TestPaths.h"

#include <cmath>

WidgetTest::WidgetTest() {
    resetEngine();
    // The folder has to be known before loadBasicUI looks for its sheets.
    setResourceFolders({resourceDir()});
    director().setSurfaceSize(kWindow * kPixelsPerPoint);
    director().setDesignSize(kWindow);
    // Clipping works in surface pixels, so its scale must match the surface set above: 960 by 640
    // points become 1440 by 960 pixels.
    gfScaleForClipping = kPixelsPerPoint;
    setupFontHeight();
    UI_Common::loadBasicUI();

    scene = make<Scene>();
    director().runScene(scene);
    director().step(0);
}

WidgetTest::~WidgetTest() {
    resetEngine();
}

void WidgetTest::wait(double seconds) {
    constexpr double frame = 0.02;
    // Rounding keeps an inexact quotient from losing a frame: 0.1 seconds gives 5 frames. Less
    // than half a frame gives none.
    for (long frames = std::lround(seconds / frame); frames > 0; --frames)
        director().step(frame);
}

void WidgetTest::touch(TouchPhase phase, Point location, int finger) {
    const Point pixels = director().sceneToSurface(location);
    director().handleTouch(phase, {finger, pixels.x, pixels.y});
}

void WidgetTest::tap(Point location) {
    press(location);
    lift(location);
}

UI_Button* WidgetTest::buttonCaptioned(std::string_view caption) const {
    // When several buttons share a caption, the first among the descendants is returned.
    for (Node* node : scene->descendants()) {
        auto* button = dynamic_cast<UI_Button*>(node);
        if (button && button->getCaption() && button->getCaption()->text() == caption)
            return button;
    }
    return nullptr;
}

MenuHandler WidgetTest::note(std::string name) {
    return {scene, [this, name = std::move(name)] { events.push_back(name); }};
}
