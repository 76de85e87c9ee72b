/*
 * Finishes the drag that the shared scissors base runs: a drop on the marked spot eases the
 * scissors into that spot's pose and starts the cutting clip once they arrive. The clip's events
 * then reach ScissorEventsHandler, whose LevelCompleted calls StarCreated to swap the half star
 * for the finished one and slide star and paper aside. The delayed steps hold a Ref to the manager
 * and test it before use.
 */
#include "levels/rub/StarPaperCutting/ScissorDragManager.h"

#include "engine/platform/Haptics.h"
#include "framework/events/SessionState.h"

namespace Velmora::Trickset::StarPaperCutting {

namespace {

namespace tw = engine::tweens;

constexpr float kSnapSeconds = 0.5f;
constexpr engine::Vector3 kScissorsAway{-15.0f, 0.0f, 0.0f};  // world point off the view
constexpr float kAwaySeconds = 0.5f;
constexpr float kStarOutDelay = 0.25f;  // unscaled seconds
constexpr float kStarOutSeconds = 0.5f;
constexpr float kFullStarX = 1.9f;      // world x
constexpr float kPaperX = -2.2f;        // world x

}  // namespace

void ScissorDragManager::Describe(engine::Schema<ScissorDragManager>& s) {
    AddSessionReset(&ScissorDragManager::ResetShared);
    DescribeDrag(s);
    s.Field("halfStar", &ScissorDragManager::halfStar);
    s.Field("fullStar", &ScissorDragManager::fullStar);
}

bool ScissorDragManager::IsOther(const engine::GameObject* go) {
    // Matching is by case-sensitive substring: "CutLine2" counts, "Outline" does not.
    return go->name.find("Line") != std::string::npos || go->name.find("StarHalf") != std::string::npos;
}

const char* ScissorDragManager::MissingExtra() const { return !halfStar ? "halfStar" : !fullStar ? "fullStar" : nullptr; }

void ScissorDragManager::PlaceItemOnRequiredPlace() {
    if (!isPlacable || !selectedObject || !activeRenderer) return;
    isDragging = false;
    engine::GameObject* go = selectedObject.get();
    engine::Transform* t = go->transform();
    engine::Haptics::Play(engine::HapticType::Medium);
    DropCollider(go);
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds, "scissorDrop");
    // Earlier tweens on the scissors must end first, or they would pull against the snap.
    tw::Kill(t);
    engine::Transform* to = scissorMove->transform();
    tw::Rotate(t, to->eulerAngles(), kSnapSeconds);
    const engine::Ref<ScissorDragManager> self(this);
    // The spot's position is copied in local space, so the two meet only if their parents share a
    // frame. The cut waits for this tween, not for the rotation.
    tw::LocalMove(t, to->localPosition(), kSnapSeconds).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (self) self->StartCut("paperCut");
    });
}

void ScissorDragManager::StarCreated() {
    Common::StopGameplaySfx(Velmora::Core::AudioSources::gameplaySounds);
    if (engine::Animator* animator = scAnimation.get()) {
        animator->SetEnabled(false);
        tw::Move(animator->transform(), kScissorsAway, kAwaySeconds).SetEase(engine::Ease::InBack);
    }
    if (halfStar) halfStar->SetActive(false);
    if (fullStar) fullStar->SetActive(true);
    const engine::Ref<ScissorDragManager> self(this);
    tw::DelayedCall(kStarOutDelay, [self] {
        if (!self) return;
        if (self->fullStar) tw::MoveX(self->fullStar->transform(), kFullStarX, kStarOutSeconds);
        // The half star is already inactive, yet its transform still leads to the parent that has
        // to slide.
        if (self->halfStar && self->halfStar->transform()->parent())
            tw::MoveX(self->halfStar->transform()->parent(), kPaperX, kStarOutSeconds);
    }).SetLink(gameObject());
}

}  // namespace Velmora::Trickset::StarPaperCutting
