#pragma once
// Shared set-up for effects tests: an engine with the effects types registered, a fixed frame
// time that floats represent exactly, and (GpuFxTest) a headless GL device with a camera that maps
// one world unit to ten screen pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Image.h"
#include "engine/render/fx/FxTypes.h"
#include "engine/render/fx/ParticleSystem.h"

namespace fxtest {

using namespace engine;

/// Frame time of the tests: 1/64 s, exact in binary, so counts over whole seconds are exact.
inline constexpr float kDt = 1.0f / 64.0f;

class FxTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFxTypes();
        Random::InitState(1234);
    }
    void TearDown() override { Time::SetTimeScale(1.0f); }

    /// Steps whole frames of kDt covering `seconds`.
    void Run(float seconds) { engine.Advance(seconds, kDt); }
    /// Steps `n` frames of kDt.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kDt);
    }

    /// A stopped, empty particle system at `position` (its play-on-awake run undone), with long
    /// still particles by default: lifetime 10 s, speed 0, size 1, no shape, no emission.
    ParticleSystem* MakeSystem(const std::string& name = "Particles", Vector3 position = Vector3(0.0f),
                               Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetPosition(position);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
        ps->main.playOnAwake = false;
        ps->main.startLifetime = 10.0f;
        ps->main.startSpeed = 0.0f;
        ps->main.duration = 100.0f;
        ps->shape.enabled = false;
        ps->emission.rateOverTime = 0.0f;
        return ps;
    }

    Engine engine;
};

/// FxTest with a headless device whose 100 x 100 pixel screen shows the world from (-5, -5) to
/// (5, 5) through a camera at (0, 0, -10) on a black background. No skipping: without an
/// offscreen GL ES 3 context every test fails.
class GpuFxTest : public FxTest {
protected:
    static constexpr int kSize = 100;

    void SetUp() override {
        device_ = gl::Device::CreateHeadless(kSize, kSize);
        ASSERT_NE(device_, nullptr) << "no OpenGL ES 3 context: run with SDL_VIDEODRIVER=offscreen (Mesa llvmpipe)";
        Screen::SetResolution(kSize, kSize);
        FxTest::SetUp();
        GameObject* go = GameObject::Create("Main Camera");
        go->transform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->orthographicSize = 5.0f;
        camera->backgroundColor = Color::black();
    }
    void TearDown() override {
        engine.DestroyAll();
        Screen::Reset();
        FxTest::TearDown();
    }

    /// Steps one frame (drawing it) and reads the screen back.
    gl::Image Frame() {
        engine.Step(kDt);
        return device_->screen().ReadPixels();
    }
    static int Px(float world) { return static_cast<int>(std::floor(kSize * 0.5f + world * 10.0f)); }

    /// The straight colour at a world point, compared with a tolerance.
    static ::testing::AssertionResult WorldIs(const gl::Image& img, float x, float y, Color expected,
                                              float tolerance = 0.06f) {
        const Color got = img.GetStraightPixel(Px(x), Px(y));
        if (std::fabs(got.r - expected.r) <= tolerance && std::fabs(got.g - expected.g) <= tolerance &&
            std::fabs(got.b - expected.b) <= tolerance)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << fmt::format("world ({}, {}) is ({:.2f}, {:.2f}, {:.2f}), expected ({:.2f}, {:.2f}, {:.2f})",
                                                            x, y, got.r, got.g, got.b, expected.r, expected.g, expected.b);
    }

    std::unique_ptr<gl::Device> device_;
    Camera* camera = nullptr;
};

}  // namespace fxtest
