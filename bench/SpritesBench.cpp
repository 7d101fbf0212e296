// A busy frame: many small moving pictures from one sheet, drawn by the engine and by SDL's own renderer on the same
// GL driver, each waited for until the driver has finished.
#include "bench/Stage.h"

#include "engine/Director.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/system/Resources.h"
#include "engine/system/Stats.h"
#include "hosts/offscreen/OffscreenSurface.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

// Two benchmarks share one scene: makeSheet paints the sprite sheet in memory, cellRect finds a
// picture in it, and Flock moves the birds by a fixed step. sprites_engine loads the sheet as a
// PNG through the engine's resources and keeps one Sprite per bird, while sprites_sdl uploads the
// same pixels to a texture and copies each bird by hand. Setup and teardown stay outside the timed
// loops, which hold the move, the drawing and the wait for GL.
constexpr int kSprites = 2000;
constexpr int kCell = 32;
constexpr int kCellsAcross = 8; // a sheet of 8 x 8 pictures
constexpr int kSheetSide = kCell * kCellsAcross;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kStep = 1.0f / 60;

// Each cell a colour of its own, its corners see-through, so that blending does real work.
Image makeSheet() {
    Image sheet = Image::filled(kSheetSide, kSheetSide, {});
    for (int y = 0; y < kSheetSide; ++y)
        for (int x = 0; x < kSheetSide; ++x) {
            // Cells count row by row from y = 0, in step with cellRect: pixel (70, 40) gives 40 /
            // 32 * 8 + 70 / 32 = 10.
            const int cell = y / kCell * kCellsAcross + x / kCell;
            const int dx = x % kCell - kCell / 2;
            const int dy = y % kCell - kCell / 2;
            // dx and dy run from -16 to 15, so the circle has radius 16; the comparison is strict,
            // which leaves a cell's first row and column see-through.
            const bool inside = dx * dx + dy * dy < kCell * kCell / 4;
            // No channel wraps: the last cell, 63, gives 252 and 66, and x ^ y stays below 256
            // while the sheet's side is 256. More cells would break this.
            sheet.setPixel(x, y,
                           {static_cast<std::uint8_t>(cell * 4), static_cast<std::uint8_t>(255 - cell * 3),
                            static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(inside ? 255 : 0)});
        }
    return sheet;
}

// Where every sprite is and where it goes: the same walk for both renderers.
struct Flock {
    struct Bird {
        Point at;
        Point velocity; // points a second
        int cell = 0;
    };

    // The fixed seed makes every Flock start alike, so both benchmarks draw the same frames. The
    // order of the draws from the generator is part of that.
    Flock() {
        std::mt19937 random(7);
        std::uniform_real_distribution<float> across(0, kWidth - kCell), down(0, kHeight - kCell), speed(-200, 200);
        for (Bird& bird : birds)
            bird = {{across(random), down(random)},
                    {speed(random), speed(random)},
                    static_cast<int>(random() % (kCellsAcross * kCellsAcross))};
    }

    void move() {
        for (Bird& bird : birds) {
            bird.at += bird.velocity * kStep;
            // The position is not clamped, only the velocity turned. The next step has the same
            // length and undoes the overshoot: x = 1 at -120 a second goes to -1, then back to 1.
            if (bird.at.x < 0 || bird.at.x > kWidth - kCell)
                bird.velocity.x = -bird.velocity.x;
            if (bird.at.y < 0 || bird.at.y > kHeight - kCell)
                bird.velocity.y = -bird.velocity.y;
        }
    }

    std::array<Bird, kSprites> birds;
};

// The inverse of the numbering in makeSheet: cell 10 gives x = 64, y = 32.
Rect cellRect(int cell) {
    return {cell % kCellsAcross * kCell, cell / kCellsAcross * kCell, kCell, kCell};
}

