/*
 * Gives one dirt blob the look, sound and effect of its current blobType. ToolHandler calls
 * EnableCleaningPatch on contact, and the steps below it read the same blobType, so the type has
 * to be set before that call; nothing here advances it. Surf and Soap grow the picture from
 * nothing, while Shine shrinks it away. Both directions share scaleTween, so a new tool can
 * interrupt the last tool's animation.
 */
#include "levels/rub/CleaningGame/FoamBlob.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::CleaningGame {

namespace {
constexpr float kScaleSeconds = 0.8f;

const char* NameOf(BlobType t) {
    switch (t) {
        case BlobType::Surf: return "Surf";
        case BlobType::Soap: return "Soap";
        case BlobType::Shine: return "Shine";
    }
    // Reached when the value is none of the three enumerators; the blob is then named just "Blob".
    return "";
}

}  // namespace

void FoamBlob::Describe(engine::Schema<FoamBlob>& s) {
    s.Base<engine::Behaviour>();
    s.Field("blobType", &FoamBlob::blobType);
    s.Field("audioSource", &FoamBlob::audioSource);
    s.Field("blobSprite", &FoamBlob::blobSprite);
    s.Field("isHit", &FoamBlob::isHit);
    s.Field("spriteRenderer", &FoamBlob::spriteRenderer);
    s.Field("particleSystemSoap", &FoamBlob::particleSystemSoap);
    s.Field("spawnedParticle", &FoamBlob::spawnedParticle);
    s.Field("bubblePop", &FoamBlob::bubblePop);
    s.Field("showerClip", &FoamBlob::showerClip);
    s.Field("surfClip", &FoamBlob::surfClip);
}

void FoamBlob::EnableCleaningPatch() {
    engine::LogInfo("Enable Cleaning Patch");
    gameObject()->name = std::string(NameOf(blobType)) + "Blob";
    const auto type = static_cast<size_t>(blobType);
    // With no picture for the type, the blob keeps the sprite it has.
    if (spriteRenderer && type < blobSprite.size() && blobSprite[type]) spriteRenderer->sprite = blobSprite[type];
    switch (blobType) {
        case BlobType::Surf:
            PaticleActiveStatus(true);
            Common::PlayOnOwnSource(audioSource.get(), surfClip.shared());
            break;
        case BlobType::Soap:
            Common::PlayOnOwnSource(audioSource.get(), bubblePop.shared());
            PaticleActiveStatus(true);
            SpawnParticle();
            break;
        case BlobType::Shine:
            isHit = false;
            Scale(0.0f, kScaleSeconds);
            // If the source is already playing, that sound runs on and showerClip is not started.
            if (!audioSource || !audioSource->isPlaying()) Common::PlayOnOwnSource(audioSource.get(), showerClip.shared());
            SpawnParticle();
            break;
    }
}

// For Surf and Soap, true snaps the picture to 0 before growing it to 1. Without the snap, a surf
// blob already at 1 would show no change on turning to soap. In the other cases the picture
// shrinks from its present scale.
void FoamBlob::PaticleActiveStatus(bool status) {
    isHit = status;
    if (status && blobType != BlobType::Shine) {
        setScaleToZero();
        Scale(1.0f, kScaleSeconds);
    } else {
        Scale(0.0f, kScaleSeconds);
    }
}

void FoamBlob::SpawnParticle() {
    const auto type = static_cast<size_t>(blobType);
    // The list is indexed by type, so Soap needs at least two entries and Shine three; a short
    // list or an empty slot means no effect.
    if (blobType == BlobType::Surf || type >= particleSystemSoap.size() || !particleSystemSoap[type]) return;
    engine::GameObject* original = particleSystemSoap[type]->gameObject();
    engine::GameObject* copy =
        blobType == BlobType::Soap
            ? engine::Instantiate(original, transform())
            // Unturned at the blob, kept inside the level (beside the effect it copies) so it goes with it.
            : engine::Instantiate(original, transform()->position(), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f),
                                  original->transform()->parent());
    if (!copy) return;
    // The copy has to show even when the effect it was made from is kept inactive.
    copy->SetActive(true);
    spawnedParticle = copy;
}

void FoamBlob::setScaleToZero() {
    if (spriteRenderer) spriteRenderer->transform()->SetLocalScale(engine::Vector3(0.0f));
}

void FoamBlob::Scale(float scale, float time, std::function<void()> callback) {
    // Killing comes before the null check, so the old tween stops even without a renderer; in that
    // case the callback does not run.
    scaleTween.Kill();
    if (!spriteRenderer) return;
    scaleTween = engine::tweens::Scale(spriteRenderer->transform(), scale, time);
    if (callback) scaleTween.OnComplete(std::move(callback));
}

}  // namespace Velmora::Trickset::CleaningGame
