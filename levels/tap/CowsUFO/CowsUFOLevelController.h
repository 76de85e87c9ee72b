#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class Collider2D;
class GameObject;
class Image;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CowsUFO {

/// A flying saucer takes the cows of a pasture one tap at a time; a progress bar fills by one
/// share per cow and the last cow completes the level. A tap on no cow does nothing.
class CowsUFOLevelController : public engine::Behaviour {
public:
    /// One cow of the pasture.
    struct CowEntry {
        /// The cow's object; present while active.
        engine::Ref<engine::Transform> root;
        /// Its picture, copied onto the flying cow.
        engine::Ref<engine::SpriteRenderer> renderer;
        /// Its ground shadow (optional), faded out at the tap.
        engine::Ref<engine::SpriteRenderer> shadow;
        /// Where a tap must fall; disabled once the cow is tapped.
        engine::Ref<engine::Collider2D> hitArea;

        static void Describe(engine::Schema<CowEntry>& s);
    };

    std::vector<CowEntry> cows;
    /// The shared cow figure lifted into the beam; hidden at start.
    engine::Ref<engine::Transform> flyingCow;
    engine::Ref<engine::SpriteRenderer> flyingCowRenderer;
    /// The point inside the saucer the flying cow is pulled to; made at start when empty.
    engine::Ref<engine::Transform> cowAbductionTarget;
    engine::Ref<engine::Transform> ufoRoot;
    engine::Ref<engine::SpriteRenderer> beamRenderer;
    std::vector<engine::Ref<engine::Transform>> clouds;
    /// The bar's frame, hidden at completion.
    engine::Ref<engine::GameObject> progressBackground;
    /// The bar (a filled image): the share of cows taken.
    engine::Ref<engine::Image> progressFill;
    /// Seconds.
    float introDuration = 1.15f;
    float beamDrawDuration = 0.45f;
    float ufoTravelDuration = 0.45f;
    float abductDuration = 0.65f;
    float completeDelay = 0.75f;
    /// Where the saucer enters from, relative to its resting local position (world units).
    engine::Vector3 introLocalOffset{4.25f, 4.85f, 0.0f};
    /// The saucer's scale factor at the start of the intro.
    float introStartScale = 0.12f;
    /// The saucer's hover point relative to a cow (world units).
    engine::Vector2 ufoCowHoverOffset{0.0f, 2.65f};
    engine::AssetRef<engine::AudioClip> abductClip;
    engine::AssetRef<engine::AudioClip> completeClip;

    // Run-time state.
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Vector3 ufoInitialLocalPosition{0.0f};
    engine::Vector3 ufoInitialLocalScale{1.0f};
    engine::Vector3 beamInitialLocalScale{1.0f};
    engine::Ref<engine::Transform> flyingCowDefaultParent;
    engine::TweenHandle ufoIdleTween;
    engine::TweenHandle beamPulseTween;
    int abductedCount = 0;
    bool isAnimating = false;
    bool isIntroComplete = false;
    bool isComplete = false;

    /// The pointer's world point at the level object's depth.
    engine::Vector3 MouseToWorld() const;
    /// The last cow in `cows` present and under the world point, or null.
    CowEntry* FindCow(engine::Vector3 world);

    static void Describe(engine::Schema<CowsUFOLevelController>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetProgress(float progress);
    void EnsureCowAbductionTarget();
    void CacheIntroState();
    void StartCloudIdleAnimation();
    void PlayIntroAnimation();
    void RevealBeamAndEnableInput();
    void EnableInputAfterIntro();
    void StartUfoIdleAnimation();
    void StopUfoIdleAnimation();
    void StartBeamPulseAnimation();
    void Abduct(CowEntry& cow);
    engine::Vector3 GetUfoHoverPosition(const CowEntry& cow) const;
    engine::Vector3 GetAbductionTarget() const;
    void PrepareFlyingCowForAbduction(CowEntry& cow);
    void FinishAbduction(CowEntry& cow);
    void CompleteLevel();
    void PlayOneShot(const engine::AssetRef<engine::AudioClip>& clip, float volume);
    void SetBeamAlpha(float alpha);
    engine::Camera* InputCamera() const;
};

}  // namespace Velmora::Trickset::CowsUFO
