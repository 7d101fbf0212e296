/*
 * Moves the engine's time on and turns the running scene into batches for the GPU. A step switches
 * scenes, then advances actions and schedules; drawing walks the scene into one shared draw list
 * and hands that over, or skips the frame when a whole repaint came too recently. Touches are
 * converted to scene points and passed to the dispatcher, and they also lift that limit for a
 * while.
 */
#include "engine/Director.h"

#include "engine/Action.h"
#include "engine/Immortal.h"
#include "engine/Layer.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Gpu.h"
#include "engine/render/PictureCaches.h"
#include "engine/render/Renderer.h"
#include "engine/render/TexturePage.h"
#include "engine/system/NotificationCentre.h"
#include "engine/system/Scheduler.h"
#include "engine/system/Stats.h"
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <utility>

namespace {

// A frame held back behind one painted whole that is due within this much is drawn now: a host's steps are not
// exactly its frame interval apart.
constexpr double kWholeFrameSlack = 1e-3;
// What the player drags, scrolls or zooms goes on moving a while after the last touch, at the full pace.
constexpr double kFullPaceAfterInput = 1;

// Kept from frame to frame for its capacity.
DrawList& frameList() {
    return immortal<DrawList>();
}

} // namespace

Director& director() {
    return immortal<Director>();
}

Size windowSize() {
    return director().windowSize();
}

// The two axes scale separately, because the window is stretched over the surface. With a 960 by
// 640 surface and a 480 by 320 design, scene (100, 300) is view (100, 20) and pixel (200, 40).
Point Director::sceneToSurface(Point scene) const {
    const Point view = sceneToView(scene);
    return {view.x * (surfaceSize_.width / windowSize().width), view.y * pixelsPerPoint()};
}

Point Director::surfaceToScene(Point pixels) const {
    return viewToScene({pixels.x / (surfaceSize_.width / windowSize().width), pixels.y / pixelsPerPoint()});
}

// The last call before a step wins. Null only cancels a waiting scene; it does not end the running
// one.
void Director::runScene(Scene* scene) {
    nextScene_ = scene;
}

Scene* Director::runningScene() const {
    return scene_;
}

void Director::switchScene(Scene* scene) {
    if (scene == scene_)
        return;
    if (scene_) {
        // Holds the old scene until the frame's objects are released, since the assignment below
        // may drop the last other reference while its own code is still on the call stack.
        keepForFrame(scene_);
        scene_->onExit();
        scene_->onCleanUp();
    }
    // Until here runningScene() still gives the old scene, so its exit hooks see themselves as
    // running; onEnter already sees the new one.
    scene_ = scene;
    if (scene)
        scene->onEnter();
}

// Negative time counts as zero. The clocks and a waiting scene change go ahead even when paused;
// only actions and schedules stop.
void Director::step(double seconds) {
    steppedSeconds_ += std::max(seconds, 0.0);
    sinceWholeFrame_ += std::max(seconds, 0.0);
    gpu().passTime(std::max(seconds, 0.0));
    frameList().batches.clear();
    // Emptied before the switch, so a runScene call made from an enter or exit hook is kept for
    // the next step.
    if (const Ref<Scene> next = std::exchange(nextScene_, nullptr))
        switchScene(next);
    if (!paused_) {
        seconds = std::max(seconds, 0.0);
        advanceActions(seconds, ambientInterval_);
        scheduler().advance(seconds);
    }
    releaseFrameObjects();
}

void Director::buildFrame() {
    DrawList& list = frameList();
    list.targetSize = surfaceSize_;
    list.targetOrigin = surfaceMargin_;
    // A picture that loads while the scene is drawn may make its page grow, which moves the coordinates of what was
    // drawn from the page before it; the second time every picture is there.
    for (int tries = 0; tries < 2; ++tries) {
        const int growths = TexturePage::growths();
        list.vertices.clear();
        list.batches.clear();
        if (scene_) {
            Renderer renderer(list, windowSize());
            scene_->visit(renderer);
            veil_ = paintsBeneathVeilOnce_ ? renderer.veil() : nullptr;
        }
        // No page grew during this walk, so the coordinates in the list still hold and a second
        // walk is not needed.
        if (TexturePage::growths() == growths)
            break;
    }
    if (scene_)
        takeBackground(list);
    engineStats().drawCalls = static_cast<int>(list.batches.size());
    engineStats().triangles = static_cast<int>(list.vertices.size() / 3);
}

