/*
 * Gives a pull its direction and world-space pointer, and plays, queries and stops sound by
 * channel. The sound methods look the manager up on every call, so without one they do nothing and
 * ChannelPlaying reports false.
 */
#include "levels/drag/templates/pulltopop/PullToPop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerConst.h"

namespace Velmora::Trickset {

namespace {
Velmora::Core::SoundManager* Sound() {
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    return service ? service->soundManager.get() : nullptr;
}
}  // namespace

engine::Vector2 PullToPop::PullDirection() const {
    // Toward the middle of the view, where there is room to pull.
    const engine::Vector2 p(transform()->position());
    const float length = glm::length(p);
    // The middle is the world origin: a piece at (3, 4) has length 5 and pulls along (-0.6, -0.8).
    // Within 0.001 of the origin there is no usable direction and the division could hit zero, so
    // it pulls straight down.
    return length > 1e-3f ? -p / length : engine::Vector2(0.0f, -1.0f);
}

bool PullToPop::PointerWorld(engine::Vector3& out) {
    engine::Camera* camera = engine::Camera::main();
    // On false, `out` keeps its old value.
    if (!camera) return false;
    out = camera->ScreenToWorldPoint(engine::Vector3(engine::Input::PrimaryPointer().position, 0.0f));
    // Flattens the point onto the z = 0 plane, whatever depth the camera returned.
    out.z = 0.0f;
    return true;
}

void PullToPop::PlayClip(Velmora::Core::AudioSources channel, const std::string& clip) {
    if (Velmora::Core::SoundManager* sound = Sound())
        sound->PlaySound(channel, Velmora::Core::SoundManagerConst::gameplaySounds, clip, false);
}

bool PullToPop::ChannelPlaying(Velmora::Core::AudioSources channel) {
    Velmora::Core::SoundManager* sound = Sound();
    return sound && sound->isAudioPlaying(channel);
}

void PullToPop::StopChannel(Velmora::Core::AudioSources channel) {
    if (Velmora::Core::SoundManager* sound = Sound()) sound->StopSound(channel);
}

}  // namespace Velmora::Trickset
