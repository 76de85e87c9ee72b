/*
 * Runs a tap level in which worms are caught one at a time. Start checks the worm list and makes
 * the first choice; PickOneWorm draws a worm and has it show itself. Update turns a press into a
 * catch and raises wormCounter, which the next PickOneWorm reads to choose between another worm
 * and the end of the level. The end is requested in disablePart, once, and follows after a delay.
 */
#include "levels/tap/AppleWorm/WormManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Haptics.h"
#include "engine/render/fx/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"
#include "levels/tap/AppleWorm/WormHandler.h"

namespace Velmora::Trickset::AppleWorm {

namespace {

using Velmora::Core::AudioSources;

constexpr float kHideHitAfter = 1.0f;  // s, unscaled
constexpr float kCompleteDelay = 1.0f;

}  // namespace

void WormManager::Describe(engine::Schema<WormManager>& s) {
    using C = WormManager;
    s.Base<engine::Behaviour>();
    s.Field("handlers", &C::handlers);
    s.Field("hitParticle", &C::hitParticle);
    s.Field("pickCounter", &C::pickCounter);
    s.Field("componentsLayer", &C::componentsLayer);
    s.Field("wormCounter", &C::wormCounter);
}

engine::Camera* WormManager::stepCamera() const { return Common::StepCamera(); }

void WormManager::Start() {
    int usable = 0;
    // Empty references and worms without an out position are left out, by the same test
    // PickOneWorm uses, so this counts the worms that can be drawn.
    for (const engine::Ref<WormHandler>& worm : handlers) usable += worm && worm->HasPositions() ? 1 : 0;
    if (usable < kCatches)
        engine::LogError("{}: WormManager.handlers holds {} worms with an out position; the level needs {} and cannot complete",
                         gameObject()->name, usable, kCatches);
    PickOneWorm();
}

void WormManager::After(float seconds, void (WormManager::*call)()) {
    engine::tweens::DelayedCall(seconds, [self = engine::Ref<WormManager>(this), call] {
        if (self) (self.get()->*call)();
    }).SetLink(gameObject());
}

void WormManager::PickOneWorm() {
    if (wormCounter >= kCatches) {
        disablePart();
        return;
    }
    // Drawn among the worms still free, so a redraw always ends.
    std::vector<int> free;
    for (int i = 0; i < static_cast<int>(handlers.size()); ++i) {
        const WormHandler* worm = handlers[static_cast<size_t>(i)].get();
        if (worm && worm->HasPositions() && worm->wormState == AppleWorm::wormState::vacent) free.push_back(i);
    }
    if (free.empty()) return;
    // The draw is a position in free, not in handlers: with free = {0, 3}, a draw of 1 gives
    // pickCounter 3.
    pickCounter = free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    WormHandler* worm = handlers[static_cast<size_t>(pickCounter)].get();
    worm->gameObject()->SetActive(true);
    worm->DisplayWorm();
}

void WormManager::Update() {
    if (Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    if (!pointer.down) return;
    engine::Collider2D* hit = Common::CameraPick(stepCamera(), pointer.position, componentsLayer.value);
    if (!hit) return;
    // Any collider hit on the layer gets this far, so the sound stops even when the press turns
    // out not to be a catch.
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    auto* worm = hit->gameObject()->GetComponent<WormHandler>();
    // A caught worm's collider lives to the frame's end: it counts once.
    if (!worm || worm->wormState == AppleWorm::wormState::occupied) return;
    worm->DeactivateWorm();
    engine::Haptics::Play(engine::HapticType::Medium);
    // Called before the count goes up: on the fourth catch it still sees 3 and just hides the hit
    // effect. The completion waits for the PickOneWorm that finds the count at 4.
    disablePart();
    ++wormCounter;
}

void WormManager::disablePart() {
    engine::tweens::DelayedCall(kHideHitAfter, [hit = hitParticle] {
        if (hit) hit->gameObject()->SetActive(false);
    }).SetLink(gameObject());
    if (wormCounter < kCatches || completionRequested_) return;
    completionRequested_ = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

}  // namespace Velmora::Trickset::AppleWorm
