/*
 * Holds the shared working parts of the rail copies: rail arithmetic, a check of the level data,
 * pointer lookup, the glide and the sound calls. The functions keep no state between calls;
 * positions and callbacks come in as arguments, and the camera and sound service are looked up
 * anew each time. Without a camera, sound service or piece the call ends quietly, so a caller
 * learns of it only where a bool is returned.
 */
#include "levels/drag/templates/railslider/RailSlider.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerConst.h"
#include "levels/common/ChannelState.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::Rail {

// std::clamp needs its lower bound first, and a rail may run either way: with start 4 and target
// -2, a value of 5 is held to 4.
float ClampBetween(float value, float start, float target) {
    return std::clamp(value, std::min(start, target), std::max(start, target));
}

engine::Vector3 ProjectOntoSegment(engine::Vector3 start, engine::Vector3 target, engine::Vector3 point) {
    const engine::Vector3 along = target - start;
    const float lengthSquared = glm::dot(along, along);
    // Start and target coincide here, and the division below would be by zero.
    if (lengthSquared <= 0.0f) return start;
    // For a rail from (0,0) to (4,0) and a point at (3,2), t is 12 / 16 = 0.75, giving (3,0).
    const float t = std::clamp(glm::dot(point - start, along) / lengthSquared, 0.0f, 1.0f);
    return start + along * t;
}

engine::Vector3 EaseToward(engine::Vector3 from, engine::Vector3 to, float seconds, float perSecond) {
    // The fraction is of the gap still left, so steps shrink: 0.02 s at 10 per second covers a
    // fifth of it.
    return from + (to - from) * std::clamp(seconds * perSecond, 0.0f, 1.0f);
}

bool CheckPieces(const engine::GameObject& level, const char* list, size_t count,
                 const std::function<bool(size_t)>& hasPiece, const std::function<bool(size_t)>& hasTarget,
                 const char* pieceField, const char* targetField) {
    if (count == 0) {
        engine::LogError("{}: {} is empty; the level cannot complete", level.name, list);
        return false;
    }
    bool whole = true;
    for (size_t i = 0; i < count; ++i) {
        // The piece is tested first, so an entry lacking both is reported once, under pieceField.
        const char* missing = !hasPiece(i) ? pieceField : !hasTarget(i) ? targetField : nullptr;
        if (!missing) continue;
        engine::LogError("{}: {}[{}] has no {}; it is never picked and the level cannot complete", level.name, list, i,
                         missing);
        whole = false;
    }
    return whole;
}

bool PointerWorld(engine::Vector2 screen, engine::Vector3& world) {
    world = engine::Vector3(0.0f);
    engine::Camera* camera = Common::StepCamera();
    if (!camera) return false;
    const engine::Vector3 p = camera->ScreenToWorldPoint(engine::Vector3(screen, 0.0f));
    world = engine::Vector3(p.x, p.y, 0.0f);
    return true;
}

void Glide(engine::Transform* piece, engine::Vector3 to, float seconds, engine::Ease ease, std::function<void()> landed) {
    // With no piece, landed is never called.
    if (!piece) return;
    engine::tweens::Move(piece, to, seconds)
        .SetEase(ease)
        .OnComplete([alive = engine::Ref<engine::Transform>(piece), landed = std::move(landed)] {
            if (alive && landed) landed();
        });
}

namespace {

bool IsBlank(const std::string& clip) { return clip.find_first_not_of(" \t") == std::string::npos; }

Velmora::Core::SoundManager* Sound() {
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    return service ? service->soundManager.get() : nullptr;
}

}  // namespace

bool PlayLoop(Velmora::Core::AudioSources channel, const std::string& clip, bool loop) {
    // A channel busy with any clip counts as playing, so repeated calls during a drag do not
    // restart the loop.
    if (IsBlank(clip) || Common::GameplayChannelPlaying(channel)) return false;
    Velmora::Core::SoundManager* sound = Sound();
    if (!sound) return false;
    sound->PlaySound(channel, Velmora::Core::SoundManagerConst::gameplaySounds, clip, loop);
    return true;
}

void PlayOneShot(Velmora::Core::AudioSources channel, const std::string& clip, float volumeScale) {
    if (IsBlank(clip)) return;
    if (Velmora::Core::SoundManager* sound = Sound())
        sound->PlayOneShotSound(channel, Velmora::Core::SoundManagerConst::gameplaySounds, clip, std::max(volumeScale, 0.0f));
}

void StopLoop(Velmora::Core::AudioSources channel) {
    if (Common::GameplayChannelPlaying(channel)) Common::StopGameplaySfx(channel);
}

}  // namespace Velmora::Trickset::Rail
