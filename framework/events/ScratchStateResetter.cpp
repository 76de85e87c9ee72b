/*
 * Returns process-wide level state to its starting values in a single pass at Awake. The gates are
 * static variables, so they outlive the scene that set them. Reporting has to come before
 * resetting, which wipes the evidence.
 */
#include "framework/events/ScratchStateResetter.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/data/Schema.h"
#include "framework/events/GameBase.h"
#include "framework/events/ScratchGates.h"

namespace Velmora::Trickset {

namespace {

void WarnStuck(const std::string& message) {
    engine::Log::Warning("[ScratchStateResetter] " + message + " \u2014 resetting.");
}

}  // namespace

void ScratchStateResetter::Awake() {
    namespace G = ScratchGates;
    // Governs the warnings alone; the resets below run either way.
    if (logStuckFlags) {
        if (GameBase::isInputDisabled) WarnStuck("GameBase.isInputDisabled was TRUE at scene start");
        // Compared with a tolerance, so a scale that only differs from 1 by float error raises no
        // warning.
        if (const float scale = engine::Time::timeScale(); !engine::math::Approximately(scale, 1.0f))
            WarnStuck(fmt::format("Time.timeScale was {} at scene start", scale));
        // JamManager_isJamApplicable and PaintonWallHandler_isPaintApplicable are not reported
        // here, though ClearGates lowers them too.
        if (G::JamManager_IsJamSlicer) WarnStuck("JamManager.IsJamSlicer leaked TRUE (blocks all shared scratch cards)");
        if (G::WindowClean_WindowCleanHandler_IsCleanable) WarnStuck("WindowClean.WindowCleanHandler.IsCleanable leaked TRUE");
        if (G::MirrorClean_WindowCleanHandler_IsCleanable) WarnStuck("MirrorClean.WindowCleanHandler.IsCleanable leaked TRUE");
        if (G::HairDyeHandler_IsCleanable) WarnStuck("HairDye.HairDyeHandler.IsCleanable leaked TRUE");
        if (G::PaintonWallHandler_IsRollerMove) WarnStuck("PaintonWallHandler.IsRollerMove leaked TRUE");
        if (G::ButterController_IsScratching)
            WarnStuck("ButterController.IsScratching leaked TRUE (hijacks v2 scratch position)");
    }
    GameBase::isInputDisabled = false;
    engine::Time::SetTimeScale(1.0f);
    // Also drops the reference to the object the knife last touched, so nothing from an earlier
    // level is taken for a current contact.
    G::ClearGates();
}

void ScratchStateResetter::Describe(engine::Schema<ScratchStateResetter>& s) {
    s.Base<engine::Behaviour>();
    s.Field("logStuckFlags", &ScratchStateResetter::logStuckFlags);
}

}  // namespace Velmora::Trickset
