/*
 * Turns each press and release into one dodge: the chosen half of the screen decides which hand
 * strikes, and the cat leans the other way and returns. Start records the cat's rest position and
 * fills in missing arm settings before a strike uses them. Dodge sets busy, then the hand's and
 * the cat's moves run side by side. EndDodge, reached once the cat is back, clears busy, counts
 * the dodge and completes the level at the set number, so progress hangs on the cat's moves and
 * not on the hand's.
 */
#include "levels/tap/CatDodge/CatDodgeLevelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset::CatDodge {

namespace {

using engine::Ease;
using engine::Vector3;

constexpr float kSmallestNudge = 0.0001f;  // local units
constexpr float kReturnPause = 0.1f;       // seconds at the far side

// An exact zero vector means not set, so an arm position at the local origin cannot be asked for
// directly: it gives way to the fallback.
bool Unset(const Vector3& v) { return v == Vector3(0.0f); }
Vector3 MirrorX(Vector3 v) { return Vector3(-v.x, v.y, v.z); }

}  // namespace

void CatDodgeLevelController::Describe(engine::Schema<CatDodgeLevelController>& s) {
    using C = CatDodgeLevelController;
    s.Base<engine::Behaviour>();
    s.Field("catRenderer", &C::catRenderer);
    s.Field("straightSprite", &C::straightSprite);
    s.Field("leftSprite", &C::leftSprite);
    s.Field("rightSprite", &C::rightSprite);
    s.Field("catRoot", &C::catRoot);
    s.Field("armRenderer", &C::armRenderer);
    s.Field("armRoot", &C::armRoot);
    s.Field("armRestPos", &C::armRestPos);
    s.Field("armLeftAttackPos", &C::armLeftAttackPos);
    s.Field("armRightAttackPos", &C::armRightAttackPos);
    s.Field("leftArmRenderer", &C::leftArmRenderer);
    s.Field("leftArmRoot", &C::leftArmRoot);
    s.Field("leftArmRestPos", &C::leftArmRestPos);
    s.Field("leftArmAttackPos", &C::leftArmAttackPos);
    s.Field("rightArmRenderer", &C::rightArmRenderer);
    s.Field("rightArmRoot", &C::rightArmRoot);
    s.Field("rightArmRestPos", &C::rightArmRestPos);
    s.Field("rightArmAttackPos", &C::rightArmAttackPos);
    s.Field("armAttackDuration", &C::armAttackDuration);
    s.Field("armReturnDuration", &C::armReturnDuration);
    s.Field("dodgeOffset", &C::dodgeOffset);
    s.Field("catNudgeOffset", &C::catNudgeOffset);
    s.Field("dodgeDuration", &C::dodgeDuration);
    s.Field("returnDuration", &C::returnDuration);
    s.Field("dodgesToWin", &C::dodgesToWin);
    s.Field("completeDelay", &C::completeDelay);
    s.Field("dodgeSfxName", &C::dodgeSfxName);
    s.Field("completeSfxName", &C::completeSfxName);
    s.Field("onLevelCompleteStarted", &C::onLevelCompleteStarted);
}

void CatDodgeLevelController::Start() {
    cam = engine::Camera::main();
    ShowCat(straightSprite);
    if (catRoot) {
        // Every dodge is measured from this position and returns to it, so offsets do not add up.
        catRestPos = catRoot->localPosition();
    } else {
        // Without the cat the dodges still count, at once: the hands strike and nothing moves.
        engine::LogError("{}: CatDodgeLevelController.catRoot is missing: the dodges count without a cat to move",
                         gameObject()->name);
    }
    SetupArmFallbacks();
    if (leftArmRoot) leftArmRoot->SetLocalPosition(leftArmRestPos);
    if (rightArmRoot) rightArmRoot->SetLocalPosition(rightArmRestPos);
}

// The left side is filled first because the right may mirror it: a left rest of (-3, 1, 0) gives
// (3, 1, 0). The right attack prefers its own value, then the shared right one, then the mirrored
// left.
void CatDodgeLevelController::SetupArmFallbacks() {
    if (!leftArmRoot) leftArmRoot = armRoot;
    if (!leftArmRenderer) leftArmRenderer = armRenderer;
    if (Unset(leftArmRestPos)) leftArmRestPos = armRestPos;
    if (Unset(leftArmAttackPos)) leftArmAttackPos = armLeftAttackPos;
    if (!rightArmRoot) rightArmRoot = armRoot;
    if (!rightArmRenderer) rightArmRenderer = armRenderer;
    if (Unset(rightArmRestPos)) rightArmRestPos = MirrorX(leftArmRestPos);
    if (Unset(rightArmAttackPos))
        rightArmAttackPos = Unset(armRightAttackPos) ? MirrorX(leftArmAttackPos) : armRightAttackPos;
}

