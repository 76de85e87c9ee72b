#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CigaretteSmoke {

/// A smoker wrapped in drifting smoke: the first tap on the play area winds an arm up and
/// strikes, the smoke vanishes, the cigarette drops and the level completes by itself. Its clips
/// play on the level object's own audio source.
class CigaretteSmokeLevelController : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> smokerRoot;
    engine::Ref<engine::Transform> angryRoot;
    engine::Ref<engine::SpriteRenderer> smokerRenderer;
    engine::Ref<engine::SpriteRenderer> angryRenderer;
    engine::Ref<engine::SpriteRenderer> sadFaceRenderer;
    engine::Ref<engine::SpriteRenderer> headBumpRenderer;
    engine::Ref<engine::Transform> smokeRoot;
    engine::Ref<engine::SpriteRenderer> mainSmokeRenderer;
    engine::Ref<engine::SpriteRenderer> faceSmokeRenderer;
    engine::Ref<engine::SpriteRenderer> cigaretteSmokeRendererA;
    engine::Ref<engine::SpriteRenderer> cigaretteSmokeRendererB;
    /// Seconds of one swell of the big cloud, of one wisp's rise.
    float smokePulseDuration = 0.9f;
    float cigaretteSmokePulseDuration = 0.55f;
    float smokeMinAlpha = 0.35f;
    float smokeMaxAlpha = 0.95f;
    float cigaretteSmokeMinAlpha = 0.08f;
    float cigaretteSmokeMaxAlpha = 0.85f;
    /// World units a wisp rises; the fraction it grows by.
    float cigaretteSmokeRiseDistance = 0.24f;
    float cigaretteSmokeScaleAmount = 0.18f;
    engine::Ref<engine::Transform> armRoot;
    engine::Ref<engine::SpriteRenderer> armRenderer;
    engine::Ref<engine::SpriteRenderer> hitFlashRenderer;
    engine::Ref<engine::Transform> cigaretteRoot;
    engine::Vector3 armReadyPosition{-0.52f, 0.98f, 0.0f};
    /// Degrees about z.
    float armReadyRotation = 0.0f;
    float armWindupRotation = -8.0f;
    float armStrikeRotation = 42.0f;
    float armFinalRotation = -58.0f;
    engine::Vector3 cigaretteHeldPosition{-2.95f, -0.4f, 0.0f};
    engine::Vector3 cigaretteDroppedPosition{-4.1f, -3.56f, 0.0f};
    float cigaretteDroppedRotation = 0.0f;
    /// Seconds.
    float strikeWindupDuration = 0.18f;
    float strikeDuration = 0.14f;
    float finalArmDuration = 0.28f;
    float completeDelay = 0.75f;
    engine::AssetRef<engine::AudioClip> exhaleClip;
    engine::AssetRef<engine::AudioClip> swingClip;
    engine::AssetRef<engine::AudioClip> hitClip;
    engine::AssetRef<engine::AudioClip> cigaretteDropClip;
    float exhaleVolume = 0.65f;
    float sfxVolume = 1.0f;
    engine::Ref<engine::AudioSource> audioSource;
    bool isComplete = false;
    engine::SequenceHandle smokeSequence;
    engine::SequenceHandle cigaretteSmokeASequence;
    engine::SequenceHandle cigaretteSmokeBSequence;

    static void SetAlpha(engine::SpriteRenderer* renderer, float alpha);
    static void SetRendererVisible(engine::SpriteRenderer* renderer, bool visible, float alpha);
    /// Fades to 0 over `duration` seconds, then hides the renderer.
    static void FadeOut(engine::SpriteRenderer* renderer, float duration);
    /// Kills the tweens of the renderer and of its transform.
    static void KillSmokeRendererTween(engine::SpriteRenderer* renderer);

    static void Describe(engine::Schema<CigaretteSmokeLevelController>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void SetInitialState();
    void PlayIdleSmoke();
    void StopSmokeLoops();
    engine::SequenceHandle CreateCigaretteSmokeLoop(engine::SpriteRenderer* renderer, float delay, float maxAlpha);
    void StartHitSequence();
    void OnImpact();
    void HideSmoke();
    void ShowAfterHitFace();
    void DropCigarette();
    void PlayOneShot(const engine::AssetRef<engine::AudioClip>& clip, float volume);
};

}  // namespace Velmora::Trickset::CigaretteSmoke
