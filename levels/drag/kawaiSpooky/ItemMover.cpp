#include "levels/drag/kawaiSpooky/ItemMover.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset::kawaiSpooky {

namespace {
constexpr float kTurnSeconds = 0.25f;
constexpr float kHomeSeconds = 0.25f;
}  // namespace

void ItemMover::Awake() {
    rectTransform = GetComponent<engine::RectTransform>();
    initPosition = transform()->localPosition();
}

void ItemMover::OnPointerDown(engine::PointerEventData& eventData) {
    if (Common::InputHeld() || !sortManager || !rectTransform) return;
    transform()->SetAsLastSibling();
    engine::tweens::LocalRotate(transform(), engine::Vector3(0.0f), kTurnSeconds);
    engine::Vector2 point;
    if (CanvasDrag::PointInCanvas(sortManager->stepCanvas.get(), eventData, point))
        offset = rectTransform->anchoredPosition() - point;
}

void ItemMover::OnDrag(engine::PointerEventData& eventData) {
    if (Common::InputHeld() || !sortManager || !rectTransform) return;
    engine::Vector2 point;
    if (CanvasDrag::PointInCanvas(sortManager->stepCanvas.get(), eventData, point))
        rectTransform->SetAnchoredPosition(point + offset);
}

void ItemMover::OnPointerUp(engine::PointerEventData&) {
    if (Common::InputHeld() || !sortManager || !rectTransform) return;
    if (!brushCollided) {
        engine::tweens::AnchorPos(rectTransform.get(), engine::Vector2(initPosition.x, initPosition.y), kHomeSeconds);
        return;
    }
    sortManager->MoveBrush_TowardsRect(*this);
    // Taken: it can no longer be dragged.
    engine::Destroy(this);
}

void ItemMover::OnTriggerStay2D(engine::Collider2D* other) {
    if (other && other->gameObject()->CompareTag(OwnTag())) brushCollided = true;
}

void ItemMover::OnTriggerExit2D(engine::Collider2D* other) {
    if (other && other->gameObject()->CompareTag(OwnTag())) brushCollided = false;
}

void ItemMover::Describe(engine::Schema<ItemMover>& s) {
    using C = ItemMover;
    s.Base<engine::Behaviour>();
    s.Field("brushCollided", &C::brushCollided);
    s.Field("moveToTr", &C::moveToTr);
    s.Field("rectTransform", &C::rectTransform);
    s.Field("sortManager", &C::sortManager);
    s.Field("offset", &C::offset);
    s.Field("initPosition", &C::initPosition);
    s.Field("typeOfItem", &C::typeOfItem);
    s.Field("soundFX", &C::soundFX);
    s.Field("placeParent", &C::placeParent);
}

}  // namespace Velmora::Trickset::kawaiSpooky
