/*
 * Lets the player drag a picked object toward the pointer and plays the ending once it is released
 * near a spot. Each frame Update passes control to MoveObject, which handles press, hold and
 * release in that order. While the object is held, CheckDistance keeps isPlacable up to date, and
 * the release reads that flag to choose between letting go and starting LevelCompleted. That
 * coroutine then runs the rest of the level on its own timing.
 */
#include "levels/drag/ChickSort/ChickSortManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/BannerSafe.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::ChickSort {

namespace {
using Velmora::Core::AudioSources;
constexpr float kPlaceDistance = 2.0f;  // world units, strictly below
constexpr float kWalkSeconds = 0.5f;
constexpr float kSwimSeconds = 3.0f;
const engine::Vector3 kSwimTo{-10.0f, 0.0f, 0.0f};  // the family's local position at the end
}  // namespace

engine::Camera* ChickSortManager::stepCamera() const { return Common::StepCamera(); }

void ChickSortManager::Update() {
    if (Common::InputHeld()) return;
    MoveObject();
}

// The three phases are separate tests, not alternatives, so a single frame can pass through more
// than one of them.
void ChickSortManager::MoveObject() {
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down)
        if (engine::Collider2D* hit = Common::CameraPick(stepCamera(), pointer.position, componentsLayer)) {
            selectedGameObject = hit->gameObject();
            isDragging = true;
        }
    if (pointer.held && isDragging && selectedGameObject) {
        engine::Transform* t = selectedGameObject->transform();
        // The share of the remaining gap covered this frame: speed 10 at 0.016 s closes 16% of it.
        // The upper limit stops a long frame from overshooting; at 0.2 s the product is 2 and the
        // object just reaches the pointer.
        const float k = std::clamp(engine::Time::deltaTime() * moveSpeed, 0.0f, 1.0f);
        const engine::Vector3 at = t->position();
        t->SetPosition(at + (MousePos() - at) * k);
        // Checked after the move, so the flag describes where the object is now, not where the
        // pointer is.
        CheckDistance();
    }
    if (pointer.up && selectedGameObject) {
        isDragging = false;
        if (isPlacable) {
            // Nothing in this class enables input again, and the selection is kept as well.
            GameBase::isInputDisabled = true;
            StartCoroutine(LevelCompleted());
        } else {
            Common::StopGameplaySfx(AudioSources::gameplaySounds);
            selectedGameObject.reset();
        }
    }
}

// The lowest allowed y is the view's bottom edge plus the banner plus the distance from the
// object's pivot down to its drawn bottom. With the camera at y 0, size 5, an inset of 1 and an
// offset of 0.5, that is -5 + 1 + 0.5 = -3.5. Without renderer bounds the offset is 0 and the
// pivot itself is kept above the banner.
engine::Vector3 ChickSortManager::MousePos() const {
    engine::Camera* camera = stepCamera();
    const engine::Vector3 p = Common::PointerWorld(camera, engine::Input::PrimaryPointer().position);
    const engine::GameObject* picked = selectedGameObject.get();
    const float z = picked ? picked->transform()->position().z : 0.0f;
    if (!picked || !camera) return engine::Vector3(p.x, p.y, z);
    const float inset = Common::BottomBannerInset(camera);
    const float viewBottom = camera->transform()->position().y - camera->orthographicSize;
    const auto joined = Common::JoinedRendererBounds(*picked);
    const float bottomOffset = joined ? picked->transform()->position().y - joined->min().y : 0.0f;
    return engine::Vector3(p.x, std::max(p.y, inset + viewBottom + bottomOffset), z);
}

void ChickSortManager::CheckDistance() {
    if (!selectedGameObject || activeRenderer.empty()) return;
    // Cleared before the search, so dragging away from a spot withdraws an earlier match.
    isPlacable = false;
    const engine::Vector2 at(selectedGameObject->transform()->position());
    for (const engine::Ref<engine::GameObject>& spot : activeRenderer) {
        if (!spot) continue;
        // Depth is left out of the distance. 1.9 counts and exactly 2.0 does not. Which spot
        // matched is not recorded, because the ending uses the first one regardless.
        if (glm::distance(at, engine::Vector2(spot->transform()->position())) < kPlaceDistance) {
            isPlacable = true;
            return;
        }
    }
}

engine::Routine ChickSortManager::LevelCompleted() {
    engine::Haptics::Play(engine::HapticType::Medium);
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "chickDuck");
    engine::GameObject* chick = chicken.get();
    engine::GameObject* first = activeRenderer.empty() ? nullptr : activeRenderer[0].get();
    // Both ends are local positions, so the chick arrives exactly on the spot when the two share a
    // parent.
    if (chick && first)
        engine::tweens::LocalMove(chick->transform(), first->transform()->localPosition(), kWalkSeconds)
            .SetEase(engine::Ease::Linear);
    // The walk takes 0.5 s of this second; the rest is a pause before the family leaves.
    co_await engine::WaitForSeconds(1.0f);
    // Moving the parent carries the chick along with everything else under it.
    if (chick && chick->transform()->parent())
        engine::tweens::LocalMove(chick->transform()->parent(), kSwimTo, kSwimSeconds).SetEase(engine::Ease::Linear);
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "bigDuck");
    EventsManager::onDisableUI();
    // Outlasts the 3 s swim by half a second, so the sounds are cut and completion is raised only
    // after the movement has ended.
    co_await engine::WaitForSeconds(3.5f);
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    Common::StopGameplaySfx(AudioSources::gameplaySounds2);
    EventsManager::onLevelComplete();
}

void ChickSortManager::Describe(engine::Schema<ChickSortManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("activeRenderer", &ChickSortManager::activeRenderer);
    s.Field("chicken", &ChickSortManager::chicken);
    s.Field("moveSpeed", &ChickSortManager::moveSpeed);
    s.Field("componentsLayer", &ChickSortManager::componentsLayer);
    s.Field("isPlacable", &ChickSortManager::isPlacable);
    s.Field("isDragging", &ChickSortManager::isDragging);
    s.Field("selectedGameObject", &ChickSortManager::selectedGameObject);
}

}  // namespace Velmora::Trickset::ChickSort
