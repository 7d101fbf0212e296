#include "engine/render/Gpu.h"

#include "engine/Immortal.h"
#include "engine/render/Damage.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TexturePage.h"
#include "engine/system/Log.h"
#include "engine/system/Stats.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

namespace {

enum Attribute : GLuint { kPosition, kTexel, kTint };

// How long a large sheet stays decoded after a part of it last uploaded: a screen coming into view uploads its parts
// over a few frames.
constexpr double kDecodedWholesKeptFor = 1;

constexpr const char* kVertexShader = R"(
    uniform vec4 scaleAndShift;
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 tint;
    varying vec2 pixelTexel;
    varying vec4 pixelTint;
    void main() {
        gl_Position = vec4(position * scaleAndShift.xy + scaleAndShift.zw, 0.0, 1.0);
        pixelTexel = texel;
        pixelTint = tint;
    })";

// Medium precision cannot address every pixel of a large sheet.
constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 pixelTexel;
    varying vec4 pixelTint;
    void main() {
        gl_FragColor = texture2D(picture, pixelTexel) * pixelTint;
    })";

// The frame texture, copied as it is.
constexpr const char* kCopyShader = R"(
    precision mediump float;
    uniform sampler2D picture;
    varying vec2 pixelTexel;
    varying vec4 pixelTint;
    void main() {
        gl_FragColor = texture2D(picture, pixelTexel);
    })";

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint buildProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexel, "texel");
    glBindAttribLocation(program, kTint, "tint");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        logError(std::string("The shaders do not build: ") + reason.data());
    }
    return program;
}

// Leaves the new texture bound.
GLuint createTexture(int width, int height, const void* pixels, GLenum format = GL_RGBA) {
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    return handle;
}

void describeAttribute(Attribute attribute, int components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
}

GLenum toGl(BlendFactor factor) {
    switch (factor) {
    case BlendFactor::Zero: return GL_ZERO;
    case BlendFactor::One: return GL_ONE;
    case BlendFactor::SourceAlpha: return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DestinationAlpha: return GL_DST_ALPHA;
    case BlendFactor::OneMinusDestinationAlpha: return GL_ONE_MINUS_DST_ALPHA;
    case BlendFactor::DestinationColor: return GL_DST_COLOR;
    }
    return GL_ONE;
}

void applyBlend(Blend blend) {
    glBlendFunc(blend.source == BlendFactor::SourceAlpha ? GL_ONE : toGl(blend.source), toGl(blend.destination));
}

} // namespace

Gpu& gpu() {
    return immortal<Gpu>();
}

void Gpu::forgetContext() {
    ++context_;
    program_ = 0;
    discarded_.clear();
    stored_.clear();
    frameTexture_ = 0;
    frameBuffer_ = 0;
    frameSize_ = {};
    paintedWholeLast_ = false;
    // Its texture's handle went with the context, and is not deleted in the new one.
    veilPicture_ = nullptr;
    standingOnVeil_ = {};
    veilBuffer_ = 0;
    forgetFrame();
}

void Gpu::forgetFrame() {
    shown_ = {};
    showing_ = false;
    frameHoldsShown_ = false;
    screenHoldsShown_ = false;
    // Its framebuffer goes when the next picture is made, or the next frame without a veil.
    veilPicture_ = nullptr;
    standingOnVeil_ = {};
    beneathVeil_ = {};
    beneathVeilNow_ = {};
}

bool Gpu::setScreenKeepsPicture(bool keeps) {
    screenKeepsPicture_ = keeps;
    forgetFrame();
    return true;
}

void Gpu::discard(const Texture& texture) {
    if (texture.context_ == context_)
        discarded_.push_back(texture.handle_);
}

void Gpu::setForgetsUnseenTextures(double seconds) {
    forgetsAfter_ = seconds;
}

