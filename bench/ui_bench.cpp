// Frame cost of the UI layer on a level-selection-sized screen: eleven pages of sixteen widgets
// (an image with a button and a number label each) in grid layouts, pagination toggles, a mouse
// hovering (so pointers are cast every frame).
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageCurl.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

RectTransform* Rect(Transform* parent, const std::string& name, Vector2 min, Vector2 max, Vector2 size) {
    RectTransform* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rt->SetAnchors(min, max);
    rt->SetSizeDelta(size);
    return rt;
}

void BuildSelectionScreen() {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    root->AddComponent<GraphicRaycaster>();
    RectTransform* area = Rect(root->transform(), "Scroller", Vector2(0), Vector2(1), Vector2(0));
    area->gameObject()->AddComponent<Image>()->SetAlpha(0);
    auto* scroller = area->gameObject()->AddComponent<PageScroller>();
    scroller->content = Rect(area->transform(), "Content", {0, 0.5f}, {0, 0.5f}, Vector2(0));
    RectTransform* dots = Rect(root->transform(), "Dots", {0.5f, 0}, {0.5f, 0}, {1000, 100});
    auto* group = dots->gameObject()->AddComponent<ToggleGroup>();
    scroller->pagination = dots;
    for (int p = 0; p < 11; ++p) {
        RectTransform* page = Rect(scroller->content->transform(), "Page", Vector2(0.5f), Vector2(0.5f), Vector2(100));
        auto* grid = page->gameObject()->AddComponent<GridLayoutGroup>();
        grid->cellSize = {200, 200};
        grid->spacing = {30, 75};
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 4;
        for (int w = 0; w < 16; ++w) {
            RectTransform* widget = Rect(page->transform(), "Widget", Vector2(0.5f), Vector2(0.5f), Vector2(200));
            widget->gameObject()->AddComponent<Image>();
            widget->gameObject()->AddComponent<Button>();
            RectTransform* label = Rect(widget->transform(), "Number", Vector2(0), Vector2(1), Vector2(0));
            Text* text = label->gameObject()->AddComponent<Text>();
            text->text = std::to_string(p * 16 + w + 1);
            text->fontSize = 60;
            text->alignment = UiAnchor::MiddleCenter;
        }
        RectTransform* dot = Rect(dots->transform(), "Dot", Vector2(0.5f), Vector2(0.5f), {60, 60});
        dot->gameObject()->AddComponent<Image>();
        dot->gameObject()->AddComponent<Toggle>()->SetGroup(group);
    }
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
}

// The layout pass and pointer processing alone.
void BM_UiLayoutAndPointer(benchmark::State& state) {
    Screen::SetResolution(1080, 1920);
    Engine engine;
    BuildSelectionScreen();
    Input::InjectMouseMove({540, 960});
    engine.Step(1.0f / 60.0f);
    UiSystem* ui = UiSystem::current();
    for (auto _ : state) ui->EarlyUpdate();
    Screen::Reset();
}
BENCHMARK(BM_UiLayoutAndPointer)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A whole headless frame: layout, pointer, widgets' updates, the render system's culling.
void BM_UiFrameHeadless(benchmark::State& state) {
    Screen::SetResolution(1080, 1920);
    Engine engine;
    BuildSelectionScreen();
    Input::InjectMouseMove({540, 960});
    engine.Step(1.0f / 60.0f);
    for (auto _ : state) engine.Step(1.0f / 60.0f);
    Screen::Reset();
}
BENCHMARK(BM_UiFrameHeadless)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Every raycast-target graphic under one screen point, sorted.
void BM_UiRaycastAll(benchmark::State& state) {
    Screen::SetResolution(1080, 1920);
    Engine engine;
    BuildSelectionScreen();
    engine.Step(1.0f / 60.0f);
    EventSystem* es = EventSystem::current();
    for (auto _ : state) benchmark::DoNotOptimize(es->RaycastAll({540, 960}));
    Screen::Reset();
}
BENCHMARK(BM_UiRaycastAll)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A headless 1080 x 1920 GL screen, or none (the row skipped).
std::unique_ptr<gl::Device> PortraitDevice(benchmark::State& state) {
    gl::DeviceOptions o;
    o.headless = true;
    o.width = 1080;
    o.height = 1920;
    auto device = gl::Device::Create(o);
    if (!device) {
        state.SkipWithError("no GL device (run with SDL_VIDEODRIVER=offscreen)");
        return nullptr;
    }
    Screen::SetResolution(1080, 1920);
    return device;
}

// A whole frame with drawing on the offscreen GL driver; reports draw calls.
void BM_UiFrameDrawn(benchmark::State& state) {
    auto device = PortraitDevice(state);
    if (!device) return;
    {
        Engine engine;
        engine.GetSystem<RenderSystem>().drawOnlyChanges = false;  // times drawn frames at rest
        BuildSelectionScreen();
        engine.Step(1.0f / 60.0f);  // rasterises the labels once
        for (auto _ : state) {
            engine.Step(1.0f / 60.0f);
            device->screen().ReadPixels({0, 0, 1, 1});  // wait for the GPU
        }
        state.counters["drawCalls"] = RenderSystem::current()->lastFrameStats().drawCalls;
        state.counters["quads"] = RenderSystem::current()->lastFrameStats().quads;
    }
    Screen::Reset();
}
BENCHMARK(BM_UiFrameDrawn)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// A frame drawn on the offscreen GL driver while a finger drags a page curl's corner back and
// forth over a full-screen book of two papers (fronts and backs clipped every frame).
void BM_PageCurlDragDrawn(benchmark::State& state) {
    auto device = PortraitDevice(state);
    if (!device) return;
    {
        Engine engine;
        engine.GetSystem<RenderSystem>().drawOnlyChanges = false;
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        root->AddComponent<GraphicRaycaster>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        RectTransform* book = Rect(root->transform(), "Book", Vector2(0.5f), Vector2(0.5f), {900, 1600});
        auto* curl = book->gameObject()->AddComponent<PageCurl>();
        curl->turnThreshold = 2.0f;  // never finishes: every frame is a drag
        for (int p = 0; p < 2; ++p) {
            RectTransform* front = Rect(book->transform(), "Front", Vector2(0), Vector2(1), Vector2(0));
            front->gameObject()->AddComponent<Image>();
            RectTransform* back = Rect(book->transform(), "Back", Vector2(0), Vector2(1), Vector2(0));
            back->gameObject()->AddComponent<Image>()->color = {0.8f, 0.8f, 0.9f, 1};
            curl->fronts.emplace_back(front->gameObject());
            curl->backs.emplace_back(back->gameObject());
        }
        engine.Step(1.0f / 60.0f);
        InputInjector finger(engine);
        finger.Press({950, 200});
        // Back and forth along the diagonal, so the fold sweeps the paper without a jump.
        int frame = 0;
        float progress = 0.0f;
        gl::BatchStats stats;
        for (auto _ : state) {
            const float t = std::fabs(static_cast<float>(frame++ % 120) / 60.0f - 1.0f);
            finger.MoveTo({950 - 800 * (1.0f - t), 200 + 1200 * (1.0f - t)});
            device->screen().ReadPixels({0, 0, 1, 1});  // wait for the GPU
            progress = std::max(progress, curl->progress());
            stats = RenderSystem::current()->lastFrameStats();
        }
        finger.Release();
        state.counters["maxProgress"] = progress;
        state.counters["drawCalls"] = stats.drawCalls;
        state.counters["quads"] = stats.quads;
    }
    Screen::Reset();
}
BENCHMARK(BM_PageCurlDragDrawn)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
