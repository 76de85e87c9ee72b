#pragma once
#include "engine/core/Object.h"

namespace engine { class Camera; }

namespace Velmora::Trickset {

/// The reward-level scene's cameras, for the camera components that fall back to them when no
/// gameplay controller exists. The reward scene's controller publishes its `mainCamera` and
/// `renderTextureCamera` here when it is created; the references are weak, so they read null once
/// that scene is gone.
struct RewardSceneCameras {
    /// The reward scene's gameplay camera.
    static inline engine::Ref<engine::Camera> mainCamera;
    /// The reward scene's render-texture camera.
    static inline engine::Ref<engine::Camera> renderTextureCamera;
};

}  // namespace Velmora::Trickset
