#pragma once
// A level's own sound player, for levels that play their clips without the sound service: each
// clip loaded once by name from "Sounds/Gameplay/", and played on a short-lived source object of
// its own, so several can sound at once. It obeys the player's sound switch like every sound.
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

namespace Velmora::Trickset::Common {

/// Clips under "Sounds/Gameplay/" by normalised name (trimmed, one .mp3/.ogg/.wav cut off); a
/// failed load is remembered and answered with null from then on.
class GameplayClipCache {
public:
    /// The clip, or null for a blank name or one that did not load (logged once, at the load).
    std::shared_ptr<engine::AudioClip> Get(const std::string& name);
    /// Names looked up so far, failed ones included.
    size_t size() const { return clips_.size(); }

private:
    std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>> clips_;
};

/// Plays `clip` once on a new child of `parent` named `objectName` (no loop, two-dimensional),
/// destroyed clip length + 0.1 s later. Nothing while the sound switch is off, without a parent or
/// without a clip; returns the source object or null.
engine::GameObject* PlayOnNewSource(engine::GameObject* parent, const std::string& objectName,
                                    const std::shared_ptr<engine::AudioClip>& clip);

}  // namespace Velmora::Trickset::Common
