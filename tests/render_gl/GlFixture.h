#pragma once
// Shared set-up for GPU tests: a headless device, pixel-space drawing and pixel comparisons.
#include <cmath>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/render/gl/Device.h"
#include "engine/render/gl/Image.h"
#include "engine/render/gl/SpriteBatch.h"

namespace gltest {

using namespace engine;
using namespace engine::gl;

/// True when two colours match within `tolerance` per channel (0..1).
inline bool Near(Color a, Color b, float tolerance = 0.02f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
}

inline std::string Str(Color c) { return fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a); }

/// Stored (premultiplied) pixel of an image compared with an expected colour.
inline ::testing::AssertionResult PixelIs(const Image& img, int x, int y, Color expected, float tolerance = 0.02f) {
    const Color got = img.GetPixel(x, y);
    if (Near(got, expected, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << Str(got) << ", expected "
                                         << Str(expected);
}

/// A solid picture of one colour.
inline Image Solid(int w, int h, Color c, PixelFormat format = PixelFormat::RGBA8) {
    Image img(w, h, format);
    img.Fill(c);
    return img;
}

/// A headless device whose screen is kWidth x kHeight pixels. There is no skipping: when the
/// offscreen GL context cannot be made (SDL_VIDEODRIVER=offscreen on Mesa), every test fails.
class GlTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 64;

    void SetUp() override {
        device = Device::CreateHeadless(kWidth, kHeight);
        ASSERT_NE(device, nullptr) << "no OpenGL ES 3 context: run with SDL_VIDEODRIVER=offscreen (Mesa llvmpipe)";
    }
    void TearDown() override {
        batch.reset();
        device.reset();
    }

    /// View-projection in which one world unit is one pixel of a w x h target.
    static Matrix4 PixelSpace(int w = kWidth, int h = kHeight) {
        return glm::ortho(0.0f, static_cast<float>(w), 0.0f, static_cast<float>(h), -1.0f, 1.0f);
    }

    /// A sprite of the whole texture at one pixel per unit with its pivot at the bottom-left.
    static SpriteFrame PixelSprite(std::shared_ptr<Texture> texture) {
        SpriteFrame f = SpriteFrame::FromTexture(std::move(texture));
        f.pixelsPerUnit = 1.0f;
        f.pivot = {0, 0};
        return f;
    }

    /// A draw that puts the sprite's bottom-left at (x, y) pixels, sized w x h pixels.
    static SpriteDraw At(float x, float y, float w, float h, Color color = Color::white()) {
        SpriteDraw d;
        d.world = glm::translate(Matrix4(1.0f), Vector3(x, y, 0));
        d.size = {w, h};
        d.color = color;
        return d;
    }

    std::unique_ptr<Device> device;
    std::unique_ptr<SpriteBatch> batch = std::make_unique<SpriteBatch>();
};

}  // namespace gltest
