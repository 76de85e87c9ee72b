#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {
template <typename T> class Schema;
}

namespace Velmora::Trickset::Stickers {

TRICKSET_ENUM(stickerStatus, vacent = 0, occupied = 1)

class StickersHandler;

/// A spot a sticker may sit on (a 2D trigger tagged "CollisionObject").
class StickerState : public engine::Behaviour {
public:
    stickerStatus StickerPosition = stickerStatus::vacent;
    static void Describe(engine::Schema<StickerState>& s);
};

/// A sticker: an interface element with a 2D collider. Pressed it tilts and swells; it peels off
/// and follows the finger only after a clear travel; released, its next trigger contact decides.
class StickerInfo : public engine::Behaviour,
                    public engine::IPointerDownHandler,
                    public engine::IDragHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPhysicsCallbacks {
public:
    engine::Ref<StickersHandler> stickerManager;
    /// The spots this sticker accepts, tried in order.
    std::vector<engine::Ref<engine::GameObject>> collidedObjects;
    /// Occupied while it sits on a spot.
    stickerStatus stickerState = stickerStatus::vacent;
    engine::Ref<engine::RectTransform> rectTransform;
    /// Anchored position minus the pointer's point at the press (canvas units).
    engine::Vector2 offset{0.0f};
    /// The pointer's point in the canvas at the press (canvas units).
    engine::Vector2 initialPointerPosition{0.0f};
    bool isDragging = false;
    /// A release happened and the next trigger contact is to be tested.
    bool isAttached = false;
    /// Canvas units the finger travels before the sticker peels; 25 after its first peel.
    float dragThreshold = 120.0f;
    /// Sibling index at the press.
    int savedIndex = 0;
    /// The spot it sits on, or none.
    engine::Ref<StickerState> currentHolder;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override { Contact(other); }
    void OnTriggerStay2D(engine::Collider2D* other) override { Contact(other); }

    /// The spot it would stick to now, in order of collidedObjects: the first vacant one (null: none).
    StickerState* FreeSpot() const;

    static void Describe(engine::Schema<StickerInfo>& s);

protected:
    void Start() override;

private:
    /// The test after a release: the first contact decides, whatever follows.
    void Contact(engine::Collider2D* other);
    /// Input is read while the level takes it and this sticker's canvas handler is there.
    bool Gated() const;
};

}  // namespace Velmora::Trickset::Stickers
