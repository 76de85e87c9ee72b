/*
 * Lets the player drag each card to its own shrimp's hand and completes the level when all have
 * landed. Update turns the pointer into BeginDrag, movement and EndDrag, with dragging holding the
 * index of the held entry, or -1 after a release. A drop within reach marks the entry as handed
 * over at once, while its landing callback shows the arm, attaches the card and calls PlayShowOff.
 * That method counts landings and, after the last one, schedules TriggerComplete.
 */
#include "levels/drag/ShrimpsIDCard/ShrimpsIDCardLevelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "levels/drag/templates/controller/ControllerKit.h"
#include "levels/drag/templates/controller/ControllerPiece.h"

namespace Velmora::Trickset::ShrimpsIDCard {

namespace {
constexpr float kPickSeconds = 0.1f;
constexpr float kShowOffRise = 0.15f;  // world units, local y
}  // namespace

void ShrimpsIDCardLevelController::PlayGameplaySfx(const std::string& sfxName) { Controller::PlayGameplaySfx(sfxName); }

void ShrimpsIDCardLevelController::Start() {
    cam = Controller::ChooseCamera(Controller::CameraChoice::MainOnly);
    for (ShrimpEntry& e : shrimps) {
        // Taken before any drag, because a pick turns the card to zero rotation and a miss needs
        // the starting one to return to.
        e.CacheStartingCardRotation();
        e.SetArmVisible(false);
    }
}

void ShrimpsIDCardLevelController::Update() {
    if (Controller::Gated(isComplete) || Controller::OverInterface()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) {
        BeginDrag(PointerWorld());
        // The press frame only picks; the card starts following on a later frame.
        return;
    }
    const bool holding = dragging >= 0 && dragging < static_cast<int>(shrimps.size());
    if (pointer.held && holding) {
        if (engine::Transform* card = shrimps[static_cast<size_t>(dragging)].idCard.get()) {
            const engine::Vector3 p = PointerWorld() + dragOffset;
            // Only x and y follow the pointer; the card keeps its own z and so its depth.
            card->SetPosition(engine::Vector3(p.x, p.y, card->position().z));
        }
        return;
    }
    if (pointer.up && holding) EndDrag();
}

engine::Vector3 ShrimpsIDCardLevelController::PointerWorld() const {
    return Controller::PointerWorld(cam.get(), Controller::PointerPlane::ZeroPlane, transform());
}

void ShrimpsIDCardLevelController::BeginDrag(engine::Vector3 p) {
    for (size_t i = 0; i < shrimps.size(); ++i) {
        ShrimpEntry& e = shrimps[i];
        // Where cards overlap, the earliest entry in the list is taken, whatever the draw order.
        // Cards already handed over are passed by.
        if (!e.idCard || e.isHandedOver || !e.ContainsCard(p)) continue;
        dragging = static_cast<int>(i);
        engine::Transform* card = e.idCard.get();
        dragOrigin = card->position();
        // Keeps the grabbed point under the pointer: a card at (2, 1) pressed at (1.5, 1) stores
        // (0.5, 0), so it does not jump to the pointer.
        dragOffset = card->position() - p;
        PlayGameplaySfx(pickSfxName);
        // A card can be caught while still gliding back from a miss; its old tweens must stop
        // before new ones drive the same scale and rotation.
        engine::tweens::Kill(card);
        engine::tweens::Scale(card, pickupScale, kPickSeconds);
        engine::tweens::Rotate(card, engine::Vector3(0.0f), kPickSeconds);
        e.SetCardSortingTop();
        return;
    }
}

void ShrimpsIDCardLevelController::EndDrag() {
    // Copied before dragging is cleared, since the landing callback needs the index later, when
    // another card may be held.
    const int index = dragging;
    dragging = -1;
    ShrimpEntry& e = shrimps[static_cast<size_t>(index)];
    engine::Transform* card = e.idCard.get();
    if (!card) return;
    engine::Transform* hand = e.handTransform.get();
    // Without a hand the distance is made one more than the limit, so the drop counts as a miss.
    // The code after the miss branch can therefore use hand unchecked.
    const float distance = hand ? glm::distance(engine::Vector2(hand->position()), engine::Vector2(card->position()))
                                : snapDistance + 1.0f;
    if (distance > snapDistance) {
        Controller::MoveTo(card, dragOrigin, snapDuration);
        Controller::Motion(engine::tweens::Scale(card, 1.0f, snapDuration));
        Controller::Motion(engine::tweens::RotateQuaternion(card, e.OriginalCardRotation(), snapDuration)
                               .SetEase(engine::Ease::OutBack));
        // A missed card gets its old order back at once and glides home with it, while a delivered
        // card stays on top until it has landed.
        e.RestoreCardSorting();
        return;
    }
    PlayGameplaySfx(dropOnTargetSfxName);
    // Handed over from the drop: a pick during the flight cannot count it again.
    e.isHandedOver = true;
    engine::tweens::Scale(card, 1.0f, kPickSeconds);
    Controller::Motion(engine::tweens::RotateQuaternion(card, hand->rotation(), snapDuration).SetEase(engine::Ease::OutBack));
    const engine::Ref<ShrimpsIDCardLevelController> self(this);
    Controller::MoveTo(card, hand->position(), snapDuration).OnComplete([self, index] {
        // The controller, the list and both transforms are looked up again here, since they may
        // have changed or gone during the flight.
        if (!self || index >= static_cast<int>(self->shrimps.size())) return;
        ShrimpEntry& entry = self->shrimps[static_cast<size_t>(index)];
        engine::Transform* c = entry.idCard.get();
        engine::Transform* h = entry.handTransform.get();
        if (!c || !h) return;
        entry.SetArmVisible(true);
        c->SetParent(h, true);
        // Once the card is a child of the hand, a zero local pose seats it exactly there, even if
        // the hand moved during the flight. Scale is set after parenting for the same reason, as
        // it is now relative to the hand.
        c->SetLocalPosition(engine::Vector3(0.0f));
        c->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        c->SetLocalScale(engine::Vector3(1.0f));
        entry.RestoreCardSorting();
        self->PlayShowOff(index);
    });
}

void ShrimpsIDCardLevelController::PlayShowOff(int entry) {
    engine::Transform* card = shrimps[static_cast<size_t>(entry)].idCard.get();
    // The landing leaves the card at local y 0, so it rises to 0.15 above the hand point.
    Controller::Motion(engine::tweens::LocalMoveY(card, card->localPosition().y + kShowOffRise, showOffDuration)
                           .SetEase(engine::Ease::OutQuad));
    ++handed;
    // Each entry has to land once for this to match, so every listed shrimp needs both a card and
    // a hand.
    if (handed == static_cast<int>(shrimps.size())) {
        const engine::Ref<ShrimpsIDCardLevelController> self(this);
        // Waits out the last card's rise plus a fixed pause before completion starts.
        engine::tweens::DelayedCall(showOffDuration + kCompleteAfterShowOff, [self] {
            if (self) self->TriggerComplete();
        }).SetTarget(this).SetLink(gameObject());
    }
}

void ShrimpsIDCardLevelController::TriggerComplete() {
    if (isComplete) return;
    // Set before anything else so a repeated call does nothing; Update also passes this flag to
    // its gate.
    isComplete = true;
    for (ShrimpEntry& e : shrimps) e.WaveArm(armWaveAngle, armWaveDuration);
    Controller::RequestCompletion(*this, onLevelCompleteStarted, completeDelay);
}

engine::GameObject* ShrimpsIDCardLevelController::HeldPiece() const {
    if (dragging < 0 || dragging >= static_cast<int>(shrimps.size())) return nullptr;
    const auto& card = shrimps[static_cast<size_t>(dragging)].idCard;
    return card ? card->gameObject() : nullptr;
}

int ShrimpsIDCardLevelController::CountedPieces() const {
    int n = 0;
    // Counts drops, not landings: with two cards landed and a third in flight this gives 3 while
    // handed is still 2.
    for (const ShrimpEntry& e : shrimps) n += e.isHandedOver;
    return n;
}

std::vector<ControllerMove> ShrimpsIDCardLevelController::RemainingMoves() const {
    std::vector<ControllerMove> moves;
    for (const ShrimpEntry& e : shrimps) {
        // Entries lacking a card or a hand are left out, as no drag could deliver them.
        if (e.isHandedOver || !e.idCard || !e.handTransform) continue;
        moves.push_back({engine::Ref<engine::GameObject>(e.idCard->gameObject()),
                         engine::Ref<engine::GameObject>(e.handTransform->gameObject()), e.handTransform->position(),
                         false});
    }
    return moves;
}

void ShrimpsIDCardLevelController::Describe(engine::Schema<ShrimpsIDCardLevelController>& s) {
    s.Base<engine::Behaviour>();
    s.Field("shrimps", &ShrimpsIDCardLevelController::shrimps);
    s.Field("pickupScale", &ShrimpsIDCardLevelController::pickupScale);
    s.Field("snapDuration", &ShrimpsIDCardLevelController::snapDuration);
    s.Field("snapDistance", &ShrimpsIDCardLevelController::snapDistance);
    s.Field("showOffDuration", &ShrimpsIDCardLevelController::showOffDuration);
    s.Field("completeDelay", &ShrimpsIDCardLevelController::completeDelay);
    s.Field("armWaveAngle", &ShrimpsIDCardLevelController::armWaveAngle);
    s.Field("armWaveDuration", &ShrimpsIDCardLevelController::armWaveDuration);
    s.Field("pickSfxName", &ShrimpsIDCardLevelController::pickSfxName);
    s.Field("dropOnTargetSfxName", &ShrimpsIDCardLevelController::dropOnTargetSfxName);
    s.Field("onLevelCompleteStarted", &ShrimpsIDCardLevelController::onLevelCompleteStarted);
    s.Field("cam", &ShrimpsIDCardLevelController::cam);
    // The drag's origin, offset and landing count are listed along with the settings, but the
    // dragging index is not.
    s.Field("dragOrigin", &ShrimpsIDCardLevelController::dragOrigin);
    s.Field("dragOffset", &ShrimpsIDCardLevelController::dragOffset);
    s.Field("handed", &ShrimpsIDCardLevelController::handed);
    s.Field("isComplete", &ShrimpsIDCardLevelController::isComplete);
}

}  // namespace Velmora::Trickset::ShrimpsIDCard