void Gpu::forgetUnseenTextures(const DrawList& list) {
    // What the list draws stays, even when it is hidden or the frame is not painted.
    for (const Batch& batch : list.batches)
        if (batch.texture)
            batch.texture->lastDrawn_ = clock_;
    // Looking once a second is soon enough.
    if (forgetsAfter_ <= 0 || clock_ - lastLook_ < 1)
        return;
    lastLook_ = clock_;
    std::erase_if(stored_, [this](const Weak<Texture>& stored) {
        Texture* texture = stored.get();
        if (!texture || texture->context_ != context_)
            return true;
        if (clock_ - texture->lastDrawn_ < forgetsAfter_)
            return false;
        discarded_.push_back(texture->handle_);
        texture->context_ = 0;
        ++engineStats().texturesForgotten;
        return true;
    });
}

void Gpu::setUp() {
    program_ = buildProgram(kFragmentShader);
    projection_ = glGetUniformLocation(program_, "scaleAndShift");
    copyProgram_ = buildProgram(kCopyShader);
    copyProjection_ = glGetUniformLocation(copyProgram_, "scaleAndShift");
    glGenBuffers(1, &vertexBuffer_);
    // Rows of two bytes a pixel need not fill whole words.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const Color4B white = withAlpha(kWhite);
    whiteTexture_ = createTexture(1, 1, &white);
}

