// The engine's own work per frame on a busy synthetic scene: 300 images and 60 texts, every one
// of them animating, a few timers, then the walk a renderer makes over the tree.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/display/draw_walk.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/scene/scope.h"
#include "engine/scene/stage.h"

namespace {

using engine::Tween;
namespace easing = engine::easing;

// Stands in for the renderer: touches what it would read for every node.
struct Submit : engine::DrawVisitor {
    // Each visit adds to this sum, which the walking benchmarks pass to DoNotOptimize, so the
    // compiler can't drop the reads behind it.
    double sum = 0;
    // Runs on across walks: nothing resets it between iterations.
    int nodes = 0;
    void image(const engine::Image& image, const engine::DrawState& s) override {
        const auto box = image.localBounds();
        sum += s.world.apply(engine::Point{box.xMin, box.yMin}).x + s.alpha + image.tint.r;
        ++nodes;
    }
    void text(const engine::Text& text, const engine::DrawState& s) override {
        sum += s.world.tx + text.width() + text.color.a;
        ++nodes;
    }
};

// The stage comes before the scope because the scope is built on it, and members are destroyed in
// reverse, so the scope goes first.
struct BusyScene {
    engine::Stage stage;
    engine::Scope scope{stage};
    int timerTicks = 0;

    // Builds 20 rows of 15 images with two transitions each and 60 texts with one each: 600 + 60 =
    // 660 transitions, plus 10 timers.
    BusyScene() {
        auto& view = stage.sceneLayer().add<engine::Group>();
        for (int row = 0; row < 20; ++row) {
            auto& line = view.add<engine::Group>();
            line.y = 60.f * row;
            for (int i = 0; i < 15; ++i) {
                auto& image =
                    line.add<engine::Image>("res/ui/tile_" + std::to_string(i % 5) + ".png", 48, 48);
                image.x = 50.f * i;
                // Times run from 700 to 840 by column here, and from 900 to 1033 by row in the
                // next transition, so the ends don't all fall on one frame. The two share an image
                // but set different properties.
                scope.to(image, Tween{.rotation = 360,
                                      .delta = true,
                                      .time = 700 + 10 * i,
                                      .easing = easing::inOutSine,
                                      .iterations = 0});
                scope.to(image, Tween{.alpha = 0.2f,
                                      .xScale = 1.2f,
                                      .yScale = 1.2f,
                                      .time = 900 + 7 * row,
                                      .easing = easing::outBack,
                                      .iterations = 0});
            }
        }
        for (int i = 0; i < 60; ++i) {
            auto& text = view.add<engine::Text>("لغز رقم " + std::to_string(i),
                                                engine::TextStyle{.font = "ui", .size = 40});
            text.y = 20.f * i;
            scope.to(text, Tween{.x = 700, .time = 1500 + i, .easing = easing::inOutQuad, .iterations = 0});
        }
        // Delays of 80 to 89 are first reached on the third step of 33, at 99. The callback holds
        // this object's address, so the scene has to stay where it was built.
        for (int i = 0; i < 10; ++i)
            scope.performWithDelay(
                80 + i, [this] { ++timerTicks; }, 0);
    }
};

void BM_AdvanceFrame(benchmark::State& state) {
    BusyScene scene;
    // The scene is built once, outside the timing, and its clock runs on from one iteration to the
    // next.
    for (auto _ : state) scene.stage.advance(33);
    state.counters["transitions"] = static_cast<double>(scene.stage.transitions().count());
}
BENCHMARK(BM_AdvanceFrame)->Unit(benchmark::kMicrosecond);

void BM_DrawWalk(benchmark::State& state) {
    BusyScene scene;
    // One step, then the scene stands still, so every timed walk meets the same tree.
    scene.stage.advance(33);
    Submit submit;
    for (auto _ : state) {
        engine::walkVisible(scene.stage.root(), submit);
        benchmark::DoNotOptimize(submit.sum);
    }
    // The total covers all iterations, so dividing gives nodes per walk: 360 000 visits over 1 000
    // iterations report 360.
    state.counters["nodes"] = submit.nodes / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DrawWalk)->Unit(benchmark::kMicrosecond);

// What a frame of the engine costs before any drawing: time step plus the tree walk.
void BM_EngineFrame(benchmark::State& state) {
    BusyScene scene;
    Submit submit;
    for (auto _ : state) {
        scene.stage.advance(33);
        engine::walkVisible(scene.stage.root(), submit);
        benchmark::DoNotOptimize(submit.sum);
    }
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

void BM_TouchHitTest(benchmark::State& state) {
    BusyScene scene;
    scene.stage.advance(33);
    float x = 0;
    for (auto _ : state) {
        // Sweeps x in steps of 7 from 7 to 791, then back to 0, so the touches land on 114
        // different spots along y = 500. One iteration times a whole press and release.
        x = x > 790 ? 0 : x + 7;
        scene.stage.touch({engine::TouchPhase::began, x, 500});
        scene.stage.touch({engine::TouchPhase::ended, x, 500});
    }
}
BENCHMARK(BM_TouchHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
