/*
 * Gives the level's tools their lift and their way home, and adds the iron's tilt. The start step
 * records the resting scale and sorting order, a pick-up records the position, and the return
 * routine restores all three. Derived tools call Tool::OnPicked first and add their own effects
 * after it.
 */
#include "levels/drag/StickerOnShirt/Tool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"

namespace Velmora::Trickset::StickerOnShirt {

using Velmora::Core::AudioSources;
using engine::Vector3;

namespace {
constexpr float kTurnSeconds = 0.1f;
constexpr float kIronTiltDegrees = 45.0f;
constexpr float kShrinkSeconds = 0.1f;
}  // namespace

void Tool::ToolStart() {
    _spriteRenderer = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
    initialSortingOrder = _spriteRenderer ? _spriteRenderer->sortingOrder : 0;
    InitialScale = transform()->localScale();
}

void Tool::OnPicked() {
    InitialPosition = transform()->position();
    if (_spriteRenderer) _spriteRenderer->sortingOrder = pickedSortingOrder;
    // Scales from the recorded InitialScale and not from the current one, so repeated pick-ups do
    // not add up: with the default factor it is 1.1 each time, never 1.21.
    engine::tweens::Scale(transform(), InitialScale * pickedScaleMultiplier, scaleDuration).SetEase(engine::Ease::Linear);
    if (returnRoutine) {
        StopCoroutine(returnRoutine);
        returnRoutine = {};
    }
}

void Tool::ReturnHome() { returnRoutine = StartCoroutine(MoveBackToInitialPosition()); }

engine::Routine Tool::MoveBackToInitialPosition() {
    isClickable = false;
    const Vector3 start = transform()->position();
    float elapsed = 0.0f;
    // With 0.25 s and frames of 0.1 s, the tool stands at 0, 0.4 and 0.8 of the way, then the loop
    // ends at 0.3 s. A duration of zero skips the loop, and with it the division.
    while (elapsed < returnMoveDuration) {
        transform()->SetPosition(start + (InitialPosition - start) * std::clamp(elapsed / returnMoveDuration, 0.0f, 1.0f));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    // The loop stops short of the full distance, so this line puts the tool exactly home.
    transform()->SetPosition(InitialPosition);
    if (_spriteRenderer) _spriteRenderer->sortingOrder = initialSortingOrder;
    engine::tweens::Scale(transform(), InitialScale, kShrinkSeconds).SetEase(engine::Ease::Linear);
    returnRoutine = {};
    isClickable = true;
    // Called last, so an override finds the tool at home and clickable again.
    OnReturnedToInitialPosition();
}

void Tool::Describe(engine::Schema<Tool>& s) {
    using C = Tool;
    s.Base<engine::Behaviour>();
    s.Field("isClickable", &C::isClickable);
    s.Field("InitialPosition", &C::InitialPosition);
    s.Field("InitialScale", &C::InitialScale);
    s.Field("pickedScaleMultiplier", &C::pickedScaleMultiplier);
    s.Field("scaleDuration", &C::scaleDuration);
    s.Field("pickedSortingOrder", &C::pickedSortingOrder);
    s.Field("returnMoveDuration", &C::returnMoveDuration);
    s.Field("_spriteRenderer", &C::_spriteRenderer);
    s.Field("initialSortingOrder", &C::initialSortingOrder);
}

void Iron::OnPicked() {
    Tool::OnPicked();
    engine::tweens::Rotate(transform(), Vector3(0.0f, 0.0f, kIronTiltDegrees), kTurnSeconds).SetEase(engine::Ease::Linear);
    PlayClip(AudioSources::gameplaySounds2, "IronClick");
}

void Iron::OnReturnedToInitialPosition() {
    // Undoes the tilt only after arrival, so the iron slides home still tilted.
    engine::tweens::Rotate(transform(), Vector3(0.0f), kTurnSeconds).SetEase(engine::Ease::Linear);
}

void Iron::Describe(engine::Schema<Iron>& s) {
    s.Base<Tool>();
    s.Field("smokeParticle", &Iron::smokeParticle);
}

}  // namespace Velmora::Trickset::StickerOnShirt
