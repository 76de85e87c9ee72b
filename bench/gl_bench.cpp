// Frame costs of the GPU layer: building and sending a frame of sprites (CPU), and the time a
// full portrait frame takes to render on this machine's GL (llvmpipe when headless).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <memory>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Math.h"
#include "engine/core/ThreadCpuTime.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/ShapeRaster.h"
#include "engine/render/gl/SpriteArt.h"
#include "engine/render/gl/SpriteArtCache.h"
#include "engine/render/gl/SpriteBatch.h"
#include "engine/render/gl/TextureAtlas.h"
#include "OverBudget.h"

using namespace engine;
using namespace engine::gl;

namespace {

constexpr int kScreenW = 1080, kScreenH = 1920;  // the portrait reference, pixels
constexpr float kPixelsPerUnit = 100.0f;

std::unique_ptr<Device> MakeDevice() {
    DeviceOptions o;
    o.headless = true;
    o.width = kScreenW;
    o.height = kScreenH;
    return Device::Create(o);
}

Matrix4 Camera() { return SpriteBatch::OrthoViewProjection({0, 0}, kScreenH * 0.5f / kPixelsPerUnit, float(kScreenW) / kScreenH); }

// Deterministic spread of sprites over the view, world units.
Matrix4 Placement(int i, float scale) {
    const float x = std::fmod(i * 1.37f, 10.8f) - 5.4f, y = std::fmod(i * 2.11f, 19.2f) - 9.6f;
    Matrix4 m = glm::translate(Matrix4(1.0f), Vector3(x, y, 0));
    m = glm::rotate(m, (i % 36) * 10.0f * math::Deg2Rad, Vector3(0, 0, 1));
    return glm::scale(m, Vector3(scale, scale, 1));
}

// 500 sprites from 4 atlas pages in four runs of same-page quads. The sprites are 128 px texture
// rectangles drawn at 64..160 px: 500 of them roughly tile a portrait screen.
struct FourPageScene {
    std::unique_ptr<Device> device = MakeDevice();
    TextureAtlas atlas{2048, 2};
    std::vector<SpriteFrame> byPage[4];
    std::vector<Matrix4> worlds;  // transforms keep their matrices cached, so they are ready here
    SpriteBatch batch;

