#include "engine/render/Damage.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace {

// Past these, repainting by parts costs more than it saves.
constexpr std::size_t kMostRects = 12;
constexpr int kMostChangedTriangles = 4000;
constexpr float kLargestPaintedShare = 0.5f;
// How far ahead, in triangles, runs that came out of step are looked for in step again, and how many alike in a row
// (a picture's two) put them back in step.
constexpr std::size_t kResyncReach = 64;
constexpr std::size_t kResyncRun = 2;
// Past this many tries a frame that changed throughout is taken as changed from the first difference to the last.
constexpr int kResyncTries = 16384;

struct Triangle {
    const Batch* batch = nullptr;
    const Vertex* corners = nullptr;
};

std::vector<Triangle> trianglesOf(const DrawList& list) {
    std::vector<Triangle> triangles;
    triangles.reserve(list.vertices.size() / 3);
    for (const Batch& batch : list.batches)
        for (int first = batch.firstVertex; first + 3 <= batch.firstVertex + batch.vertexCount; first += 3)
            triangles.push_back({&batch, &list.vertices[static_cast<std::size_t>(first)]});
    return triangles;
}

Rect enclosing(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom};
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
}

// The whole pixels that the triangle may touch, within its clip.
Rect pixelsOf(const Triangle& triangle) {
    float left = triangle.corners[0].x, right = left, bottom = triangle.corners[0].y, top = bottom;
    for (int corner = 1; corner < 3; ++corner) {
        left = std::min(left, triangle.corners[corner].x);
        right = std::max(right, triangle.corners[corner].x);
        bottom = std::min(bottom, triangle.corners[corner].y);
        top = std::max(top, triangle.corners[corner].y);
    }
    left = std::floor(left);
    bottom = std::floor(bottom);
    return Rect(left, bottom, std::ceil(right) - left, std::ceil(top) - bottom).intersection(triangle.batch->clip);
}

class Collector {
public:
    explicit Collector(Size target) : target_(target) {}

    void add(const Triangle& triangle) {
        if (damage_.whole)
            return;
        if (++triangles_ > kMostChangedTriangles) {
            damage_ = {.whole = true};
            return;
        }
        Rect rect = pixelsOf(triangle);
        if (rect.width <= 0 || rect.height <= 0)
            return;
        place(rect);
        if (damage_.rects.size() > kMostRects)
            mergeClosest();
    }

    bool isWhole() const { return damage_.whole; }

    Damage result() && {
        float painted = 0;
        for (const Rect& rect : damage_.rects)
            painted += areaOf(rect);
        if (painted > kLargestPaintedShare * target_.width * target_.height)
            damage_ = {.whole = true};
        return std::move(damage_);
    }

private:
    static float areaOf(const Rect& rect) { return rect.width * rect.height; }

    // The two whose union adds the least, and then whatever that union overlaps.
    void mergeClosest() {
        std::vector<Rect>& rects = damage_.rects;
        std::size_t first = 0, second = 1;
        float least = -1;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const float added = areaOf(enclosing(rects[i], rects[j])) - areaOf(rects[i]) - areaOf(rects[j]);
                if (least < 0 || added < least) {
                    least = added;
                    first = i;
                    second = j;
                }
            }
        const Rect merged = enclosing(rects[first], rects[second]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(second));
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(first));
        place(merged);
    }

    // Merged with all it overlaps, so that no pixel is painted twice.
    void place(Rect rect) {
        std::vector<Rect>& rects = damage_.rects;
        for (auto other = rects.begin(); other != rects.end();) {
            if (overlaps(*other, rect)) {
                rect = enclosing(rect, *other);
                rects.erase(other);
                other = rects.begin();
            } else {
                ++other;
            }
        }
        rects.push_back(rect);
    }

    Size target_;
    Damage damage_;
    int triangles_ = 0;
};

} // namespace

Damage findDamage(const DrawList& before, const DrawList& after, const std::function<bool(const Texture&)>& changes,
                  bool inStep) {
    if (before.targetSize != after.targetSize || before.targetOrigin != after.targetOrigin ||
        before.background != after.background)
        return {.whole = true};

    const std::vector<Triangle> old = trianglesOf(before);
    const std::vector<Triangle> now = trianglesOf(after);
    const auto alike = [&](const Triangle& a, const Triangle& b) {
        const Batch& was = *a.batch;
        const Batch& is = *b.batch;
        return was.texture == is.texture && was.blend == is.blend && was.clip == is.clip &&
               std::equal(a.corners, a.corners + 3, b.corners) && !(is.texture && changes(*is.texture));
    };

    // What came before and after the changes; in between, triangles that took each other's places, or else some that
    // came or went.
    const std::size_t shorter = std::min(old.size(), now.size());
    std::size_t head = 0;
    while (head < shorter && alike(old[head], now[head]))
        ++head;
    std::size_t tail = 0;
    while (tail < shorter - head && alike(old[old.size() - 1 - tail], now[now.size() - 1 - tail]))
        ++tail;

    Collector collector(after.targetSize);
    const std::size_t oldEnd = old.size() - tail;
    const std::size_t nowEnd = now.size() - tail;
    if (!inStep && oldEnd - head != nowEnd - head) {
        for (std::size_t i = head; i < oldEnd; ++i)
            collector.add(old[i]);
        for (std::size_t i = head; i < nowEnd; ++i)
            collector.add(now[i]);
        return std::move(collector).result();
    }
    if (oldEnd - head == nowEnd - head) {
        for (std::size_t i = head; i < oldEnd; ++i)
            if (!alike(old[i], now[i])) {
                collector.add(old[i]);
                collector.add(now[i]);
            }
        return std::move(collector).result();
    }
    // A label that grew a letter or a number that came up in the middle, with something else changing nearer each
    // end, would otherwise take in all that lies between. The two runs are walked together: past a triangle that
    // differs, they fall in step again where the next few of one side come a little later on the other.
    std::size_t i = head, j = head;
    int tries = 0;
    while (i < oldEnd && j < nowEnd && !collector.isWhole() && tries < kResyncTries) {
        if (alike(old[i], now[j])) {
            ++i;
            ++j;
            continue;
        }
        const auto inStep = [&](std::size_t a, std::size_t b) {
            ++tries;
            for (std::size_t k = 0; k < kResyncRun; ++k)
                if (a + k >= oldEnd || b + k >= nowEnd || !alike(old[a + k], now[b + k]))
                    return a + k == oldEnd && b + k == nowEnd;
            return true;
        };
        std::size_t came = 0, went = 0;
        for (std::size_t skip = 1; skip <= kResyncReach && came == 0 && went == 0; ++skip) {
            if (j + skip < nowEnd && inStep(i, j + skip))
                came = skip;
            else if (i + skip < oldEnd && inStep(i + skip, j))
                went = skip;
        }
        if (came == 0 && went == 0) {
            collector.add(old[i++]);
            collector.add(now[j++]);
            continue;
        }
        for (; came > 0; --came)
            collector.add(now[j++]);
        for (; went > 0; --went)
            collector.add(old[i++]);
    }
    for (; i < oldEnd; ++i)
        collector.add(old[i]);
    for (; j < nowEnd; ++j)
        collector.add(now[j]);
    return std::move(collector).result();
}
