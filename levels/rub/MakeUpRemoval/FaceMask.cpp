/*
 * Drags the mask with the pointer and, on release, measures its distance from the place on the
 * face. A hit locks the mask and runs a chain of callbacks: the move into place, the smile, the
 * heart animation, the fading of the holder and then the unlocking of the cucumbers. A miss sends
 * the mask back to the position and scale recorded in Start. isClickable gates both press and
 * release, so the mask stays inert until it is set.
 */
#include "levels/rub/MakeUpRemoval/FaceMask.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/GameBase.h"
#include "levels/rub/MakeUpRemoval/Character.h"
#include "levels/rub/MakeUpRemoval/Cucumber.h"
#include "levels/rub/MakeUpRemoval/MakeUpRemoverManager.h"
#include "levels/rub/MakeUpRemoval/Tools.h"

namespace Velmora::Trickset::MakeUpRemoval {

namespace {
// The resting mask at 4 draws below the cucumbers, which rest at 6, when they share a sorting
// layer.
constexpr int kHeldOrder = 10, kRestOrder = 4;
constexpr float kGrowSeconds = 0.3f, kPlaceSeconds = 0.3f, kBackSeconds = 0.3f, kHolderFadeSeconds = 0.5f;
}  // namespace

void FaceMask::Start() {
    _initialPos = transform()->position();
    // Taken before the first press scales the mask to 1, since a miss has to restore the old size.
    restScale_ = transform()->localScale();
    _spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

engine::Vector3 FaceMask::PointerWorldPoint() const {
    return SelfDrag::PointerWorldAt(mainCamera ? mainCamera.get() : engine::Camera::main(), transform()->position());
}

void FaceMask::OnMouseDown() {
    if (GameBase::isInternetPanel || !isClickable) return;
    Play(Channel::gameplaySounds, "FPop");
    _isPressed = true;
    // Measured once per press, so the mask keeps its distance from the pointer for the whole drag.
    _offset = transform()->position() - PointerWorldPoint();
    SetEyes(manager.get(), false);
    // Size and position change independently: this tween grows the mask to 1 while Update moves
    // it.
    engine::tweens::Scale(transform(), 1.0f, kGrowSeconds).SetEase(engine::Ease::OutQuad).SetLink(gameObject()).OnComplete([this] {
        if (engine::SpriteRenderer* r = _spriteRenderer.get()) r->sortingOrder = kHeldOrder;
    });
}

void FaceMask::Update() {
    if (_isPressed) transform()->SetPosition(PointerWorldPoint() + _offset);
}

void FaceMask::OnMouseUp() {
    if (!isClickable) return;
    _isPressed = false;
    // Lowered for both outcomes, before the drop is judged.
    if (engine::SpriteRenderer* r = _spriteRenderer.get()) r->sortingOrder = kRestOrder;
    SetEyes(manager.get(), true);
    PlacedMaskOnFace();
}

void FaceMask::PlacedMaskOnFace() {
    engine::Transform* target = targetPlace.get();
    // Offsets of 0.6 and 0.7 give a distance of about 0.92 and land; 0.8 and 0.7 give about 1.06
    // and miss.
    if (target && glm::distance(transform()->position(), target->position()) < kPlaceDistance) {
        // Refuses new presses from here on, so no drag can compete with the move into place.
        isClickable = false;
        engine::tweens::Move(transform(), target->position(), kPlaceSeconds)
            .SetEase(engine::Ease::InOutQuad)
            .SetLink(gameObject())
            .OnComplete([this] {
                MakeUpRemoverManager* m = manager.get();
                if (Character* face = FaceOf(m)) face->TurnHappyFace();
                Play(Channel::gameplaySounds, "FMaskon");
                if (!m) return;
                m->AnimateTheHeart([this, m] {
                    // Becomes true after the heart animation, so between the drop and this point
                    // the mask is locked but not yet marked as placed.
                    isPlaced = true;
                    engine::SpriteRenderer* holder = parentRenderer.get();
                    // Shared by both endings below, and captures the manager by value because it
                    // may run after this callback has returned.
                    auto bothClickable = [m] {
                        for (auto& c : m->cucumbers)
                            if (c) c->isClickable = true;
                    };
                    // With no holder picture there is no fade to wait for, so the cucumbers open
                    // at once.
                    if (!holder) return bothClickable();
                    engine::tweens::Fade(holder, 0.0f, kHolderFadeSeconds)
                        .SetEase(engine::Ease::InOutQuad)
                        .SetLink(gameObject())
                        .OnComplete(bothClickable);
                });
            });
        return;
    }
    // The scale and move tweens have the same length, so the mask reaches its old size and place
    // together.
    engine::tweens::Scale(transform(), restScale_, kBackSeconds).SetEase(engine::Ease::OutBounce).SetLink(gameObject()).OnComplete([this] {
        if (engine::SpriteRenderer* r = _spriteRenderer.get()) r->sortingOrder = kRestOrder;
    });
    engine::tweens::Move(transform(), _initialPos, kBackSeconds)
        .SetEase(engine::Ease::OutBounce)
        .SetLink(gameObject())
        .OnComplete([this] { isPlaced = false; });
}

void FaceMask::Describe(engine::Schema<FaceMask>& s) {
    using C = FaceMask;
    s.Base<engine::Behaviour>();
    // The start position and rest scale are not registered, as Start measures them from the
    // transform.
    s.Field("manager", &C::manager);
    s.Field("targetPlace", &C::targetPlace);
    s.Field("isClickable", &C::isClickable);
    s.Field("isPlaced", &C::isPlaced);
    s.Field("parentRenderer", &C::parentRenderer);
    s.Field("mainCamera", &C::mainCamera);
}

}  // namespace Velmora::Trickset::MakeUpRemoval
