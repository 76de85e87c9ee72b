#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class Collider2D;
class Sprite;
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CupGame {

/// One cup of the shell game.
struct CupEntry {
    /// What moves.
    engine::Ref<engine::Transform> root;
    engine::Ref<engine::SpriteRenderer> renderer;
    /// Where a tap must fall; off while the cup may not be tapped.
    engine::Ref<engine::Collider2D> hitArea;
    bool hasBall = false;
    /// Already lifted in this round.
    bool used = false;

    static void Describe(engine::Schema<CupEntry>& s);
};

/// The shell game: the ball goes under the middle cup, the cups swap in arcs, and a tap lifts a
/// cup. A wrong one shows empty, the cat looks sad and the cups shuffle again; the right one shows
/// the ball, the cat gets its sunglasses and the level completes.
class CupGameLevelController : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> catRenderer;
    engine::AssetRef<engine::Sprite> catHappySprite;
    engine::AssetRef<engine::Sprite> catSadSprite;
    /// Shown on the win.
    engine::Ref<engine::SpriteRenderer> glassesRenderer;
    /// In scene order.
    std::vector<CupEntry> cups;
    /// World units and seconds.
    float liftHeight = 1.6f;
    float liftDuration = 0.35f;
    /// Swaps per shuffle.
    int shuffleCount = 5;
    /// One swap, rise and cross half each, seconds.
    float shuffleDuration = 0.35f;
    /// Rise above the higher of the two cups during a swap, world units.
    float shuffleArcHeight = 1.2f;
    /// Seconds before the intro.
    float startDelay = 0.6f;
    engine::Ref<engine::Transform> ballRoot;
    engine::Ref<engine::SpriteRenderer> ballRenderer;
    engine::Ref<engine::SpriteRenderer> ballShadowRenderer;
    /// Where the ball waits before it is hidden.
    engine::Vector3 ballHomePosition{0.0f, 0.0f, 0.0f};
    /// The ball's slide to the cup, seconds.
    float hideMoveDuration = 0.4f;
    engine::AssetRef<engine::AudioClip> placeClip;
    engine::AssetRef<engine::AudioClip> shuffleClip;
    engine::AssetRef<engine::AudioClip> liftClip;
    engine::AssetRef<engine::AudioClip> correctClip;
    engine::AssetRef<engine::AudioClip> wrongClip;
    /// Seconds passed to the scheduled completion.
    float completeDelay = 0.9f;

    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::AudioSource> audioSource;
    bool inputEnabled = false;
    bool isAnimating = false;
    bool isComplete = false;

    /// Each cup's hit area on when `value` and the cup is not used.
    void SetCupsInteractable(bool value);

    static void Describe(engine::Schema<CupGameLevelController>& s);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlayClip(const engine::AssetRef<engine::AudioClip>& clip);
    engine::Vector3 PointerWorld() const;
    void PlayIntro();
    void Shuffle();
    void FinishShuffle();
    void TapCup(CupEntry& cup);
    void RevealRight(CupEntry& cup);
    void RevealWrong(CupEntry& cup, engine::Vector3 rest);
};

}  // namespace Velmora::Trickset::CupGame
