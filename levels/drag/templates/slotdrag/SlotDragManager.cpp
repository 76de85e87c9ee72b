/*
 * Turns pointer input into drag-and-drop of loose items onto their slots, and ends the level once
 * enough have landed. Each frame that passes the input gate can pick an item, move it and test its
 * distance, then on release either place it or treat it as a miss. The steps share selectedItem,
 * activeRenderer and isPlacable, so a pick must set the first two before the distance test can
 * decide a release. A placement counts at once, but its tweens run on for half a second, and the
 * goal is tested when they end.
 */
#include "levels/drag/templates/slotdrag/SlotDragManager.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerConst.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kPointerDepth = 10.0f;  // world units in front of the camera: the scene plane
constexpr float kPickSeconds = 0.25f;
constexpr float kMissSeconds = 0.25f;
// Shared by the placement tweens and LandingSeconds(), so the reported landing time follows the
// real one. A copy that replaces the tweens with another length must override LandingSeconds()
// too.
constexpr float kPlaceSeconds = 0.5f;
}  // namespace

// The tuning values are copied from the row into fields because level data may change them. Later
// code reads the fields, so endDelay counts and options.endDelay is only its starting value.
SlotDragManager::SlotDragManager(const SlotDragOptions& row)
    : requiredDistance(row.requiredDistance),
      endEase(row.endEase),
      endDelay(row.endDelay),
      popDuration(row.popDuration),
      popScale(row.popScale),
      options(row) {}

engine::Camera* SlotDragManager::stepCamera() const {
    if (options.cameraField) return stepCameraField.get();
    GameManager* gm = GameManager::instance.get();
    return gm ? gm->mainCamera.get() : nullptr;
}

void SlotDragManager::Start() {
    isPlacable = false;
    if (options.cameraField && !stepCameraField)
        if (GameManager* gm = GameManager::instance.get()) stepCameraField = gm->mainCamera;
}

// The gate covers the whole frame: while it is closed a held item also stops following the
// pointer.
void SlotDragManager::Update() {
    if (Common::InputHeld()) return;
    if (options.interfaceTest && EventsManager::IsPointerOverUI()) return;
    MoveObject();
}

void SlotDragManager::MoveObject() {
    engine::Camera* camera = stepCamera();
    if (!camera) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down) {
        const engine::Ray ray = camera->ScreenPointToRay(pointer.position);
        // With the orthographic camera the direction's x, y are zero: a point query.
        const engine::RaycastHit2D hit = engine::Physics2D::Raycast(
            Vector2(ray.origin), Vector2(ray.direction), engine::Physics2D::kInfinity, componentsLayer);
        // Only the one collider the query returns is considered. If it belongs to something that
        // is not an item, the press picks nothing.
        engine::Collider2D* collider = hit.collider.get();
        if (collider && IsItem(collider->gameObject())) PickItem(collider->gameObject());
    }
    GameObject* item = selectedItem.get();
    if (pointer.held && isDragging && item) {
        item->transform()->SetPosition(MousePos());
        CheckDistance();
    }
    // Read again because the calls above are virtual and an override may have changed or cleared
    // selectedItem.
    item = selectedItem.get();
    if (pointer.up && item) {
        isDragging = false;
        if (isPlacable)
            PlaceItemOnRequiredPlace();
        else
            Miss(item);
        // Cleared last, since PlaceItemOnRequiredPlace() takes the item from selectedItem and not
        // from a parameter.
        selectedItem.reset();
    }
}

Vector3 SlotDragManager::MousePos() const {
    engine::Camera* camera = stepCamera();
    if (!camera) return Vector3(0.0f);
    const Vector2 screen = engine::Input::PrimaryPointer().position;
    // The depth is measured from the camera, so with a camera at z -10 looking along +z the item
    // is dragged at z 0.
    return camera->ScreenToWorldPoint(Vector3(screen, kPointerDepth));
}

void SlotDragManager::CheckDistance() {
    GameObject* item = selectedItem.get();
    GameObject* slot = activeRenderer.get();
    if (!item || !slot) return;
    const Vector2 a(item->transform()->position());
    const Vector2 b(slot->transform()->position());
    // Depth is ignored. With requiredDistance 0.5, an offset of (0.3, 0.3) is about 0.42 away and
    // placeable, while (0.4, 0.4) is about 0.57 away and a miss.
    isPlacable = std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)) < requiredDistance;
}

