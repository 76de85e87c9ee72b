#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"

namespace engine {
class Camera;
class GameObject;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::SandPress {

/// Clip names of the level.
TRICKSET_ENUM(SFX, sandbeat = 0)

/// A sand tray and a stick: each tap presses the stick into the next marked spot, and as it
/// lands the sand cross-fades to its next stage; taps wait while a press and its fade run. The
/// press at the last spot completes the level 1.5 s after its tap.
class SpriteFadeController : public engine::Behaviour {
public:
    /// The sand's current stage (opaque).
    engine::Ref<engine::SpriteRenderer> spriteRenderer1;
    /// The next stage, laid over the first and transparent between presses.
    engine::Ref<engine::SpriteRenderer> spriteRenderer2;
    /// Seconds of each cross-fade.
    float fadeDuration = 1.0f;
    /// Presses that have started a fade; the current stage's index.
    int spriteCounter = 0;
    /// The next stick position.
    int posCounter = 0;
    engine::Ref<engine::GameObject> stick;
    /// The ease of the stick's press (set here: eases are not read from data).
    engine::Ease easeType = engine::Ease::InOutQuad;
    engine::LayerMask componentsLayer;
    /// The press positions, in order (the stick goes to each one's local position).
    std::vector<engine::Ref<engine::Transform>> stickPos;
    /// The sand's stages, in order.
    std::vector<engine::AssetRef<engine::Sprite>> sandSprites;

    /// GameManager::instance->mainCamera.
    engine::Camera* stepCamera() const;

    /// The per-frame tap test.
    void MoveObject();
    /// One press.
    engine::Routine stickMove();
    /// One cross-fade from the first renderer's stage to the second's.
    void FadeSprites(engine::SpriteRenderer* renderer1, engine::SpriteRenderer* renderer2);

    static void Describe(engine::Schema<SpriteFadeController>& s);

protected:
    void Start() override;
    void Update() override;

private:
    /// The press at the last position has started: input stays off and no press follows.
    bool finished_ = false;
};

}  // namespace Velmora::Trickset::SandPress
