// Owns the running scene, the window's size and the frame. Time is stepped from outside.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Weak.h"
#include "engine/input/Touch.h"

#include <optional>
#include <span>

class Node;
class Scene;
struct Damage;

// A finger as the host sees it: surface pixels, y down.
struct SurfaceTouch {
    int id = 0;
    float x = 0;
    float y = 0;
    // When the finger did it, in seconds on a clock of the host's own; none, when the frame that handles it came.
    std::optional<double> happenedAt;
};

class Director {
public:
    // The surface in pixels. Until a design size is set, a point is a pixel.
    Size surfaceSize() const { return surfaceSize_; }
    void setSurfaceSize(Size pixels) { surfaceSize_ = pixels; }
    // The black bars at each side of the surface, in a framebuffer of another shape.
    Point surfaceMargin() const { return surfaceMargin_; }
    void setSurfaceMargin(Point pixels) { surfaceMargin_ = pixels; }
    // The window in points; it is stretched over the whole surface.
    Size windowSize() const { return designSize_.isZero() ? surfaceSize_ : designSize_; }
    void setDesignSize(Size points) { designSize_ = points; }
    float pixelsPerPoint() const { return surfaceSize_.height / windowSize().height; }
    // Between view space (points, y down) and scene space (points, y up).
    Point viewToScene(Point view) const { return {view.x, windowSize().height - view.y}; }
    Point sceneToView(Point scene) const { return viewToScene(scene); }
    Point sceneToSurface(Point scene) const;
    Point surfaceToScene(Point pixels) const;

    // The scene enters, in place of the running one, at the next step.
    void runScene(Scene* scene);
    Scene* runningScene() const;

    // Paused, time stands still; not animating, nothing is drawn either.
    bool isPaused() const { return paused_; }
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isAnimating() const { return animating_; }
    void setAnimating(bool animating) { animating_ = animating; }
    // The pace that the application asks of its host, in seconds.
    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    // How often decoration (`ambient` in Actions.h) moves on, in seconds; 0, the start, is each step. A host whose
    // frames cost it, as a window's do, sets a slow pace, since a screen that is left alone is drawn only when it
    // changes; one that steps its clock for screenshots keeps each step. It stays across resetEngine.
    double ambientInterval() const { return ambientInterval_; }
    void setAmbientInterval(double seconds) { ambientInterval_ = seconds; }
    // Whether decoration moves its nodes by whole points only, counted from where each stood when it started: a bob
    // of a fraction of a pixel a step then changes no pixel, and costs no frame, until it has gone a point. Off, the
    // start, it moves them as its body does. It stays across resetEngine.
    bool ambientMovesByWholePoints() const { return ambientMovesByWholePoints_; }
    void setAmbientMovesByWholePoints(bool whole) { ambientMovesByWholePoints_ = whole; }
    // How often particle effects move on, in seconds; 0, the start, is each step. Smoke or sparks over the whole
    // window repaint all of it whenever they move, so a window lets them move at half its frame rate; they keep their
    // pace, given the time held back at once. It stays across resetEngine.
    double effectInterval() const { return effectInterval_; }
    void setEffectInterval(double seconds) { effectInterval_ = seconds; }
    // How soon, in seconds, a frame may follow one that was painted whole; 0, the start, is at once. A fade over the
    // whole window or a crowd of changes repaints all of it each frame, so a window that keeps unchanged frames lets
    // such frames come at its effects' pace: the frame after a whole one is not drawn until the time has passed,
    // unless the whole picture is asked for, or the player has touched the screen in the last second: what a finger
    // drags, and its glide, keep the full pace. It stays across resetEngine.
    double wholeFrameInterval() const { return wholeFrameInterval_; }
    void setWholeFrameInterval(double seconds) { wholeFrameInterval_ = seconds; }

    // Whether what lies beneath a modal layer's veil (findVeil in Renderer.h) is painted once into a picture of its
    // own while the popup on it stands, and again only where it changes, with the decoration there holding still
    // meanwhile: smoke over a report then repaints the report, not the city beneath it. A host whose frames cost it
    // sets this; one that steps its clock for screenshots leaves it off, the start. It stays across resetEngine.
    bool paintsBeneathVeilOnce() const { return paintsBeneathVeilOnce_; }
    void setPaintsBeneathVeilOnce(bool once);
    // While the above is set: whether the last frame drew the node beneath the last veil that it drew.
    bool isBeneathVeil(const Node& node) const;