void Director::drawFrame() {
    frameChanged_ = false;
    if (!animating_)
        return;
    // Taken only after the animating test, so a request made while nothing is drawn waits for the
    // first frame that is.
    const bool asked = std::exchange(wholeAsked_, false);
    // With an interval of 0.05 the wait ends at 0.049, so after a whole frame, steps of 0.0165
    // skip the draws at 0.0165 and 0.033 and draw at 0.0495.
    if (!asked && keepsUnchangedFrames_ && paintedWholeLast_ &&
        sinceWholeFrame_ < wholeFrameInterval_ - kWholeFrameSlack &&
        steppedSeconds_ - lastInputAt_ >= kFullPaceAfterInput)
        return;
    buildFrame();
    frameChanged_ = gpu().drawFrame(frameList(), keepsUnchangedFrames_);
    engineStats().framesDrawn += frameChanged_ ? 1 : 0;
    // A frame that drew nothing leaves both values alone, so the wait is still measured from the
    // last whole frame.
    if (frameChanged_) {
        paintedWholeLast_ = gpu().paintedWholeLast();
        if (paintedWholeLast_)
            sinceWholeFrame_ = 0;
    }
}

void Director::setPaintsBeneathVeilOnce(bool once) {
    paintsBeneathVeilOnce_ = once;
    // The old veil no longer counts; isBeneathVeil says no until a frame is built with this on.
    veil_ = nullptr;
    gpu().setPaintsBeneathVeilOnce(once);
}

void Director::setForgetsUnseenTextures(double seconds) {
    forgetsUnseenTextures_ = seconds;
    gpu().setForgetsUnseenTextures(seconds);
}

void Director::setDrawsSheetsByParts(bool byParts) {
    drawsSheetsByParts_ = byParts;
    Texture::drawSheetsByParts(byParts);
}

bool Director::isBeneathVeil(const Node& node) const {
    const Node* veil = veil_.get();
    return veil && node.isDrawnBefore(*veil);
}

void Director::redrawAll() {
    // Gets the next drawFrame past the wait that follows a whole frame.
    wholeAsked_ = true;
    gpu().forgetFrame();
}

bool Director::setScreenKeepsPicture(bool keeps) {
    return gpu().setScreenKeepsPicture(keeps);
}

const Damage& Director::paintedParts() const {
    return gpu().painted();
}

void Director::handleContextLoss() {
    gpu().forgetContext();
}

// The input is noted in stepped time, whatever clock the touches carry; a touch without a time of
// its own gets the stepped time too.
void Director::handleTouches(TouchPhase phase, std::span<const SurfaceTouch> touches) {
    noteInput();
    std::vector<TouchSample> samples;
    samples.reserve(touches.size());
    for (const SurfaceTouch& touch : touches)
        samples.push_back({touch.id, surfaceToScene({touch.x, touch.y}), touch.happenedAt.value_or(steppedSeconds_)});
    touchDispatcher().dispatch(phase, samples);
}

void Director::handleBackKey() {
    noteInput();
    touchDispatcher().dispatchBackKey();
}

void resetEngine() {
    // Comes first, so that the scene's exit hooks run while the director, actions and schedules
    // are still in place.
    director().switchScene(nullptr);
    // These settings outlive the assignment of a fresh Director below. Whatever is not copied,
    // such as the frame interval or the design size, returns to its default, so a new lasting
    // setting must be both saved and put back here.
    const bool keepsUnchangedFrames = director().keepsUnchangedFrames_;
    const double ambientInterval = director().ambientInterval_;
    const double effectInterval = director().effectInterval_;
    const double wholeFrameInterval = director().wholeFrameInterval_;
    const bool ambientMovesByWholePoints = director().ambientMovesByWholePoints_;
    const bool paintsBeneathVeilOnce = director().paintsBeneathVeilOnce_;
    const double forgetsUnseenTextures = director().forgetsUnseenTextures_;
    const bool drawsSheetsByParts = director().drawsSheetsByParts_;
    director() = {};
    director().keepsUnchangedFrames_ = keepsUnchangedFrames;
    director().ambientInterval_ = ambientInterval;
    director().effectInterval_ = effectInterval;
    director().wholeFrameInterval_ = wholeFrameInterval;
    director().ambientMovesByWholePoints_ = ambientMovesByWholePoints;
    director().paintsBeneathVeilOnce_ = paintsBeneathVeilOnce;
    director().forgetsUnseenTextures_ = forgetsUnseenTextures;
    director().drawsSheetsByParts_ = drawsSheetsByParts;
    gpu().forgetFrame();
    stopEveryAction();
    scheduler().reset();
    notificationCentre().reset();
    touchDispatcher().reset();
    frameList() = {};
    // Lets go of the scene that switchScene kept, before the caches are emptied.
    releaseFrameObjects();

    frameCache().clear();
    textureCache().clear();
    textureCache().setPixelFormat(PixelFormat::Rgba8888);
    glyphAtlas().clear();
    releaseFrameObjects();

    // The live counts carry over because they describe objects that may outlast the reset; the
    // other figures start afresh.
    engineStats() = {.liveNodes = engineStats().liveNodes, .liveTextures = engineStats().liveTextures};
}
