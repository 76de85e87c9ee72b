#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "levels/drag/kawaiSpooky/KawaiSpookyManager.h"

namespace engine {
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::kawaiSpooky {

TRICKSET_ENUM(itemType, spooky = 0, kawaii = 1)

/// A draggable item: an interface image with a 2D trigger, dragged in its canvas; released over
/// its own container it is dropped in, elsewhere it slides home.
class ItemMover : public engine::Behaviour,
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
    engine::Ref<KawaiSpookyManager> sortManager;
    /// Anchored position minus the pointer's point at the press (canvas units).
    engine::Vector2 offset{0.0f};
    /// Local position at creation.
    engine::Vector3 initPosition{0.0f};
    itemType typeOfItem = itemType::spooky;
    /// The clip played as it drops in.
    SFX soundFX = SFX::None;
    /// The item's container: it takes the item and dips at the end.
    engine::Ref<engine::Transform> placeParent;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    /// The tag of the container this item belongs in.
    const char* OwnTag() const { return typeOfItem == itemType::kawaii ? "MetalBin" : "CollisionObject"; }

    static void Describe(engine::Schema<ItemMover>& s);

protected:
    void Awake() override;
};

}  // namespace Velmora::Trickset::kawaiSpooky
