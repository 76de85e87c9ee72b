#pragma once
// The timed completion routine of the clean and slice managers (carpet, tape, pomegranate, hair
// drying, potato and carrot). Each level names its variant; the steps are tabled once here.
//
//   StartCoroutine(CompleteGameSequence(CompletionVariant::Carpet));
//
// Started on the manager, the routine belongs to its scene object: it stops when that object is
// switched off or destroyed, so leaving the level raises nothing.
#include <span>

#include "engine/core/Routine.h"

namespace Velmora::Trickset {

/// The levels that end through the routine; tape and pomegranate share their steps.
enum class CompletionVariant { Carpet, Tape, Pomegranate, HairDrying, Slicing };

/// One step of a variant.
struct CompletionStep {
    enum class Kind {
        DisableUI,           // EventsManager::onDisableUI()
        StopGameplaySounds,  // stops the gameplaySounds channel
        DisableInput,        // sets GameBase::isInputDisabled
        Wait,                // `seconds` of scaled game time
        Complete,            // EventsManager::onLevelComplete()
    };
    Kind kind;
    /// Seconds of a Wait; 0 for the others.
    float seconds = 0.0f;
};

/// The variant's steps, in order.
std::span<const CompletionStep> CompletionSteps(CompletionVariant variant);

/// Runs the variant's steps.
engine::Routine CompleteGameSequence(CompletionVariant variant);

}  // namespace Velmora::Trickset
