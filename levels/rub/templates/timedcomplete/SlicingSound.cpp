/*
 * Starts the slicing clip when movement begins and stops its channel once the movement has paused
 * for long enough, so short pauses do not cut the sound.
 */
#include "levels/rub/templates/timedcomplete/SlicingSound.h"

#include <cmath>

#include "engine/core/Time.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset {

namespace {
// Not scaled by frame time: a steady 0.42 units per second moves 0.007 a frame at 60 frames per
// second and counts, but 0.0035 at 120 and does not.
constexpr float kMovedPerFrame = 0.005f;  // world units: less is standing still
}  // namespace

void UpdateSlicingSound(SlicingSoundState state, float diff, const std::string& clip) {
    using Velmora::Core::AudioSources;
    if (std::abs(diff) > kMovedPerFrame) {
        state.idleTime = 0.0f;
        if (!state.isSoundPlaying) {
            if (Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance())
                if (Velmora::Core::SoundManager* sound = service->soundManager.get())
                    sound->PlaySound(AudioSources::gameplaySounds, Velmora::Core::SoundManagerConst::gameplaySounds, clip,
                                     true);
            state.isSoundPlaying = true;
        }
        return;
    }
    state.idleTime += engine::Time::deltaTime();
    // This frame's time is already added, so an idleTime of 0.09 s plus a 0.02 s frame passes a
    // threshold of 0.1 s in this call.
    if (state.isSoundPlaying && state.idleTime >= state.idleThreshold) {
        Common::StopGameplaySfx(AudioSources::gameplaySounds);
        state.isSoundPlaying = false;
    }
}

}  // namespace Velmora::Trickset
