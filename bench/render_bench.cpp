// Frame costs of the rendering components: the render system building and sending a frame of
// sprite renderers (culling, sorting, batching, GL calls), and a full portrait frame of a typical
// level object on this machine's GL (llvmpipe when headless).
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Gl.h"

using namespace engine;

namespace {

constexpr int kScreenW = 1080, kScreenH = 1920;  // the portrait reference, pixels

std::unique_ptr<gl::Device> MakeDevice() {
    gl::DeviceOptions o;
    o.headless = true;
    o.width = kScreenW;
    o.height = kScreenH;
    return gl::Device::Create(o);
}

// An engine with a camera showing 10.8 x 19.2 world units over the 1080 x 1920 screen.
struct World {
    Engine engine;
    Camera* camera = nullptr;
    World() {
        Screen::SetResolution(kScreenW, kScreenH);
        GameObject* go = GameObject::Create("Main Camera");
        go->transform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->orthographicSize = 9.6f;
        renders().drawOnlyChanges = false;  // these rows time drawn frames of a scene at rest
    }
    ~World() { Screen::Reset(); }
    RenderSystem& renders() { return engine.GetSystem<RenderSystem>(); }
};

// Deterministic spread over the view, world units.
void Place(Transform* t, int i, float scale) {
    t->SetPosition({std::fmod(i * 1.37f, 10.8f) - 5.4f, std::fmod(i * 2.11f, 19.2f) - 9.6f, 0});
    t->SetRotation(math::AngleZ(static_cast<float>(i % 36) * 10.0f));
    t->SetLocalScale({scale, scale, 1});
}

// Times whole frames, Render() until the GPU is done (wall time).
void TimeGpuFrames(benchmark::State& state, World& world) {
    world.renders().Render();  // first use uploads textures
    glFinish();
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        world.renders().Render();
        glFinish();
        const auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
}

// 500 sprite renderers over 4 textures (atlas-page stand-ins of 512 x 512 px cut into 128 px
// sprites, drawn at 64..160 px), one sorting order per texture, so sorting puts same-texture
// sprites together: the render system's whole CPU share of a frame, GL calls included.
void BM_RenderSystem500SpritesFrom4Atlases(benchmark::State& state) {
    auto device = MakeDevice();
    if (!device) {
        state.SkipWithError("no GL ES 3 device (SDL_VIDEODRIVER=offscreen?)");
        return;
    }
    World world;
    std::vector<std::shared_ptr<Sprite>> sprites[4];
    for (int page = 0; page < 4; ++page) {
        gl::Image img(512, 512);
        img.Fill(Color(0.2f + 0.2f * page, 0.5f, 1.0f - 0.2f * page, 1));
        auto texture = gl::Texture::FromImage(std::move(img));
        for (int q = 0; q < 16; ++q)
            sprites[page].push_back(Sprite::Create(texture, gl::RectInt{(q % 4) * 128, (q / 4) * 128, 128, 128}));
    }
    for (int i = 0; i < 500; ++i) {
        const int page = i % 4;  // interleaved in the scene; the sorting order groups them
        GameObject* go = GameObject::Create("Sprite");
        Place(go->transform(), i, 0.5f + static_cast<float>(i % 4) * 0.25f);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(sprites[page][static_cast<std::size_t>(i) % 16]);
        r->color = Color(1, 1, 1, 0.5f + static_cast<float>(i % 5) * 0.1f);
        r->flipX = i % 3 == 0;
        r->sortingOrder = page;
    }
    world.renders().Render();  // first use uploads textures
    glFinish();
    // CPU time of Render(); on llvmpipe the driver's vertex work and binning run on this thread
    // inside the GL calls and count here, rasterising (glFinish) does not.
    for (auto _ : state) {
        world.renders().Render();
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    const gl::BatchStats& s = world.renders().lastFrameStats();
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["quads"] = s.quads;
    if (s.drawCalls > 8) state.SkipWithError("more than 8 draw calls for 500 sprites");
}
BENCHMARK(BM_RenderSystem500SpritesFrom4Atlases)->Unit(benchmark::kMicrosecond);

// The same 500 renderers with no GL device: what is left is visibility, culling and sorting.
void BM_RenderSystem500SpritesHeadless(benchmark::State& state) {
    World world;
    auto sprite = Sprite::White();
    for (int i = 0; i < 500; ++i) {
        GameObject* go = GameObject::Create("Sprite");
        Place(go->transform(), i, 1.0f);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(sprite);
        r->sortingOrder = i % 4;
    }
    for (auto _ : state) world.renders().Render();
}
BENCHMARK(BM_RenderSystem500SpritesHeadless)->Unit(benchmark::kMicrosecond);

// A typical level object on the full 1080 x 1920 screen: a background, ~60 emoji and shape
// sprites (some in sorting groups), and (the argument) sprite masks each clipping a masked sprite; drawn
// and finished on the GPU (wall time).
void BM_FullFrameTypicalLevel(benchmark::State& state) {
    auto device = MakeDevice();
    if (!device) {
        state.SkipWithError("no GL ES 3 device (SDL_VIDEODRIVER=offscreen?)");
        return;
    }
    World world;
    world.camera->backgroundColor = Color(0.96f, 0.93f, 0.86f, 1);
    auto* bg = GameObject::Create("Background")->AddComponent<SpriteRenderer>();
    bg->sprite = Sprite::Load("shape:rect;size=1080x1920;gradient=#88ccff,#ffffff;angle=90");
    bg->sortingOrder = -10;
    const char* ids[] = {"emoji:🐱@256", "emoji:👟@256", "emoji:🍎@192",
                         "shape:circle;r=80;fill=#ff8800;outline=#000;outlineWidth=6",
                         "shape:roundrect;size=300x120;radius=24;fill=#33aa55", "emoji:⭐@160",
                         "text:Level 12;size=64;bold"};
    GameObject* groups[3];
    for (int g = 0; g < 3; ++g) {
        groups[g] = GameObject::Create("Group");
        groups[g]->AddComponent<SortingGroup>()->sortingOrder = g;
    }
    for (int i = 0; i < 56; ++i) {
        GameObject* go = GameObject::Create("Piece", i % 4 == 0 ? groups[i % 3]->transform() : nullptr);
        Place(go->transform(), i, 0.8f + static_cast<float>(i % 4) * 0.2f);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = Sprite::Load(ids[i % 7]);
        r->sortingOrder = i % 5;
    }
    for (int m = 0; m < state.range(0); ++m) {
        GameObject* go = GameObject::Create("Masked");
        go->transform()->SetPosition({-3.0f + 3.0f * static_cast<float>(m), -6, 0});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = Sprite::Load("emoji:🍪@256");
        r->sortingOrder = 6;
        r->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
        GameObject* maskObject = GameObject::Create("Mask", go->transform());
        maskObject->transform()->SetLocalPosition({0.4f, 0, 0});
        maskObject->AddComponent<SpriteMask>()->sprite = Sprite::Load("shape:circle;r=100");
    }
    TimeGpuFrames(state, world);
    state.counters["drawCalls"] = world.renders().lastFrameStats().drawCalls;
}
BENCHMARK(BM_FullFrameTypicalLevel)->Arg(0)->Arg(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
