/*
 * Runs the level from hovering tool to completion. Update moves the tool with the pointer and
 * hands each tap to TryScrapeAt, which removes the chunk, starts the stroke, refreshes the layer
 * flags and, once the count reaches the total from Start, schedules Reveal. The tool has two
 * movers, the hover and the stroke, and toolBusy decides which one may write its position.
 * isComplete ends both hovering and tapping.
 */
#include "levels/tap/TungTungSahur/TungTungSahurLevelController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/fx/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset::TungTungSahur {

namespace {
using engine::Ease;
using engine::Vector3;

constexpr float kRevealAfter = 0.25f;      // seconds from the last chunk to the figure
// The three shares add up to 1, so a whole stroke lasts scrapeAnimDuration.
constexpr float kApproachShare = 0.25f;    // of a stroke: to the chunk
constexpr float kPullShare = 0.5f;         // the scrape itself
constexpr float kReturnShare = 0.25f;      // back to hover
constexpr float kPullDrop = 0.1f;          // world units the scrape sinks
constexpr int kShakeVibrato = 14;
constexpr float kShakeRandomness = 90.0f;  // degrees
}  // namespace

void WoodLayer::Describe(engine::Schema<WoodLayer>& s) {
    s.Field("chunks", &WoodLayer::chunks);
    s.Field("isLayerGone", &WoodLayer::isLayerGone);
}

void TungTungSahurLevelController::Describe(engine::Schema<TungTungSahurLevelController>& s) {
    using C = TungTungSahurLevelController;
    s.Base<engine::Behaviour>();
    s.Field("woodLayers", &C::woodLayers);
    s.Field("toolRoot", &C::toolRoot);
    s.Field("toolHoverOffset", &C::toolHoverOffset);
    s.Field("scrapeAnimDuration", &C::scrapeAnimDuration);
    s.Field("scrapeAnimAmount", &C::scrapeAnimAmount);
    s.Field("woodLayerMask", &C::woodLayerMask);
    s.Field("chipParticles", &C::chipParticles);
    s.Field("shakeStrength", &C::shakeStrength);
    s.Field("shakeDuration", &C::shakeDuration);
    s.Field("tungTungReveal", &C::tungTungReveal);
    s.Field("revealDuration", &C::revealDuration);
    s.Field("revealStartScale", &C::revealStartScale);
    s.Field("completeDelay", &C::completeDelay);
    s.Field("interactSfxName", &C::interactSfxName);
    s.Field("completeSfxName", &C::completeSfxName);
    s.Field("onLevelCompleteStarted", &C::onLevelCompleteStarted);
}

void TungTungSahurLevelController::Start() {
    cam = engine::Camera::main();
    totalChunks = 0;
    for (const WoodLayer& layer : woodLayers) totalChunks += static_cast<int>(layer.chunks.size());
    if (tungTungReveal) tungTungReveal->SetActive(false);
}

void TungTungSahurLevelController::Update() {
    // Stands before the hover as well as the tap, so the tool also stays put while input is held
    // or the pointer is over UI.
    if (isComplete || Common::InputHeldOrOverUI()) return;
    const Vector3 p = GetMouseWorld();
    // During a stroke the tween owns the position, and writing it here too would fight the
    // animation each frame. The tool keeps its own z.
    if (engine::Transform* tool = toolRoot.get(); tool && !toolBusy)
        tool->SetPosition(Vector3(p.x + toolHoverOffset.x, p.y + toolHoverOffset.y, tool->position().z));
    if (engine::Input::PrimaryPointer().down) TryScrapeAt(p);
}

Vector3 TungTungSahurLevelController::GetMouseWorld() const {
    const engine::Camera* c = cam ? cam.get() : engine::Camera::main();
    if (!c) return Vector3(0.0f);
    const engine::Vector2 screen = engine::Input::PrimaryPointer().position;
    // The z passed in is the camera's distance from the plane z = 0: a camera at z = -10 passes
    // 10. The result is then flattened onto that plane.
    Vector3 p = c->ScreenToWorldPoint(Vector3(screen.x, screen.y, std::abs(c->transform()->position().z)));
    p.z = 0.0f;
    return p;
}

void TungTungSahurLevelController::TryScrapeAt(Vector3 worldPos) {
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint(engine::Vector2(worldPos), woodLayerMask.value);
    if (!hit) return;
    // The chunk on the collider's own object only: a child's collider is not the chunk.
    WoodChunk* chunk = hit->gameObject()->GetComponent<WoodChunk>();
    // A refused tap ends here, before the sound, the count and the stroke, so it changes nothing.
    if (!chunk || chunk->IsRemoved || !IsChunkInActiveLayer(chunk)) return;
    PlayGameplaySfx(interactSfxName);
    // Must come before the layer scan below, which reads IsRemoved; that way the tap that clears a
    // layer also unlocks the next one.
    chunk->Remove();
    ++totalChunksRemoved;
    PlayScrapeAnim(worldPos);
    if (engine::ParticleSystem* chips = chipParticles.get()) {
        chips->transform()->SetPosition(worldPos);
        chips->Play();
    }
    // A flag set here is not cleared again. With layers of 3 and 2 chunks, the third removal marks
    // the first layer gone, and the next tap may hit the second.
    for (WoodLayer& layer : woodLayers) {
        if (layer.isLayerGone) continue;
        bool gone = true;
        for (const auto& c : layer.chunks) gone = gone && (!c || c->IsRemoved);
        layer.isLayerGone = gone;
    }
    if (totalChunksRemoved >= totalChunks) {
        // The call fires later, when the controller may no longer exist, so it holds a Ref and
        // tests it instead of capturing this.
        const engine::Ref<TungTungSahurLevelController> self(this);
        engine::tweens::DelayedCall(kRevealAfter, [self] {
            if (self) self->Reveal();
        }, true).SetLink(gameObject());
    }
}