void sprites_engine(benchmark::State& state) {
    endStage();
    // The process id keeps runs going on at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("orrimund-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    {
        const auto png = encodePng(makeSheet());
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before a sprite loads it.
        std::ofstream(folder / "sheet.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    setResourceFolders({folder.string()});
    auto surface = OffscreenSurface::create(kWidth, kHeight);
    if (!surface) {
        state.SkipWithError("no EGL");
        return;
    }
    auto* scene = make<Scene>();
    director().runScene(scene);
    director().step(0);

    Flock flock;
    std::vector<Sprite*> sprites;
    for (const Flock::Bird& bird : flock.birds) {
        Sprite* sprite = Sprite::fromFile("sheet.png");
        sprite->setTextureRect(cellRect(bird.cell));
        // A bird's position is its bottom left corner, as the ranges in Flock and the SDL target
        // assume.
        sprite->setAnchor(kAnchorBottomLeft);
        scene->addChild(sprite);
        sprites.push_back(sprite);
    }

    for (auto _ : state) {
        flock.move();
        // Sprites were added in the order of the birds, so one index serves both.
        for (std::size_t i = 0; i < sprites.size(); ++i)
            sprites[i]->setPosition(flock.birds[i].at);
        director().drawFrame();
        // GL may return before the work is done; without this wait the time would cover little
        // more than issuing the commands.
        glFinish();
    }
    state.counters["draw_calls"] = engineStats().drawCalls;
    // The query needs a current GL context, so it comes before the surface goes.
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    sprites.clear();
    resetEngine();
    surface.reset();
    std::filesystem::remove_all(folder);
}

// SDL draws into a hidden window: offscreen where SDL has that driver, under X otherwise.
SDL_Window* openHiddenWindow() {
    for (const char* driver : {"offscreen", "x11"}) {
        if (SDL_VideoInit(driver) != 0)
            continue;
        // Attributes can be set only once video is initialised, and count only for windows created
        // afterwards, so they are set anew for each driver.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        if (SDL_Window* window =
                SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL))
            return window;
        SDL_VideoQuit();
    }
    return nullptr;
}

void sprites_sdl(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    // Naming a render driver turns SDL's batching off by default; this hint, set before the
    // renderer is created, turns it back on.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Window* window = openHiddenWindow();
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    // Looked up through SDL, so that the call comes from the GL library SDL loaded for its own
    // context.
    const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    if (!renderer || !finish) {
        state.SkipWithError(SDL_GetError());
        if (window)
            SDL_DestroyWindow(window);
        SDL_VideoQuit();
        return;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    // The same driver as the engine's, or the comparison says nothing.
    const auto driverName = reinterpret_cast<const unsigned char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    state.SetLabel(std::string(reinterpret_cast<const char*>(driverName(GL_RENDERER))) + ", SDL " + info.name + " on " +
                   SDL_GetCurrentVideoDriver());

    Image sheet = makeSheet();
    // The surface borrows the bytes of sheet, which must outlive it. The texture takes its own
    // copy, so the surface can be freed at once.
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(sheet.bytes.data(), sheet.width, sheet.height, 32,
                                                             sheet.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, pixels);
    SDL_FreeSurface(pixels);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    Flock flock;
    for (auto _ : state) {
        flock.move();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        // The target's y is that of its top edge: a bird at y = 0 gets 720 - 32 - 0 = 688 and so
        // rests on the bottom of the window.
        for (const Flock::Bird& bird : flock.birds) {
            const Rect cell = cellRect(bird.cell);
            const SDL_Rect source{static_cast<int>(cell.x), static_cast<int>(cell.y), kCell, kCell};
            // SDL's y runs down; the engine's up. Either way the sprite stays on the screen.
            const SDL_FRect target{bird.at.x, kHeight - kCell - bird.at.y, kCell, kCell};
            SDL_RenderCopyF(renderer, texture, &source, &target);
        }
        // Batched copies wait in SDL's queue; they must be handed to GL first, or finish would
        // wait for work not yet sent.
        SDL_RenderFlush(renderer);
        finish();
    }

    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_VideoQuit();
}

} // namespace

// Wall time is what counts here, as CPU time would miss whatever the thread spends asleep in
// glFinish.
BENCHMARK(sprites_engine)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(sprites_sdl)->Unit(benchmark::kMillisecond)->UseRealTime();
