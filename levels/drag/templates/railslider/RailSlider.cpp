#include "levels/drag/templates/railslider/RailSlider.h"

#include <algorithm>
#include <string>

#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerConst.h"
#include "levels/common/ChannelState.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::Rail {

float ClampBetween(float value, float start, float target) {
    return std::clamp(value, std::min(start, target), std::max(start, target));
}

engine::Vector3 ProjectOntoSegment(engine::Vector3 start, engine::Vector3 target, engine::Vector3 point) {
    const engine::Vector3 along = target - start;
    const float lengthSquared = glm::dot(along, along);
    if (lengthSquared <= 0.0f) return start;
    const float t = std::clamp(glm::dot(point - start, along) / lengthSquared, 0.0f, 1.0f);
    return start + along * t;
}

void PlayLoop(Velmora::Core::AudioSources channel, const std::string& clip) {
    if (clip.find_first_not_of(" \t") == std::string::npos || Common::GameplayChannelPlaying(channel)) return;
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    if (Velmora::Core::SoundManager* sound = service ? service->soundManager.get() : nullptr)
        sound->PlaySound(channel, Velmora::Core::SoundManagerConst::gameplaySounds, clip, true);
}

void StopLoop(Velmora::Core::AudioSources channel) {
    if (Common::GameplayChannelPlaying(channel)) Common::StopGameplaySfx(channel);
}

}  // namespace Velmora::Trickset::Rail