// The first layer that lists the chunk decides: a chunk in layer 2 is open only when layers 0 and
// 1 are both flagged gone. It relies on the flags TryScrapeAt keeps, not on the chunks themselves.
bool TungTungSahurLevelController::IsChunkInActiveLayer(const WoodChunk* chunk) const {
    for (size_t i = 0; i < woodLayers.size(); ++i) {
        bool here = false;
        for (const auto& c : woodLayers[i].chunks) here = here || c.get() == chunk;
        if (!here) continue;
        for (size_t j = 0; j < i; ++j)
            if (!woodLayers[j].isLayerGone) return false;
        return true;
    }
    return true;  // listed in no layer
}

void TungTungSahurLevelController::PlayScrapeAnim(Vector3 worldPos) {
    engine::Transform* tool = toolRoot.get();
    // A tap during a stroke still removes its chunk in TryScrapeAt; only the animation and its
    // shake are skipped, so two strokes never move the tool together.
    if (!tool || toolBusy) return;
    toolBusy = true;
    const float s = scrapeAnimDuration;
    const float z = tool->position().z;
    // With the default offsets, a tap at (1, 2) hovers at (1.3, 2.7) and pulls to (0.9, 2.6). At
    // the default 0.35 s the moves take 0.0875, 0.175 and 0.0875 s, and the shake starts between
    // the last two.
    const Vector3 hover(worldPos.x + toolHoverOffset.x, worldPos.y + toolHoverOffset.y, z);
    const Vector3 pulled(hover.x - scrapeAnimAmount, hover.y - kPullDrop, z);
    const engine::Ref<TungTungSahurLevelController> self(this);
    engine::SequenceHandle stroke = engine::tweens::Sequence();
    stroke.Append(engine::tweens::Move(tool, hover, kApproachShare * s).SetEase(Ease::OutQuad));
    stroke.Append(engine::tweens::Move(tool, pulled, kPullShare * s).SetEase(Ease::InOutSine));
    stroke.AppendCallback([self] {
        if (self) self->CameraShake();
    });
    stroke.Append(engine::tweens::Move(tool, hover, kReturnShare * s).SetEase(Ease::InQuad));
    stroke.SetTarget(tool).SetLink(gameObject());
    // The only place that clears toolBusy, so the tool follows the pointer again only after the
    // stroke has run to its end.
    stroke.OnComplete([self] {
        if (self) self->toolBusy = false;
    });
}

void TungTungSahurLevelController::CameraShake() {
    engine::Camera* main = engine::Camera::main();
    if (!main) return;
    engine::Transform* t = main->transform();
    // Ends the shake of the stroke before, so that shakes do not add up on the camera. It also
    // ends other tweens that target this transform.
    engine::tweens::Kill(t);
    // Tied to the level: leaving mid-shake stops it, and the gameplay camera's pin puts it back at rest.
    engine::tweens::ShakePosition(t, shakeDuration, shakeStrength, kShakeVibrato, kShakeRandomness, false, true)
        .SetLink(gameObject());
}

void TungTungSahurLevelController::Reveal() {
    if (isComplete) return;
    // Set first, so a second delayed call stops at the check above and Update does nothing more.
    isComplete = true;
    GameBase::isInputDisabled = true;
    // Also hides chunks still shrinking, which happens when a removeDuration is longer than the
    // wait before the reveal.
    for (const WoodLayer& layer : woodLayers)
        for (const auto& c : layer.chunks)
            if (c) c->gameObject()->SetActive(false);
    if (engine::GameObject* figure = tungTungReveal.get()) {
        figure->SetActive(true);
        // Set right after activation, so the figure grows from revealStartScale and not from its
        // scene scale; OutBack carries it a little past 1 before it settles.
        figure->transform()->SetLocalScale(Vector3(revealStartScale));
        engine::tweens::Scale(figure->transform(), 1.0f, revealDuration).SetEase(Ease::OutBack).SetLink(figure);
    }
    PlayGameplaySfx(completeSfxName);
    onLevelCompleteStarted.Invoke();
    EventsManager::onDisableUI();
    // Counted from the reveal: by default 0.6 + 1.0 = 1.6 s, which is 1.85 s after the last chunk
    // was tapped.
    EventsManager::ScheduleLevelComplete(this, revealDuration + completeDelay);
}

void TungTungSahurLevelController::PlayGameplaySfx(const std::string& sfxName) {
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, sfxName);
}

}  // namespace Velmora::Trickset::TungTungSahur
