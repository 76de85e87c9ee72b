#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CleaningGame {

TRICKSET_ENUM(BlobType, Surf = 0, Soap = 1, Shine = 2)

/// One dirt blob on the fan: each tool that touches it turns it into the next look (surf, soap
/// foam, then rinsed away).
class FoamBlob : public engine::Behaviour {
public:
    BlobType blobType = BlobType::Surf;
    engine::Ref<engine::AudioSource> audioSource;
    /// Pictures by BlobType.
    std::vector<engine::AssetRef<engine::Sprite>> blobSprite;
    bool isHit = false;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    /// Effects by BlobType; a copy is made of the Soap and Shine ones.
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystemSoap;
    engine::Ref<engine::GameObject> spawnedParticle;
    engine::AssetRef<engine::AudioClip> bubblePop;
    engine::AssetRef<engine::AudioClip> showerClip;
    engine::AssetRef<engine::AudioClip> surfClip;
    /// The picture's running scale tween.
    engine::TweenHandle scaleTween;

    /// A tool touched the blob: it takes its type's look, sound and effect.
    void EnableCleaningPatch();
    void PaticleActiveStatus(bool status);
    void SpawnParticle();
    /// The picture at scale 0 at once.
    void setScaleToZero();
    /// Kills the running scale tween, then scales the picture to `scale` over `time` seconds.
    void Scale(float scale, float time, std::function<void()> callback = nullptr);

    static void Describe(engine::Schema<FoamBlob>& s);
};

}  // namespace Velmora::Trickset::CleaningGame
