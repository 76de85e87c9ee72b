/*
 * Enlarges a tool when it is picked and glides it back to the pose recorded in Start.
 * MoveBackToInitialPosition sets the return flags and takes the first step, then Update takes one
 * per frame until FinishReturn restores the resting look. Start must have run before a pick or a
 * return, because both work from what it stored.
 */
#include "levels/rub/ShoesPolish/Tool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "levels/common/GameplaySfx.h"
#include "levels/rub/templates/rub/RubKit.h"

namespace Velmora::Trickset::ShoesPolish {

namespace {
constexpr float kScaleBackSeconds = 0.1f;
constexpr float kStepTop = 0.9f, kStepSize = 0.1f;  // progress steps of the rub clip
}  // namespace

void Tool::Start() {
    _spriteRenderer = GetComponent<engine::SpriteRenderer>();
    initialSortingOrder = _spriteRenderer ? _spriteRenderer->sortingOrder : 0;
    InitialScale = transform()->localScale();
    InitialPosition = transform()->position();
}

void Tool::OnPicked() {
    if (engine::SpriteRenderer* r = _spriteRenderer.get()) r->sortingOrder = pickedSortingOrder;
    // Scaled from InitialScale, not the current scale, so repeated picks do not add up.
    engine::tweens::Scale(transform(), InitialScale * pickedScaleMultiplier, scaleDuration)
        .SetEase(engine::Ease::Linear)
        .SetLink(gameObject());
    if (returnRecorded) {
        isReturning = false;
        returnRecorded = false;
    }
}

void Tool::MoveBackToInitialPosition() {
    isClickable = false;
    isReturning = true;
    returnRecorded = true;
    returning_ = true;
    returnElapsed_ = 0.0f;
    returnStart_ = transform()->position();
    StepReturn();
}

void Tool::Update() {
    if (returning_) StepReturn();
}

// One frame of the glide; the frame the time is up puts the tool at rest.
void Tool::StepReturn() {
    // The time is tested before it is advanced: with 0.25 s and frames of 0.1 s the steps place
    // the tool at 0, 0.4 and 0.8 of the way, and the next one finishes. A duration of 0 finishes
    // at once.
    if (returnElapsed_ < returnMoveDuration) {
        const float f = returnMoveDuration > 0.0f ? std::clamp(returnElapsed_ / returnMoveDuration, 0.0f, 1.0f) : 1.0f;
        transform()->SetPosition(returnStart_ + (InitialPosition - returnStart_) * f);
        returnElapsed_ += engine::Time::deltaTime();
        return;
    }
    FinishReturn();
}

void Tool::FinishReturn() {
    returning_ = false;
    // The last step may have stopped short, so the exact position is set here.
    transform()->SetPosition(InitialPosition);
    if (engine::SpriteRenderer* r = _spriteRenderer.get()) r->sortingOrder = initialSortingOrder;
    engine::tweens::Scale(transform(), InitialScale, kScaleBackSeconds).SetEase(engine::Ease::Linear).SetLink(gameObject());
    isReturning = false;
    returnRecorded = false;
    isClickable = true;
    // Called last, so an override finds the tool home and clickable.
    OnReturnedToInitialPosition();
}

void Tool::PlayRubStep(float progress, float& previous, const std::string& clip) {
    // Going from 0.95 to 0.72 crosses 0.9 and 0.8 but ends at the first match, giving one clip at
    // most per call.
    for (float t = kStepTop; t > 0.0f; t -= kStepSize)
        if (progress <= t && previous > t) {
            if (!Rub::ChannelPlaying(Velmora::Core::AudioSources::gameplaySounds))
                Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds, clip);
            break;
        }
    previous = progress;
}

void Tool::Describe(engine::Schema<Tool>& s) {
    using C = Tool;
    s.Base<engine::Behaviour>();
    s.Field("isClickable", &C::isClickable);
    s.Field("pickedScaleMultiplier", &C::pickedScaleMultiplier);
    s.Field("pickedSortingOrder", &C::pickedSortingOrder);
    s.Field("returnMoveDuration", &C::returnMoveDuration);
    s.Field("scaleDuration", &C::scaleDuration);
}

}  // namespace Velmora::Trickset::ShoesPolish
