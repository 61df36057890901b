// Frame cost of a busy synthetic scene: 300 images and 60 Arabic texts, every one of them
// animating. Measures the engine's own work per frame (timers and transitions, the tree walk,
// building the draw batches) and the whole frame with the software renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/display/draw_walk.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/render/renderer.h"
#include "engine/scene/scope.h"
#include "engine/scene/stage.h"
#include "engine/text/text_layout.h"

namespace {

const std::filesystem::path resources = TILWAN_SOURCE_DIR;

// The scene on a renderer: the software one drawing into a picture of its own, or OpenGL on a
// hidden window of the offscreen video driver (which queues draw calls until they are flushed,
// so the engine's own share of a frame can be timed apart from the pixels).
struct Busy {
    engine::TextLayout text{resources / "res/fonts"};
    engine::Stage stage{800, 1422};
    engine::Scope scope{stage};
    SDL_Surface* surface = nullptr;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<engine::Renderer> renderer;

    Busy(bool gl, bool turning) {
        if (gl) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
            window = SDL_CreateWindow("bench", 0, 0, 720, 1280, SDL_WINDOW_HIDDEN);
            if (window)
                sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        } else {
            surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
            sdl = SDL_CreateSoftwareRenderer(surface);
        }
        if (!sdl) return;
        renderer = std::make_unique<engine::Renderer>(sdl, resources, &text);
        renderer->setOutput(800, 1422, 720, 1280);
        stage.setTextLayout(&text);

        const char* pictures[] = {"res/ui/board_piece_empty_v4.png", "res/ui/board_piece_filled.png",
                                  "res/ui/Coins-icon.png",           "res/ui/badge.png",
                                  "res/ui/Back-Button.png",          "res/ui/cam.png"};
        const char* words[] = {"المجموعة الأولى", "لغز رقم 7", "12/27", "المجموعة مغلقة", "رجوع", "حسناً"};
        auto& scene = stage.sceneLayer().add<engine::Group>();
        for (int i = 0; i < 300; ++i) {
            auto& image = scene.add<engine::Image>(pictures[i % 6], 60, 60);
            image.x = 40 + (i % 15) * 50;
            image.y = 60 + (i / 15) * 65;
            engine::Tween tween;
            if (turning) {
                tween.rotation = 360;
                tween.xScale = 1.4f;
            } else {
                tween.x = image.x + 30;
            }
            tween.alpha = 0.3f;
            tween.time = 1000 + i;
            tween.iterations = 0;
            scope.to(image, tween);
        }
        for (int i = 0; i < 60; ++i) {
            auto& label = scene.add<engine::Text>(words[i % 6], engine::TextStyle{"Mesmerize", 36},
                                                  engine::Color{0, 0.4f, 0.6f, 1});
            label.x = 100 + (i % 6) * 120;
            label.y = 100 + (i / 6) * 130;
            engine::Tween tween;
            tween.y = label.y + 60;
            tween.alpha = 0.5f;
            tween.time = 800 + 7 * i;
            tween.iterations = 0;
            scope.to(label, tween);
        }
        // Warm the caches: textures and text bitmaps are made once, not per frame.
        for (int i = 0; i < 40; ++i) frame();
    }
    ~Busy() {
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
    }
    void frame() {
        stage.advance(33);
        renderer->draw(stage.root());
        finish();
    }
    // Until the pixels are made: reading one back waits for the renderer.
    void finish() {
        std::uint32_t pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    }
};

// Every image turns and stretches: the worst case for a rasteriser.
Busy& software() {
    static Busy instance(false, true);
    return instance;
}

// The images slide and fade without turning, as most of the game's do.
Busy& softwareSliding() {
    static Busy instance(false, false);
    return instance;
}

Busy* gl() {
    static Busy instance(true, true);
    return instance.renderer ? &instance : nullptr;
}

struct CountingVisitor final : engine::DrawVisitor {
    int nodes = 0;
    void image(const engine::Image&, const engine::DrawState&) override { ++nodes; }
    void text(const engine::Text&, const engine::DrawState&) override { ++nodes; }
};

// Timers and transitions of one frame.
void BM_TimeStep(benchmark::State& state) {
    Busy& b = software();
    for (auto _ : state) b.stage.advance(33);
}
BENCHMARK(BM_TimeStep)->Unit(benchmark::kMicrosecond);

// The walk that works out every object's transform and alpha.
void BM_TreeWalk(benchmark::State& state) {
    Busy& b = software();
    for (auto _ : state) {
        CountingVisitor visitor;
        engine::walkVisible(b.stage.root(), visitor);
        benchmark::DoNotOptimize(visitor.nodes);
    }
}
BENCHMARK(BM_TreeWalk)->Unit(benchmark::kMicrosecond);

// The engine's own work of a frame: the time step, the walk and the batches handed to SDL,
// which queues them; the pixels are made outside the timing.
void BM_EngineWork(benchmark::State& state) {
    Busy* b = gl();
    if (!b) {
        state.SkipWithError("no offscreen OpenGL here");
        return;
    }
    for (auto _ : state) {
        b->stage.advance(33);
        b->renderer->draw(b->stage.root());
        state.PauseTiming();
        b->finish();
        state.ResumeTiming();
    }
    state.counters["drawCalls"] = b->renderer->stats().drawCalls;
    state.counters["triangles"] = b->renderer->stats().triangles;
}
BENCHMARK(BM_EngineWork)->Unit(benchmark::kMicrosecond);

// Whole frames at 720 × 1280, pixels included. SDL's software rasteriser takes nearly all of
// the time; turned pictures are its slow path.
void BM_FrameSoftware(benchmark::State& state) {
    Busy& b = software();
    for (auto _ : state) b.frame();
}
BENCHMARK(BM_FrameSoftware)->Unit(benchmark::kMillisecond);

void BM_FrameSoftwareSliding(benchmark::State& state) {
    Busy& b = softwareSliding();
    for (auto _ : state) b.frame();
}
BENCHMARK(BM_FrameSoftwareSliding)->Unit(benchmark::kMillisecond);

void BM_FrameOffscreenGL(benchmark::State& state) {
    Busy* b = gl();
    if (!b) {
        state.SkipWithError("no offscreen OpenGL here");
        return;
    }
    for (auto _ : state) b->frame();
}
BENCHMARK(BM_FrameOffscreenGL)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
