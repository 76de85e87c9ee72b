#pragma once
// The item of the interface-canvas drag template (`CanvasDragItem`) as the sorting levels write it
// (kawaiSpooky, PaperMetal): an interface image with a 2D trigger that follows the pointer in its
// canvas; released while `brushCollided` holds, the manager takes it and the item stops taking
// touches, else it slides home. A level's `ItemMover` derives from it (naming itself, its manager,
// its item kinds and its clips), answers the trigger notifications its way and lists its fields
// with DescribeItem first.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "levels/common/InputGate.h"
#include "levels/drag/templates/canvasdrag/CanvasDragItem.h"

namespace Velmora::Trickset::CanvasDrag {

/// `Manager` has `stepCanvas` and `MoveBrush_TowardsRect(Self&)`; `Type` and `Sfx` are the level's
/// enumerations, their first member 0.
template <typename Self, typename Manager, typename Type, typename Sfx>
class CanvasItemMover : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPhysicsCallbacks {
public:
    /// True while the item touches its own container.
    bool brushCollided = false;
    /// The item's resting place in its container.
    engine::Ref<engine::Transform> moveToTr;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<Manager> sortManager;
    /// Anchored position minus the pointer's point at the press (canvas units).
    engine::Vector2 offset{0.0f};
    /// Local position at creation.
    engine::Vector3 initPosition{0.0f};
    Type typeOfItem{};
    /// The clip played as it goes in.
    Sfx soundFX{};

    void OnPointerDown(engine::PointerEventData& eventData) override {
        if (!Held()) PressItem(*rectTransform, sortManager->stepCanvas.get(), eventData, offset);
    }
    void OnDrag(engine::PointerEventData& eventData) override {
        if (!Held()) FollowPointer(*rectTransform, sortManager->stepCanvas.get(), eventData, offset);
    }
    void OnPointerUp(engine::PointerEventData&) override {
        if (Held()) return;
        if (!brushCollided) {
            SlideHome(*rectTransform, initPosition);
            return;
        }
        sortManager->MoveBrush_TowardsRect(static_cast<Self&>(*this));
        // Taken: it can no longer be dragged.
        engine::Destroy(this);
    }

    /// The shared fields, in the levels' order.
    template <typename S>
    static void DescribeItem(S& s) {
        using C = CanvasItemMover;
        s.template Base<engine::Behaviour>();
        s.Field("brushCollided", &C::brushCollided);
        s.Field("moveToTr", &C::moveToTr);
        s.Field("rectTransform", &C::rectTransform);
        s.Field("sortManager", &C::sortManager);
        s.Field("offset", &C::offset);
        s.Field("initPosition", &C::initPosition);
        s.Field("typeOfItem", &C::typeOfItem);
        s.Field("soundFX", &C::soundFX);
    }

protected:
    void Awake() override {
        rectTransform = GetComponent<engine::RectTransform>();
        initPosition = transform()->localPosition();
    }

private:
    /// Input held by the game's gates, or the item not wired to its level.
    bool Held() const { return Common::InputHeld() || !sortManager || !rectTransform; }
};

}  // namespace Velmora::Trickset::CanvasDrag