    // One frame without drawing: actions, schedules, then the release of the frame's objects. Needs no GL.
    void step(double seconds);
    // The seconds stepped since the start, paused ones too: how long ago something came, to the input's eye.
    double steppedSeconds() const { return steppedSeconds_; }
    // Walks the scene and builds its batches. Needs no GL.
    void buildFrame();
    // Builds the batches and draws them into the current GL context, painting again only what changed.
    void drawFrame();
    // Whether the last drawFrame drew anything. It draws nothing when nothing changed and the host keeps showing the
    // last picture by itself, as a window that is not swapped does; a host whose picture is lost once it is shown
    // leaves this off, and is given every frame whole. It stays across resetEngine, like the host's other settings.
    bool frameChanged() const { return frameChanged_; }
    void setKeepsUnchangedFrames(bool keeps) { keepsUnchangedFrames_ = keeps; }
    // Seconds after which a texture that no frame has drawn gives its storage back to the driver, to upload again from
    // its source when it is next drawn; 0, the start, keeps each as long as it lives. A host whose memory is dear
    // sets this, so that the pictures of screens left behind stop costing it. It stays across resetEngine.
    double forgetsUnseenTextures() const { return forgetsUnseenTextures_; }
    void setForgetsUnseenTextures(double seconds);
    // Whether a sheet too large for a page is drawn by parts (Texture::partHolding), so that the driver holds only
    // the frames drawn and the pixels around them instead of the whole. A part has texture coordinates of its own,
    // so a filtered pixel at the edge of a frame drawn scaled may come out a step away from what the whole gives: a
    // host whose memory is dear sets this, one whose screenshots are compared leaves it off, the start. It stays
    // across resetEngine.
    bool drawsSheetsByParts() const { return drawsSheetsByParts_; }
    void setDrawsSheetsByParts(bool byParts);
    // The next frame is painted whole: what the host showed was lost, or is to be read back.
    void redrawAll();
    // For a host whose screen keeps its picture from one frame to the next because the host shows parts of it
    // instead of swapping: frames are painted by parts straight onto it, and the host shows `paintedParts`. Needs the
    // host's context current. Any screen can; gives true.
    bool setScreenKeepsPicture(bool keeps);
    // Where the last drawFrame painted, in the surface's pixels, y up: whole, by parts, or nothing.
    const Damage& paintedParts() const;
    // The GL context is a new one: textures upload again when they are next drawn.
    void handleContextLoss();

    void handleTouches(TouchPhase phase, std::span<const SurfaceTouch> touches);
    void handleTouch(TouchPhase phase, SurfaceTouch touch) { handleTouches(phase, {&touch, 1}); }
    void handleBackKey();
    // The player did something that does not come as a touch, such as turning the mouse wheel.
    void noteInput() { lastInputAt_ = steppedSeconds_; }

private:
    friend void resetEngine();
    void switchScene(Scene* scene);

    Size surfaceSize_{960, 640};
    Point surfaceMargin_;
    Size designSize_;
    Ref<Scene> scene_;
    Ref<Scene> nextScene_;
    double frameInterval_ = 1.0 / 60;
    double steppedSeconds_ = 0;
    double ambientInterval_ = 0;
    double effectInterval_ = 0;
    double wholeFrameInterval_ = 0;
    double sinceWholeFrame_ = 0;
    bool paintedWholeLast_ = false;
    bool wholeAsked_ = false;
    double lastInputAt_ = -1e9;
    bool ambientMovesByWholePoints_ = false;
    bool paintsBeneathVeilOnce_ = false;
    double forgetsUnseenTextures_ = 0;
    bool drawsSheetsByParts_ = false;
    Weak<const Node> veil_;
    bool paused_ = false;
    bool animating_ = true;
    bool keepsUnchangedFrames_ = false;
    bool frameChanged_ = false;
};

Director& director();
Size windowSize();

// Back to the start: no scene, actions, schedules, listeners, observers, cached pictures or sizes. What the host has
// installed stays: resource folders, log sink, audio device, text editor, missing-picture hook.
void resetEngine();
