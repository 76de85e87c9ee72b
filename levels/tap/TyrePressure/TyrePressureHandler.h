#pragma once
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"
#include "engine/render/Sprite.h"

namespace engine {
class Camera;
class GameObject;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::TyrePressure {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, airpump = 1, aironly = 2)

/// A hand pump and a flat tyre: each tap on the pump strokes its handle; at the bottom air runs
/// along the hose and, on most strokes, the tyre grows a stage, the hose twists and the gauge
/// turns. The sixth stroke completes the level 1 s after its hose animation.
class TyrePressureHandler : public engine::Behaviour {
public:
    /// Hose frames; frame 0 is the rest picture.
    std::vector<engine::AssetRef<engine::Sprite>> wireSprites;
    /// The hose, twisted 2 degrees per stage.
    engine::Ref<engine::SpriteRenderer> wireInflator;
    /// Tyre stages; stage 0 is the flat tyre.
    std::vector<engine::AssetRef<engine::Sprite>> tyreSprites;
    engine::Ref<engine::SpriteRenderer> tyreInflator;
    /// The pump's layers.
    engine::LayerMask componentsLayer;
    /// The pump handle last tapped.
    engine::Ref<engine::GameObject> selectedGameObject;
    /// The gauge needle.
    engine::Ref<engine::Transform> needlePart;
    /// Stroke steps done in the current stroke.
    int loopCount = 0;
    /// The running hose animation.
    std::optional<engine::Coroutine> animationROutine;
    /// Pumps finished.
    int tyreSpriteCounter = 0;
    /// The tyre stage shown.
    int tyreUpCounter = 0;

    /// GameManager::instance->mainCamera.
    engine::Camera* stepCamera() const;

    static void Describe(engine::Schema<TyrePressureHandler>& s);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine OpenInput();
    engine::Routine PlayTyreAnim();
    engine::Routine WireBubbleAnimation(engine::Ref<engine::SpriteRenderer> spriteToAnimate,
                                        std::vector<engine::AssetRef<engine::Sprite>> animationSprites,
                                        float waitTime);
};

}  // namespace Velmora::Trickset::TyrePressure
