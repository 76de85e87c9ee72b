/*
 * Settles at start which cameras to use, then sets solid-colour clearing on them. A camera given
 * in the scene data is kept, and just the unset references are filled in, from the game manager or
 * else the reward scene.
 */
#include "framework/camera/ChangeCameraColor.h"

#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "framework/camera/RewardSceneCameras.h"
#include "framework/gameplay/GameManager.h"

void ChangeCameraColor::Start() {
    using Velmora::Trickset::GameManager;
    using Velmora::Trickset::RewardSceneCameras;
    // The gameplay controller's cameras, else the reward scene's.
    if (GameManager* gm = GameManager::instance.get()) {
        if (!targetCamera) targetCamera = gm->mainCamera;
        if (!renderTextureCamera) renderTextureCamera = gm->renderTextureCamera;
    } else {
        // Reached only without a game manager; a manager whose own camera is unset does not fall
        // back to these.
        if (!targetCamera) targetCamera = RewardSceneCameras::mainCamera;
        if (!renderTextureCamera) renderTextureCamera = RewardSceneCameras::renderTextureCamera;
    }
    for (engine::Camera* cam : {targetCamera.get(), renderTextureCamera.get()}) {
        if (!cam) continue;
        cam->clearFlags = engine::CameraClearFlags::SolidColor;
        cam->backgroundColor = backgroundColor;
    }
}

void ChangeCameraColor::Describe(engine::Schema<ChangeCameraColor>& s) {
    s.Base<engine::Behaviour>();
    s.Field("targetCamera", &ChangeCameraColor::targetCamera);
    s.Field("renderTextureCamera", &ChangeCameraColor::renderTextureCamera);
    s.Field("backgroundColor", &ChangeCameraColor::backgroundColor);
}