void SlotDragManager::PickItem(GameObject* item) {
    selectedItem = item;
    engine::Transform* t = item->transform();
    // Taken before the item starts following the pointer, as the return point for a miss. Depth is
    // not kept: an item picked at (2, 1, -3) jumps back to (2, 1, 0).
    lastPosition = Vector2(t->position());
    PickStarted(item);
    const bool turn = options.pickTurn == SlotPickTurn::Always ||
                      (options.pickTurn == SlotPickTurn::WhenRotateOnTouch && isRotateOnTouch);
    if (turn)
        engine::tweens::Rotate(t, Vector3(0.0f, 0.0f, options.pickTurnDegrees), kPickSeconds)
            .SetEase(options.pickTurnEase);
    if (options.pickScale > 0.0f)
        engine::tweens::Scale(t, options.pickScale, kPickSeconds).SetEase(options.pickScaleEase);
    activeRenderer = SlotOf(item);
    if (auto* renderer = item->GetComponent<engine::SpriteRenderer>()) {
        if (options.pickLayer == SlotPickLayer::Picked && !IsUnlifted(item)) {
            // There is one store for the layer, not one per item; RestoreLayer() reads it back,
            // and only for the Picked lift.
            lastLayerName = renderer->sortingLayerName;
            lastSortingOrder = renderer->sortingOrder;
            renderer->sortingLayerName = "Picked";
        } else if (options.pickLayer == SlotPickLayer::TopSharpen) {
            renderer->sortingLayerName = "TopSharpen";
        }
    }
    isDragging = true;
}

void SlotDragManager::Miss(GameObject* item) {
    // Runs while activeRenderer is still set, so an override can still read the slot that was
    // missed.
    MissStarted(item);
    engine::Transform* t = item->transform();
    switch (options.miss) {
    case SlotMiss::Stay:
        // The slot's angles must be read before activeRenderer is cleared below, or the turn would
        // be lost.
        if (isRotateOnTouch)
            if (GameObject* slot = activeRenderer.get())
                engine::tweens::LocalRotate(t, slot->transform()->eulerAngles(), kMissSeconds);
        activeRenderer.reset();
        engine::tweens::Scale(t, 1.0f, kMissSeconds).SetEase(engine::Ease::OutQuad);
        break;
    case SlotMiss::JumpBack:
        activeRenderer.reset();
        t->SetPosition(Vector3(lastPosition, 0.0f));
        break;
    case SlotMiss::GlideWorld:
    case SlotMiss::GlideLocal:
        activeRenderer.reset();
        engine::tweens::Scale(t, 1.0f, kMissSeconds).SetEase(engine::Ease::OutQuad);
        if (options.miss == SlotMiss::GlideWorld)
            engine::tweens::Move(t, Vector3(lastPosition, 0.0f), options.glideSeconds).SetEase(engine::Ease::OutQuad);
        else
            engine::tweens::LocalMove(t, Vector3(lastPosition, 0.0f), options.glideSeconds)
                .SetEase(engine::Ease::OutQuad);
        break;
    }
    RestoreLayer(item);
}

void SlotDragManager::PlaceItemOnRequiredPlace() {
    GameObject* item = selectedItem.get();
    GameObject* slot = activeRenderer.get();
    // This step can also be called from scene data, so it checks its own conditions. Clearing
    // isPlacable right after means a repeated call does not count the item twice.
    if (!isPlacable || !item || !slot) return;
    isPlacable = false;
    isDragging = false;
    if (options.removeBody)
        if (auto* body = item->GetComponent<engine::Rigidbody2D>()) engine::Destroy(body);
    // Without a collider the item can no longer be hit by a press, and it drops out of
    // LoosePieces().
    RemoveCollider(item);
    engine::Haptics::Play(engine::HapticType::Medium);
    PlayGameplayClip(options.placementChannel, PlacementClip(item));
    ++counter;
    // The default tween aims at the slot's local position, which is the same point for the item
    // only if both share a parent. Passing true keeps the world position, so the item does not
    // jump before it glides. A copy with keepParent needs matching parent spaces or tweens of its
    // own.
    if (!options.keepParent) item->transform()->SetParent(slot->transform()->parent(), true);
    if (options.hideSlot) slot->SetActive(false);
    StartPlacementTweens(item, slot);
    if (options.releaseSlotAtPlacement) activeRenderer.reset();
}

void SlotDragManager::StartPlacementTweens(GameObject* item, GameObject* slot) {
    engine::Transform* t = item->transform();
    const engine::Transform* s = slot->transform();
    const engine::Ease ease = PlaceEase();
    engine::tweens::LocalMove(t, s->localPosition(), kPlaceSeconds).SetEase(ease);
    if (options.pickScale > 0.0f) engine::tweens::Scale(t, 1.0f, kPlaceSeconds).SetEase(ease);
    // The manager, item or slot may be gone when the tween ends, so the callback holds references
    // and tests the first two. The slot may arrive as null, which Landed() must accept.
    engine::Ref<SlotDragManager> self(this);
    engine::Ref<GameObject> placed(item), place(slot);
    engine::tweens::Rotate(t, s->eulerAngles(), kPlaceSeconds).SetEase(ease).OnComplete([self, placed, place] {
        if (self && placed) self->FinishLanding(placed.get(), place.get());
    });
}

