// What nodes draw with. It needs no GL: it adds to a DrawList, leaving out whatever lies off screen.
// Coordinates are in the space of the node being drawn. A picture joins an earlier batch of its texture, blending and
// clip when nothing drawn since then overlaps it, which leaves every pixel as it was and saves draw calls; the list is
// put in that order when the renderer goes.
#pragma once

#include "engine/render/DrawList.h"

#include <array>
#include <limits>
#include <optional>
#include <span>
#include <vector>

class Node;

struct Paint {
    Color4B color = withAlpha(kWhite);
    Blend blend;
    bool flipX = false;
    bool flipY = false;
};

// A painting that is kept (RenderTexture) draws each picture from its own texture, which it then holds: the place of a
// picture in a shared page goes to another once the picture is gone.
enum class Pages : bool { Shared, Own };

class Renderer {
public:
    // Draws a space of that many points over the list's whole target.
    Renderer(DrawList& list, Size points, Pages pages = Pages::Shared);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // The source is in texture pixels, y down.
    void drawTexture(Texture* texture, const Rect& source, const Rect& destination, const Paint& paint = {});
    // A picture as drawTexture draws it, for a node that draws many of them the same way frame after frame and keeps
    // them while its space, clip and looks are as they were (TileLayer). False when it would not be seen.
    struct Quad {
        Texture* texture = nullptr;
        Blend blend;
        std::array<Vertex, 6> vertices;
    };
    bool makeQuad(Texture* texture, const Rect& source, const Rect& destination, const Paint& paint, Quad& quad) const;
    void drawQuad(const Quad& quad) { add(quad.texture, quad.blend, quad.vertices); }
    // Quads of one texture and blending, kept as they were made, with the extremes of the corners of all but the
    // first, so that drawing them again need not look at each.
    class QuadRun {
    public:
        // Of the texture and blending of the first.
        void add(const Quad& quad);
        // Keeps the room it has.
        void clear();

    private:
        friend class Renderer;
        Texture* texture_ = nullptr;
        Blend blend_;
        std::vector<Vertex> vertices_;
        float left_ = std::numeric_limits<float>::infinity();
        float right_ = -std::numeric_limits<float>::infinity();
        float bottom_ = std::numeric_limits<float>::infinity();
        float top_ = -std::numeric_limits<float>::infinity();
    };
    // As drawQuad would draw them one after the other.
    void drawQuads(const QuadRun& quads);
    void fillRect(const Rect& rect, Color4B color, Blend blend = {});
    // The polygon is convex.
    void fillPolygon(std::span<const Point> corners, Color4B color, Blend blend = {});
    // Widths are in scene points, whatever the node's scale.
    void strokePolygon(std::span<const Point> corners, Color4B color, float width = 1, Blend blend = {});
    void drawLine(Point from, Point to, Color4B color, float width = 1, Blend blend = {});

    bool isOnScreen(const Rect& rect) const { return toPixels_.apply(rect).intersects(clip_); }
    // The part of the current space that can be seen.
    Rect visibleRect() const { return toPixels_.inverse().apply(clip_); }
    float pixelsPerPoint() const { return pixelsPerPoint_; }
    const Transform& toPixels() const { return toPixels_; }
    // In target pixels.
    const Rect& clip() const { return clip_; }
    Pages pages() const { return pages_; }
    // The last layer drawn that dims what it covers (Layer::coversBeneath), such as a modal popup's, or null.
    void noteVeil(const Node& layer) { veil_ = &layer; }
    const Node* veil() const { return veil_; }

private:
    friend class TransformScope;
    friend class ScissorScope;
    void add(Texture* texture, Blend blend, std::span<const Vertex> vertices);
    // Puts the vertices into the batch joined (a new one at the end), whose box grows around them.
    void join(std::size_t joined, Texture* texture, Blend blend, const Rect& box, std::span<const Vertex> vertices);
    static void drawFromPlainBlock(std::span<Vertex> vertices, const Texture& texture);
    void addPlainPolygon(std::span<const Point> pixels, Color4B color, Blend blend);

    // The pictures as they came, each with the batch it joined; the batches from the first of this renderer's.
    struct Piece {
        std::size_t batch = 0;
        int firstVertex = 0;
        int vertexCount = 0;
    };
    DrawList& list_;
    std::size_t firstBatch_ = 0;
    int firstVertex_ = 0;
    std::vector<Piece> pieces_;
    std::vector<Rect> batchBoxes_;
    bool reordered_ = false;
    Transform toPixels_;
    Rect clip_;
    float pixelsPerPoint_;
    Pages pages_;
    const Node* veil_ = nullptr;
};

// Where the part of a list that can be seen begins: an opaque picture over the whole target hides the batches drawn
// before its own, and what its own batch drew before it. What is hidden need not be drawn, so a frame under a
// full-screen picture costs only what lies over it; it is still compared, so what is painted again is as before.
struct Seen {
    std::size_t batch = 0;
    int vertex = 0; // of that batch, the first drawn
    // Whether that is an opaque picture that holds the area, so that what the area is cleared to does not show.
    bool covered = false;
    bool operator==(const Seen&) const = default;
};
Seen seenPart(const DrawList& list);
// The same within an area of the target (whole pixels): an opaque picture that holds it hides there all that was
// drawn before it, so that painting the area again starts there.
Seen seenPart(const DrawList& list, const Rect& area);
// The area (whole pixels) in pieces, cut where the edges of opaque pictures that do not hold it cross it, so that a
// piece that one of them covers is painted again from that picture on: a few pieces, of which none overlap.
std::vector<Rect> cutAtOpaqueEdges(const DrawList& list, const Rect& area);
// Plain colour over the whole target, drawn first, becomes what the target is cleared to. Not a pixel changes.
void takeBackground(DrawList& list);
// A veil is translucent plain colour over the whole target, such as a modal layer spreads over what it stands on:
// what lies beneath it seldom changes while the popup on it stands, though what stands on it may change in every
// frame. The last veil of a list ends before this vertex, which is in that batch.
struct VeilEnd {
    std::size_t batch = 0;
    int vertex = 0;
};
std::optional<VeilEnd> findVeil(const DrawList& list);

// While it lives, drawing happens in a space that the transform maps to the current one.
class TransformScope {
public:
    TransformScope(Renderer& renderer, const Transform& transform);
    TransformScope(const TransformScope&) = delete;
    TransformScope& operator=(const TransformScope&) = delete;
    ~TransformScope() { renderer_.toPixels_ = outer_; }

private:
    Renderer& renderer_;
    Transform outer_;
};

// While it lives, drawing is clipped to a rectangle in surface pixels (scene points x pixelsPerPoint, y up), each of
// its numbers truncated. Scopes nest: the inner one clips within the outer.
class ScissorScope {
public:
    ScissorScope(Renderer& renderer, const Rect& pixels);
    ScissorScope(const ScissorScope&) = delete;
    ScissorScope& operator=(const ScissorScope&) = delete;
    ~ScissorScope() { renderer_.clip_ = outer_; }

private:
    Renderer& renderer_;
    Rect outer_;
};