bool Gpu::drawFrame(const DrawList& list, bool keepsUnchangedPicture) {
    if (program_ == 0)
        setUp();
    forgetUnseenTextures(list);
    // Also when the frame is not drawn, so that a sheet does not stay decoded under a screen that stands still.
    Texture::forgetDecodedWholes(clock_, kDecodedWholesKeptFor);
    glDeleteTextures(static_cast<GLsizei>(discarded_.size()), discarded_.data());
    discarded_.clear();

    const Damage damage =
        showing_ ? findDamage(
                       shown_, list, [this](const Texture& texture) { return changesWhenPrepared(texture); },
                       screenKeepsPicture_)
                 : Damage{.whole = true};
    painted_ = {};
    engineStats().clearsPlayed = 0;
    if (damage.isEmpty() && keepsUnchangedPicture) {
        engineStats().drawCallsPlayed = 0;
        engineStats().pixelsPainted = 0;
        return false;
    }
    const DrawList& drawn = standOnVeil(list);
    seen_ = seenPart(drawn);
    glUseProgram(program_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    describeAttribute(kPosition, 2, GL_FLOAT, offsetof(Vertex, x));
    describeAttribute(kTexel, 2, GL_FLOAT, offsetof(Vertex, u));
    describeAttribute(kTint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glEnable(GL_BLEND);
    GLint screen = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    // First, since painting a render texture changes the viewport and the vertices.
    for (const Batch& batch : list.batches)
        if (batch.texture)
            prepare(*batch.texture);
    paintBeneathVeil(static_cast<GLuint>(screen));

    // Frames that change little are painted by parts into the frame texture, which is then copied to the screen. A
    // run of frames that change much is painted straight onto the screen, which saves the copy. (A software driver
    // may round a filtered pixel of a texture target otherwise than one of the screen, by one step at most.) A screen
    // that keeps its picture needs neither: it is painted by parts itself.
    const int whole = static_cast<int>(list.targetSize.width * list.targetSize.height);
    int painted = whole;
    int calls = 0;
    if (screenKeepsPicture_) {
        const bool byParts = screenHoldsShown_ && !damage.whole && shown_.targetSize == list.targetSize &&
                             shown_.targetOrigin == list.targetOrigin;
        calls = paintOntoKeptScreen(drawn, byParts ? damage : Damage{.whole = true});
        if (byParts) {
            painted = 0;
            for (const Rect& rect : damage.rects)
                painted += static_cast<int>(rect.width * rect.height);
        }
    } else if ((damage.whole && paintedWholeLast_) || (damage.isEmpty() && !frameHoldsShown_)) {
        calls = play(drawn, drawn.background, RowOrder::BottomUp, drawn.targetOrigin, seen_);
        frameHoldsShown_ = false;
    } else {
        if (damage.isEmpty()) {
            painted = 0;
        } else if (damage.whole || !frameHoldsShown_ || frameSize_ != list.targetSize) {
            useFrameTexture(list.targetSize);
            calls = play(drawn, drawn.background, RowOrder::BottomUp, {}, seen_);
        } else {
            useFrameTexture(list.targetSize);
            calls = repaint(drawn, damage.rects, {});
            painted = 0;
            for (const Rect& rect : damage.rects)
                painted += static_cast<int>(rect.width * rect.height);
        }
        frameHoldsShown_ = true;
        present(drawn, static_cast<GLuint>(screen));
        ++calls;
    }
    paintedWholeLast_ = damage.whole;
    if (!screenKeepsPicture_)
        painted_ = {.whole = true};
    engineStats().drawCallsPlayed = calls;
    engineStats().pixelsPainted = painted;
    shown_ = list;
    showing_ = true;
    Texture::forgetDecodedWholes(clock_, kDecodedWholesKeptFor);
    return true;
}

int Gpu::paintOntoKeptScreen(const DrawList& list, const Damage& damage) {
    if (damage.isEmpty())
        return 0;
    if (damage.whole) {
        const int calls = play(list, list.background, RowOrder::BottomUp, list.targetOrigin, seen_);
        screenHoldsShown_ = true;
        painted_ = {.whole = true};
        return calls;
    }
    const int calls = repaint(list, damage.rects, list.targetOrigin);
    painted_ = damage;
    for (Rect& rect : painted_.rects) {
        rect.x += list.targetOrigin.x;
        rect.y += list.targetOrigin.y;
    }
    return calls;
}

bool Gpu::changesWhenPrepared(const Texture& texture) const {
    return texture.context_ != context_ || texture.changedRows_.first != texture.changedRows_.end;
}

void Gpu::prepare(Texture& texture) {
    // Those that a painting draws from are drawn when it is painted.
    texture.lastDrawn_ = clock_;
    const int width = static_cast<int>(texture.size().width);
    const int height = static_cast<int>(texture.size().height);
    const GLenum format = texture.source_ == Texture::Source::Coverage ? GL_LUMINANCE_ALPHA : GL_RGBA;
    if (texture.context_ != context_) {
        texture.context_ = context_;
        texture.handle_ = createTexture(width, height, nullptr, format);
        texture.markChanged();
        if (std::ranges::find(stored_, &texture, [](const Weak<Texture>& stored) { return stored.get(); }) ==
            stored_.end())
            stored_.emplace_back(&texture);
        if (auto* page = dynamic_cast<TexturePage*>(&texture))
            page->uploadAllAgain();
    }
    const Texture::Rows rows = std::exchange(texture.changedRows_, {});
    if (rows.first == rows.end)
        return;

    ++engineStats().textureUploads;
    if (const auto* painted = dynamic_cast<const RenderTexture*>(&texture)) {
        paintInto(*painted);
        return;
    }
    if (auto* page = dynamic_cast<TexturePage*>(&texture)) {
        glBindTexture(GL_TEXTURE_2D, texture.handle_);
        for (const TexturePage::Upload& upload : page->takeUploads())
            glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(upload.place.x), static_cast<GLint>(upload.place.y),
                            static_cast<GLsizei>(upload.place.width), static_cast<GLsizei>(upload.place.height),
                            GL_RGBA, GL_UNSIGNED_BYTE, upload.pixels.data());
        return;
    }
    glBindTexture(GL_TEXTURE_2D, texture.handle_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, width, rows.end - rows.first, format, GL_UNSIGNED_BYTE,
                    texture.pixelsOf(rows).data());
}

void Gpu::paintInto(const RenderTexture& texture) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.handle_, 0);
    play(texture.drawList(), {}, RowOrder::TopDown, texture.drawList().targetOrigin);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &framebuffer);
}

