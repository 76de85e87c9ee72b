/*
 * Keeps the torn pieces hidden until the first tear, then trades the whole picture for pieces
 * flying outward. Tear sets its flag, turns the collider off, starts the fade, launches each piece
 * along the direction BurstDirection works out, and reports to the manager last, which counts the
 * leaf towards completion.
 */
#include "levels/tap/DryLeaf/DryLeaf.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/tap/DryLeaf/DryLeafLevelManager.h"

namespace Velmora::Trickset::DryLeaf {

namespace {

using engine::Vector3;

constexpr float kFadeSeconds = 0.08f;
constexpr float kJitter = 0.25f;           // share of a random offset added to each direction
constexpr float kTooFlat = 0.01f;          // x² + y² below which a direction has no x-y part
constexpr float kFallbackTurn = 72.0f;     // degrees per piece index
constexpr float kSpin = 45.0f;             // degrees either way
constexpr float kPunch = -0.08f;           // scale
constexpr float kPunchSeconds = 0.2f;
constexpr int kPunchVibrato = 5;
constexpr float kPunchElasticity = 0.6f;

// A vector too short to divide by comes back as zero, so a piece lying exactly on the step point
// gives no NaN and is steered by its jitter alone.
Vector3 Normalised(Vector3 v) {
    const float len = glm::length(v);
    return len > 1e-5f ? v / len : Vector3(0.0f);
}

}  // namespace

void DryLeaf::Describe(engine::Schema<DryLeaf>& s) {
    using C = DryLeaf;
    s.Base<engine::Behaviour>();
    s.Field("wholeLeafRenderer", &C::wholeLeafRenderer);
    s.Field("tornPieceRenderers", &C::tornPieceRenderers);
    s.Field("burstDistance", &C::burstDistance);
    s.Field("burstDuration", &C::burstDuration);
    s.Field("isTorn", &C::isTorn);
}

void DryLeaf::Awake() {
    leafCollider = GetComponent<engine::Collider2D>();
    ShowWholeLeaf();
}

void DryLeaf::ShowWholeLeaf() {
    if (wholeLeafRenderer) {
        engine::Color c = wholeLeafRenderer->color;
        c.a = 1.0f;
        wholeLeafRenderer->color = c;
    }
    for (const auto& piece : tornPieceRenderers)
        if (piece) piece->gameObject()->SetActive(false);
}

Vector3 DryLeaf::BurstDirection(Vector3 stepPosition, Vector3 piece, Vector3 jitter, int index) {
    Vector3 dir = Normalised(Normalised(piece - stepPosition) + jitter * kJitter);
    dir.z = 0.0f;
    // With almost no x-y part left, the index picks the heading instead: piece 1 goes at 72°,
    // about (0.31, 0.95), and piece 5 is back at 0°.
    if (dir.x * dir.x + dir.y * dir.y <= kTooFlat) {
        const float a = static_cast<float>(index) * kFallbackTurn * engine::math::Deg2Rad;
        dir = Vector3(std::cos(a), std::sin(a), 0.0f);
    }
    return dir;
}

void DryLeaf::Tear(Vector3 stepPosition) {
    if (isTorn) return;
    isTorn = true;
    if (leafCollider) leafCollider->SetEnabled(false);
    if (wholeLeafRenderer) {
        // An earlier tween on the renderer would compete with the fade for the alpha.
        engine::tweens::Kill(wholeLeafRenderer.get());
        engine::tweens::Fade(wholeLeafRenderer.get(), 0.0f, kFadeSeconds);
    }
    int i = 0;
    for (const auto& ref : tornPieceRenderers) {
        // Empty entries use up an index too, so a missing piece does not shift the fallback angle
        // of those after it.
        const int index = i++;
        engine::SpriteRenderer* piece = ref.get();
        if (!piece) continue;
        piece->gameObject()->SetActive(true);
        engine::tweens::Kill(piece);
        engine::Transform* t = piece->transform();
        const Vector3 dir = BurstDirection(stepPosition, t->position(), engine::Random::insideUnitSphere(), index);
        // OutBack carries the piece a little past its end point before it settles there.
        engine::tweens::Move(t, t->position() + dir * burstDistance, burstDuration).SetEase(engine::Ease::OutBack);
        const Vector3 e = t->eulerAngles();
        engine::tweens::Rotate(t, Vector3(e.x, e.y, e.z + engine::Random::Range(-kSpin, kSpin)), burstDuration)
            .SetEase(engine::Ease::OutQuad);
    }
    engine::tweens::PunchScale(transform(), Vector3(kPunch), kPunchSeconds, kPunchVibrato, kPunchElasticity);
    if (manager) manager->OnLeafTorn(this);
}

}  // namespace Velmora::Trickset::DryLeaf
