/*
 * Runs a level where a held trimmer follows the pointer and cuts tufts of wool until enough are
 * gone. The manager polls the pointer in Update, picks up the tool and sets isDragging; a tuft's
 * trigger callback reads that flag, adds to the shared counter and then animates itself away. The
 * manager sees the full count in Update and runs a closing routine that locks input, sends the
 * tool home and reports completion. NextMove builds a solver path from the tufts not yet cut.
 */
#include "levels/rub/SheepWool/SheepWoolManager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/Animator.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/common/CameraPick.h"
#include "levels/common/ChannelState.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/StepCamera.h"
#include "levels/rub/templates/moveobject/MoveObjectSteps.h"

namespace Velmora::Trickset::SheepWool {

namespace {

using Velmora::Core::AudioSources;
namespace tw = engine::tweens;

constexpr float kBuzzVolume = 0.5f;     // of the gameplay channel while the level plays
constexpr float kVolumeSeconds = 0.1f;
constexpr float kPointerDepth = 10.0f;  // world units in front of the gameplay camera
constexpr float kHomeSeconds = 0.25f;   // the trimmer's way back
constexpr float kTrimOffDelay = 0.25f;  // seconds after the 35th tuft
constexpr float kCompleteDelay = 2.0f;  // seconds after the trim stops
constexpr float kFlySeconds = 0.25f;
constexpr float kFallDistance = 20.0f;  // world units a cut tuft drops
constexpr float kFallSeconds = 2.0f;
constexpr float kGoneDelay = 3.0f;      // seconds before a fallen tuft's object goes
constexpr int kLiftOrder = 2;           // sorting orders a cut tuft rises
constexpr float kRowHeight = 0.8f;      // world units: the solver's rows of tufts
constexpr int kFramesPerTuft = 5;
const char* const kTrim = "trim";
const char* const kTrimmerStart = "trimmerStart";
const char* const kTrimmerMid = "trimmerMid";
const char* const kTrimmerEnd = "trimmerEnd";

// Null when no service manager exists, so callers must check the result.
Velmora::Core::SoundManager* Sound() {
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    return service ? service->soundManager.get() : nullptr;
}

}  // namespace

void SheepWoolManager::Describe(engine::Schema<SheepWoolManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("originalPosition", &SheepWoolManager::originalPosition);
    s.Field("animator", &SheepWoolManager::animator);
    s.Field("componentsLayer", &SheepWoolManager::componentsLayer);
    s.Field("isDragging", &SheepWoolManager::isDragging);
    s.Field("counter", &SheepWoolManager::counter);
}

void SheepWoolManager::Start() {
    if (auto* sound = Sound()) sound->SetupAudioSourceVolume(AudioSources::gameplaySounds, kBuzzVolume, kVolumeSeconds);
}

void SheepWoolManager::Update() {
    // PourSprinkle sets isInputDisabled, so this check also ends the polling once the level is
    // closing.
    if (GameBase::isInputDisabled || GameBase::isInternetPanel) return;
    MoveObject();
}

void SheepWoolManager::MoveObject() {
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (pointer.down)
        if (engine::GameObject* hit = MoveObject::PressPick(Common::StepCamera(), pointer.position, componentsLayer)) {
            Common::PlayGameplaySfx(AudioSources::gameplaySounds, kTrimmerStart);
            selection = hit;
            originalPosition = hit->transform()->localPosition();
            isDragging = true;
            // A trimmer caught on its way home still has that tween running, which would pull
            // against the pointer.
            tw::Kill(hit->transform());
            SetTrim(true);
        }
    if (pointer.held && isDragging && selection) {
        selection->transform()->SetPosition(MousePos());
        // The channel is restarted only when idle, so the start clip plays out first and the
        // middle clip then repeats for as long as the hold lasts.
        if (!Common::GameplayChannelPlaying(AudioSources::gameplaySounds))
            Common::PlayGameplaySfx(AudioSources::gameplaySounds, kTrimmerMid);
    }
    if (pointer.up && selection) {
        SetTrim(false);
        isDragging = false;
        Common::StopGameplaySfx(AudioSources::gameplaySounds);
        Common::PlayGameplaySfx(AudioSources::gameplaySounds, kTrimmerEnd);
        // The target is the local position stored at the press, while dragging sets the world
        // position.
        tw::LocalMove(selection->transform(), originalPosition, kHomeSeconds).SetLink(selection.get());
        selection = nullptr;
        return;
    }
    // With 34 cut, 34 > 34 is false; the 35th makes it true. A release returns before this test,
    // so a last tuft cut just before the finger lifts is noticed on the next Update. completing_
    // keeps the routine from being started again.
    if (counter > kLastUncut && !completing_) StartCoroutine(PourSprinkle());
}

engine::Vector3 SheepWoolManager::MousePos() const {
    return Common::PointerWorld(Common::StepCamera(), engine::Input::PrimaryPointer().position, kPointerDepth);
}

void SheepWoolManager::SetTrim(bool on) {
    if (animator) animator->SetBool(kTrim, on);
}

engine::Routine SheepWoolManager::PourSprinkle() {
    completing_ = true;
    // Empty when the finger lifted before the count was noticed; the release has then already sent
    // the trimmer home.
    if (selection)
        tw::LocalMove(selection->transform(), originalPosition, kHomeSeconds).SetLink(selection.get());
    // The trimmer is no longer held: what it brushes on its way home stays on.
    isDragging = false;
    selection = nullptr;
    GameBase::isInputDisabled = true;
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, kTrimmerEnd);
    EventsManager::onDisableUI();
    // As long as the trip home, so the trim animation runs until the trimmer is back. Completion
    // follows 0.25 + 2.0 = 2.25 seconds after the waiting began.
    co_await engine::WaitForSeconds(kTrimOffDelay);
    SetTrim(false);
    co_await engine::WaitForSeconds(kCompleteDelay);
    EventsManager::onLevelComplete();
}

