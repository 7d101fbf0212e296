/*
 * Turns shapes into triangles in target pixels and appends them to a draw list, joining earlier
 * batches where painting order allows. A shape is transformed, dropped if it surely misses the
 * clip, and given to add, which picks the batch for join to extend. Vertices are stored in the
 * order they come, so a batch may lie in scattered pieces until the destructor gathers them; read
 * the list only after that. The free functions search such a finished list for opaque rectangles,
 * a veil and a plain background.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

Color4B multipliedByAlpha(Color4B color) {
    if (color.a == kOpaque)
        return color;
    // Half of kOpaque is added so that the division rounds to the nearest value instead of down.
    // The product is worked out as an int and cannot overflow a byte.
    const auto scaled = [color](std::uint8_t channel) {
        return static_cast<std::uint8_t>((channel * color.a + kOpaque / 2) / kOpaque);
    };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

// Once multiplied by an alpha of zero the colour adds nothing, and these two destination factors
// then keep what lies below as it is. With another factor, such as Zero, even a transparent shape
// changes the target, so it must be drawn.
bool leavesNoTrace(Color4B color, Blend blend) {
    return color.a == 0 &&
           (blend.destination == BlendFactor::OneMinusSourceAlpha || blend.destination == BlendFactor::One);
}

// Also false for corners that are not numbers.
bool reachesInto(std::span<const Point> corners, const Rect& clip) {
    if (clip.width <= 0 || clip.height <= 0)
        return false;
    const float right = clip.right();
    const float top = clip.top();
    // Each edge needs some corner on its inner side, not the same one for all four. The test may
    // keep a shape that does not show: a line from (-5, 8) to (3, 16) passes by the corner of a 10
    // by 10 clip at the origin and is kept. A shape that only touches an edge is dropped.
    bool pastLeft = false, beforeRight = false, pastBottom = false, beforeTop = false;
    for (const Point* corner = corners.data(); corner != corners.data() + corners.size(); ++corner) {
        pastLeft |= corner->x > clip.x;
        beforeRight |= corner->x < right;
        pastBottom |= corner->y > clip.y;
        beforeTop |= corner->y < top;
    }
    return pastLeft && beforeRight && pastBottom && beforeTop;
}

// Anticlockwise from the bottom left.
std::array<Point, 4> cornersOf(const Rect& rect, const Transform& transform) {
    // The translation goes into the origin alone; the sides are added as vectors. Without rotation
    // or skew, neighbouring corners so share exactly equal coordinates, which isRectangle compares
    // without tolerance.
    const Point origin = transform.apply(rect.origin());
    const Point across{transform.a * rect.width, transform.b * rect.width};
    const Point up{transform.c * rect.height, transform.d * rect.height};
    return {origin, origin + across, origin + across + up, origin + up};
}

} // namespace

// Shapes come in points and are scaled to the target: 2048 pixels over 1024 points make a scale of
// 2. Neither side of points may be zero, as the target's size is divided by it.
Renderer::Renderer(DrawList& list, Size points, Pages pages)
    : list_(list),
      toPixels_(Transform::scaling(list.targetSize.width / points.width, list.targetSize.height / points.height)),
      clip_(Point(), list.targetSize), pixelsPerPoint_(toPixels_.d), pages_(pages) {
    // The last batch that is there already may go on, but nothing is known of where it lies.
    firstBatch_ = list.batches.empty() ? 0 : list.batches.size() - 1;
    // The destructor moves no vertex before this one. A list without batches can still have
    // vertices, as takeBackground leaves them behind, and new ones then begin after those.
    firstVertex_ = list.batches.empty() ? static_cast<int>(list.vertices.size()) : list.batches.back().firstVertex;
    // The entry keeps batchBoxes_ in step with the batches from firstBatch_ on. The piece lets the
    // destructor and the change to a plain block in add reach the vertices that were there
    // already.
    if (!list.batches.empty()) {
        batchBoxes_.push_back(Rect(Point(), list.targetSize));
        pieces_.push_back({firstBatch_, firstVertex_, list.batches.back().vertexCount});
    }
}

Renderer::~Renderer() {
    // Unless a shape joined a batch before the last, the vertices lie in batch order already.
    if (!reordered_)
        return;
    // Each batch's vertices together, in the order of the batches; within a batch, in the order they came. The
    // pieces before the first that moves stay where they are.
    std::vector<int> next(list_.batches.size() - firstBatch_);
    // Say six vertices came for batch A, six for B, then six more for A. A gets the range from 0
    // and B that from 12; the first piece stays, B's moves from 6 to 12, and A's second from 12 to
    // 6.
    int first = firstVertex_;
    for (std::size_t batch = firstBatch_; batch < list_.batches.size(); ++batch) {
        list_.batches[batch].firstVertex = first;
        next[batch - firstBatch_] = first;
        first += list_.batches[batch].vertexCount;
    }
    auto piece = pieces_.begin();
    for (; piece != pieces_.end() && next[piece->batch - firstBatch_] == piece->firstVertex; ++piece)
        next[piece->batch - firstBatch_] += piece->vertexCount;
    if (piece == pieces_.end())
        return;
    const int moved = piece->firstVertex;
    // Copied first, since a piece may be written over the place of one that has yet to move.
    const std::vector<Vertex> came(list_.vertices.begin() + moved, list_.vertices.end());
    for (; piece != pieces_.end(); ++piece) {
        int& to = next[piece->batch - firstBatch_];
        std::copy_n(came.begin() + (piece->firstVertex - moved), piece->vertexCount, list_.vertices.begin() + to);
        to += piece->vertexCount;
    }
}

// Joining an earlier batch draws the shape before the batches after it, which shows no difference
// as long as it overlaps none of them. There must be at least one vertex.
void Renderer::add(Texture* texture, Blend blend, std::span<const Vertex> vertices) {
    float left = vertices[0].x, right = left, bottom = vertices[0].y, top = bottom;
    for (const Vertex& vertex : vertices) {
        left = std::min(left, vertex.x);
        right = std::max(right, vertex.x);
        bottom = std::min(bottom, vertex.y);
        top = std::max(top, vertex.y);
    }
    const Rect box{left, bottom, right - left, top - bottom};

    // Back through the batches, as long as none of them overlaps the picture (touching counts), to one it may join.
    // Plain colour and a texture with a plain white block go together, drawn from the block.
    constexpr std::size_t kLookBack = 32;
    // One past the last batch tells join to begin a new one.
    std::size_t joined = list_.batches.size();
    for (std::size_t back = 0; back < std::min(batchBoxes_.size(), kLookBack); ++back) {
        const std::size_t batch = list_.batches.size() - 1 - back;
        Batch& candidate = list_.batches[batch];
        // Asked before the overlap, because a batch that the shape overlaps can still take it:
        // within a batch the order of arrival is kept.
        if (candidate.blend == blend && candidate.clip == clip_) {
            if (candidate.texture == texture) {
                joined = batch;
                break;
            }
            // The candidate has a texture here: if both had none, they would have been equal
            // above.
            if (!texture && candidate.texture->hasPlainTexel()) {
                joined = batch;
                std::vector<Vertex> fromBlock(vertices.begin(), vertices.end());
                drawFromPlainBlock(fromBlock, *candidate.texture);
                join(joined, texture, blend, box, fromBlock);
                return;
            }
            if (!candidate.texture && texture && texture->hasPlainTexel()) {
                joined = batch;
                candidate.texture = texture;
                // What the batch held so far was plain colour and had no use for texture
                // coordinates. All its pieces must point at the block now, or they would show
                // other parts of the texture.
                for (const Piece& piece : pieces_)
                    if (piece.batch == batch)
                        drawFromPlainBlock(std::span(list_.vertices)
                                               .subspan(static_cast<std::size_t>(piece.firstVertex),
                                                        static_cast<std::size_t>(piece.vertexCount)),
                                           *texture);
                break;
            }
        }
        // To go further back would put the shape beneath something it has to cover.
        if (batchBoxes_[batch - firstBatch_].intersects(box))
            break;
    }
    join(joined, texture, blend, box, vertices);
}

void Renderer::QuadRun::add(const Quad& quad) {
    // The first quad sets texture and blend for the whole run, so the caller must not mix them. It
    // is left out of the box, since drawQuads sends it through add, which measures it.
    if (vertices_.empty()) {
        texture_ = quad.texture;
        blend_ = quad.blend;
    } else {
        for (const Vertex& vertex : quad.vertices) {
            left_ = std::min(left_, vertex.x);
            right_ = std::max(right_, vertex.x);
            bottom_ = std::min(bottom_, vertex.y);
            top_ = std::max(top_, vertex.y);
        }
    }
    vertices_.insert(vertices_.end(), quad.vertices.begin(), quad.vertices.end());
}

void Renderer::QuadRun::clear() {
    vertices_.clear();
    texture_ = nullptr;
    blend_ = {};
    // Inside out, so that the first corner compared sets all four sides.
    left_ = bottom_ = std::numeric_limits<float>::infinity();
    right_ = top_ = -std::numeric_limits<float>::infinity();
}

void Renderer::drawQuads(const QuadRun& quads) {
    constexpr std::size_t kQuad = 6;
    if (quads.vertices_.size() < kQuad)
        return;
    Texture* const texture = quads.texture_;
    const Blend blend = quads.blend_;
    // The first quad searches for a batch as any shape does; where it lands decides whether the
    // rest can be appended in one go.
    add(texture, blend, std::span(quads.vertices_).first(kQuad));
    const auto rest = std::span(quads.vertices_).subspan(kQuad);
    // Once the first has gone into the last batch, each of the rest would find that batch first and join it.
    const bool inLast = !list_.batches.empty() && list_.batches.back().texture == texture &&
                        list_.batches.back().blend == blend && list_.batches.back().clip == clip_ &&
                        pieces_.back().batch == list_.batches.size() - 1;
    if (!inLast) {
        // The first went into an earlier batch, so each of the others has to be tested for overlap
        // by itself.
        for (std::size_t first = 0; first + kQuad <= rest.size(); first += kQuad)
            add(texture, blend, rest.subspan(first, kQuad));
        return;
    }
    if (rest.empty())
        return;
    // From here on this does what join would do quad by quad. The sides are worked out before the
    // box is written, as right() and top() depend on its old values.
    Rect& box = batchBoxes_.back();
    const float left = std::min(box.x, quads.left_);
    const float right = std::max(box.right(), quads.right_);
    const float bottom = std::min(box.y, quads.bottom_);
    const float top = std::max(box.top(), quads.top_);
    box = {left, bottom, right - left, top - bottom};
    const int count = static_cast<int>(rest.size());
    list_.batches.back().vertexCount += count;
    // The last piece ends where the vertex list ends, so it can simply grow with the vertices
    // appended below.
    pieces_.back().vertexCount += count;
    list_.vertices.insert(list_.vertices.end(), rest.begin(), rest.end());
}

void Renderer::drawFromPlainBlock(std::span<Vertex> vertices, const Texture& texture) {
    // With one point for all the corners, the whole shape samples a single spot of the block.
    const Point texel = texture.plainTexel();
    for (Vertex& vertex : vertices) {
        vertex.u = texel.x;
        vertex.v = texel.y;
    }
}

void Renderer::join(std::size_t joined, Texture* texture, Blend blend, const Rect& box,
                    std::span<const Vertex> vertices) {
    const int count = static_cast<int>(vertices.size());
    // The new batch starts with a count of zero, as the vertices are added to it below in the same
    // way as to an old one.
    if (joined == list_.batches.size()) {
        list_.batches.push_back(Batch{texture, blend, clip_, static_cast<int>(list_.vertices.size()), 0});
        batchBoxes_.push_back(box);
    } else {
        Rect& grown = batchBoxes_[joined - firstBatch_];
        const float x = std::min(grown.x, box.x);
        const float y = std::min(grown.y, box.y);
        grown = {x, y, std::max(grown.right(), box.right()) - x, std::max(grown.top(), box.top()) - y};
        // Set when the batch is not the last: its vertices are then no longer in one run, and the
        // destructor has to gather them.
        reordered_ |= joined + 1 != list_.batches.size();
    }
    list_.batches[joined].vertexCount += count;
    // Consecutive shapes of one batch make one piece. This has to come before the vertices are
    // appended, because a new piece takes the present end of the list as its start.
    if (!pieces_.empty() && pieces_.back().batch == joined)
        pieces_.back().vertexCount += count;
    else
        pieces_.push_back({joined, static_cast<int>(list_.vertices.size()), count});
    list_.vertices.insert(list_.vertices.end(), vertices.begin(), vertices.end());
}

void Renderer::drawTexture(Texture* texture, const Rect& source, const Rect& destination, const Paint& paint) {
    if (Quad quad; makeQuad(texture, source, destination, paint, quad))
        drawQuad(quad);
}

// Gives false, with the quad untouched, when there is nothing to draw.
bool Renderer::makeQuad(Texture* texture, const Rect& source, const Rect& destination, const Paint& paint,
                        Quad& quad) const {
    if (!texture || destination.width <= 0 || destination.height <= 0 || leavesNoTrace(paint.color, paint.blend))
        return false;
    const auto corners = cornersOf(destination, toPixels_);
    if (!reachesInto(corners, clip_))
        return false;

    // A painting that is kept draws from the texture itself, which it holds.
    Rect from = source;
    if (pages_ == Pages::Shared)
        texture = texture->partHolding(from);
    Texture* drawn = pages_ == Pages::Shared ? texture->drawnTexture() : texture;
    // When another texture is drawn in its place, the source moves by the picture's origin there
    // and is divided by that texture's size. At origin 100 in one 1000 wide, a source from 10 to
    // 30 spans 0.11 to 0.13.
    const Point origin = drawn == texture ? Point() : texture->originInDrawnTexture();
    const Size whole = drawn->size();
    float left = (origin.x + from.x) / whole.width;
    float right = (origin.x + from.x + from.width) / whole.width;
    // The source has y down and the target y up, so the upper corners take the smaller coordinate.
    // A flip swaps coordinates and leaves the corners where they are.
    float top = (origin.y + from.y) / whole.height;
    float bottom = (origin.y + from.y + from.height) / whole.height;
    if (paint.flipX)
        std::swap(left, right);
    if (paint.flipY)
        std::swap(top, bottom);

    const Color4B color = multipliedByAlpha(paint.color);
    const auto& [bottomLeft, bottomRight, topRight, topLeft] = corners;
    const Vertex lowerLeft{bottomLeft.x, bottomLeft.y, left, bottom, color};
    const Vertex upperRight{topRight.x, topRight.y, right, top, color};
    quad.texture = drawn;
    quad.blend = paint.blend;
    // Both triangles share the diagonal: vertices 0 and 3 are equal, and so are 2 and 4.
    // isRectangle and the searches built on it count on this order.
    quad.vertices = {lowerLeft,  Vertex{bottomRight.x, bottomRight.y, right, bottom, color},
                     upperRight, lowerLeft,
                     upperRight, Vertex{topLeft.x, topLeft.y, left, top, color}};
    return true;
}

// Takes corners in target pixels, already transformed.
void Renderer::addPlainPolygon(std::span<const Point> pixels, Color4B color, Blend blend) {
    if (pixels.size() < 3 || leavesNoTrace(color, blend) || !reachesInto(pixels, clip_))
        return;
    color = multipliedByAlpha(color);
    std::vector<Vertex> triangles;
    triangles.reserve(3 * (pixels.size() - 2));
    // A fan around the first corner: five corners give three triangles and nine vertices. It fills
    // the polygon correctly when that is convex.
    for (std::size_t i = 2; i < pixels.size(); ++i)
        for (const Point corner : {pixels[0], pixels[i - 1], pixels[i]})
            triangles.push_back({.x = corner.x, .y = corner.y, .color = color});
    add(nullptr, blend, triangles);
}

void Renderer::fillRect(const Rect& rect, Color4B color, Blend blend) {
    addPlainPolygon(cornersOf(rect, toPixels_), color, blend);
}

void Renderer::fillPolygon(std::span<const Point> corners, Color4B color, Blend blend) {
    std::vector<Point> pixels(corners.begin(), corners.end());
    for (Point& corner : pixels)
        corner = toPixels_.apply(corner);
    addPlainPolygon(pixels, color, blend);
}

void Renderer::strokePolygon(std::span<const Point> corners, Color4B color, float width, Blend blend) {
    // The remainder closes the outline: of four corners, the last side runs from corner 3 to
    // corner 0. A single corner gives a line of no length, which drawLine drops.
    for (std::size_t i = 0; i < corners.size(); ++i)
        drawLine(corners[i], corners[(i + 1) % corners.size()], color, width, blend);
}

// The width is scaled by pixelsPerPoint_, which TransformScope leaves alone, so a scaled node does
// not get thicker lines.
void Renderer::drawLine(Point from, Point to, Color4B color, float width, Blend blend) {
    from = toPixels_.apply(from);
    to = toPixels_.apply(to);
    const Point along = to - from;
    // Without a length there is no direction, and the division below would be by zero.
    if (along == Point())
        return;
    // Thinner than a pixel, a line would break up.
    const float thickness = std::max(width * pixelsPerPoint_, 1.f);
    // At right angles to the line and half its thickness long: for a line along (3, 4) that is 2
    // thick, (-4, 3) times 0.2 gives (-0.8, 0.6), of length 1.
    const Point aside = Point(-along.y, along.x) * (thickness / 2 / along.length());
    addPlainPolygon(std::array{from - aside, to - aside, to + aside, from + aside}, color, blend);
}

namespace {

// Whatever lay under a picture drawn so is lost.
bool covers(Blend blend) {
    // At full alpha the source factor is one and the destination factor zero. That holds for
    // opaque pixels alone, so the callers check texture and vertex colours too.
    return (blend.source == BlendFactor::One || blend.source == BlendFactor::SourceAlpha) &&
           (blend.destination == BlendFactor::Zero || blend.destination == BlendFactor::OneMinusSourceAlpha);
}

// Two triangles, as drawTexture makes them, of a rectangle in line with the axes.
bool isRectangle(const Vertex* corners) {
    const auto at = [corners](int i) { return Point(corners[i].x, corners[i].y); };
    // Compared exactly; a tilted or unrelated pair of triangles fails here or below.
    if (at(3) != at(0) || at(4) != at(2))
        return false;
    const Point a = at(0), c = at(2), b = at(1), d = at(5);
    // The second form is the usual one, from (0, 0) by (4, 0) to (4, 2). The first goes up before
    // it goes across, as after a quarter turn or a mirroring.
    return (b == Point(a.x, c.y) && d == Point(c.x, a.y)) || (b == Point(c.x, a.y) && d == Point(a.x, c.y));
}

// The same, holding the target.
bool holdsTarget(const Vertex* corners, Size target) {
    if (!isRectangle(corners))
        return false;
    const Point a(corners[0].x, corners[0].y), c(corners[2].x, corners[2].y);
    // A mirrored or turned rectangle may begin at any corner, hence the smaller and the larger of
    // each pair. Sides that lie exactly on the target's edge are enough.
    return std::min(a.x, c.x) <= 0 && std::min(a.y, c.y) <= 0 && std::max(a.x, c.x) >= target.width &&
           std::max(a.y, c.y) >= target.height;
}

// The same, each corner opaque.
bool coversTarget(const Vertex* corners, Size target) {
    return holdsTarget(corners, target) &&
           std::all_of(corners, corners + 6, [](const Vertex& vertex) { return vertex.color.a == kOpaque; });
}

// Of a rectangle as above, each corner opaque: the whole pixels whose centres lie inside it, each of which one of the
// two triangles draws; short of the centres by more than the driver's rounding of the corners could move an edge.
std::optional<Rect> pixelsCoveredBy(const Vertex* corners) {
    if (!isRectangle(corners) ||
        !std::all_of(corners, corners + 6, [](const Vertex& vertex) { return vertex.color.a == kOpaque; }))
        return std::nullopt;
    constexpr float kMargin = 1.0f / 16;
    const auto [left, right] = std::minmax(corners[0].x, corners[2].x);
    const auto [bottom, top] = std::minmax(corners[0].y, corners[2].y);
    // Pixel n has its centre at n + 0.5 and counts when that lies further inside than the margin.
    // Sides at 0.5 and 10 give pixels 1 to 9: floor(0.0625) + 1 is 1, and ceil(9.4375) is 10, the
    // end. Pixel 0, with its centre right on the edge, is left out.
    const float first = std::floor(left - 0.5f + kMargin) + 1;
    const float end = std::ceil(right - 0.5f - kMargin);
    const float lowest = std::floor(bottom - 0.5f + kMargin) + 1;
    const float above = std::ceil(top - 0.5f - kMargin);
    // A rectangle too thin to hold the centre of a pixel covers nothing.
    if (end <= first || above <= lowest)
        return std::nullopt;
    return Rect(first, lowest, end - first, above - lowest);
}

bool holdsArea(const Rect& outer, const Rect& area) {
    return outer.x <= area.x && outer.y <= area.y && outer.right() >= area.right() && outer.top() >= area.top();
}

// Whose pictures, drawn with an opaque tint, leave nothing of what lay under them.
bool mayCover(const Batch& batch) {
    // A batch without a texture does not count. The tint is left to pixelsCoveredBy, as it can
    // differ from one picture to the next.
    return batch.texture && batch.texture->isOpaque() && covers(batch.blend);
}

// Of one colour, and drawn from no texture or from its plain block.
bool isPlain(const Batch& batch, const Vertex* corners) {
    if (batch.texture && !batch.texture->hasPlainTexel())
        return false;
    const Point texel = batch.texture ? batch.texture->plainTexel() : Point();
    // The coordinates can be compared exactly because drawFromPlainBlock writes plainTexel itself.
    // Without this test, a picture that shares the texture would pass for plain colour.
    return std::all_of(corners, corners + 6, [&](const Vertex& vertex) {
        return vertex.color == corners[0].color && (!batch.texture || Point(vertex.u, vertex.v) == texel);
    });
}

} // namespace

Seen seenPart(const DrawList& list) {
    return seenPart(list, Rect(Point(), list.targetSize));
}

// Searches from the last picture drawn back to the first for one that hides everything before it
// within the area, and gives its batch and first vertex.
Seen seenPart(const DrawList& list, const Rect& area) {
    for (std::size_t index = list.batches.size(); index-- > 0;) {
        const Batch& batch = list.batches[index];
        // A picture shows only within its batch's clip, so the clip has to hold the area as well.
        if (!mayCover(batch) || !holdsArea(batch.clip, area))
            continue;
        // Steps by triangle, since polygons in the batch can put a rectangle at an odd triangle.
        // With 15 vertices the starts are 9, 6, 3 and 0; with 3, the first start lies before the
        // batch and the loop does not run.
        for (int first = batch.firstVertex + (batch.vertexCount / 3 - 2) * 3; first >= batch.firstVertex; first -= 3)
            if (const auto covered = pixelsCoveredBy(&list.vertices[static_cast<std::size_t>(first)]);
                covered && holdsArea(*covered, area))
                return {index, first, true};
    }
    // Nothing hides the beginning, so all of the list counts, from its first batch on.
    return {0, list.batches.empty() ? 0 : list.batches.front().firstVertex};
}

// Divides the area into at most six pieces that do not overlap and together fill it. A piece cut
// out along an opaque picture is wholly covered by it, so seenPart can begin there at that
// picture.
std::vector<Rect> cutAtOpaqueEdges(const DrawList& list, const Rect& area) {
    // What the last opaque picture that reaches into the piece covers of it, within its clip.
    const auto lastCover = [&list](const Rect& piece) -> std::optional<Rect> {
        for (std::size_t index = list.batches.size(); index-- > 0;) {
            const Batch& batch = list.batches[index];
            if (!mayCover(batch) || !batch.clip.intersects(piece))
                continue;
            for (int first = batch.firstVertex + (batch.vertexCount / 3 - 2) * 3; first >= batch.firstVertex;
                 first -= 3) {
                const auto covered = pixelsCoveredBy(&list.vertices[static_cast<std::size_t>(first)]);
                if (!covered)
                    continue;
                // The picture may reach into the piece only outside its clip; the search then goes
                // on to earlier ones.
                const Rect within = covered->intersection(batch.clip).intersection(piece);
                if (within.width > 0 && within.height > 0)
                    return within;
            }
        }
        return std::nullopt;
    };
    constexpr std::size_t kMostPieces = 6;
    std::vector<Rect> pieces;
    std::vector<Rect> uncut{area};
    while (!uncut.empty()) {
        const Rect piece = uncut.back();
        uncut.pop_back();
        const std::optional<Rect> inside = lastCover(piece);
        // With no cover, or one that fills the piece, there is nothing to gain from a cut.
        if (!inside || *inside == piece) {
            pieces.push_back(piece);
            continue;
        }
        // Beside what it covers, the whole height of the piece; above and below it, its width.
        const Rect strips[] = {
            {piece.x, piece.y, inside->x - piece.x, piece.height},
            {inside->right(), piece.y, piece.right() - inside->right(), piece.height},
            {inside->x, piece.y, inside->width, inside->y - piece.y},
            {inside->x, inside->top(), inside->width, piece.top() - inside->top()},
        };
        // In a 100 by 100 piece, a cover from (20, 10) to (80, 60) leaves strips of 20 by 100 on
        // both sides, 60 by 10 below and 60 by 40 above. Where the cover meets the piece's edge,
        // the strip is empty and dropped.
        const auto kept =
            std::ranges::count_if(strips, [](const Rect& strip) { return strip.width > 0 && strip.height > 0; });
        // Counts the pieces done, those waiting, the covered part and its strips. Past the limit
        // the piece stays whole, so the total cannot exceed six and the loop ends.
        if (pieces.size() + uncut.size() + 1 + static_cast<std::size_t>(kept) > kMostPieces) {
            pieces.push_back(piece);
            continue;
        }
        pieces.push_back(*inside);
        // The strips go back in the queue, as an earlier opaque picture may cover part of them.
        for (const Rect& strip : strips)
            if (strip.width > 0 && strip.height > 0)
                uncut.push_back(strip);
    }
    return pieces;
}

// Finds the last translucent rectangle of one colour that spans the target, and gives its batch
// and the vertex just after it.
std::optional<VeilEnd> findVeil(const DrawList& list) {
    const Rect target(Point(), list.targetSize);
    for (std::size_t index = list.batches.size(); index-- > 0;) {
        const Batch& batch = list.batches[index];
        if (batch.clip != target || batch.blend != kBlendNormal || batch.vertexCount < 6 ||
            (batch.texture && !batch.texture->hasPlainTexel()))
            continue;
        for (int first = batch.firstVertex + batch.vertexCount - 6; first >= batch.firstVertex; first -= 3) {
            const Vertex* corners = &list.vertices[static_cast<std::size_t>(first)];
            // One corner is enough, as isPlain requires the other five to have the same colour.
            const std::uint8_t alpha = corners[0].color.a;
            if (alpha > 0 && alpha < kOpaque && holdsTarget(corners, list.targetSize) && isPlain(batch, corners))
                return VeilEnd{index, first + 6};
        }
    }
    return std::nullopt;
}

// Turns an opaque rectangle of one colour that is drawn first and fills the target into the list's
// background colour. Batch indices found earlier by seenPart or findVeil may no longer fit
// afterwards.
void takeBackground(DrawList& list) {
    if (list.batches.empty() || list.batches.front().vertexCount < 6)
        return;
    Batch& first = list.batches.front();
    const Vertex* corners = &list.vertices[static_cast<std::size_t>(first.firstVertex)];
    // Reads six vertices, which the check above has made sure of.
    const bool plain = !first.texture || (first.texture->hasPlainTexel() &&
                                          std::all_of(corners, corners + 6, [&first](const Vertex& vertex) {
                                              return Point(vertex.u, vertex.v) == first.texture->plainTexel();
                                          }));
    const bool oneColour =
        std::all_of(corners, corners + 6, [corners](const Vertex& vertex) { return vertex.color == corners[0].color; });
    if (!plain || !oneColour || first.clip != Rect(Point(), list.targetSize) || !covers(first.blend) ||
        !coversTarget(corners, list.targetSize))
        return;
    list.background = corners[0].color;
    // The vertices stay in the list and the batch just starts later, so the other batches' first
    // vertices remain right.
    first.firstVertex += 6;
    first.vertexCount -= 6;
    if (first.vertexCount == 0)
        list.batches.erase(list.batches.begin());
}

TransformScope::TransformScope(Renderer& renderer, const Transform& transform)
    : renderer_(renderer), outer_(renderer.toPixels_) {
    // The new transform applies first and the outer one after it, so nested scopes build up from
    // child to parent.
    renderer.toPixels_ = outer_ * transform;
}

ScissorScope::ScissorScope(Renderer& renderer, const Rect& pixels) : renderer_(renderer), outer_(renderer.clip_) {
    // Intersecting with the outer clip means that a nested scope can narrow it but not widen it.
    // Position and size are cut separately: x 1.7 and width 10.9 become 1 and 10, with the right
    // side at 11.
    renderer.clip_ = outer_.intersection(
        {std::trunc(pixels.x), std::trunc(pixels.y), std::trunc(pixels.width), std::trunc(pixels.height)});
}
