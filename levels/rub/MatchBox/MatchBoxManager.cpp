/*
 * Lights a match by turning fast strokes along a strip into sparks and, after enough of them,
 * ending the level. MatchBoxManager drags the match and owns isDragging, which
 * ColliderMovementCheck reads before it measures a stroke. The check counts sparks and sets
 * isPlacable; the manager's Update takes that flag, disables input and starts LevelCompleted once.
 * NextMove gives the solver similar strokes to play, between the strip's two end markers.
 */
#include "levels/rub/MatchBox/MatchBoxManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/StepCamera.h"
#include "levels/rub/templates/moveobject/MoveObjectSteps.h"

namespace Velmora::Trickset::MatchBox {

namespace {

using Velmora::Core::AudioSources;
namespace tw = engine::tweens;

constexpr float kPointerDepth = 10.0f;    // world units in front of the gameplay camera
constexpr float kHomeSeconds = 0.5f;      // the match's way back
constexpr float kCompleteDelay = 2.0f;    // seconds after it lights
constexpr float kSparkHold = 0.25f;       // seconds a spark shows before it fades
constexpr float kSparkFade = 0.25f;
constexpr int kStrokes = 4;               // the solver's strokes along the strip, each way
constexpr int kFramesPerStroke = 6;
const char* const kStrike = "strike";
const char* const kMatch = "match";

}  // namespace

void MatchBoxManager::Describe(engine::Schema<MatchBoxManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("componentsLayer", &MatchBoxManager::componentsLayer);
    s.Field("isPlacable", &MatchBoxManager::isPlacable);
    s.Field("originalPosition", &MatchBoxManager::originalPosition);
    s.Field("isDragging", &MatchBoxManager::isDragging);
    s.Field("matchStick", &MatchBoxManager::matchStick);
    s.Field("stickSprite", &MatchBoxManager::stickSprite);
}

// The local position is taken before any drag, since both ways home, the release and
// LevelCompleted, tween back to it.
void MatchBoxManager::Start() {
    if (matchStick) originalPosition = matchStick->transform()->localPosition();
    else engine::LogError("{}: MatchBoxManager has no matchStick; the match cannot go home", gameObject()->name);
    if (stickSprite) stickSprite->SetActive(false);
}

void MatchBoxManager::Update() {
    // Handled ahead of the input check, so the frame that takes the flag already skips MoveObject.
    // Clearing isDragging also stops the strip from making further sparks.
    if (isPlacable) {
        isDragging = false;
        isPlacable = false;
        GameBase::isInputDisabled = true;
        // Sparks still fading after the sixth set the flag again: the match lights once a run.
        if (!lit_) {
            lit_ = true;
            StartCoroutine(LevelCompleted());
        }
    }
    if (GameBase::isInputDisabled || GameBase::isInternetPanel) return;
    MoveObject();
}

void MatchBoxManager::MoveObject() {
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down)
        if (engine::GameObject* hit = MoveObject::PressPick(Common::StepCamera(), pointer.position, componentsLayer)) {
            selection = hit;
            isDragging = true;
            // A match grabbed on its way home would otherwise be moved by the tween and the
            // pointer at once.
            tw::Kill(hit->transform());
        }
    if (pointer.held && isDragging && selection) selection->transform()->SetPosition(MousePos());
    if (pointer.up && selection) {
        // Cleared as the way home begins, so a match crossing the strip on its way back throws no
        // sparks.
        isDragging = false;
        Common::StopGameplaySfx(AudioSources::gameplaySounds);
        tw::LocalMove(selection->transform(), originalPosition, kHomeSeconds).SetLink(selection.get());
        selection = nullptr;
    }
}

engine::Vector3 MatchBoxManager::MousePos() const {
    return Common::PointerWorld(Common::StepCamera(), engine::Input::PrimaryPointer().position, kPointerDepth);
}

engine::Routine MatchBoxManager::LevelCompleted() {
    // With the selection dropped, no later release has anything to move; the match is sent home
    // from here instead, even if the finger is still down.
    selection = nullptr;
    if (matchStick)
        tw::LocalMove(matchStick->transform(), originalPosition, kHomeSeconds).SetLink(matchStick.get());
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, kMatch);
    if (stickSprite) stickSprite->SetActive(true);
    EventsManager::onDisableUI();
    co_await engine::WaitForSeconds(kCompleteDelay);
    EventsManager::onLevelComplete();
}

