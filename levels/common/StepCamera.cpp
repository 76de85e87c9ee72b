/*
 * Picks the game manager's camera first and, only if the caller asks for that fallback, the
 * engine's main camera; otherwise the result is null.
 */
#include "levels/common/StepCamera.h"

#include "engine/render/Camera.h"
#include "framework/gameplay/GameManager.h"

namespace Velmora::Trickset::Common {

engine::Camera* StepCamera(CameraFallback fallback) {
    if (GameManager* gm = GameManager::instance.get(); gm && gm->mainCamera) return gm->mainCamera.get();
    return fallback == CameraFallback::MainCamera ? engine::Camera::main() : nullptr;
}

}  // namespace Velmora::Trickset::Common