    FourPageScene() {
        if (!device) return;
        for (int i = 0; i < 500; ++i) worlds.push_back(Placement(i, 0.5f + (i % 4) * 0.25f));
        // Four full pages of 500 px pictures, cut into 128 px runtime sprites.
        for (int i = 0; atlas.pageCount() < 4 || byPage[3].size() < 16; ++i) {
            ShapeSpec s;
            s.type = i % 2 ? ShapeType::Circle : ShapeType::RoundedRect;
            s.size = {500, 500};
            s.fill = Color((i * 37 % 255) / 255.0f, (i * 91 % 255) / 255.0f, 0.5f, 1);
            auto placed = atlas.Add(RasteriseShape(s));
            if (placed.page > 3) break;
            for (int q = 0; q < 4; ++q) {
                const RectInt cell{placed.rect.x + (q % 2) * 250, placed.rect.y + (q / 2) * 250, 128, 128};
                byPage[placed.page].push_back(SpriteFrame::FromTexture(placed.texture, cell));
            }
        }
        Record();
        batch.End();  // first use uploads the pages
        glFinish();
    }
    void Record(const Matrix4& view = Camera()) {
        batch.Begin(device->screen(), view);
        for (int i = 0; i < 500; ++i) {
            const auto& page = byPage[i / 125];
            SpriteDraw d;
            d.world = worlds[static_cast<std::size_t>(i)];
            d.color = Color(1, 1, 1, 0.5f + (i % 5) * 0.1f);
            d.flipX = i % 3 == 0;
            batch.Draw(page[static_cast<std::size_t>(i) % page.size()], d);
        }
    }
};

// Build and send: recording plus End(). On llvmpipe the driver's vertex work and tile binning
// run on this thread inside the GL calls and count here; rasterising (glFinish) does not.
void BM_Submit500SpritesFrom4Pages(benchmark::State& state) {
    FourPageScene scene;
    if (!scene.device) {
        state.SkipWithError("no GL ES 3 device (SDL_VIDEODRIVER=offscreen?)");
        return;
    }
    for (auto _ : state) {
        scene.batch.ResetStats();
        scene.Record();
        scene.batch.End();
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    state.counters["drawCalls"] = scene.batch.stats().drawCalls;
    state.counters["quads"] = scene.batch.stats().quads;
    if (scene.batch.stats().drawCalls > 8) state.SkipWithError("more than 8 draw calls for 500 sprites");
}
BENCHMARK(BM_Submit500SpritesFrom4Pages)->Unit(benchmark::kMicrosecond);

// The same frame with the camera looking elsewhere: every quad is clipped before the driver
// sets up and bins triangles, which leaves the batch's work, the GL calls and vertex shading.
void BM_Submit500SpritesOffView(benchmark::State& state) {
    FourPageScene scene;
    if (!scene.device) {
        state.SkipWithError("no GL ES 3 device (SDL_VIDEODRIVER=offscreen?)");
        return;
    }
    const Matrix4 away = SpriteBatch::OrthoViewProjection({1000, 1000}, 9.6f, float(kScreenW) / kScreenH);
    for (auto _ : state) {
        scene.Record(away);
        scene.batch.End();
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Submit500SpritesOffView)->Unit(benchmark::kMicrosecond);

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// SDL2's own renderer (the opengles2 driver) on a hidden window of its own, drawing into a
// 1080 x 1920 target texture the same 500 sprites: 128 px cells of four 512 px textures,
// rotated, some flipped, with alpha.
struct SdlRendererScene {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;
    SDL_Texture* pages[4] = {};

    SdlRendererScene() {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        window = SDL_CreateWindow("sdl-renderer", 0, 0, kScreenW, kScreenH, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window) return;
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!renderer) return;
        target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, kScreenW, kScreenH);
        for (int p = 0; p < 4; ++p) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 512, 512, 32, SDL_PIXELFORMAT_ABGR8888);
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, static_cast<Uint8>(50 + 50 * p), 128, 200, 255));
            pages[p] = SDL_CreateTextureFromSurface(renderer, s);
            SDL_SetTextureBlendMode(pages[p], SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(s);
        }
    }
    ~SdlRendererScene() {
        for (SDL_Texture* t : pages)
            if (t) SDL_DestroyTexture(t);
        if (target) SDL_DestroyTexture(target);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
    bool ok() const { return renderer && target && pages[3]; }

    void Frame() {
        SDL_SetRenderTarget(renderer, target);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < 500; ++i) {
            SDL_Texture* page = pages[i / 125];
            const int cell = i % 16;
            const SDL_Rect src{(cell % 4) * 128, (cell / 4) * 128, 128, 128};
            const float size = 128.0f * (0.5f + static_cast<float>(i % 4) * 0.25f);
            const float x = (std::fmod(i * 1.37f, 10.8f)) * kPixelsPerUnit, y = (std::fmod(i * 2.11f, 19.2f)) * kPixelsPerUnit;
            const SDL_FRect dst{x - size * 0.5f, y - size * 0.5f, size, size};
            SDL_SetTextureAlphaMod(page, static_cast<Uint8>(255 * (0.5f + (i % 5) * 0.1f)));
            SDL_RenderCopyExF(renderer, page, &src, &dst, -(i % 36) * 10.0, nullptr,
                              i % 3 == 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        }
        SDL_RenderFlush(renderer);
    }
};