// Gives no plan once the match is lit, or when the stick, the strip or an end marker is missing.
// Otherwise the targets run left, right four times over: 8 targets at 6 frames each, 48 frames in
// all.
std::optional<MoveObject::Move> MatchBoxManager::NextMove() const {
    if (Completed() || !matchStick) return std::nullopt;
    const ColliderMovementCheck* strip = gameObject()->GetComponentInChildren<ColliderMovementCheck>();
    if (!strip) return std::nullopt;
    // The strip's two ends are marked by its children "Left" and "Right".
    engine::GameObject* left = strip->transform()->Find("Left") ? strip->transform()->Find("Left")->gameObject() : nullptr;
    engine::GameObject* right =
        strip->transform()->Find("Right") ? strip->transform()->Find("Right")->gameObject() : nullptr;
    if (!left || !right) return std::nullopt;
    MoveObject::Move m;
    m.tool = matchStick;
    for (int i = 0; i < kStrokes; ++i) {
        m.over.emplace_back(left);
        m.over.emplace_back(right);
    }
    m.framesPerTarget = kFramesPerStroke;
    return m;
}

void ColliderMovementCheck::Describe(engine::Schema<ColliderMovementCheck>& s) {
    s.Base<engine::Behaviour>();
    s.Field("previousPosition", &ColliderMovementCheck::previousPosition);
    s.Field("isFirstTrigger", &ColliderMovementCheck::isFirstTrigger);
    s.Field("movementThreshold", &ColliderMovementCheck::movementThreshold);
    s.Field("manager", &ColliderMovementCheck::manager);
    s.Field("staticCollider", &ColliderMovementCheck::staticCollider);
    s.Field("matchSpark", &ColliderMovementCheck::matchSpark);
    s.Field("counter", &ColliderMovementCheck::counter);
}

// Compares the positions of successive contact steps, so speed counts and not the total path: with
// a threshold of 0.1, a step from x 1.00 to 1.15 sparks, while one from 1.00 to 1.05 does not.
void ColliderMovementCheck::OnTriggerStay2D(engine::Collider2D* other) {
    const MatchBoxManager* m = manager.get();
    if (!m || !m->isDragging || !other || other == staticCollider.get() ||
        !other->gameObject()->CompareTag("CollisionObject"))
        return;
    const engine::Vector3 at = other->transform()->position();
    const engine::Vector2 p(at.x, at.y);
    // The first contact has no earlier point to compare with, so it just records one.
    if (isFirstTrigger) {
        previousPosition = p;
        isFirstTrigger = false;
        return;
    }
    if (glm::distance(previousPosition, p) > movementThreshold) StartCoroutine(EnableSpark());
    previousPosition = p;
}

void ColliderMovementCheck::OnTriggerExit2D(engine::Collider2D* other) {
    // Without this, a match coming back elsewhere on the strip would be measured from its old
    // contact point and could spark at once.
    if (other != staticCollider.get()) isFirstTrigger = true;
}

engine::Routine ColliderMovementCheck::EnableSpark() {
    ++counter;
    engine::Ref<engine::GameObject> spark;
    if (matchSpark) {
        spark = engine::Instantiate(matchSpark.get(), transform());
        spark->SetActive(true);
    }
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, kStrike);
    co_await engine::WaitForSeconds(kSparkHold);
    if (spark)
        if (auto* picture = spark->GetComponent<engine::SpriteRenderer>())
            engine::tweens::Fade(picture, 0.0f, kSparkFade).SetLink(spark.get());
    // The count is read after the hold, so an earlier spark can find it already at 6: with six
    // sparks inside 0.25 s, the first one to wake sets the flag.
    if (counter >= kSparksToLight && manager) manager->isPlacable = true;
    // Waits as long as the fade lasts, so the copy is switched off when it has already faded out.
    co_await engine::WaitForSeconds(kSparkFade);
    if (spark) spark->SetActive(false);
}

}  // namespace Velmora::Trickset::MatchBox
