#pragma once
// A level test whose finger is placed and moved in screen pixels, for the turners that go by
// pixel travel or speed: down at a point, sideways a few pixels a frame, up.
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "framework/events/GameBase.h"
#include "levels/common/StepCamera.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace level_test {

class PixelFingerTest : public GameplayLevelTest {
protected:
    /// Plays `level` and waits until it takes input.
    void PlayLevel(const std::string& level) {
        Play(level);
        ASSERT_TRUE(h->WaitForLevelReady());
        camera = Velmora::Trickset::Common::StepCamera(Velmora::Trickset::Common::CameraFallback::MainCamera);
        ASSERT_NE(camera, nullptr);
    }
    void TearDown() override {
        Velmora::Trickset::GameBase::isInputDisabled = false;
        GameplayLevelTest::TearDown();
    }
    /// The world point (z = 0) under a screen point.
    engine::Vector3 World(engine::Vector2 pixels) const {
        engine::Vector3 w = camera->ScreenToWorldPoint(engine::Vector3(pixels, 10.0f));
        w.z = 0.0f;
        return w;
    }
    /// The screen point of a world point.
    engine::Vector2 Pixels(engine::Vector3 world) const { return engine::Vector2(camera->WorldToScreenPoint(world)); }
    void Down(engine::Vector2 pixels) {
        finger = pixels;
        ASSERT_TRUE(h->touchDown(0, World(finger)));
        h->Step();
    }
    /// The finger to a screen point, one frame.
    void To(engine::Vector2 pixels) {
        finger = pixels;
        ASSERT_TRUE(h->touchMove(0, World(finger)));
        h->Step();
    }
    /// `frames` moves of `pixelsPerFrame` sideways, kept down.
    void Move(float pixelsPerFrame, int frames) {
        for (int k = 0; k < frames; ++k) To(finger + engine::Vector2(pixelsPerFrame, 0.0f));
    }
    void Lift() {
        ASSERT_TRUE(h->touchUp(0));
        h->Step();
    }

    engine::Camera* camera = nullptr;
    engine::Vector2 finger{0.0f};
};

}  // namespace level_test
