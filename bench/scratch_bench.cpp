// Costs of the scratch mask against the rub levels' budgets: a 64-texel brush stamp with its
// share of the dirty-rectangle upload (budget 20 us), a 60-stamp swipe segment with one upload
// (1 ms), the progress read from the running sums (1 us), and, for the ratio, a full read-back of
// the same mask from its GPU texture summed on the CPU; the same rows for the second scratch
// engine, and ten fingers rubbing at once (2 ms a frame). Figures only.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/render/ScratchBrush.h"
#include "engine/render/ScratchMask.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/Texture.h"
#include "levels/rub/discovering/ScratchCardInput.h"
#include "levels/rub/discovering/ScratchCardRenderer.h"

using namespace engine;

namespace {

constexpr int kMaskW = 420, kMaskH = 500;  // the wall-painting mask at full quality, texels
constexpr int kBrush = 64;

std::unique_ptr<gl::Device> MakeDevice() {
    gl::DeviceOptions o;
    o.headless = true;
    o.width = 64;
    o.height = 64;
    return gl::Device::Create(o);
}

// A mask whose texture lives on the GPU, so each upload is a real sub-image upload.
struct ResidentMask {
    std::unique_ptr<gl::Device> device = MakeDevice();
    ScratchMask mask{kMaskW, kMaskH};
    ScratchBrush brush = ScratchBrush::Disc(kBrush);
    ResidentMask() { mask.texture()->handle(); }
};

float Wrap(float v, float span) { return v - span * static_cast<float>(static_cast<int>(v / span)); }

void BM_ScratchStamp64WithUpload(benchmark::State& state) {
    ResidentMask m;
    if (!m.device) return state.SkipWithError("no GL device");
    float x = 0.0f;
    for (auto _ : state) {
        x = Wrap(x + 7.0f, static_cast<float>(kMaskW - kBrush));
        m.mask.Stamp(m.brush, {x, Wrap(x * 1.3f, static_cast<float>(kMaskH - kBrush)), kBrush, kBrush},
                     ScratchBlend::Add);
        m.mask.Upload();
    }
    glFinish();
}
BENCHMARK(BM_ScratchStamp64WithUpload);

void BM_ScratchSegment60Stamps(benchmark::State& state) {
    ResidentMask m;
    if (!m.device) return state.SkipWithError("no GL device");
    int round = 0;
    for (auto _ : state) {
        const float y = static_cast<float>((round++ * 37) % (kMaskH - kBrush));
        for (int i = 0; i < 60; ++i)
            m.mask.Stamp(m.brush, {static_cast<float>(i * 5), y, kBrush, kBrush},
                         round % 2 ? ScratchBlend::Add : ScratchBlend::Subtract);
        m.mask.Upload();
    }
    glFinish();
}
BENCHMARK(BM_ScratchSegment60Stamps);

void BM_ScratchProgressRead(benchmark::State& state) {
    ScratchMask mask(kMaskW, kMaskH);
    mask.Stamp(ScratchBrush::Disc(kBrush), {100, 100, kBrush, kBrush}, ScratchBlend::Add);
    for (auto _ : state) benchmark::DoNotOptimize(mask.MeanByte());
}
BENCHMARK(BM_ScratchProgressRead);

// The read-back the running sums replace: the whole mask from its texture, summed.
void BM_ScratchFullReadback(benchmark::State& state) {
    ResidentMask m;
    if (!m.device) return state.SkipWithError("no GL device");
    m.mask.Stamp(m.brush, {100, 100, kBrush, kBrush}, ScratchBlend::Add);
    m.mask.Upload();
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m.mask.texture()->handle(), 0);
    std::vector<std::uint8_t> pixels(static_cast<size_t>(kMaskW) * kMaskH * 4);
    for (auto _ : state) {
        glReadPixels(0, 0, kMaskW, kMaskH, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        std::int64_t sum = 0;
        for (size_t i = 0; i < pixels.size(); i += 4) sum += pixels[i];
        benchmark::DoNotOptimize((2 * sum + kMaskW * kMaskH) / (2 * kMaskW * kMaskH));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
}
BENCHMARK(BM_ScratchFullReadback);

}  // namespace

// ---- the second scratch engine: its stamp at half opacity, its progress read with the alpha
// weights counted, one finger's rub frame and ten fingers rubbing at once (budgets 20 us, 1 us,
// 1 ms and 2 ms a frame) ----

namespace {

namespace D = Velmora::Trickset::DiscoveringItem;

struct ResidentCard {
    std::unique_ptr<gl::Device> device = MakeDevice();
    D::ScratchCardRenderer renderer;
    ScratchBrush brush = ScratchBrush::Disc(kBrush);
    D::BrushSettings settings;
    ResidentCard() {
        renderer.CreateRenderTexture({static_cast<float>(kMaskW), static_cast<float>(kMaskH)}, D::Quality::High);
        renderer.mask()->texture()->handle();
        settings.brush = &brush;
        settings.opacity = 0.5f;
    }
};

void BM_DiscoveringStamp64WithUpload(benchmark::State& state) {
    ResidentCard c;
    if (!c.device) return state.SkipWithError("no GL device");
    float x = 0.0f;
    for (auto _ : state) {
        x = Wrap(x + 7.0f, static_cast<float>(kMaskW - kBrush));
        c.renderer.ScratchHole({x + kBrush * 0.5f, Wrap(x * 1.3f, static_cast<float>(kMaskH - kBrush)) + kBrush * 0.5f},
                               1.0f, c.settings);
        c.renderer.mask()->Upload();
    }
    glFinish();
}
BENCHMARK(BM_DiscoveringStamp64WithUpload);

void BM_DiscoveringProgressRead(benchmark::State& state) {
    ScratchMask mask(kMaskW, kMaskH);
    std::vector<std::uint8_t> counted(static_cast<size_t>(kMaskW) * kMaskH, 1);
    std::fill(counted.begin(), counted.begin() + kMaskW * 20, 0);  // a clear band of the picture
    mask.SetCounted(std::move(counted));
    mask.Stamp(ScratchBrush::Disc(kBrush), {100, 100, kBrush, kBrush}, ScratchBlend::Add);
    for (auto _ : state) benchmark::DoNotOptimize(mask.Mean());
}
BENCHMARK(BM_DiscoveringProgressRead);

// Fingers moving 12 picture pixels a frame each, fed as the input stage feeds them: a sample per
// finger, then that finger's segment stamped, one upload at the end of the frame.
void RubFrames(benchmark::State& state, int fingers) {
    ResidentCard c;
    if (!c.device) return state.SkipWithError("no GL device");
    D::ScratchCardInput input;
    input.OnScratch = [](Vector2 p) { return p; };
    input.OnScratchHole = [&](Vector2 p, float k) { c.renderer.ScratchHole(p, k, c.settings); };
    input.OnScratchLine = [&](Vector2 a, float ka, Vector2 b, float kb) { c.renderer.ScratchLine(a, b, ka, kb, c.settings); };
    int frame = 0;
    for (auto _ : state) {
        const float x = 40.0f + static_cast<float>((frame++ * 12) % (kMaskW - 80));
        for (int f = 0; f < fingers; ++f) {
            input.SetInputData2(f, {x, 30.0f + static_cast<float>(f) * 45.0f}, 1.0f);
            input.ScratchFinger(f);
        }
        c.renderer.mask()->Upload();
    }
    glFinish();
}

void BM_DiscoveringRubFrameOneFinger(benchmark::State& state) { RubFrames(state, 1); }
BENCHMARK(BM_DiscoveringRubFrameOneFinger);

void BM_DiscoveringRubFrameTenFingers(benchmark::State& state) { RubFrames(state, 10); }
BENCHMARK(BM_DiscoveringRubFrameTenFingers);

}  // namespace
