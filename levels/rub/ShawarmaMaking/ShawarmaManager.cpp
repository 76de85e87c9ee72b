/*
 * Makes a piece of meat for each cut, animates it to a landing spot and tracks progress by a
 * count. The knife calls SpawnMeatPiece and then OnGameComplete; the count rises later, in the
 * callback that ends a piece's hop, and drives the opacity of the cut-meat picture. Once the count
 * is high enough, the next cut shuts off input and schedules the completion.
 */
#include "levels/rub/ShawarmaMaking/ShawarmaManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::ShawarmaMaking {

namespace {
constexpr float kHopHeight = 0.4f;  // world units
constexpr float kHopSeconds = 0.2f;
constexpr float kLandSeconds = 0.2f;
constexpr float kCompleteDelay = 1.3f;
}  // namespace

void ShawarmaManager::Describe(engine::Schema<ShawarmaManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("meatPiece", &ShawarmaManager::meatPiece);
    s.Field("meatPieceFallPoint", &ShawarmaManager::meatPieceFallPoint);
    s.Field("meatCutRender", &ShawarmaManager::meatCutRender);
    s.Field("sortingOrder", &ShawarmaManager::sortingOrder);
    s.Field("spawnDelay", &ShawarmaManager::spawnDelay);
    s.Field("spawnPiecesCount", &ShawarmaManager::spawnPiecesCount);
    s.Field("isSpawnable", &ShawarmaManager::isSpawnable);
}

void ShawarmaManager::Start() {
    if (meatPieceFallPoint.empty())
        engine::LogError("{}: ShawarmaManager.meatPieceFallPoint is empty; no piece can land", gameObject()->name);
    if (!meatPiece) engine::LogError("{}: ShawarmaManager.meatPiece is not assigned", gameObject()->name);
}

// Each call starts a routine of its own, so several pieces can be in the air together and none
// waits for another. The pace is set by the knife.
void ShawarmaManager::SpawnMeatPiece(engine::Vector3 position) { StartCoroutine(SpawnMeatPieceWithDelay(position)); }

engine::Routine ShawarmaManager::SpawnMeatPieceWithDelay(engine::Vector3 position) {
    // Reported at start; without a spot or a template there is nothing to make.
    if (meatPieceFallPoint.empty() || !meatPiece) co_return;
    const int i = engine::Random::Range(0, static_cast<int>(meatPieceFallPoint.size()));
    engine::Transform* spot = meatPieceFallPoint[static_cast<size_t>(i)].get();
    if (!spot) co_return;
    // The piece starts at the cut but already has the turn of its landing spot, as the tweens
    // below only move it.
    engine::GameObject* piece = engine::Instantiate(meatPiece.get(), position, spot->rotation(), transform());
    piece->SetActive(true);  // the template waits switched off in the level object
    engine::SpriteRenderer* picture = piece->GetComponent<engine::SpriteRenderer>();
    // Raised before use, so with the default of 5 the first piece draws at 6, the second at 7, and
    // newer pieces cover older ones.
    ++sortingOrder;
    if (picture) picture->sortingOrder = sortingOrder;
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds, "ShawarmaCuttingMeat");
    const engine::Ref<ShawarmaManager> self(this);
    const engine::Ref<engine::GameObject> flying(piece);
    const engine::Ref<engine::Transform> landing(spot);
    // The jump ends where it began: the piece rises 0.4 and comes back within 0.2 s, and only then
    // glides to its spot.
    engine::tweens::Jump(piece->transform(), position, kHopHeight, 1, kHopSeconds).SetLink(piece).OnComplete([=] {
        if (!flying) return;
        if (landing)
            engine::tweens::Move(flying->transform(), landing->position(), kLandSeconds)
                .SetEase(engine::Ease::OutQuad)
                .SetLink(flying.get());
        if (auto* r = flying->GetComponent<engine::SpriteRenderer>()) r->sortingLayerName = "Default";
        if (!self) return;
        // Counted as the glide begins, not when it ends, and even if the landing spot has gone in
        // the meantime.
        ++self->spawnPiecesCount;
        self->UpdateMeatCutAlpha();
    });
    // Nothing follows this wait, so it only keeps the finished routine alive a little longer and
    // does not delay the count or the next piece.
    co_await engine::WaitForSeconds(spawnDelay);
}

void ShawarmaManager::UpdateMeatCutAlpha() {
    if (!meatCutRender || spawnPiecesCount % 2 != 0) return;
    // Only even counts get here: 10 pieces give 0.2, and at 11 the picture stays at 0.2 until 12
    // gives 0.24. The cast avoids integer division, which would give 0 below 50, and the clamp
    // holds pieces past 50 at 1.
    meatCutRender->SetAlpha(std::clamp(static_cast<float>(spawnPiecesCount) / MaxPiecesForFullAlpha, 0.0f, 1.0f));
}

void ShawarmaManager::OnGameComplete() {
    if (completing_ || spawnPiecesCount < MaxPiecesForFullAlpha) return;
    // Set before anything is scheduled, so further cuts can't schedule a second completion.
    completing_ = true;
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

}  // namespace Velmora::Trickset::ShawarmaMaking
