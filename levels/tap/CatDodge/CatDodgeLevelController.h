#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/SceneEvent.h"
#include "engine/render/Sprite.h"

namespace engine {
class Camera;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CatDodge {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, catDodge = 1, catDodgeDone = 2)

/// A cat between two hands: each tap makes the hand on the tapped side strike and the cat lean
/// away and spring back; six dodges complete the level. Taps while the cat moves are dropped.
class CatDodgeLevelController : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> catRenderer;
    engine::AssetRef<engine::Sprite> straightSprite;
    engine::AssetRef<engine::Sprite> leftSprite;
    engine::AssetRef<engine::Sprite> rightSprite;
    engine::Ref<engine::Transform> catRoot;
    /// A shared arm, only filling in missing left or right settings.
    engine::Ref<engine::SpriteRenderer> armRenderer;
    engine::Ref<engine::Transform> armRoot;
    engine::Vector3 armRestPos{0.0f};
    engine::Vector3 armLeftAttackPos{0.0f};
    engine::Vector3 armRightAttackPos{0.0f};
    /// Strikes after a tap on the left half.
    engine::Ref<engine::SpriteRenderer> leftArmRenderer;
    engine::Ref<engine::Transform> leftArmRoot;
    engine::Vector3 leftArmRestPos{0.0f};
    engine::Vector3 leftArmAttackPos{0.0f};
    engine::Ref<engine::SpriteRenderer> rightArmRenderer;
    engine::Ref<engine::Transform> rightArmRoot;
    engine::Vector3 rightArmRestPos{0.0f};
    engine::Vector3 rightArmAttackPos{0.0f};
    /// Seconds.
    float armAttackDuration = 0.18f;
    float armReturnDuration = 0.22f;
    /// Local units sideways; catNudgeOffset unless it is 0.0001 or less.
    float dodgeOffset = 0.6f;
    float catNudgeOffset = 0.12f;
    /// Seconds.
    float dodgeDuration = 0.18f;
    float returnDuration = 0.25f;
    float dodgesToWin = 6.0f;
    float completeDelay = 1.0f;
    std::string dodgeSfxName;
    std::string completeSfxName;
    engine::SceneEvent onLevelCompleteStarted;
    engine::Ref<engine::Camera> cam;
    int dodges = 0;
    bool isComplete = false;
    /// From a dodge's start until the cat is back at rest.
    bool busy = false;
    bool isPointerDown = false;
    engine::Vector3 catRestPos{0.0f};

    /// For the scene's wiring: a dodge away from the side of the screen point (pixels).
    void DodgeByScreenX(float screenX);

    static void Describe(engine::Schema<CatDodgeLevelController>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void SetupArmFallbacks();
    void Dodge(int dir);
    void AnimateHand(bool fromLeft);
    void EndDodge();
    void PlayGameplaySfx(const std::string& name) const;
    void TriggerComplete();
    void ShowCat(const engine::AssetRef<engine::Sprite>& sprite);
};

}  // namespace Velmora::Trickset::CatDodge
