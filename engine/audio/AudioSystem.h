#pragma once
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"

namespace engine {

class AudioSource;

/// Where the mix goes.
enum class AudioBackend {
    /// Not chosen yet: the device is tried on first need, the silent back end when it fails.
    Auto,
    /// No device: voices advance by the frame clock (unscaled), so tests see the same timing.
    Null,
    /// SDL_mixer's device (SDL_AUDIODRIVER=dummy works too); voices advance in real time.
    Sdl,
};

/// Per-engine audio state: the mixer, its output and the enabled sources. Reach it with
/// Engine::current()->GetSystem<AudioSystem>(). At the start of each frame it publishes the
/// mixer's state (after moving the silent back end's voices by the frame's unscaled time), so
/// isPlaying and time change only between frames. At the start and at the end of the frame it
/// hands every source's volume, mute, pitch, loop and clip to its voices and starts play-on-awake.
class AudioSystem final : public EngineSystem {
public:
    AudioSystem() = default;
    ~AudioSystem() override;

    /// Closes the current output and opens `backend` now. Sdl that fails logs an error and falls
    /// back to Null; Auto does the same with a warning. Voices keep playing across the switch.
    void SetBackend(AudioBackend backend);
    /// The back end in use (Null or Sdl), choosing it the first time (Auto).
    AudioBackend backend();
    /// The mixer every source of this engine plays through.
    Mixer& mixer() { return mixer_; }

    /// Raised each time a source starts a sound (Play, play-on-awake, PlayOneShot) with the
    /// source, the clip and whether it is a one-shot; lets tests and tools record what was heard.
    Event<const AudioSource&, const AudioClip&, bool> soundStarted;

    /// Start of the frame: settings in, the silent clock, publish, ended one-shot objects, play-on-awake.
    void EarlyUpdate() override;
    /// End of the frame: play-on-awake and the settings changed during the frame.
    void EndOfFrame() override;

    /// Called by sources as they are enabled and disabled.
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);

private:
    void StartPendingPlays();
    void PushSettings();

    Mixer mixer_;
    SdlAudioOutput output_;  // declared after the mixer: closed before the mixer goes
    AudioBackend backend_ = AudioBackend::Auto;
    // Enabled sources; each removes itself in OnDisable, which always runs before it is deleted.
    std::vector<AudioSource*> sources_;
};

}  // namespace engine
