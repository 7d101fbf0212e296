// The only place that speaks OpenGL ES 2: it uploads textures and plays draw lists.
#pragma once

#include "engine/Weak.h"
#include "engine/render/Damage.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <vector>

class RenderTexture;

class Gpu {
public:
    // Shows the list in the current framebuffer, painting again only where it differs from the list shown before
    // (Damage.h). Gives false, and touches nothing, when nothing differs and the caller keeps showing the last picture.
    bool drawFrame(const DrawList& list, bool keepsUnchangedPicture);
    // The next frame is painted whole.
    void forgetFrame();
    // Whether the screen's framebuffer keeps its pixels from one frame to the next, as a host's back buffer does when
    // the host shows parts of it instead of swapping. Frames that change little are then painted by parts straight
    // onto it, and the host shows what `painted` names. Any screen can; gives true.
    bool setScreenKeepsPicture(bool keeps);
    // Where the last frame drawn painted the screen's framebuffer, in its pixels, y up: whole, or by parts, or nothing.
    const Damage& painted() const { return painted_; }
    // Whether the last frame drawn changed so much that it was painted whole.
    bool paintedWholeLast() const { return paintedWholeLast_; }
    // Everything that was made in the old context went with it.
    void forgetContext();
    // Textures die whenever their last owner does; their storage goes with the next frame, when a context is current.
    void discard(const Texture& texture);
    // A texture that no frame has drawn for that many seconds gives its storage back to the driver, and uploads
    // again from its source in the frame that next draws it. 0, the start, keeps every texture as long as it lives.
    void setForgetsUnseenTextures(double seconds);
    // The time that the above counts: that of the director's steps.
    void passTime(double seconds) { clock_ += seconds; }
    // What lies beneath the last veil of a frame (findVeil in Renderer.h) is painted into a picture of its own, again
    // only where it changes, and the frame draws that picture in its place.
    void setPaintsBeneathVeilOnce(bool once);

private:
    enum class RowOrder { BottomUp, TopDown };

    void setUp();
    bool changesWhenPrepared(const Texture& texture) const;
    void forgetUnseenTextures(const DrawList& list);
    void prepare(Texture& texture);
    void paintInto(const RenderTexture& texture);
    // The part of the list that can be seen, whole. Gives the draw calls it made.
    int play(const DrawList& list, Color4B background, RowOrder order, Point origin, Seen seen = {});
    // Into the framebuffer bound, its picture at `origin`. Gives the draw calls it made.
    int repaint(const DrawList& list, const std::vector<Rect>& rects, Point origin);
    // Paints straight onto a screen that keeps its picture. Gives the draw calls.
    int paintOntoKeptScreen(const DrawList& list, const Damage& damage);
    void useFrameTexture(Size size);
    void present(const DrawList& list, unsigned framebuffer);
    // The list to paint for this one: itself, or what stands on its veil over the picture of what lies beneath.
    // Before textures are prepared, since it asks which of them change.
    const DrawList& standOnVeil(const DrawList& list);
    // Brings the picture of what lies beneath the veil up to date; then binds the framebuffer given.
    void paintBeneathVeil(unsigned framebuffer);
    void useVeilPicture(Size size);
    void dropVeilPicture();

    unsigned context_ = 1;
    unsigned program_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned whiteTexture_ = 0;
    int projection_ = 0;
    unsigned copyProgram_ = 0;
    int copyProjection_ = 0;
    std::vector<unsigned> discarded_;
    // Those that hold storage in the current context, and when each was last drawn.
    std::vector<Weak<Texture>> stored_;
    double clock_ = 0;
    double forgetsAfter_ = 0;
    double lastLook_ = 0;

    // The list whose picture was shown last, and whether the frame texture holds that picture: frames that change
    // little are painted there by parts, and copied to the screen whole.
    DrawList shown_;
    bool showing_ = false;
    unsigned frameTexture_ = 0;
    unsigned frameBuffer_ = 0;
    Size frameSize_;
    bool frameHoldsShown_ = false;
    bool paintedWholeLast_ = false;
    // The screen keeps its pixels, and holds the picture of `shown_` where `screenHoldsShown_`.
    bool screenKeepsPicture_ = false;
    bool screenHoldsShown_ = false;
    Damage painted_;
    Seen seen_; // of the list being drawn
    // What lies beneath a veil, as its picture holds it, and as the frame being drawn has it, with where they differ.
    bool paintsBeneathVeilOnce_ = false;
    DrawList beneathVeil_;
    DrawList beneathVeilNow_;
    Damage beneathVeilChanged_;
    bool standsOnVeil_ = false;
    DrawList standingOnVeil_;
    Ref<Texture> veilPicture_;
    unsigned veilBuffer_ = 0;
    std::vector<Vertex> repainted_; // kept for its capacity
    std::vector<Rect> pieces_;      // the same
};

Gpu& gpu();
