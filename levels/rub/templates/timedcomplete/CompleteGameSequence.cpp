/*
 * Ends a level by walking a fixed list of steps, with waits between them, up to the completion
 * event. CompletionSteps picks the list for a variant, and CompleteGameSequence runs it in order
 * as a coroutine. The order within a list matters, because it sets how long the player can still
 * act before input is locked.
 */
#include "levels/rub/templates/timedcomplete/CompleteGameSequence.h"

#include <array>

#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset {

namespace {

using Kind = CompletionStep::Kind;

// Input is locked only after the first second, and completion comes at 1.5 s.
constexpr std::array kCarpet{CompletionStep{Kind::DisableUI}, CompletionStep{Kind::Wait, 1.0f},
                             CompletionStep{Kind::DisableInput}, CompletionStep{Kind::Wait, 0.5f},
                             CompletionStep{Kind::Complete}};
constexpr std::array kTape{CompletionStep{Kind::DisableInput}, CompletionStep{Kind::DisableUI},
                           CompletionStep{Kind::Wait, 1.0f}, CompletionStep{Kind::Complete}};
// The sound stops at once, input is locked at 1 s and completion comes at 2 s.
constexpr std::array kHairDrying{CompletionStep{Kind::DisableUI}, CompletionStep{Kind::StopGameplaySounds},
                                 CompletionStep{Kind::Wait, 1.0f}, CompletionStep{Kind::DisableInput},
                                 CompletionStep{Kind::Wait, 1.0f}, CompletionStep{Kind::Complete}};
constexpr std::array kSlicing{CompletionStep{Kind::DisableInput}, CompletionStep{Kind::DisableUI},
                              CompletionStep{Kind::Wait, 0.5f}, CompletionStep{Kind::Complete}};

}  // namespace

std::span<const CompletionStep> CompletionSteps(CompletionVariant variant) {
    switch (variant) {
        case CompletionVariant::Carpet: return kCarpet;
        case CompletionVariant::Tape:
        case CompletionVariant::Pomegranate: return kTape;
        case CompletionVariant::HairDrying: return kHairDrying;
        case CompletionVariant::Slicing: return kSlicing;
    }
    // A value outside the enum gets an empty list, so the routine ends without raising the
    // completion.
    return {};
}

// The variant is taken by value and the lists are static, so both stay valid while the routine is
// suspended in a wait.
engine::Routine CompleteGameSequence(CompletionVariant variant) {
    for (const CompletionStep& step : CompletionSteps(variant)) {
        switch (step.kind) {
            case Kind::DisableUI: EventsManager::onDisableUI(); break;
            case Kind::StopGameplaySounds: Common::StopGameplaySfx(Velmora::Core::AudioSources::gameplaySounds); break;
            case Kind::DisableInput: GameBase::isInputDisabled = true; break;
            case Kind::Wait: co_await engine::WaitForSeconds(step.seconds); break;
            case Kind::Complete: EventsManager::onLevelComplete(); break;
        }
    }
}

}  // namespace Velmora::Trickset
