/*
 * Polls the pointer once a frame for an animal and turns a press on its own collider into a
 * reaction. Update asks PressedOnMe, which does the hit test, and HandleTap then asks the manager
 * whether taps count at the moment. A sheep plays its clip and hops, and play goes on; the fox
 * plays its clip, grows in front and hands over to CompleteOnce, which closes the gate for the
 * whole field.
 */
#include "levels/tap/FoxFinding/Animal.h"

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/gameplay/GameManager.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::FoxFinding {

namespace {
constexpr float kHop = 0.15f;          // of the animal's size
constexpr float kHopSeconds = 0.3f;
constexpr float kFoundScale = 1.5f;
constexpr int kFoundOrder = 100;       // in front of every sheep
}  // namespace

void Animal::Describe(engine::Schema<Animal>& s) {
    s.Base<engine::Behaviour>();
    s.Field("animalType", &Animal::animalType);
    s.Field("animalRenderer", &Animal::animalRenderer);
}

bool Animal::PressedOnMe() const {
    // A touch takes precedence over the mouse, and only the frame in which it begins counts, so a
    // held or dragged finger does not retrigger the animal.
    engine::Vector2 screen;
    if (engine::Input::touchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        if (touch.phase != engine::TouchPhase::Began) return false;
        screen = touch.position;
    } else {
        if (!engine::Input::GetMouseButtonDown(0)) return false;
        screen = engine::Vector2(engine::Input::mousePosition());
    }
    const engine::Camera* camera = GameManager::instance ? GameManager::instance->mainCamera.get() : nullptr;
    if (!camera) return false;
    const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Vector3(screen, 0.0f));
    // Where animals overlap, only the one the point query returns answers.
    const engine::Collider2D* hit = engine::Physics2D::OverlapPoint(engine::Vector2(world));
    return hit && hit->gameObject() == gameObject();
}

void Animal::Update() {
    if (PressedOnMe()) HandleTap();
}

void Animal::HandleTap() {
    FoxFindingManager* manager = foxFindingManager.get();
    if (!manager || !manager->CanInteract() || EventsManager::IsPointerOverUI()) return;
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds,
                           animalType == AnimalType::Fox ? "Fox" : "Sheep");
    // Seen as well as heard: a sheep hops, the fox found stands out in front of the flock.
    engine::tweens::Kill(transform());
    // Starting again from scale 1 keeps a second tap in mid-hop from building on a half-played
    // scale.
    transform()->SetLocalScale(engine::Vector3(1.0f));
    if (animalType != AnimalType::Fox) {
        engine::tweens::PunchScale(transform(), engine::Vector3(kHop), kHopSeconds, 6, 0.6f).SetLink(gameObject());
        return;
    }
    // This puts the fox in front as long as the sheep's orders, the template's order plus the spot
    // index, stay below 100.
    if (animalRenderer) animalRenderer->sortingOrder = kFoundOrder;
    engine::tweens::Scale(transform(), kFoundScale, kHopSeconds).SetEase(engine::Ease::OutBack).SetLink(gameObject());
    manager->CompleteOnce();
}

}  // namespace Velmora::Trickset::FoxFinding
