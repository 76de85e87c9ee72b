/*
 * Lets a slice follow the pointer and decides on release whether it has landed. A press stores the
 * gap between slice and pointer, Update applies it while _isPressed holds, and the release either
 * locks the slice and moves it onto its target or returns it to the position saved in Start. The
 * manager hears of pick-ups and releases, and its check after a landing decides whether the game
 * completes.
 */
#include "levels/rub/MakeUpRemoval/Cucumber.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/GameBase.h"
#include "levels/rub/MakeUpRemoval/Character.h"
#include "levels/rub/MakeUpRemoval/MakeUpRemoverManager.h"
#include "levels/rub/MakeUpRemoval/Tools.h"

namespace Velmora::Trickset::MakeUpRemoval {

namespace {
constexpr int kHeldOrder = 10, kRestOrder = 6;
constexpr float kPlaceSeconds = 0.3f, kBackSeconds = 0.3f;
}  // namespace

// Saved before any drag, as a missed drop returns here.
void Cucumber::Start() { _initialPos = transform()->position(); }

engine::Vector3 Cucumber::PointerWorldPoint() const {
    // An assigned camera takes precedence; otherwise the main camera is used.
    return SelfDrag::PointerWorldAt(mainCamera ? mainCamera.get() : engine::Camera::main(), transform()->position());
}

void Cucumber::OnMouseDown() {
    if (GameBase::isInternetPanel || !isClickable) return;
    Play(Channel::gameplaySounds, "FPop");
    _isPressed = true;
    if (MakeUpRemoverManager* m = manager.get()) m->OnCucumberPicked(this);
    SetEyes(manager.get(), false);
    // Keeps the slice from jumping to the finger: with the slice at x 2.0 and the pointer at 1.5
    // the offset is 0.5, so a pointer at 3.0 puts the slice at 3.5.
    _offset = transform()->position() - PointerWorldPoint();
    if (engine::SpriteRenderer* r = kheraRenderer.get()) r->sortingOrder = kHeldOrder;
}

void Cucumber::Update() {
    if (_isPressed) transform()->SetPosition(PointerWorldPoint() + _offset);
}

void Cucumber::OnMouseUp() {
    // A landed slice is no longer clickable, so a later release cannot run the placement again.
    if (!isClickable) return;
    _isPressed = false;
    SetEyes(manager.get(), true);
    PlacedTheCucumberOnEye();
}

void Cucumber::PlacedTheCucumberOnEye() {
    MakeUpRemoverManager* m = manager.get();
    engine::Transform* target = targetPlace.get();
    // The comparison is strict: a distance of 0.99 lands, exactly 1.0 goes back. A missing target
    // counts as a miss.
    if (target && glm::distance(transform()->position(), target->position()) < kPlaceDistance) {
        // Cleared before the tween starts, so the slice cannot be grabbed while it settles.
        isClickable = false;
        onComplete.Invoke();
        engine::tweens::Move(transform(), target->position(), kPlaceSeconds)
            .SetEase(engine::Ease::InOutQuad)
            .SetLink(gameObject())
            .OnComplete([this, m] {
                Play(Channel::gameplaySounds, "FMaskon");
                if (!m) return;
                m->AnimateTheHeart([this, m] {
                    // Set before the manager is asked below, so a check that reads this flag
                    // counts this slice too.
                    isPlaced = true;
                    if (engine::SpriteRenderer* r = kheraRenderer.get()) r->sortingOrder = kHeldOrder;
                    m->OnCucumberReleased(this, true);
                    // While the check fails the chain stops here; the smile and the completion
                    // wait for the slice that makes it pass.
                    if (!m->CheckCucumberPlaced()) return;
                    engine::LogInfo("Cucumber placed");
                    if (Character* face = FaceOf(m)) face->TurnHappyFace();
                    m->GameCompleted();
                });
            });
        return;
    }
    // A miss is reported at once, whereas a landing is reported after the move and the heart
    // animation.
    if (m) m->OnCucumberReleased(this, false);
    engine::tweens::Move(transform(), _initialPos, kBackSeconds)
        .SetEase(engine::Ease::OutBounce)
        .SetLink(gameObject())
        .OnComplete([this] {
            isPlaced = false;
            // Restored after the bounce, so the slice stays raised on its way back.
            if (engine::SpriteRenderer* r = kheraRenderer.get()) r->sortingOrder = kRestOrder;
        });
}

void Cucumber::Describe(engine::Schema<Cucumber>& s) {
    using C = Cucumber;
    s.Base<engine::Behaviour>();
    s.Field("manager", &C::manager);
    s.Field("targetPlace", &C::targetPlace);
    s.Field("kheraRenderer", &C::kheraRenderer);
    s.Field("isPlaced", &C::isPlaced);
    s.Field("isClickable", &C::isClickable);
    s.Field("mainCamera", &C::mainCamera);
    s.Field("onComplete", &C::onComplete);
}

}  // namespace Velmora::Trickset::MakeUpRemoval
