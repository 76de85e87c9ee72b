/*
 * Runs the jar level from drag to completion, partly through animation events. Each frame moves
 * the held jar; on release, isPlacable, written by PourSprinkles from trigger contacts, decides
 * between pouring and going home. A pour only enables the jar's animator, and the animation's
 * events then call SpawnSprinkle for each batch and start LevelCompleted at the end. Batches share
 * randomPos, so each one continues along the landing list where the previous one stopped.
 */
#include "levels/drag/SprinkleJar/SprinkleJarManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/fx/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/InputGate.h"
#include "levels/common/SingleToolDrag.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::SprinkleJar {

namespace {
constexpr float kReturnSeconds = 0.5f;
constexpr float kFlySeconds = 0.5f;
constexpr float kFinishPause = 0.2f;     // seconds before the cone moves
constexpr float kConeSeconds = 0.75f;
constexpr float kConeScale = 1.2f;
constexpr float kCompletionWait = 1.5f;  // seconds after the cone starts moving
}  // namespace

engine::Camera* SprinkleJarManager::stepCamera() const { return Common::StepCamera(); }

void SprinkleJarManager::Start() {
    // Must be read before the first drag, because a missed release sends the jar back to this
    // position.
    if (engine::GameObject* jar = SprinkleJar.get()) originalPosition = jar->transform()->localPosition();
    // One pour needs a landing point per template and somewhere to start.
    if (sprinklePoints.size() < sprinkles.size())
        engine::LogError("{}: sprinklePoints holds {} points, fewer than the {} sprinkles of one pour",
                         gameObject()->name, sprinklePoints.size(), sprinkles.size());
    if (initialPosition.empty() && !sprinkles.empty())
        engine::LogError("{}: initialPosition is empty, so no sprinkle can be spawned", gameObject()->name);
}

void SprinkleJarManager::Update() {
    // While input is held no drag step runs at all, so a release is not handled in such a frame
    // either.
    if (Common::InputHeld()) return;
    MoveObject();
}

void SprinkleJarManager::MoveObject() {
    Common::MoveSingleTool(stepCamera(), componentsLayer, isDragging, selectedGameObject,
                           {.pointer = [this] { return MousePos(); },
                            .release = [this](engine::GameObject&) {
                                if (isPlacable) {
                                    // Set before the coroutine starts, because the pour itself
                                    // waits a frame; nothing in this class clears it again.
                                    GameBase::isInputDisabled = true;
                                    StartCoroutine(PourSprinkle());
                                } else {
                                    // The target is the jar's own start position, whatever object
                                    // was picked, so componentsLayer should pick nothing but the
                                    // jar.
                                    Common::SendHome(selectedGameObject, originalPosition, kReturnSeconds);
                                }
                            }});
}

engine::Vector3 SprinkleJarManager::MousePos() const { return Common::PrimaryPointerWorld(stepCamera()); }

engine::Routine SprinkleJarManager::PourSprinkle() {
    co_await engine::NextFrame();
    // The rest of the level hangs on this animator: its events spawn the sprinkles and start the
    // finish.
    if (engine::GameObject* jar = SprinkleJar.get())
        if (auto* animator = jar->GetComponent<engine::Animator>()) animator->SetEnabled(true);
    EventsManager::onDisableUI();
}

void SprinkleJarManager::SpawnSprinkle() {
    engine::GameObject* jar = SprinkleJar.get();
    engine::GameObject* coneObject = cone.get();
    // Without a jar, a cone or a spawn point the batch is dropped whole, and randomPos stays as it
    // was.
    if (!jar || !coneObject || initialPosition.empty()) return;
    for (const engine::Ref<engine::GameObject>& original : sprinkles) {
        if (!original) continue;
        // Drawn anew for each copy, so several sprinkles of one batch can start at the same point.
        const int index = engine::Random::Range(0, static_cast<int>(initialPosition.size()));
        engine::GameObject* copy = engine::Instantiate(original.get(), jar->transform());
        copy->SetActive(true);  // the templates wait inactive in the level object
        engine::Transform* t = copy->transform();
        // The position is set while the copy is still a child of the jar, so it is read in the
        // jar's space. Reparenting to the cone comes after it and keeps the world position; the
        // other way round, jar coordinates would be applied in the cone's space.
        if (engine::Transform* from = initialPosition[index].get()) t->SetLocalPosition(from->localPosition());
        t->SetParent(coneObject->transform(), true);
        // A landing list shorter than the pours leaves the extra sprinkles where they spawned.
        if (randomPos >= static_cast<int>(sprinklePoints.size())) {
            if (!reportedShortList_)
                engine::LogError("{}: sprinklePoints has no point {}; the extra sprinkles stay in the jar",
                                 gameObject()->name, randomPos);
            reportedShortList_ = true;
        } else if (engine::Transform* to = sprinklePoints[randomPos].get()) {
            // The landing point's local position is used as it stands, which fits points that are
            // direct children of the cone, like the sprinkle now is.
            engine::tweens::LocalMove(t, to->localPosition(), kFlySeconds);
        }
        // Advances for each copy, even one whose landing point is unset, but not for an empty
        // template. With 4 templates and 8 points the first batch uses points 0 to 3 and the
        // second 4 to 7; a third starts at 8 and stays where it spawned.
        ++randomPos;
    }
}

engine::Routine SprinkleJarManager::LevelCompleted() {
    EventsManager::onDisableUI();
    co_await engine::WaitForSeconds(kFinishPause);
    if (engine::GameObject* coneObject = cone.get()) {
        // Both tweens run together and are not awaited. The cone starts at 0.2 s and settles at
        // 0.95 s, which leaves 0.75 s of stillness before completion at 1.7 s.
        engine::tweens::LocalMove(coneObject->transform(), engine::Vector3(0.0f), kConeSeconds);
        engine::tweens::Scale(coneObject->transform(), kConeScale, kConeSeconds);
    }
    co_await engine::WaitForSeconds(kCompletionWait);
    EventsManager::onLevelComplete();
}

void SprinkleJarManager::Describe(engine::Schema<SprinkleJarManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("sprinklePoints", &SprinkleJarManager::sprinklePoints);
    s.Field("initialPosition", &SprinkleJarManager::initialPosition);
    s.Field("sprinkles", &SprinkleJarManager::sprinkles);
    s.Field("originalPosition", &SprinkleJarManager::originalPosition);
    s.Field("SprinkleJar", &SprinkleJarManager::SprinkleJar);
    s.Field("cone", &SprinkleJarManager::cone);
    s.Field("componentsLayer", &SprinkleJarManager::componentsLayer);
    s.Field("isDragging", &SprinkleJarManager::isDragging);
    s.Field("selectedGameObject", &SprinkleJarManager::selectedGameObject);
    s.Field("isPlacable", &SprinkleJarManager::isPlacable);
    s.Field("randomPos", &SprinkleJarManager::randomPos);
}

}  // namespace Velmora::Trickset::SprinkleJar
