#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/SceneEvent.h"
#include "engine/render/Sprite.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::MosquitoSlap {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, MosquitoSlapHit1 = 1, MosquitoSlapHit2 = 2, MosquitoSlapBuzz = 3, MosquitoSlapDone = 4)

/// Mosquitoes buzz about a smiling face; a tapped one is slapped flat on its own spot of the face
/// by a hand that swings in and withdraws, and from the second slap the face is sad. With every
/// mosquito dead the level completes. Taps are ignored while the hand is out.
class MosquitoSlapLevelController : public engine::Behaviour {
public:
    /// One mosquito.
    struct Mosquito {
        engine::Ref<engine::Transform> mosquitoRoot;
        engine::Ref<engine::SpriteRenderer> renderer;
        /// The two wing-beat frames.
        engine::AssetRef<engine::Sprite> aliveFrame1;
        engine::AssetRef<engine::Sprite> aliveFrame2;
        /// The squashed mosquito.
        engine::AssetRef<engine::Sprite> deadSprite;
        /// Not used by the level.
        engine::AssetRef<engine::Sprite> slapSprite;
        /// Local position on the face where the hand slaps it and it stays.
        engine::Vector3 hitOnFacePosition{0.0f};
        /// Centre of its flight (local), taken from its start position.
        engine::Vector3 patrolCenter{0.0f};
        /// Half-widths of its flight in x and y (units).
        engine::Vector2 patrolRange{1.5f, 0.6f};
        bool isDead = false;
        /// Its buzzing source, added at the start when it has none.
        engine::Ref<engine::AudioSource> loopAudioSource;

        static void Describe(engine::Schema<Mosquito>& s);
    };

    engine::Ref<engine::SpriteRenderer> characterRenderer;
    engine::AssetRef<engine::Sprite> happySprite;
    engine::AssetRef<engine::Sprite> sadSprite;
    engine::Ref<engine::Transform> handRoot;
    engine::Ref<engine::SpriteRenderer> handRenderer;
    engine::AssetRef<engine::Sprite> handSprite;
    /// The hand's resting local position, off screen.
    engine::Vector3 handOffScreenPos{8.0f, -1.0f, 0.0f};
    /// Seconds.
    float handSlapDuration = 0.18f;
    float handReturnDuration = 0.25f;
    float handHoldDuration = 0.45f;
    std::vector<Mosquito> mosquitoes;
    /// Seconds per wing-beat frame.
    float aliveFrameTime = 0.12f;
    /// Radians of the flight's phase per second.
    float patrolSpeed = 1.2f;
    /// One mark per mosquito, by the same index.
    std::vector<engine::Ref<engine::SpriteRenderer>> slapMarkRenderers;
    /// Units: how near a tap must fall to a mosquito's centre.
    float tapRadius = 0.7f;
    /// Seconds from the last hand's return to the completion.
    float completeDelay = 1.0f;
    /// One drawn at random per slap.
    std::vector<std::string> slapSfxNames;
    engine::AssetRef<engine::AudioClip> mosquitoLoopClip;
    /// 0..1.
    float mosquitoLoopVolume = 0.18f;
    /// Factors a loop's pitch is drawn between.
    engine::Vector2 mosquitoPitchRange{0.92f, 1.08f};
    std::string completeSfxName;
    engine::SceneEvent onLevelCompleteStarted;

    // Run-time state.
    engine::Ref<engine::Camera> cam;
    int deadCount = 0;
    bool isComplete = false;
    bool handBusy = false;
    bool frameToggle = false;
    float frameTimer = 0.0f;

    static void Describe(engine::Schema<MosquitoSlapLevelController>& s);

    void StartMosquitoLoop(Mosquito& m);
    void StopMosquitoLoop(Mosquito& m);
    void StopAllMosquitoLoops();
    void AnimateMosquitoes();
    /// The pointer's world point at the level object's depth.
    engine::Vector3 GetMouseWorld() const;
    /// Slaps the living mosquito nearest the point within `tapRadius` (the later one on a tie).
    void TryTapMosquito(engine::Vector3 worldPoint);
    void StartSlap(Mosquito& m, int index);
    void PlayRandomSlapSfx();
    void PlayGameplaySfx(const std::string& sfxName);
    void TriggerComplete();

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Squash(int index);
    void HandBack();
};

}  // namespace Velmora::Trickset::MosquitoSlap