int Gpu::play(const DrawList& list, Color4B background, RowOrder order, Point origin, Seen seen) {
    // First, since painting a render texture changes all the state set below.
    for (const Batch& batch : list.batches)
        if (batch.texture)
            prepare(*batch.texture);

    const auto [width, height] = list.targetSize;
    const float up = order == RowOrder::BottomUp ? 1 : -1;
    const auto [left, bottom] = origin;
    glViewport(static_cast<GLint>(left), static_cast<GLint>(bottom), static_cast<GLsizei>(width),
               static_cast<GLsizei>(height));
    glUniform4f(projection_, 2 / width, up * 2 / height, -1, -up);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex)), list.vertices.data(),
                 GL_STREAM_DRAW);

    const auto unit = [](std::uint8_t channel) { return static_cast<float>(channel) / kOpaque; };
    glClearColor(unit(background.r), unit(background.g), unit(background.b), unit(background.a));
    glClear(GL_COLOR_BUFFER_BIT);

    glEnable(GL_SCISSOR_TEST);
    for (std::size_t index = seen.batch; index < list.batches.size(); ++index) {
        const Batch& batch = list.batches[index];
        const int first = index == seen.batch ? std::max(seen.vertex, batch.firstVertex) : batch.firstVertex;
        const Rect& clip = batch.clip;
        glScissor(static_cast<GLint>(left + clip.x),
                  static_cast<GLint>(bottom + (up > 0 ? clip.y : height - clip.top())),
                  static_cast<GLsizei>(clip.width), static_cast<GLsizei>(clip.height));
        glBindTexture(GL_TEXTURE_2D, batch.texture ? batch.texture->handle_ : whiteTexture_);
        applyBlend(batch.blend);
        glDrawArrays(GL_TRIANGLES, first, batch.firstVertex + batch.vertexCount - first);
    }
    glDisable(GL_SCISSOR_TEST);
    return static_cast<int>(list.batches.size() - std::min(seen.batch, list.batches.size()));
}

void Gpu::useFrameTexture(Size size) {
    if (frameTexture_ == 0 || frameSize_ != size) {
        if (frameTexture_ != 0) {
            glDeleteFramebuffers(1, &frameBuffer_);
            glDeleteTextures(1, &frameTexture_);
        }
        const auto width = static_cast<GLsizei>(size.width);
        const auto height = static_cast<GLsizei>(size.height);
        frameTexture_ = createTexture(width, height, nullptr);
        // Copied pixel for pixel.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glGenFramebuffers(1, &frameBuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameTexture_, 0);
        frameSize_ = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer_);
}

