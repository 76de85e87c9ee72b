/*
 * Runs a drag from the press to the end of the level. Update passes the input gate and calls
 * MoveObject, which picks an item, moves it with the pointer and calls Release when the pointer
 * goes up. Release asks DropTarget for a holder: with one, PlaceItem starts the placement move,
 * and without one the item stays or glides back. The end of the placement move leads through
 * FinishLanding to the goal test and CompleteLevel. The items' trigger contacts write isPlacable
 * and the target between frames, so the decision rests on what they last reported.
 */
#include "levels/drag/templates/triggersort/TriggerSortManager.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerConst.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/drag/templates/triggersort/TriggerSortItem.h"

namespace Velmora::Trickset {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {
/// The item on a picked object, else on one of its children (a draggable parent's).
TriggerSortItem* ItemIn(GameObject* object) {
    // Parents are not searched, so the collider a press hits must be on the item's object or on
    // one above it.
    if (!object) return nullptr;
    if (auto* item = object->GetComponent<TriggerSortItem>()) return item;
    return object->GetComponentInChildren<TriggerSortItem>();
}
}  // namespace

engine::Camera* TriggerSortManager::stepCamera() const {
    // There is no fallback here: with cameraField set, an empty field gives null and MoveObject
    // does nothing.
    if (options.cameraField) return stepCameraField.get();
    GameManager* gm = GameManager::instance.get();
    return gm ? gm->mainCamera.get() : nullptr;
}

void TriggerSortManager::Start() {
    // A camera already set in the level data is kept.
    if (options.cameraField && !stepCameraField)
        if (GameManager* gm = GameManager::instance.get()) stepCameraField = gm->mainCamera;
}

void TriggerSortManager::Update() {
    // Each of these tests stops the whole frame's pointer handling, the following of a held item
    // included.
    if (Common::InputHeld()) return;
    if (options.interfaceTest && EventsManager::IsPointerOverUI()) return;
    if (InputPaused()) return;
    MoveObject();
}

void TriggerSortManager::MoveObject() {
    engine::Camera* camera = stepCamera();
    if (!camera) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    // Press, hold and release are tested one after the other and not as alternatives, so a tap
    // that begins and ends within one frame is picked and released in that frame.
    if (pointer.down) {
        engine::Collider2D* collider = Common::CameraPick(camera, pointer.position, componentsLayer);
        if (TriggerSortItem* item = ItemIn(collider ? collider->gameObject() : nullptr))
            if (!item->placed) PickItem(item, collider->gameObject());
    }
    GameObject* held = selectedItem.get();
    if (pointer.held && isDragging && held) held->transform()->SetPosition(MousePos());
    // Read again after the move, so the release uses what selectedItem refers to now.
    held = selectedItem.get();
    if (pointer.up && held) {
        isDragging = false;
        if (TriggerSortItem* item = ItemIn(held)) Release(item);
        // Cleared after Release, so that an override of Release or one of its hooks can still read
        // the held object.
        selectedItem.reset();
    }
}

Vector3 TriggerSortManager::MousePos() const {
    return Common::PointerWorld(stepCamera(), engine::Input::PrimaryPointer().position);
}

Vector3 TriggerSortManager::ScreenClampedPointer() const {
    Vector2 screen = engine::Input::PrimaryPointer().position;
    screen.x = std::clamp(screen.x, 0.0f, static_cast<float>(engine::Screen::width()));
    // On a screen of 1080 by 1920 a pointer at (1100, 1910) becomes (1080, 1900).
    screen.y = std::clamp(screen.y, 0.0f, static_cast<float>(engine::Screen::height() - 20));
    return Common::PointerWorld(stepCamera(), screen);
}

void TriggerSortManager::PlayLoop(Velmora::Core::AudioSources channel, const std::string& clip) {
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    if (Velmora::Core::SoundManager* sound = service ? service->soundManager.get() : nullptr)
        sound->PlaySound(channel, Velmora::Core::SoundManagerConst::gameplaySounds, clip, true);
}

bool TriggerSortManager::CrossesFloor(Vector3 from, Vector3 to, const engine::LayerMask& floorLayer) {
    const Vector3 way = to - from;
    const float length = glm::length(way);
    // Equal points have no direction, and the division below would be by zero.
    if (length <= 0.0f) return false;
    // The ray takes a unit direction and a separate length, so a floor beyond the end point does
    // not count. From (0, 0, 0) to (3, 4, 0) the length is 5 and the direction (0.6, 0.8, 0).
    return engine::Physics::Raycast(engine::Ray{from, way / length}, length, floorLayer);
}

void TriggerSortManager::PickItem(TriggerSortItem* item, GameObject* object) {
    selectedItem = object;
    // Has to be read before the first follow, which can come in this same frame. GlideBack reads
    // it by the same localPositions choice, so the two must stay in step.
    lastPosition = Vector2(options.localPositions ? object->transform()->localPosition() : object->transform()->position());
    if (auto* renderer = object->GetComponent<engine::SpriteRenderer>()) {
        // Saved before the lift overwrites it. An object without a renderer of its own leaves the
        // name from an earlier pick in place.
        lastLayerName = renderer->sortingLayerName;
        if (options.pickLayer == TriggerPickLayer::Picked) renderer->sortingLayerName = "Picked";
        if (options.pickLayer == TriggerPickLayer::TopSharpen) renderer->sortingLayerName = "TopSharpen";
    }
    isDragging = true;
    PickStarted(item);
}

GameObject* TriggerSortManager::DropTarget(TriggerSortItem* item) {
    // The flag is shared but the target belongs to the item, so an item that has touched no holder
    // is a miss even while another item has the flag set.
    return isPlacable ? item->target.get() : nullptr;
}

void TriggerSortManager::Release(TriggerSortItem* item) {
    if (GameObject* holder = DropTarget(item)) {
        PlaceItem(item, holder);
        return;
    }
    MissStarted(item);
    if (options.miss == TriggerMiss::GlideBack) GlideBack(item);
}

void TriggerSortManager::GlideBack(TriggerSortItem* item) {
    GameObject* object = item->Grip();
    if (!object) return;
    // With its colliders off the item cannot be picked up again or touch a holder on the way back.
    SetColliders(object, false);
    engine::Ref<GameObject> glider(object);
    const bool lift = options.liftAfterGlide;
    engine::TweenHandle glide =
        options.localPositions
            ? engine::tweens::LocalMove(object->transform(), Vector3(lastPosition, 0.0f), options.glideSeconds)
            : engine::tweens::Move(object->transform(), Vector3(lastPosition, object->transform()->position().z),
                                   options.glideSeconds);
    // The callback holds a checked reference and a copy of the option, so it uses neither the
    // manager nor a raw pointer when the glide ends.
    glide.SetLink(object).OnComplete([glider, lift] {
        if (!glider) return;
        SetColliders(glider.get(), true);
        if (lift)
            if (auto* renderer = glider->GetComponent<engine::SpriteRenderer>()) renderer->sortingLayerName = "Picked";
    });
    // Ended glides are dropped whenever a new one starts, which keeps the list from growing with
    // every miss.
    std::erase_if(glides_, [](const engine::TweenHandle& g) { return !g.IsActive(); });
    glides_.push_back(glide);
}

bool TriggerSortManager::gliding() const {
    // Ended glides can stay in the list until the next miss, so a list that is not empty does not
    // prove that something is moving.
    for (const engine::TweenHandle& g : glides_)
        if (g.IsPlaying()) return true;
    return false;
}

void TriggerSortManager::PlaceItem(TriggerSortItem* item, GameObject* holder) {
    if (!item || !holder || item->placed) return;
    // Set before anything else: from here on MoveObject does not pick the item, Accepted ignores
    // its contacts and a second call returns above.
    item->placed = true;
    // Cleared so that the next release needs a contact of its own.
    isPlacable = false;
    GameObject* object = item->Grip();
    SetColliders(object ? object : item->gameObject(), false);
    engine::Haptics::Play(engine::HapticType::Medium);
    if (options.placementClip && *options.placementClip)
        Common::PlayGameplaySfx(options.placementChannel, options.placementClip);
    // Counted when the move starts and not when it lands, so the goal test at a landing includes
    // items still on their way.
    ++counter;
    StartPlacementTweens(item, holder);
}

Vector3 TriggerSortManager::PlacePoint(TriggerSortItem* item, GameObject* holder) const {
    const Vector3 at = holder->transform()->position();
    return Vector3(at.x, at.y, item->transform()->position().z);
}

void TriggerSortManager::StartPlacementTweens(TriggerSortItem* item, GameObject* holder) {
    // The move outlasts this call, so the callback holds references that can be tested. If the
    // manager or the item is gone by then, the landing is skipped; a holder that is gone reaches
    // Landed as null.
    engine::Ref<TriggerSortManager> self(this);
    engine::Ref<TriggerSortItem> placed(item);
    engine::Ref<GameObject> place(holder);
    GameObject* moved = item->Grip() ? item->Grip() : item->gameObject();
    engine::tweens::Move(moved->transform(), PlacePoint(item, holder), options.placeSeconds)
        .SetEase(options.placeEase)
        .SetLink(moved)
        .OnComplete([self, placed, place] {
            if (self && placed) self->FinishLanding(placed.get(), place.get());
        });
}

void TriggerSortManager::FinishLanding(TriggerSortItem* item, GameObject* holder) {
    // Runs before the goal test, so an override that changes the counter affects this landing's
    // result.
    Landed(item, holder);
    if (GoalReached()) CompleteLevel(CompletionOwner(item));
}

void TriggerSortManager::CompleteLevel(engine::Component* owner) {
    // GoalReached tests with >=, so more than one landing can get here; only the first makes the
    // request.
    if (completionRequested_) return;
    completionRequested_ = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(owner ? owner : this, options.endDelay);
}

int TriggerSortManager::GoalCount() const {
    if (options.fixedGoal > 0) return options.fixedGoal;
    // Counted anew at each call with inactive items included: hiding an item does not lower the
    // goal, but destroying it or moving it out from under the level object does.
    return static_cast<int>(gameObject()->GetComponentsInChildren<TriggerSortItem>(true).size());
}

std::vector<TriggerSortManager::Piece> TriggerSortManager::LoosePieces() const {
    std::vector<Piece> pieces;
    for (TriggerSortItem* item : gameObject()->GetComponentsInChildren<TriggerSortItem>(false)) {
        if (item->Done()) continue;
        GameObject* grip = item->Grip();
        const auto* collider = grip ? grip->GetComponent<engine::Collider2D>() : nullptr;
        // Only a collider on the grip itself is looked at. An item gliding back has its colliders
        // off and is left out until it arrives.
        if (!collider || !collider->isActiveAndEnabled()) continue;
        if (GameObject* home = item->Home()) pieces.push_back({item, home, grip});
    }
    return pieces;
}

void TriggerSortManager::SetColliders(GameObject* item, bool on) {
    if (!item) return;
    // Inactive children are included. No earlier state is kept, so turning on also enables a
    // collider that was off before.
    for (engine::Collider2D* c : item->GetComponentsInChildren<engine::Collider2D>(true)) c->SetEnabled(on);
}

}  // namespace Velmora::Trickset
