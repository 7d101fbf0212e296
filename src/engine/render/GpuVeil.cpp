// What lies beneath a modal layer's veil, kept in a picture of its own while the popup on it stands: smoke or sparks
// over a report then repaint the report and the picture, not the city and the HUD beneath them.
#include "engine/render/Gpu.h"

#include "engine/Ref.h"
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <array>

namespace {

// The texture of a framebuffer of the Gpu's own; it holds no pixels of its own to upload.
class PictureBeneathVeil final : public Texture {
public:
    explicit PictureBeneathVeil(Size size) : Texture(size, "beneath a veil") {}
};

} // namespace

void Gpu::setPaintsBeneathVeilOnce(bool once) {
    paintsBeneathVeilOnce_ = once;
    forgetFrame();
}

const DrawList& Gpu::standOnVeil(const DrawList& list) {
    std::optional<VeilEnd> end = paintsBeneathVeilOnce_ ? findVeil(list) : std::nullopt;
    // A veil that an opaque picture hides is not drawn, nor what lies beneath it.
    if (end) {
        const Seen seen = seenPart(list);
        if (seen.batch > end->batch || (seen.batch == end->batch && seen.vertex >= end->vertex))
            end.reset();
    }
    standsOnVeil_ = end.has_value();
    if (!end) {
        if (veilBuffer_ != 0)
            dropVeilPicture();
        return list;
    }

    // Batches keep their vertices together and in order, so what lies beneath is the vertices before the veil's end.
    const auto beneathEnd = static_cast<std::ptrdiff_t>(end->vertex);
    beneathVeilNow_.targetSize = list.targetSize;
    beneathVeilNow_.targetOrigin = {};
    beneathVeilNow_.background = list.background;
    beneathVeilNow_.vertices.assign(list.vertices.begin(), list.vertices.begin() + beneathEnd);
    beneathVeilNow_.batches.assign(list.batches.begin(),
                                   list.batches.begin() + static_cast<std::ptrdiff_t>(end->batch) + 1);
    Batch& last = beneathVeilNow_.batches.back();
    last.vertexCount = end->vertex - last.firstVertex;

    const bool fits = veilPicture_ && veilPicture_->size() == list.targetSize;
    if (fits && beneathVeil_.targetSize == list.targetSize)
        beneathVeilChanged_ = findDamage(
            beneathVeil_, beneathVeilNow_, [this](const Texture& texture) { return changesWhenPrepared(texture); },
            true);
    else
        beneathVeilChanged_ = {.whole = true};
    if (!fits)
        useVeilPicture(list.targetSize);

    // The picture first, copied as it is, then what stands on the veil.
    const auto [width, height] = list.targetSize;
    const Color4B white = withAlpha(kWhite);
    const std::array<Vertex, 6> quad{{{0, 0, 0, 0, white},
                                      {width, 0, 1, 0, white},
                                      {width, height, 1, 1, white},
                                      {0, 0, 0, 0, white},
                                      {width, height, 1, 1, white},
                                      {0, height, 0, 1, white}}};
    standingOnVeil_.targetSize = list.targetSize;
    standingOnVeil_.targetOrigin = list.targetOrigin;
    standingOnVeil_.background = list.background;
    standingOnVeil_.vertices.assign(quad.begin(), quad.end());
    standingOnVeil_.vertices.insert(standingOnVeil_.vertices.end(), list.vertices.begin() + beneathEnd,
                                    list.vertices.end());
    standingOnVeil_.batches.assign(1, Batch{veilPicture_, kBlendReplace, Rect(Point(), list.targetSize), 0, 6});
    const int shift = static_cast<int>(quad.size()) - end->vertex;
    for (std::size_t index = end->batch; index < list.batches.size(); ++index) {
        Batch batch = list.batches[index];
        if (index == end->batch) {
            batch.vertexCount = batch.firstVertex + batch.vertexCount - end->vertex;
            batch.firstVertex = end->vertex;
            if (batch.vertexCount == 0)
                continue;
        }
        batch.firstVertex += shift;
        standingOnVeil_.batches.push_back(std::move(batch));
    }
    return standingOnVeil_;
}

void Gpu::paintBeneathVeil(unsigned framebuffer) {
    if (!standsOnVeil_ || beneathVeilChanged_.isEmpty())
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, veilBuffer_);
    const Seen seen = std::exchange(seen_, seenPart(beneathVeilNow_));
    if (beneathVeilChanged_.whole)
        play(beneathVeilNow_, beneathVeilNow_.background, RowOrder::BottomUp, {}, seen_);
    else
        repaint(beneathVeilNow_, beneathVeilChanged_.rects, {});
    seen_ = seen;
    std::swap(beneathVeil_, beneathVeilNow_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void Gpu::useVeilPicture(Size size) {
    dropVeilPicture();
    const auto width = static_cast<GLsizei>(size.width);
    const auto height = static_cast<GLsizei>(size.height);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Copied pixel for pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const Ref<Texture> picture = make<PictureBeneathVeil>(size);
    picture->handle_ = texture;
    picture->context_ = context_;
    veilPicture_ = picture;

    glGenFramebuffers(1, &veilBuffer_);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, veilBuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

void Gpu::dropVeilPicture() {
    // The texture's storage goes with the next frame, as any texture's does.
    veilPicture_ = nullptr;
    standingOnVeil_.batches.clear();
    beneathVeil_ = {};
    if (veilBuffer_ != 0)
        glDeleteFramebuffers(1, &veilBuffer_);
    veilBuffer_ = 0;
}
