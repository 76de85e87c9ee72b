#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
class Engine;
class SceneEvent;
}  // namespace engine

namespace harness {

/// One sound a source started.
struct SoundPlay {
    /// The clip's name (a loaded clip's file name without extension).
    std::string clip;
    /// The source's object (null once destroyed) and its name at the time.
    engine::Ref<engine::GameObject> source;
    std::string sourceName;
    /// PlayOneShot (true) or Play / play-on-awake (false).
    bool oneShot = false;
    /// Time::frameCount() when it started.
    int frame = 0;
};

/// One scene-event raise.
struct EventRaise {
    /// Name of the component field holding the event; empty when it is not a declared field
    /// of a component in a loaded scene (a local event, one nested in a record or a list).
    std::string field;
    /// The component holding it (null when unknown or destroyed) and its registered type name.
    engine::Ref<engine::Component> owner;
    std::string ownerType;
    /// Time::frameCount() when it was raised.
    int frame = 0;
};

/// Listens to one engine's sound starts and scene-event raises, and captures the log, for as
/// long as it lives (destroy it before the engine).
class Recorder {
public:
    explicit Recorder(engine::Engine& engine);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    const std::vector<SoundPlay>& sounds() const { return sounds_; }
    /// Sounds started of the clip named `clip`.
    int soundsPlayed(std::string_view clip) const;

    const std::vector<engine::LogCapture::Line>& logs() const { return log_.lines(); }
    /// The text of every line of that level, in order.
    std::vector<std::string> Lines(engine::LogLevel level) const;

    const std::vector<EventRaise>& raises() const { return raises_; }
    /// Raises of events held in a field named `field`.
    int Raised(std::string_view field) const;
    /// Raises of events held by `owner`, in any field or the one named.
    int RaisedBy(const engine::Component* owner, std::string_view field = {}) const;

private:
    void OnSound(const engine::AudioSource& source, const engine::AudioClip& clip, bool oneShot);
    void OnRaise(const engine::SceneEvent& event);

    engine::Engine& engine_;
    engine::LogCapture log_;
    std::vector<SoundPlay> sounds_;
    std::vector<EventRaise> raises_;
};

}  // namespace harness
