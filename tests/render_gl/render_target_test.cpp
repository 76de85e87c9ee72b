// Device, textures, render targets, read-back and PNG files.
#include <chrono>
#include <filesystem>
#include <thread>

#include "GlFixture.h"
#include "engine/core/Log.h"
#include "engine/render/gl/AsyncReadback.h"
#include "engine/render/gl/ImageFile.h"
#include "engine/render/gl/RenderTarget.h"

namespace gltest {
namespace {

using RenderTargetTest = GlTest;

// Polls like a frame loop would, for at most two seconds.
ReadbackState WaitFor(AsyncReadback& rb) {
    // The count is tested before Poll(), so a readback that never finishes ends the loop instead
    // of hanging the test. The flush submits queued GL commands, since nothing here presents a
    // frame.
    for (int i = 0; i < 2000 && rb.Poll() == ReadbackState::Pending; ++i) {
        glFlush();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Still Pending if the tries ran out, which the caller's check for Done reports as a failure.
    return rb.state();
}

TEST_F(RenderTargetTest, HeadlessDeviceIsGlEs3WithStencilScreen) {
    EXPECT_NE(device->versionString().find("OpenGL ES 3"), std::string::npos) << device->versionString();
    EXPECT_EQ(device->screen().width(), kWidth);
    EXPECT_EQ(device->screen().height(), kHeight);
    EXPECT_TRUE(device->screen().hasStencil());
    EXPECT_EQ(Device::current(), device.get());
}

// SetUp() has already made a headless device and only one device may exist, so that one is dropped
// before the window device is created. The batch goes first, as in TearDown().
TEST_F(RenderTargetTest, WindowDeviceDrawsToTheWindowFramebuffer) {
    batch.reset();
    device.reset();
    DeviceOptions o;
    o.width = 80;
    o.height = 60;
    device = Device::Create(o);
    ASSERT_NE(device, nullptr);
    EXPECT_FALSE(device->headless());
    ASSERT_NE(device->window(), nullptr);
    EXPECT_EQ(device->screen().width(), 80);
    EXPECT_EQ(device->screen().height(), 60);
    device->screen().Clear({1, 0, 0, 1});
    // (79, 59) is the last pixel of the 80 x 60 screen, so a clear or read that used the fixture's
    // 64 x 64 size would not pass.
    EXPECT_TRUE(PixelIs(device->screen().ReadPixels(), 79, 59, {1, 0, 0, 1}));
    LogCapture log;
    device->Present();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

#ifndef NDEBUG
TEST_F(RenderTargetTest, GlErrorsAreLoggedInDebugBuilds) {
    LogCapture log;
    glEnable(0x7FFF);  // not a capability
    // CheckError() returns false when it finds an error and logs its name together with the text
    // given here.
    EXPECT_FALSE(CheckError("a bad glEnable"));
    EXPECT_TRUE(log.Contains("GL_INVALID_ENUM", LogLevel::Error));
    EXPECT_TRUE(log.Contains("after a bad glEnable"));
    EXPECT_TRUE(CheckError("nothing"));  // the error was consumed
}
#endif

TEST_F(RenderTargetTest, SecondDeviceIsRefusedWithOneError) {
    LogCapture log;
    DeviceOptions o;
    o.headless = true;
    // The fixture's device is still alive, so creation returns null and leaves that device
    // current.
    EXPECT_EQ(Device::Create(o), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(Device::current(), device.get());
}

struct TargetCase {
    const char* name;
    PixelFormat format;
    Color clear;     // straight
    Color expected;  // as read back (premultiplied; R8 reads (r, r, r, r))
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
inline void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

class RenderTargetFormatTest : public GlTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(RenderTargetFormatTest, ClearThenReadBackSyncAndAsync) {
    const TargetCase& c = GetParam();
    auto rt = RenderTarget::Create(8, 4, c.format);
    rt->Clear(c.clear);
    const Image sync = rt->ReadPixels();
    ASSERT_EQ(sync.format(), c.format);
    ASSERT_EQ(sync.width(), 8);
    ASSERT_EQ(sync.height(), 4);
    EXPECT_TRUE(PixelIs(sync, 0, 0, c.expected));
    EXPECT_TRUE(PixelIs(sync, 7, 3, c.expected));

    // The area starts at (2, 1) and is 4 x 2, but the image it yields counts from its own origin:
    // its pixel (3, 1) is pixel (5, 2) of the target.
    auto rb = rt->ReadPixelsAsync({2, 1, 4, 2});
    ASSERT_EQ(WaitFor(*rb), ReadbackState::Done) << rb->error();
    ASSERT_EQ(rb->image().width(), 4);
    ASSERT_EQ(rb->image().height(), 2);
    EXPECT_TRUE(PixelIs(rb->image(), 3, 1, c.expected));
}

// The half-alpha case shows premultiplying: blue 1 at alpha 0.5 is stored as 0.5. The R8 case
// keeps only red, and 0.6 comes back in all four channels.
INSTANTIATE_TEST_SUITE_P(Formats, RenderTargetFormatTest,
                         ::testing::Values(TargetCase{"rgba", PixelFormat::RGBA8, {1, 0, 0, 1}, {1, 0, 0, 1}},
                                           TargetCase{"rgbaHalfAlpha", PixelFormat::RGBA8, {0, 0, 1, 0.5f}, {0, 0, 0.5f, 0.5f}},
                                           TargetCase{"r8", PixelFormat::R8, {0.6f, 0, 0, 1}, {0.6f, 0.6f, 0.6f, 0.6f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTargetTest, DrawIntoTargetAndReadBack) {
    auto rt = RenderTarget::Create(16, 16);
    rt->Clear({0, 0, 1, 1});
    // The projection must be given the target's size. The default is 64 x 64, which would squeeze
    // the 8-unit quad into 2 of the 16 pixels.
    batch->Begin(*rt, PixelSpace(16, 16));
    batch->Draw(PixelSprite(device->whiteTexture()), At(0, 0, 8, 16, {1, 0, 0, 1}));
    batch->End();
    const Image img = rt->ReadPixels();
    EXPECT_TRUE(PixelIs(img, 2, 8, {1, 0, 0, 1}));
    EXPECT_TRUE(PixelIs(img, 12, 8, {0, 0, 1, 1}));
}

TEST_F(RenderTargetTest, AsyncReadbackIsPolledByPresent) {
    device->screen().Clear({0, 1, 0, 1});
    auto rb = device->screen().ReadPixelsAsync();
    // The loop never calls Poll() itself, so the request can only complete through Present(). The
    // count bounds the wait if it does not.
    for (int frame = 0; frame < 2000 && rb->pending(); ++frame) {
        device->Present();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(rb->state(), ReadbackState::Done);
    EXPECT_TRUE(PixelIs(rb->image(), kWidth / 2, kHeight / 2, {0, 1, 0, 1}));
}

TEST_F(RenderTargetTest, AsyncReadbackFailsWhenItsContextGoes) {
    auto rt = RenderTarget::Create(4, 4);
    rt->Clear({1, 1, 1, 1});
    auto rb = rt->ReadPixelsAsync();
    // The readback object outlives the context it was requested in. Log capture starts after the
    // reset, so the single error counted below comes from Poll().
    device.reset();
    LogCapture log;
    EXPECT_EQ(rb->Poll(), ReadbackState::Error);
    EXPECT_FALSE(rb->error().empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(RenderTargetTest, SubRectangleUploadIntoTargetReadsBack) {
    // A GPU-only texture (the target's colour) and a CPU-backed one take the same upload.
    for (PixelFormat format : {PixelFormat::RGBA8, PixelFormat::R8}) {
        SCOPED_TRACE(format == PixelFormat::R8 ? "R8" : "RGBA8");
        auto rt = RenderTarget::Create(8, 8, format);
        rt->Clear(Color::clear());
        // The area covers x 2 to 4 and y 3 to 4. White is used because it reads back as all ones
        // in both formats, so the same checks serve R8 and RGBA8.
        ASSERT_TRUE(rt->texture()->Upload({2, 3, 3, 2}, Solid(3, 2, {1, 1, 1, 1}, format)));
        const Image img = rt->ReadPixels();
        const float one = 1.0f;
        EXPECT_TRUE(PixelIs(img, 2, 3, {one, one, one, one}));
        EXPECT_TRUE(PixelIs(img, 4, 4, {one, one, one, one}));
        EXPECT_TRUE(PixelIs(img, 5, 3, Color::clear()));  // just right of the area
        EXPECT_TRUE(PixelIs(img, 2, 5, Color::clear()));  // just above it
        EXPECT_TRUE(PixelIs(img, 1, 3, Color::clear()));  // just left of it
    }
}

TEST_F(RenderTargetTest, CpuTextureSubUploadKeepsCopyAndGpuInStep) {
    // Nearest filtering with a quad of one pixel per texel keeps neighbouring texels from
    // blending, so each pixel read back is exactly one texel.
    auto tex = Texture::FromImage(Solid(4, 4, {0, 0, 1, 1}), {FilterMode::Nearest, WrapMode::Clamp});
    auto rt = RenderTarget::Create(4, 4);
    auto drawTexture = [&] {
        rt->Clear(Color::clear());
        batch->Begin(*rt, PixelSpace(4, 4));
        batch->Draw(PixelSprite(tex), At(0, 0, 4, 4));
        batch->End();
        return rt->ReadPixels();
    };
    // This draw has to come before the upload: a texture not yet on the GPU would take the new
    // texels with its first full upload, and the partial update would go untested.
    EXPECT_TRUE(PixelIs(drawTexture(), 0, 0, {0, 0, 1, 1}));  // now resident on the GPU
    ASSERT_TRUE(tex->Upload({1, 1, 2, 2}, Solid(2, 2, {1, 0, 0, 1})));
    const Image img = drawTexture();
    EXPECT_TRUE(PixelIs(img, 1, 1, {1, 0, 0, 1}));
    EXPECT_TRUE(PixelIs(img, 0, 0, {0, 0, 1, 1}));
    EXPECT_TRUE(PixelIs(img, 3, 3, {0, 0, 1, 1}));
    // The upload covers texels 1 to 2 on both axes, so (2, 2) must be red in the CPU copy as well
    // as on the GPU.
    EXPECT_TRUE(PixelIs(*tex->pixels(), 2, 2, {1, 0, 0, 1}));
}

TEST_F(RenderTargetTest, BadUploadsAreRefusedWithOneErrorEach) {
    auto tex = Texture::FromImage(Solid(4, 4, {0, 0, 1, 1}));
    LogCapture log;
    EXPECT_FALSE(tex->Upload({0, 0, 2, 2}, Solid(3, 3, {1, 0, 0, 1})));           // size mismatch
    // Starting at 3 with size 2 ends at 5, past the 4-texel edge.
    EXPECT_FALSE(tex->Upload({3, 3, 2, 2}, Solid(2, 2, {1, 0, 0, 1})));           // outside
    EXPECT_FALSE(tex->Upload({0, 0, 2, 2}, Solid(2, 2, {1, 0, 0, 1}, PixelFormat::R8)));  // format
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    // A refused upload must leave the CPU copy as it was.
    EXPECT_TRUE(PixelIs(*tex->pixels(), 0, 0, {0, 0, 1, 1}));
}

TEST_F(RenderTargetTest, CpuTextureRebuildsInANewContext) {
    auto tex = Texture::FromImage(Solid(2, 2, {0, 1, 0, 1}));
    // The target and batch are made inside the lambda, so each call builds them in the current
    // context. Only `tex` is carried from the old context to the new one.
    auto draw = [&] {
        auto rt = RenderTarget::Create(2, 2);
        rt->Clear(Color::clear());
        SpriteBatch b;
        b.Begin(*rt, PixelSpace(2, 2));
        b.Draw(PixelSprite(tex), At(0, 0, 2, 2));
        b.End();
        return rt->ReadPixels();
    };
    EXPECT_TRUE(PixelIs(draw(), 1, 1, {0, 1, 0, 1}));
    batch.reset();
    device.reset();  // the context and every GL name in it are gone
    EXPECT_FALSE(tex->resident());
    DeviceOptions o;
    o.headless = true;
    device = Device::Create(o);
    ASSERT_NE(device, nullptr);
    // The second draw can only get its green from the texture's CPU copy, because the GPU copy
    // went with the first context.
    EXPECT_TRUE(PixelIs(draw(), 1, 1, {0, 1, 0, 1}));
}

TEST_F(RenderTargetTest, PngWrittenAndReadBackIsEqual) {
    auto rt = RenderTarget::Create(6, 4);
    rt->Clear({0, 0, 1, 1});
    // Orange fills only x 0 to 2 and y 0 to 1 of the 6 x 4 picture, so a file written or read
    // upside down or mirrored would not match.
    ASSERT_TRUE(rt->texture()->Upload({0, 0, 3, 2}, Solid(3, 2, {1, 0.5f, 0, 1})));
    const Image before = rt->ReadPixels();
    const auto path = std::filesystem::temp_directory_path() / "trickset_gl_png_test.png";
    ASSERT_TRUE(rt->WritePng(path.string()));
    auto after = LoadImageFile(path.string());
    // Removed before the assertions, which return from the test on failure and would leave the
    // file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(after.has_value());
    ASSERT_EQ(after->width(), before.width());
    ASSERT_EQ(after->height(), before.height());
    // The comparison is with the pixels read back, not the colours asked for: 0.5 has already been
    // rounded to 8 bits there, so a lossless file can match with zero tolerance. Every pixel is
    // opaque, so premultiplying changes none of them.
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) EXPECT_TRUE(PixelIs(*after, x, y, before.GetPixel(x, y), 0.0f));
}

TEST_F(RenderTargetTest, UnwritablePngLogsOneError) {
    LogCapture log;
    // The directory does not exist, so the file cannot be opened; the failure is both returned and
    // logged once.
    EXPECT_FALSE(device->screen().WritePng("/nonexistent-dir/x.png"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace gltest
