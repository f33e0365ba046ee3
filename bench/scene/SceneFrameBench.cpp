// One frame of a busy scene through the whole player loop and the render pass: 2,000 sprites, 200 world
// texts and 500 live particles, drawn to the 1080x2400 offscreen target (the software rasteriser that
// headless screenshots use) and to the null target (our own work only: collecting, sorting, batching).
// And one steady frame of the engine gallery, world and UI canvas, on the null target. Each reports the
// heap allocations of a steady frame, which must be zero on the null target.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/common/CountedFrames.h"

#include "engine/app/Rendering.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/gallery/Gallery.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/AtlasCache.h"
#include "engine/scene/CameraComponent.h"
#include "engine/scene/ParticleRenderer.h"
#include "engine/scene/RenderSystem.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/ui/UI.h"

namespace {

using namespace zeph::engine;

void BuildScene() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<CameraComponent>();
    const char* names[] = {"ball_red",  "ball_orange", "ball_yellow", "ball_green",
                           "ball_blue", "ball_purple", "ball_pink"};
    for (int i = 0; i < 2000; ++i) {
        GameObject* ball = GameObject::Create("ball");
        if (auto sprite = AtlasCache::GetSprite("art/balls", names[i % 7]))
            ball->AddComponent<SpriteRenderer>(*sprite);
        ball->transform()->SetPosition(
            {-2.0f + 0.1f * static_cast<float>(i % 40), -4.5f + 0.18f * static_cast<float>(i / 40), 0});
        ball->transform()->SetLocalScale({0.25f, 0.25f, 1});
    }
    for (int i = 0; i < 200; ++i) {
        GameObject* label = GameObject::Create("label");
        auto* text = label->AddComponent<TextMesh>();
        text->SetText("Score " + std::to_string(i * 37));
        label->transform()->SetPosition(
            {-1.8f + 0.9f * static_cast<float>(i % 5), -4.0f + 0.2f * static_cast<float>(i / 5), 0});
    }
    ParticleSettings settings;
    settings.maxParticles = 500;
    settings.rateOverTime = 250.0f;
    settings.startLifetime = MinMaxCurve::Constant(10.0f);
    GameObject* emitter = GameObject::Create("emitter");
    emitter->AddComponent<ParticleSystem>(settings);
    emitter->AddComponent<ParticleRenderer>();
}

// Runs the timed frames and reports their allocations.
void MeasureFrames(benchmark::State& state) {
    zeph::bench::RunCountedFrames(state, [] { PlayerLoop::RunFrame(1.0 / 60.0); });
}

void RunScene(benchmark::State& state, RenderTargetKind kind) {
    RenderSystemDef def;
    def.headless = true;
    def.target = kind;
    RenderSystem::Init(def);
    PlayerLoop::AddHook(LoopPhase::Render, [] { RenderSystem::RenderFrame(); });
    BuildScene();
    for (int i = 0; i < 150; ++i) PlayerLoop::RunFrame(1.0 / 60.0);  // particles fill up, glyphs cached
    MeasureFrames(state);
    state.counters["items"] = static_cast<double>(RenderSystem::LastFrameStats().items);
    state.counters["batches"] = static_cast<double>(RenderSystem::LastFrameStats().batches);
    PlayerLoop::Shutdown();
    PlayerLoop::ClearHooks();
    RenderSystem::Shutdown();
}

void BM_BusyFrameOffscreen(benchmark::State& state) {
    RunScene(state, RenderTargetKind::Auto);
}
void BM_BusyFrameNullTarget(benchmark::State& state) {
    RunScene(state, RenderTargetKind::Null);
}
BENCHMARK(BM_BusyFrameOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyFrameNullTarget)->Unit(benchmark::kMillisecond);

// The gallery as the headless runner wires it: the UI canvas drawn over the world.
void BM_GalleryFrameNullTarget(benchmark::State& state) {
    RenderSystemDef def;
    def.headless = true;
    def.target = RenderTargetKind::Null;
    StartRendering(def);
    RegisterGalleryScene();
    SceneManager::LoadScene("gallery");
    for (int i = 0; i < 150; ++i) PlayerLoop::RunFrame(1.0 / 60.0);  // layout settled, glyphs cached
    MeasureFrames(state);
    state.counters["items"] = static_cast<double>(RenderSystem::LastFrameStats().items);
    PlayerLoop::Shutdown();
    PlayerLoop::ClearHooks();
    RenderSystem::Shutdown();
    UI::Reset();
}
BENCHMARK(BM_GalleryFrameNullTarget)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
