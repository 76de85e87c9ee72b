#pragma once
// Shared set-up for rendering tests: an engine, the project's sorting layers, a camera whose view
// maps one world unit to kPixelsPerUnit screen pixels, and coloured squares made from the white
// sprite. GpuRenderTest adds a headless GL device and screen read-back.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/data/Json.h"
#include "engine/data/ProjectSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/Device.h"

namespace rendertest {

using namespace engine;

/// Named opaque colours for pixel checks.
inline constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kBlack{0, 0, 0, 1},
    kWhite{1, 1, 1, 1};

inline bool Near(Color a, Color b, float tolerance = 0.06f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
}

inline std::string Str(Color c) { return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", c.r, c.g, c.b, c.a); }

/// An engine with the project's sorting layers and a 100 x 100 pixel screen seen by a camera of
/// half height 5 units at (0, 0, -10): 10 pixels per unit, world origin at pixel (50, 50).
class RenderTest : public ::testing::Test {
protected:
    static constexpr int kSize = 100;
    static constexpr float kPixelsPerUnit = 10.0f;

    void SetUp() override {
        Screen::SetResolution(kSize, kSize);
        ProjectSettings::Reset();
        ProjectSettings::Apply(Json::parse(R"({"sortingLayers": ["Default", "Picked", "TopSharpen"]})"), "test");
        RegisterRenderTypes();
        camera = MakeCamera("Main Camera", {0, 0, -10});
        camera->backgroundColor = kBlack;
    }
    void TearDown() override {
        ProjectSettings::Reset();
        Screen::Reset();
    }

    Camera* MakeCamera(const std::string& name, Vector3 position, float size = 5.0f) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        Camera* c = go->AddComponent<Camera>();
        c->orthographicSize = size;
        return c;
    }

    /// A `side` x `side` world-unit square of one colour centred at `position`.
    SpriteRenderer* Square(const std::string& name, Color color, Vector3 position, float side = 2.0f,
                           Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetPosition(position);
        go->transform()->SetLocalScale(Vector3(side, side, 1));
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(Sprite::White());
        r->color = color;
        return r;
    }

    /// Screen pixel of a world point (xy).
    static int Px(float world) { return static_cast<int>(std::floor(kSize * 0.5f + world * kPixelsPerUnit)); }

    RenderSystem& renders() { return engine.GetSystem<RenderSystem>(); }

    Engine engine;
    Camera* camera = nullptr;
};

/// RenderTest with a headless GL device whose screen is kSize x kSize pixels. There is no
/// skipping: without an offscreen GL ES 3 context every test fails.
class GpuRenderTest : public RenderTest {
protected:
    void SetUp() override {
        device_ = gl::Device::CreateHeadless(kSize, kSize);
        ASSERT_NE(device_, nullptr) << "no OpenGL ES 3 context: run with SDL_VIDEODRIVER=offscreen (Mesa llvmpipe)";
        RenderTest::SetUp();
    }
    void TearDown() override {
        engine.DestroyAll();
        RenderTest::TearDown();
    }
    ~GpuRenderTest() override = default;

    /// Renders one frame and reads the screen back.
    gl::Image Frame() {
        engine.Step(1.0f / 60.0f);
        return device_->screen().ReadPixels();
    }

    /// The straight colour at a screen pixel.
    static ::testing::AssertionResult PixelIs(const gl::Image& img, int x, int y, Color expected) {
        const Color got = img.GetStraightPixel(x, y);
        if (Near(got, expected)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << Str(got) << ", expected "
                                             << Str(expected);
    }
    /// The colour at a world point.
    static ::testing::AssertionResult WorldIs(const gl::Image& img, float x, float y, Color expected) {
        return PixelIs(img, Px(x), Px(y), expected);
    }

    std::unique_ptr<gl::Device> device_;
};

}  // namespace rendertest
