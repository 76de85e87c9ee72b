#pragma once
// The camera a second-collection level reads the pointer through (its `stepCamera`,
// `InputCamera` or `InputCam`): the gameplay controller's camera, and, only where a level says
// so, the scene's main camera when there is no controller.

namespace engine { class Camera; }

namespace Velmora::Trickset::Common {

/// Whether a level falls back to the scene's main camera without a gameplay controller.
enum class CameraFallback { None, MainCamera };

/// GameManager::instance->mainCamera; without it, the scene's main camera with
/// CameraFallback::MainCamera, else null.
engine::Camera* StepCamera(CameraFallback fallback = CameraFallback::None);

}  // namespace Velmora::Trickset::Common
