/*
 * Reads the levels' published flags afresh at each call and keeps no state of its own.
 */
#include "levels/rub/scratch/ScratchSources.h"

#include "framework/events/ScratchGates.h"
#include "framework/gameplay/GameManager.h"

namespace Rubwick::Core {

std::optional<engine::Vector2> ActiveScratchSource() {
    namespace G = Velmora::Trickset::ScratchGates;
    // The order decides when several flags are set: with both the jam and roller flags on, the jam
    // position is used.
    if (G::JamManager_IsJamSlicer) return engine::Vector2(G::JamManager_jamSlicePos);
    if (G::PaintonWallHandler_IsRollerMove) return engine::Vector2(G::PaintonWallHandler_rollerAreaPos);
    if (G::WindowClean_WindowCleanHandler_IsCleanable)
        return engine::Vector2(G::WindowClean_WindowCleanHandler_jamSlicePos);
    if (auto* gm = Velmora::Trickset::GameManager::instance.get(); gm && gm->scratchWithSwipe)
        return engine::Vector2(gm->scratchPos);
    return std::nullopt;
}

bool ScratchInputBlocked() {
    namespace G = Velmora::Trickset::ScratchGates;
    // With the jam flag off, the second flag has no effect.
    return G::JamManager_IsJamSlicer && !G::JamManager_isJamApplicable;
}

}  // namespace Rubwick::Core