// Plans from the current scene state, so a call made halfway through lists just the remaining
// tufts. Gives nothing once the level is closing, when no tuft is left or when no tool is found.
std::optional<MoveObject::Move> SheepWoolManager::NextMove() const {
    if (completing_) return std::nullopt;
    MoveObject::Move m;
    std::map<int, std::vector<engine::GameObject*>> rows;
    for (sheepHair* tuft : gameObject()->GetComponentsInChildren<sheepHair>()) {
        if (tuft->triggeredOnce) continue;
        // Rounding y / 0.8 groups tufts of nearly equal height: y 1.3 gives 1.625 and y 1.7 gives
        // 2.125, both row 2, while y 2.3 gives 2.875, row 3.
        rows[static_cast<int>(std::lround(tuft->transform()->position().y / kRowHeight))].push_back(tuft->gameObject());
    }
    // The tool is recognised by the tag that sheepHair's trigger tests for; tufts carrying the tag
    // are skipped. If several objects match, the last one found is used.
    for (engine::Transform* t : gameObject()->GetComponentsInChildren<engine::Transform>())
        if (t->gameObject()->CompareTag("CollisionObject") && !t->gameObject()->GetComponent<sheepHair>())
            m.tool = t->gameObject();
    if (rows.empty() || !m.tool) return std::nullopt;
    // Rows top down, back and forth.
    bool leftToRight = true;
    // The map sorts its keys upwards, so walking it in reverse starts with the highest row.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        std::vector<engine::GameObject*>& row = it->second;
        // The comparison reads leftToRight by reference, so flipping it after each row reverses
        // the next sort: x of -1, 0, 1 is visited in that order, then 1, 0, -1 in the row below.
        std::sort(row.begin(), row.end(), [&](auto* a, auto* b) {
            const float ax = a->transform()->position().x, bx = b->transform()->position().x;
            return leftToRight ? ax < bx : ax > bx;
        });
        for (engine::GameObject* tuft : row) m.over.emplace_back(tuft);
        leftToRight = !leftToRight;
    }
    m.framesPerTarget = kFramesPerTuft;
    return m;
}

void sheepHair::Describe(engine::Schema<sheepHair>& s) {
    s.Base<engine::Behaviour>();
    s.Field("manager", &sheepHair::manager);
    s.Field("triggeredOnce", &sheepHair::triggeredOnce);
    s.Field("horizontalDistance", &sheepHair::horizontalDistance);
    s.Field("verticalDistance", &sheepHair::verticalDistance);
}

void sheepHair::OnTriggerEnter2D(engine::Collider2D* other) {
    SheepWoolManager* m = manager.get();
    // A tuft counts once, and only while the trimmer is held: brushing it as the tool glides home
    // has no effect.
    if (triggeredOnce || !m || !m->isDragging || !other || !other->gameObject()->CompareTag("CollisionObject")) return;
    ++m->counter;
    triggeredOnce = true;
    if (auto* picture = GetComponent<engine::SpriteRenderer>()) picture->sortingOrder += kLiftOrder;
    if (auto* collider = GetComponent<engine::Collider2D>()) engine::Destroy(collider);
    engine::Transform* t = transform();
    // Picks a side at random. With both distances at their default 2, a tuft at local (1, 1) goes
    // to (3, 3) or (-1, 3).
    const float side = engine::Random::value() > 0.5f ? horizontalDistance : -horizontalDistance;
    tw::LocalMove(t, t->localPosition() + engine::Vector3(side, verticalDistance, 0.0f), kFlySeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLink(gameObject());
    StartCoroutine(Destroying());
}

engine::Routine sheepHair::Destroying() {
    // Waits out the flight first, because the fall starts from the height reached and both tweens
    // drive the local position.
    co_await engine::WaitForSeconds(kFlySeconds);
    engine::Transform* t = transform();
    tw::LocalMoveY(t, t->localPosition().y - kFallDistance, kFallSeconds)
        .SetEase(engine::Ease::InOutQuad)
        .SetLink(gameObject());
    // Longer than the 2 second fall, so the object is still there while its tween runs; it goes
    // 0.25 + 3.0 = 3.25 seconds after the cut.
    co_await engine::WaitForSeconds(kGoneDelay);
    engine::Destroy(gameObject());
}

}  // namespace Velmora::Trickset::SheepWool
