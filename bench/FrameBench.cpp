// What a frame of the full city costs the GPU, against the least that any frame costs: one pass over the window's
// pixels. Both are drawn on the same offscreen surface and waited for until the driver has finished.
#include "bench/Stage.h"

#include "engine/Director.h"
#include "engine/system/Stats.h"
#include "hosts/headless/HeadlessGame.h"
#include "hosts/offscreen/OffscreenSurface.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr double kFrame = 1.0 / 30;             // the headless host's frame
constexpr double kWindowAmbientPace = 1.0 / 12; // how often the window moves blinks and bobs on

std::unique_ptr<OffscreenSurface> surface;

// Made once: the driver starts slowly, and the city's textures are uploaded on its first frame. Its picture is kept
// from frame to frame and painted by parts, as the window's is, instead of being copied whole from a frame texture.
// Its pixels are the window's too, colour without alpha, depth or stencil: the driver's passes over pixels that carry
// alpha and a stencil are dearer, and the window's carry neither. Without one the bench is skipped, saying so.
bool haveSurface(benchmark::State& state) {
    bool have = surface != nullptr;
    if (!have) {
        surface = OffscreenSurface::create(kWidth, kHeight, SurfaceFormat::LikeTheWindow);
        have = surface && director().setScreenKeepsPicture(true);
    }
    if (!have)
        state.SkipWithError("no EGL");
    return have;
}

// For the length of a benchmark, the city is drawn as the window draws it: each large sheet by the parts of it that
// are drawn, so that the driver holds those instead of the whole.
class AsInTheWindow {
public:
    AsInTheWindow() : byParts_(director().drawsSheetsByParts()) { director().setDrawsSheetsByParts(true); }
    ~AsInTheWindow() { director().setDrawsSheetsByParts(byParts_); }
    AsInTheWindow(const AsInTheWindow&) = delete;
    AsInTheWindow& operator=(const AsInTheWindow&) = delete;

private:
    bool byParts_;
};

// Draws the scene and waits until the driver has finished the frame.
void drawAndFinish() {
    director().drawFrame();
    glFinish();
}

// A frame's time on the game's clock, which the timing leaves out, then the frame drawn.
void playFrame(benchmark::State& state, HeadlessGame& game) {
    state.PauseTiming();
    game.wait(kFrame);
    state.ResumeTiming();
    drawAndFinish();
}

// The city as a player leaves it: time goes on between frames, so that whatever moves, moves.
void city_frame_gl(benchmark::State& state) {
    HeadlessGame& game = cityStage();
    if (!haveSurface(state))
        return;
    const AsInTheWindow window;
    drawAndFinish();
    int drawCalls = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        playFrame(state, game);
        drawCalls += engineStats().drawCallsPlayed;
        ++frames;
    }
    state.counters["batches"] = engineStats().drawCalls;
    state.counters["draw_calls"] = frames ? static_cast<double>(drawCalls) / static_cast<double>(frames) : 0;
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

// What the process holds in memory, in megabytes: the game, the realm that it plays on, and the driver's copies. The
// bench keeps the pages of the blocks that it frees (main.cpp), where the window hands them back, so the allocator
// hands its free pages back before they are counted; every block still allocated counts, and so do the libraries'
// pages.
double residentMegabytes() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    statm >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The city left alone, its blinks and bobs moving at the window's pace: the frames a second that change, and so are
// drawn, and the memory held once it has been shown.
void city_idle(benchmark::State& state) {
    HeadlessGame& game = cityStage();
    if (!haveSurface(state))
        return;
    const AsInTheWindow window;
    const double pace = director().ambientInterval();
    director().setAmbientInterval(kWindowAmbientPace);
    drawAndFinish();
    const int drawnBefore = engineStats().framesDrawn;
    std::int64_t frames = 0;
    for (auto _ : state) {
        playFrame(state, game);
        ++frames;
    }
    const double seconds = static_cast<double>(frames) * kFrame;
    state.counters["frames_drawn_a_second"] = seconds > 0 ? (engineStats().framesDrawn - drawnBefore) / seconds : 0;
    state.counters["resident_mb"] = residentMegabytes();
    director().setAmbientInterval(pace);
}

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// One window-sized textured quad, without the engine: the floor under any frame that shows the whole window.
void screen_blit(benchmark::State& state) {
    if (!haveSurface(state))
        return;
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, R"(
        attribute vec2 corner;
        varying vec2 texel;
        void main() {
            texel = corner * 0.5 + 0.5;
            gl_Position = vec4(corner, 0.0, 1.0);
        })"));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, R"(
        precision mediump float;
        uniform sampler2D picture;
        varying vec2 texel;
        void main() {
            gl_FragColor = texture2D(picture, texel);
        })"));
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);

    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>(i * 7 / 3);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    constexpr std::array<float, 12> kCorners{-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners.data(), GL_STATIC_DRAW);
    glUseProgram(program);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWidth, kHeight);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glFinish();

    for (auto _ : state) {
        glDrawArrays(GL_TRIANGLES, 0, 6);
        glFinish();
    }

    glDeleteBuffers(1, &buffer);
    glDeleteTextures(1, &texture);
    glDeleteProgram(program);
}

} // namespace

BENCHMARK(city_frame_gl)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(city_idle)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(screen_blit)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
