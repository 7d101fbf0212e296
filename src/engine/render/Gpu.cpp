#include "engine/render/Gpu.h"

#include "engine/Immortal.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TexturePage.h"
#include "engine/system/Log.h"
#include "engine/system/Stats.h"

#include <GLES2/gl2.h>

#include <array>
#include <cstddef>

namespace {

enum Attribute : GLuint { kPosition, kTexel, kTint };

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

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint buildProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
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
GLuint createTexture(int width, int height, const void* pixels) {
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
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
}

void Gpu::discard(const Texture& texture) {
    if (texture.context_ == context_)
        discarded_.push_back(texture.handle_);
}

void Gpu::setUp() {
    program_ = buildProgram();
    projection_ = glGetUniformLocation(program_, "scaleAndShift");
    glGenBuffers(1, &vertexBuffer_);
    const Color4B white = withAlpha(kWhite);
    whiteTexture_ = createTexture(1, 1, &white);
}

void Gpu::drawFrame(const DrawList& list) {
    if (program_ == 0)
        setUp();
    glDeleteTextures(static_cast<GLsizei>(discarded_.size()), discarded_.data());
    discarded_.clear();

    glUseProgram(program_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    describeAttribute(kPosition, 2, GL_FLOAT, offsetof(Vertex, x));
    describeAttribute(kTexel, 2, GL_FLOAT, offsetof(Vertex, u));
    describeAttribute(kTint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glEnable(GL_BLEND);
    play(list, withAlpha(kBlack), RowOrder::BottomUp);
}

void Gpu::prepare(Texture& texture) {
    const int width = static_cast<int>(texture.size().width);
    const int height = static_cast<int>(texture.size().height);
    if (texture.context_ != context_) {
        texture.context_ = context_;
        texture.handle_ = createTexture(width, height, nullptr);
        texture.markChanged();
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
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, width, rows.end - rows.first, GL_RGBA, GL_UNSIGNED_BYTE,
                    texture.pixelsOf(rows).data());
}

void Gpu::paintInto(const RenderTexture& texture) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.handle_, 0);
    play(texture.drawList(), {}, RowOrder::TopDown);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &framebuffer);
}

void Gpu::play(const DrawList& list, Color4B background, RowOrder order) {
    // First, since painting a render texture changes all the state set below.
    for (const Batch& batch : list.batches)
        if (batch.texture)
            prepare(*batch.texture);

    const auto [width, height] = list.targetSize;
    const float up = order == RowOrder::BottomUp ? 1 : -1;
    const auto [left, bottom] = list.targetOrigin;
    glViewport(static_cast<GLint>(left), static_cast<GLint>(bottom), static_cast<GLsizei>(width),
               static_cast<GLsizei>(height));
    glUniform4f(projection_, 2 / width, up * 2 / height, -1, -up);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex)), list.vertices.data(),
                 GL_STREAM_DRAW);

    const auto unit = [](std::uint8_t channel) { return static_cast<float>(channel) / kOpaque; };
    glClearColor(unit(background.r), unit(background.g), unit(background.b), unit(background.a));
    glClear(GL_COLOR_BUFFER_BIT);

    glEnable(GL_SCISSOR_TEST);
    for (const Batch& batch : list.batches) {
        const Rect& clip = batch.clip;
        glScissor(static_cast<GLint>(left + clip.x),
                  static_cast<GLint>(bottom + (up > 0 ? clip.y : height - clip.top())),
                  static_cast<GLsizei>(clip.width), static_cast<GLsizei>(clip.height));
        glBindTexture(GL_TEXTURE_2D, batch.texture ? batch.texture->handle_ : whiteTexture_);
        applyBlend(batch.blend);
        glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
    }
    glDisable(GL_SCISSOR_TEST);
}