void SlotDragManager::FinishLanding(GameObject* item, GameObject* slot) {
    // With releaseSlotAtPlacement these were already cleared at the release; clearing them again
    // here could take the slot from an item picked during the landing.
    if (!options.releaseSlotAtPlacement) {
        activeRenderer.reset();
        isPlacable = false;
    }
    if (options.restoreLayerOnLanding && item) RestoreLayer(item);
    // Comes before the goal test so the last item's picture swap or layer change is done before
    // completion starts.
    Landed(item, slot);
    if (GoalReached()) CompleteLevel();
}

bool SlotDragManager::GoalReached() const { return counter >= GoalCount(); }

// Zero or a negative fixedGoal falls back to the list, whose size is read afresh on each call.
int SlotDragManager::GoalCount() const { return options.fixedGoal > 0 ? options.fixedGoal : ListCount(); }

float SlotDragManager::LandingSeconds() const { return kPlaceSeconds; }

// With the default row this is 0.5 + 1.0 = 1.5 seconds; with EventOnly it is 0.5.
float SlotDragManager::CompletionSeconds() const {
    if (options.completion == SlotCompletion::EventOnly) return LandingSeconds();
    return LandingSeconds() + (options.useEndDelay ? endDelay : options.fixedEndDelay);
}

std::vector<SlotDragManager::Piece> SlotDragManager::LoosePieces() const {
    std::vector<Piece> pieces;
    for (engine::Collider2D* collider : gameObject()->GetComponentsInChildren<engine::Collider2D>(false)) {
        GameObject* item = collider->gameObject();
        if (!IsItem(item)) continue;
        if (GameObject* slot = SlotOf(item)) pieces.push_back({item, slot});
    }
    return pieces;
}

void SlotDragManager::CompleteLevel() {
    // Reset first, so GoalExtras() and onComplete listeners already see 0 here, not the goal
    // count.
    if (options.resetCounterAtGoal) counter = 0;
    if (options.scaleBackground)
        if (GameObject* b = bg.get()) b->transform()->SetLocalScale(Vector3(2.0f));
    GoalExtras();
    if (options.raiseOnComplete) onComplete.Invoke();
    if (options.completion == SlotCompletion::EventOnly) {
        EventsManager::onLevelComplete();
        return;
    }
    EventsManager::onDisableUI();
    // The delay is chosen by the same expression as in CompletionSeconds(); change both together.
    EventsManager::ScheduleLevelComplete(this, options.useEndDelay ? endDelay : options.fixedEndDelay);
}

void SlotDragManager::PopObject(GameObject* targetObject) {
    if (!targetObject || !targetObject->activeInHierarchy()) return;
    engine::Transform* t = targetObject->transform();
    const Vector3 s = t->localScale();
    // Stops tweens already running on this transform so they do not compete with the pop.
    engine::tweens::Kill(t);
    engine::Ref<engine::Transform> target(t);
    engine::tweens::Scale(t, s * popScale, popDuration)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([target, s] {
            // Writes back the exact starting scale, leaving no rounding from the tween. With
            // popScale 1.1 a scale of 1 goes to 1.1 and returns to 1.
            if (target) target->SetLocalScale(s);
        });
}

void SlotDragManager::PlayGameplayClip(Velmora::Core::AudioSources channel, const std::string& clip) {
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    Velmora::Core::SoundManager* sound = service ? service->soundManager.get() : nullptr;
    // A missing sound service only leaves the placement silent; the rest of it goes on.
    if (sound) sound->PlaySound(channel, Velmora::Core::SoundManagerConst::gameplaySounds, clip, false);
}

void SlotDragManager::RemoveCollider(GameObject* item) {
    if (auto* collider = item->GetComponent<engine::Collider2D>()) engine::Destroy(collider);
}

bool SlotDragManager::IsUnlifted(GameObject* item) const {
    // A case-sensitive substring test: "TeaSpoon2" matches, "spoon" does not. Pick and restore
    // both ask it, so an item whose layer was not recorded never receives another item's layer.
    return !options.liftSpoons && item->name.find("Spoon") != std::string::npos;
}

void SlotDragManager::RestoreLayer(GameObject* item) const {
    if (options.pickLayer != SlotPickLayer::Picked || IsUnlifted(item)) return;
    if (auto* renderer = item->GetComponent<engine::SpriteRenderer>()) renderer->sortingLayerName = lastLayerName;
}

}  // namespace Velmora::Trickset