void CatDodgeLevelController::Update() {
    if (isComplete || Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) {
        // A release counts only after a press noted here, so a press made over the UI starts
        // nothing. A release during a dodge clears the flag and is dropped, not kept for later.
        isPointerDown = true;
    } else if (pointer.up && isPointerDown) {
        isPointerDown = false;
        if (!busy) DodgeByScreenX(pointer.position.x);
    }
}

void CatDodgeLevelController::DodgeByScreenX(float screenX) {
    // Right of the middle gives -1, a lean to the left: at a width of 1000, x = 700 gives -1,
    // while 500, the exact middle, gives 1.
    Dodge(screenX > 0.5f * static_cast<float>(engine::Screen::width()) ? -1 : 1);
}

void CatDodgeLevelController::Dodge(int dir) {
    if (busy || isComplete) return;
    busy = true;
    PlayGameplaySfx(dodgeSfxName);
    ShowCat(dir > 0 ? leftSprite : rightSprite);
    AnimateHand(dir > 0);
    if (!catRoot) {
        EndDodge();
        return;
    }
    engine::Transform* cat = catRoot.get();
    const float offset = catNudgeOffset > kSmallestNudge ? catNudgeOffset : dodgeOffset;
    const engine::Ref<CatDodgeLevelController> self(this);
    engine::tweens::Kill(cat);
    // With the defaults, out, pause and back take 0.18 + 0.1 + 0.25 = 0.53 s, and busy holds
    // throughout. The hand needs 0.18 + 0.22 = 0.40 s, so it is home before the next dodge can
    // start.
    engine::tweens::LocalMove(cat, catRestPos + Vector3(offset * static_cast<float>(dir), 0.0f, 0.0f), dodgeDuration)
        .SetEase(Ease::OutBack)
        .OnComplete([self, cat = engine::Ref<engine::Transform>(cat)] {
            if (!self || !cat) return;
            engine::tweens::LocalMove(cat.get(), self->catRestPos, self->returnDuration)
                .SetDelay(kReturnPause)
                .SetEase(Ease::InOutSine)
                .OnComplete([self] {
                    if (self) self->EndDodge();
                });
        });
}

void CatDodgeLevelController::EndDodge() {
    ShowCat(straightSprite);
    busy = false;
    ++dodges;
    // dodgesToWin is a float, so 5.5 asks for six dodges. Counting only now, with the cat at rest,
    // makes completeDelay run from that moment.
    if (static_cast<float>(dodges) >= dodgesToWin) TriggerComplete();
}

void CatDodgeLevelController::AnimateHand(bool fromLeft) {
    engine::Transform* arm = fromLeft ? leftArmRoot.get() : rightArmRoot.get();
    if (!arm) return;
    engine::SpriteRenderer* renderer = fromLeft ? leftArmRenderer.get() : rightArmRenderer.get();
    const Vector3 rest = fromLeft ? leftArmRestPos : rightArmRestPos;
    const Vector3 attack = fromLeft ? leftArmAttackPos : rightArmAttackPos;
    // Set on every strike, because both sides may share one renderer that last faced the other
    // way.
    if (renderer) renderer->flipX = !fromLeft;
    engine::tweens::Kill(arm);
    arm->SetLocalPosition(rest);
    // The way back works from copied values and needs only the arm, so the hand returns even if
    // the controller has gone.
    const float back = armReturnDuration;
    engine::tweens::LocalMove(arm, attack, armAttackDuration)
        .SetEase(Ease::OutQuad)
        .OnComplete([arm = engine::Ref<engine::Transform>(arm), rest, back] {
            if (arm) engine::tweens::LocalMove(arm.get(), rest, back).SetEase(Ease::InQuad);
        });
}

void CatDodgeLevelController::ShowCat(const engine::AssetRef<engine::Sprite>& sprite) {
    if (catRenderer && sprite) catRenderer->sprite = sprite;
}

void CatDodgeLevelController::TriggerComplete() {
    // Set first, so that neither Update nor Dodge starts anything more while the completion is
    // pending.
    isComplete = true;
    PlayGameplaySfx(completeSfxName);
    onLevelCompleteStarted.Invoke();
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, completeDelay);
}

void CatDodgeLevelController::PlayGameplaySfx(const std::string& name) const {
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, name);
}

}  // namespace Velmora::Trickset::CatDodge