int Gpu::repaint(const DrawList& list, const std::vector<Rect>& rects, Point origin) {
    // Only the triangles that reach into the rectangles are drawn, each batch in its order, once for each rectangle
    // that it reaches, cut to it by the scissor; the rectangles are cleared first, but for the pieces of them that an
    // opaque picture holds. They do not overlap, so every pixel in them sees the triangles that it saw when painted
    // whole. A scissor round several rectangles would save draw calls, but a software driver fills what lies between
    // them, which costs more than the calls.
    const auto reaches = [](const Vertex* corners, const Rect& rect) {
        const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
        const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
        return right > rect.x && left < rect.right() && top > rect.y && bottom < rect.top();
    };
    struct Part {
        const Batch* batch = nullptr;
        int first = 0;
        int count = 0;
        Rect scissor;
    };
    std::vector<Part> parts;
    repainted_.clear();
    // In each piece, what lies under an opaque picture that holds it is not drawn: the picture hides it there. A
    // rectangle that no such picture holds is cut where their edges cross it.
    pieces_.clear();
    for (const Rect& rect : rects)
        std::ranges::copy(cutAtOpaqueEdges(list, rect), std::back_inserter(pieces_));
    std::vector<Seen> seen(pieces_.size());
    std::size_t firstSeen = list.batches.size();
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        seen[i] = seenPart(list, pieces_[i]);
        firstSeen = std::min(firstSeen, seen[i].batch);
    }
    for (std::size_t index = firstSeen; index < list.batches.size(); ++index) {
        const Batch& batch = list.batches[index];
        for (std::size_t i = 0; i < pieces_.size(); ++i) {
            const Rect& rect = pieces_[i];
            if (index < seen[i].batch)
                continue;
            const int first = index == seen[i].batch ? std::max(seen[i].vertex, batch.firstVertex) : batch.firstVertex;
            const Rect scissor = rect.intersection(batch.clip);
            if (scissor.width <= 0 || scissor.height <= 0)
                continue;
            const int start = static_cast<int>(repainted_.size());
            for (int vertex = first; vertex + 3 <= batch.firstVertex + batch.vertexCount; vertex += 3) {
                const Vertex* corners = &list.vertices[static_cast<std::size_t>(vertex)];
                if (reaches(corners, scissor))
                    repainted_.insert(repainted_.end(), corners, corners + 3);
            }
            if (const int count = static_cast<int>(repainted_.size()) - start; count > 0)
                parts.push_back({&batch, start, count, scissor});
        }
    }

    const auto [width, height] = list.targetSize;
    glViewport(static_cast<GLint>(origin.x), static_cast<GLint>(origin.y), static_cast<GLsizei>(width),
               static_cast<GLsizei>(height));
    glUniform4f(projection_, 2 / width, 2 / height, -1, -1);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(repainted_.size() * sizeof(Vertex)), repainted_.data(),
                 GL_STREAM_DRAW);
    const auto scissor = [origin](const Rect& rect) {
        glScissor(static_cast<GLint>(origin.x + rect.x), static_cast<GLint>(origin.y + rect.y),
                  static_cast<GLsizei>(rect.width), static_cast<GLsizei>(rect.height));
    };

    // A piece that an opaque picture holds is painted over whole by it: clearing it first would fill it once more.
    glEnable(GL_SCISSOR_TEST);
    const auto unit = [](std::uint8_t channel) { return static_cast<float>(channel) / kOpaque; };
    glClearColor(unit(list.background.r), unit(list.background.g), unit(list.background.b), 1);
    int clears = 0;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        if (seen[i].covered)
            continue;
        scissor(pieces_[i]);
        glClear(GL_COLOR_BUFFER_BIT);
        ++clears;
    }
    engineStats().clearsPlayed = clears;
    for (const Part& part : parts) {
        scissor(part.scissor);
        glBindTexture(GL_TEXTURE_2D, part.batch->texture ? part.batch->texture->handle_ : whiteTexture_);
        applyBlend(part.batch->blend);
        glDrawArrays(GL_TRIANGLES, part.first, part.count);
    }
    glDisable(GL_SCISSOR_TEST);
    return static_cast<int>(parts.size());
}

void Gpu::present(const DrawList& list, unsigned framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto [width, height] = list.targetSize;
    const auto [left, bottom] = list.targetOrigin;
    // The bars beside a picture of another shape.
    if (list.targetOrigin != Point()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glViewport(static_cast<GLint>(left), static_cast<GLint>(bottom), static_cast<GLsizei>(width),
               static_cast<GLsizei>(height));
    glUseProgram(copyProgram_);
    glUniform4f(copyProjection_, 2 / width, 2 / height, -1, -1);
    const Color4B white = withAlpha(kWhite);
    const std::array<Vertex, 6> quad{{{0, 0, 0, 0, white},
                                      {width, 0, 1, 0, white},
                                      {width, height, 1, 1, white},
                                      {0, 0, 0, 0, white},
                                      {width, height, 1, 1, white},
                                      {0, height, 0, 1, white}}};
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad.data(), GL_STREAM_DRAW);
    glBindTexture(GL_TEXTURE_2D, frameTexture_);
    glDisable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glEnable(GL_BLEND);
    glUseProgram(program_);
}
