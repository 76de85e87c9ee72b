// Frames in flight: llvmpipe on an offscreen surface never blocks in the swap, so only the pacer
// keeps a fast frame loop from queueing frame after frame.
#include <algorithm>
#include <cstddef>

#include "GlFixture.h"
#include "engine/render/gl/FramePacer.h"

namespace gltest {
namespace {

class FramePacerTest : public GlTest {
protected:
    static constexpr int kW = 1080, kH = 1920;

    void SetUp() override {
        GlTest::SetUp();
        device->ResizeHeadless(kW, kH);
    }

    /// A frame the software rasteriser needs some milliseconds for: 12 blended full-screen quads.
    void DrawHeavyFrame() {
        const SpriteFrame white = PixelSprite(device->whiteTexture());
        batch->Begin(device->screen(), PixelSpace(kW, kH), {0, 0, kW, kH});
        for (int i = 0; i < 12; ++i) batch->Draw(white, At(0, 0, kW, kH, Color(0.1f, 0.2f, 0.3f, 0.2f)));
        batch->End();
    }
};

TEST_F(FramePacerTest, PresentBoundsTheFramesInFlight) {
    std::size_t most = 0;
    for (int frame = 0; frame < 20; ++frame) {
        DrawHeavyFrame();
        device->Present();
        EXPECT_LE(device->pacer().inFlight(), FramePacer::kDefaultLimit) << "after frame " << frame;
        most = std::max(most, device->pacer().inFlight());
    }
    // Frames were really marked: some were still being drawn when the next was presented.
    EXPECT_GT(most, 0u);
}

TEST_F(FramePacerTest, GoingOverTheLimitWaitsUntilOnlyDrainToAreLeft) {
    FramePacer pacer(3, 1);
    bool drained = false;
    for (int frame = 0; frame < 10; ++frame) {
        const std::size_t before = pacer.inFlight();
        DrawHeavyFrame();
        glFlush();
        pacer.FramePresented();
        EXPECT_LE(pacer.inFlight(), 3u) << "after frame " << frame;
        // The frame that would have made four waited for all but the newest.
        if (before == 3) {
            EXPECT_LE(pacer.inFlight(), 1u) << "after frame " << frame;
            drained = true;
        }
    }
    EXPECT_TRUE(drained) << "heavy frames never reached the limit";
    pacer.Release();
}

TEST_F(FramePacerTest, DrawnFramesAreRetiredWithoutWaitingAndReleaseForgetsTheRest) {
    FramePacer pacer(3);
    for (int frame = 0; frame < 3; ++frame) {
        DrawHeavyFrame();
        glFlush();
        pacer.FramePresented();
    }
    ASSERT_GT(pacer.inFlight(), 0u);
    glFinish();
    pacer.FramePresented();  // an empty frame: everything before it is drawn
    EXPECT_LE(pacer.inFlight(), 1u);

    DrawHeavyFrame();
    pacer.FramePresented();
    pacer.Release();
    EXPECT_EQ(pacer.inFlight(), 0u);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(FramePacerTest, OutOfRangeSettingsAreClamped) {
    // No limit means one frame, drained to none; a drain at or over the limit is one below it.
    FramePacer strict(0, 5);
    EXPECT_EQ(strict.limit(), 1u);
    EXPECT_EQ(strict.drainTo(), 0u);
    EXPECT_EQ(FramePacer(4, 9).drainTo(), 3u);
    for (int frame = 0; frame < 4; ++frame) {
        DrawHeavyFrame();
        glFlush();
        strict.FramePresented();
        EXPECT_LE(strict.inFlight(), 1u);
    }
    strict.Release();
}

}  // namespace
}  // namespace gltest
