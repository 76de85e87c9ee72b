/*
 * Sizes a sprite to the orthographic view from a coroutine begun at start. Fit waits a frame, then
 * either sets a fixed scale or asks ViewCamera for the camera and derives the scale from the view
 * and sprite sizes. A missing camera, sprite or area is logged and leaves the scale unchanged.
 */
#include "framework/camera/ScaleToFitScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/camera/RewardSceneCameras.h"
#include "framework/gameplay/GameManager.h"

engine::Camera* ScaleToFitScreen::ViewCamera() {
    using Velmora::Trickset::GameManager;
    // A game manager without a main camera does not end the search; the next candidates are still
    // tried.
    if (GameManager* gm = GameManager::instance.get())
        if (engine::Camera* c = gm->mainCamera.get()) return c;
    if (engine::Camera* c = Velmora::Trickset::RewardSceneCameras::mainCamera.get()) return c;
    return engine::Camera::main();
}

void ScaleToFitScreen::Start() { StartCoroutine(Fit()); }

engine::Routine ScaleToFitScreen::Fit() {
    // The wait lets the viewport handler of the same scene start first, which sets the
    // orthographic size read below.
    co_await engine::NextFrame();
    sr = GetComponent<engine::SpriteRenderer>();
    if (!isScaleSet) {
        transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
        co_return;
    }
    engine::Camera* cam = ViewCamera();
    if (!cam) {
        engine::LogError("ScaleToFitScreen on '{}': no gameplay camera; the sprite is not fitted", name());
        co_return;
    }
    engine::SpriteRenderer* renderer = sr.get();
    if (!renderer || !renderer->sprite) {
        engine::LogError("ScaleToFitScreen on '{}': no sprite to fit", name());
        co_return;
    }
    // The view in world units, from the camera's size and the screen's pixel proportions.
    const float size = cam->orthographicSize;
    // Size 11 on a 1080 by 1920 screen gives h = 22 and w = 22 / 1920 * 1080 = 12.375.
    const float h = 2.0f * size;
    const float w =
        2.0f * size / static_cast<float>(engine::Screen::height()) * static_cast<float>(engine::Screen::width());
    // The drawn size in the world, as the renderer's bounds measure it (the current scale included).
    const engine::Vector3 spriteSize = 2.0f * renderer->bounds().extents;
    // Both values are divisors in the scale below, so zero must stop here.
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f) {
        engine::LogError("ScaleToFitScreen on '{}': the sprite has no area", name());
        co_return;
    }
    transform()->SetLocalScale({w / spriteSize.x, h / spriteSize.y, 1.0f});
}

void ScaleToFitScreen::Describe(engine::Schema<ScaleToFitScreen>& s) {
    s.Base<engine::Behaviour>();
    s.Field("sr", &ScaleToFitScreen::sr);
    s.Field("isScaleSet", &ScaleToFitScreen::isScaleSet);
}
