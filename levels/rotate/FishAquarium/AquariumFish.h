#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/ParticleSystem.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
template <typename T> class Schema;
}

namespace Velmora::Trickset::FishAquarium {

class FishAquariumLevelManager;

/// The fish: it bobs in the jar, falls into the aquarium with a splash (droplets, a ripple and a
/// fan of bubbles), dives, swims happily right and left and settles into an idle swim.
class AquariumFish : public engine::Behaviour {
public:
    /// Body and fins; the pictures face right unflipped.
    engine::Ref<engine::SpriteRenderer> fishRenderer;
    engine::Ref<engine::SpriteRenderer> backFinRenderer;
    engine::Ref<engine::SpriteRenderer> frontFinRenderer;
    /// Bobbing in the jar: world units, seconds.
    float bowlSwimAmplitudeY = 0.06f;
    float bowlSwimDuration = 1.4f;
    /// World positions: at rest, where it meets the water.
    engine::Vector3 idlePosition{-0.5f, -1.8f, 0.0f};
    engine::Vector3 waterEntryPosition{-0.5f, 0.1f, 0.0f};
    /// World y of the splash.
    float splashPositionY = -1.75f;
    /// Seconds: the fall to the water; the wait before it and before the splash.
    float entryDuration = 0.35f;
    float splashDelay = 0.15f;
    /// An optional splash to copy in place of the built-in droplets.
    engine::Ref<engine::GameObject> splashTemplate;
    float splashScale = 0.9f;
    std::string splashSfxName = "Splash";
    int splashSortingOrder = 10;
    /// Picture of the ripple and the splash bubbles.
    engine::AssetRef<engine::Sprite> splashBubbleSprite;
    int splashBubbleCount = 9;
    float splashBubbleMinScale = 0.55f;
    float splashBubbleMaxScale = 1.1f;
    /// Fan width and rise, world units.
    float splashBubbleSpread = 1.4f;
    float splashBubbleRise = 1.4f;
    /// Ripple and bubble time, seconds.
    float splashBubbleDuration = 0.65f;
    engine::Vector3 splashRippleStartScale{1.4f, 0.3f, 1.0f};
    engine::Vector3 splashRippleEndScale{3.4f, 0.12f, 1.0f};
    /// World positions of the dive and the happy swim.
    engine::Vector3 divePosition{-0.4f, -4.0f, 0.0f};
    engine::Vector3 happySwimRightPosition{1.6f, -3.0f, 0.0f};
    engine::Vector3 happySwimLeftPosition{-1.7f, -2.0f, 0.0f};
    /// Seconds, and the scale punch of the dive.
    float diveDuration = 0.5f;
    float happySwimDuration = 1.0f;
    float happyScalePunch = 0.12f;
    /// The idle swim in the aquarium: world units and seconds.
    float swimAmplitudeY = 0.18f;
    float swimDurationY = 0.75f;
    float swimAmplitudeX = 0.9f;
    float swimDurationX = 2.2f;
    /// Fin flapping: degrees, seconds.
    float finFlapAmplitude = 8.0f;
    float finFlapDuration = 0.22f;
    engine::Ref<FishAquariumLevelManager> manager;
    engine::SequenceHandle swimSequence;
    engine::Ref<engine::ParticleSystem> splashParticles;

    /// Shows the fish, bobbing in the jar and flapping its fins.
    void Initialize(FishAquariumLevelManager* owner);
    /// Leaves the jar for the aquarium; `onWaterEntry` runs when it meets the water.
    void LeaveBowl(std::function<void()> onWaterEntry);
    /// The splash where the fish met the water.
    void PlayWaterSplash();
    /// Mirrors body and fins to face left, or not.
    void Face(bool left);
    /// True while the fish faces left.
    bool facingLeft() const { return facingLeft_; }

    static void Describe(engine::Schema<AquariumFish>& s);

protected:
    void OnDestroy() override;

private:
    void StartIdleSwim();
    void BuildSplashParticles();
    void SpawnRipple(engine::Vector3 at);
    void SpawnSplashBubble(int index, engine::Vector3 at);
    engine::TweenHandle bob_;
    bool facingLeft_ = false;
};

}  // namespace Velmora::Trickset::FishAquarium