// The sprite batch against SDL2's SDL_Renderer drawing the same 500 sprites in the same process,
// alternating frame by frame; each side's CPU (this thread) per frame, the GPU's finishing not
// counted. The time is the batch's; `ratio` is batch / SDL_Renderer (below 1: the batch is cheaper).
void BM_Batch500SpritesAgainstSdlRenderer(benchmark::State& state) {
    FourPageScene scene;
    if (!scene.device) {
        state.SkipWithError("no GL ES 3 device (SDL_VIDEODRIVER=offscreen?)");
        return;
    }
    SDL_Window* ourWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext ours = SDL_GL_GetCurrentContext();
    SdlRendererScene sdl;
    if (!sdl.ok()) {
        state.SkipWithError("no SDL_Renderer with the opengles2 driver");
        return;
    }
    sdl.Frame();  // first use uploads the textures
    glFinish();
    SDL_GL_MakeCurrent(ourWindow, ours);
    double batchSeconds = 0, sdlSeconds = 0;
    for (auto _ : state) {
        double t0 = ThreadCpuSeconds();
        scene.Record();
        scene.batch.End();
        const double batchCpu = ThreadCpuSeconds() - t0;
        batchSeconds += batchCpu;
        state.SetIterationTime(batchCpu);
        glFinish();
        t0 = ThreadCpuSeconds();  // SDL's renderer makes its own context current (counted)
        sdl.Frame();
        sdlSeconds += ThreadCpuSeconds() - t0;
        glFinish();
        SDL_GL_MakeCurrent(ourWindow, ours);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["batchUs"] = batchSeconds / n * 1e6;
    state.counters["sdlRendererUs"] = sdlSeconds / n * 1e6;
    state.counters["ratio"] = sdlSeconds > 0 ? batchSeconds / sdlSeconds : 0.0;
}
// A fixed count of frames: its manual time is a small part of each frame, so a minimum time would
// run tens of thousands of them.
BENCHMARK(BM_Batch500SpritesAgainstSdlRenderer)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

// The batch's own share: building the 500 quads, without the GL calls that send them.
void BM_Record500Sprites(benchmark::State& state) {
    FourPageScene scene;
    if (!scene.device) {
        state.SkipWithError("no GL ES 3 device (SDL_VIDEODRIVER=offscreen?)");
        return;
    }
    for (auto _ : state) {
        scene.Record();
        state.PauseTiming();
        scene.batch.End();
        glFinish();
        state.ResumeTiming();
    }
}
// Sending stays outside the timing, so a fixed count keeps the run short.
BENCHMARK(BM_Record500Sprites)->Unit(benchmark::kMicrosecond)->Iterations(400);

// A full 1080x1920 frame of a typical level: a background, ~60 emoji and shape sprites, drawn
// and finished on the GPU (wall time).
void BM_GpuFullFrame60Sprites(benchmark::State& state) {
    auto device = MakeDevice();
    if (!device) {
        state.SkipWithError("no GL ES 3 device (SDL_VIDEODRIVER=offscreen?)");
        return;
    }
    SpriteArtCache cache;
    const SpriteFrame background = cache.Get("shape:rect;size=1080x1920;gradient=#88ccff,#ffffff;angle=90");
    const char* ids[] = {"emoji:🐱@256", "emoji:👟@256",  "emoji:🍎@192", "shape:circle;r=80;fill=#ff8800;outline=#000;outlineWidth=6",
                         "shape:roundrect;size=300x120;radius=24;fill=#33aa55", "emoji:⭐@160",
                         "text:Level 12;size=64;bold"};
    std::vector<SpriteFrame> art;
    for (const char* id : ids) art.push_back(cache.Get(id));
    SpriteBatch batch;
    auto frame = [&] {
        device->screen().Clear(Color::black());
        batch.Begin(device->screen(), Camera());
        batch.Draw(background, SpriteDraw{});
        for (int i = 0; i < 59; ++i) {
            SpriteDraw d;
            d.world = Placement(i, 0.8f + (i % 4) * 0.2f);
            batch.Draw(art[static_cast<std::size_t>(i) % art.size()], d);
        }
        batch.End();
        glFinish();
    };
    frame();
    for (auto _ : state) {
        batch.ResetStats();
        frame();
    }
    state.counters["drawCalls"] = batch.stats().drawCalls;
    state.counters["atlasPages"] = cache.atlas().pageCount();
}
BENCHMARK(BM_GpuFullFrame60Sprites)->Unit(benchmark::kMillisecond)->UseRealTime();

// A level's full-screen background, the largest picture a level makes when it is first entered.
void BM_RasteriseLevelBackground(benchmark::State& state) {
    ShapeSpec s;
    s.type = ShapeType::Rect;
    s.size = {1600, 2600};
    s.gradient = true;
    s.gradientFrom = Color(0.61f, 0.8f, 0.4f, 1);
    s.gradientTo = Color(0.89f, 0.95f, 0.99f, 1);
    s.gradientAngle = 90;
    for (auto _ : state) benchmark::DoNotOptimize(RasteriseShape(s));
}
BENCHMARK(BM_RasteriseLevelBackground)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A rounded, outlined panel (anti-aliased corners, an outline band, a gradient across).
void BM_RasterisePanel(benchmark::State& state) {
    ShapeSpec s;
    s.type = ShapeType::RoundedRect;
    s.size = {300, 1100};
    s.cornerRadius = 60;
    s.gradient = true;
    s.gradientFrom = Color(0.43f, 0.3f, 0.25f, 1);
    s.gradientTo = Color(0.55f, 0.43f, 0.39f, 1);
    s.outline = Color(0.3f, 0.2f, 0.18f, 1);
    s.outlineWidth = 8;
    for (auto _ : state) benchmark::DoNotOptimize(RasteriseShape(s));
}
BENCHMARK(BM_RasterisePanel)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The art a level makes when it is first entered (one level's own pictures, from its data), into
// a fresh cache, then drawn once so every page and texture is uploaded: the CPU of that frame.
void BM_FirstEntryLevelArt(benchmark::State& state) {
    auto device = MakeDevice();
    if (!device) {
        state.SkipWithError("no GL ES 3 device (SDL_VIDEODRIVER=offscreen?)");
        return;
    }
    const char* ids[] = {"shape:rect;size=1600x2600;gradient=#c8e6c9,#e3f2fd;angle=90",
                         "shape:roundrect;size=1240x360;radius=80;fill=#8bc34a;outline=#558b2f;outlineWidth=8",
                         "shape:roundrect;size=300x1100;radius=60;gradient=#6d4c41,#8d6e63;angle=0;outline=#4e342e;outlineWidth=8",
                         "shape:roundrect;size=560x50;radius=24;fill=#795548;outline=#4e342e;outlineWidth=6",
                         "shape:ellipse;size=620x220;fill=#66bb6a;outline=#2e7d32;outlineWidth=8",
                         "shape:ellipse;size=190x170;fill=#bcaaa4;outline=#4e342e;outlineWidth=8",
                         "shape:ellipse;size=40x34;fill=#3e2723",
                         "emoji:🌰@160", "emoji:🐿️@400", "emoji:🍂@220", "emoji:🌳@400", "emoji:🍄@160"};
    SpriteBatch batch;
    for (auto _ : state) {
        SpriteArtCache cache;
        batch.Begin(device->screen(), Camera());
        for (const char* id : ids) batch.Draw(cache.Get(id), SpriteDraw{});
        batch.End();
        glFinish();
    }
}
BENCHMARK(BM_FirstEntryLevelArt)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// An emoji glyph at the font's strike (136 x 128 px) scaled to the 400 px a large level piece asks for.
void BM_ResizeEmojiStrikeTo400(benchmark::State& state) {
    Image strike(136, 128, PixelFormat::RGBA8);
    for (int y = 0; y < strike.height(); ++y)
        for (int x = 0; x < strike.stride(); ++x) strike.row(y)[x] = static_cast<std::uint8_t>((x * 7 + y * 13) % 256);
    for (auto _ : state) benchmark::DoNotOptimize(strike.Resized(400, 376));
}
BENCHMARK(BM_ResizeEmojiStrikeTo400)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Every composite picture of the game made step by step, as the prefetcher makes a level's art
// ahead: the worst single step (thread CPU) is what one frame of a grid or end card may take for
// it, against the prefetcher's 4 ms a frame. The label names the worst step's picture.
void BM_CompositeWorstStep(benchmark::State& state) {
    constexpr double kStepBudgetMs = 4.0;
    const std::filesystem::path root = TRICKSET_ASSETS_DIR;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Sprites"))
        if (entry.is_regular_file() && entry.path().string().ends_with(".sprite.json"))
            files.push_back(std::filesystem::relative(entry.path(), root).string());
    std::sort(files.begin(), files.end());
    SpriteArtOptions options;
    options.resolvePath = [root](const std::string& path) { return (root / path).string(); };
    for (auto _ : state) {
        SpriteArt art(options);
        double worst = 0.0;
        int steps = 0, over = 0;
        std::string worstAt;
        double worstLayer = 0.0;  // a layer's steps together: what one step a layer would cost
        const auto timed = [&](const std::string& file, auto&& step) {
            const double start = engine::ThreadCpuMs();
            step();
            const double ms = engine::ThreadCpuMs() - start;
            ++steps;
            if (ms > kStepBudgetMs) ++over;
            if (ms > worst) worst = ms, worstAt = file;
            return ms;
        };
        for (const std::string& file : files) {
            CompositeJob job;
            timed(file, [&] { job = art.StartComposite(file); });
            double layerMs = 0.0;
            while (!job.done()) {
                const std::size_t layer = job.next;
                const double ms = timed(file, [&] { art.StepComposite(job); });
                layerMs = job.next != layer ? ms : layerMs + ms;
                if (!job.made && !job.shaping) worstLayer = std::max(worstLayer, layerMs);
            }
        }
        state.SetIterationTime(worst / 1000.0);
        state.counters["steps"] = steps;
        state.counters["over4ms"] = over;
        state.counters["worstLayerMs"] = worstLayer;
        state.SetLabel(worstAt);
        std::fprintf(stderr, "BM_CompositeWorstStep worst step: %.1f ms (budget %.1f ms)%s\n", worst, kStepBudgetMs,
                     worst > kStepBudgetMs ? "  OVER BUDGET" : "");
        if (worst > kStepBudgetMs)
            bench::NoteOverBudget(fmt::format("BM_CompositeWorstStep worst step: {:.1f} ms (budget {:.1f} ms)", worst, kStepBudgetMs));
    }
}
BENCHMARK(BM_CompositeWorstStep)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace
