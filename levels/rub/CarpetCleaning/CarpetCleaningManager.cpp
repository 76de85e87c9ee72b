/*
 * Runs the cleaning as a one-way state machine that is pushed from outside: when a stain's
 * animation ends, its callback calls TryCompleteCurrentProcess, which reads the flags on the
 * stains and may turn the phase. Advance then copies the new phase into the tools, which decide by
 * that copy whether to spray. Reaching Complete starts nothing by itself; GameComplete has to be
 * called after it.
 */
#include "levels/rub/CarpetCleaning/CarpetCleaningManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "levels/common/GameplaySfx.h"
#include "levels/rub/CarpetCleaning/SoapBubble.h"
#include "levels/rub/CarpetCleaning/Tool.h"
#include "levels/rub/templates/timedcomplete/CompleteGameSequence.h"

namespace Velmora::Trickset::CarpetCleaning {

namespace {

// Flag is a pointer to one of SoapBubble's bool members, so one loop serves the three phase tests.
// An empty list passes too, since all_of is true with nothing to test.
template <typename Flag>
bool Every(const std::vector<engine::Ref<SoapBubble>>& stains, Flag flag) {
    // A missing stain counts as done, so a hole in the list cannot hold the level.
    return std::all_of(stains.begin(), stains.end(),
                       [&](const engine::Ref<SoapBubble>& s) { return !s || (*s).*flag; });
}

}  // namespace

void CarpetCleaningManager::Describe(engine::Schema<CarpetCleaningManager>& s) {
    s.Base<engine::Behaviour>();
    s.Field("currentProcess", &CarpetCleaningManager::currentProcess);
    s.Field("dirtSprite", &CarpetCleaningManager::dirtSprite);
    s.Field("powderObjects", &CarpetCleaningManager::powderObjects);
    s.Field("tools", &CarpetCleaningManager::tools);
}

void CarpetCleaningManager::Start() {
    if (powderObjects.empty()) engine::LogError("{}: powderObjects is empty, so nothing can be cleaned", gameObject()->name);
    // Replaces whatever phase the tools hold, so their copies agree with the manager from the
    // start.
    ChangeProcessInTool(currentProcess);
}

bool CarpetCleaningManager::ApplySoap() const { return Every(powderObjects, &SoapBubble::isPowderApplied); }
bool CarpetCleaningManager::IsPowderRubbed() const { return Every(powderObjects, &SoapBubble::isRubbed); }
bool CarpetCleaningManager::IsBubbleRemoved() const { return Every(powderObjects, &SoapBubble::isRemoved); }

void CarpetCleaningManager::ChangeProcessInTool(CurrentProcess process) {
    for (const engine::Ref<Tool>& tool : tools)
        if (tool) tool->currentProcess = process;
}

void CarpetCleaningManager::Advance(CurrentProcess next, const char* line) {
    // Frees the channel as well as silencing the old phase: the contact triggers skip their clip
    // while the channel plays, so a leftover sound would swallow the next one.
    Common::StopGameplaySfx(Velmora::Core::AudioSources::gameplaySounds);
    currentProcess = next;
    if (next == CurrentProcess::Washing && dirtSprite) dirtSprite->SetActive(false);
    ChangeProcessInTool(next);
    engine::LogInfo("{}", line);
}

// Turns at most one phase per call. Flags are set when a reaction starts but this runs when one
// ends, so the phase can turn while another stain still animates: with the last two stains
// powdered at 0 s and 1 s, the callback at 2.2 s already finds both flags set.
void CarpetCleaningManager::TryCompleteCurrentProcess() {
    switch (currentProcess) {
        case CurrentProcess::ApplyPowder:
            if (ApplySoap()) Advance(CurrentProcess::Rubbing, "Switched to rubbing process.");
            break;
        case CurrentProcess::Rubbing:
            if (IsPowderRubbed()) Advance(CurrentProcess::Washing, "Switched to Washing process.");
            break;
        case CurrentProcess::Washing:
            if (IsBubbleRemoved()) Advance(CurrentProcess::Complete, "Game is Complete.");
            break;
        case CurrentProcess::Complete: break;
    }
}

void CarpetCleaningManager::GameComplete() {
    // Each rinse that ends after the last one starts the routine again; the level completes once.
    if (currentProcess == CurrentProcess::Complete)
        StartCoroutine(CompleteGameSequence(CompletionVariant::Carpet));
}

}  // namespace Velmora::Trickset::CarpetCleaning
