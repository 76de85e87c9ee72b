#pragma once
#include <string>

namespace engine {

class Mixer;

/// The sound device: SDL_mixer opens it in the mixer's format (SDL converts to the hardware) and
/// our mixer adds its voices in SDL_mixer's post-mix hook, on SDL's audio thread.
class SdlAudioOutput {
public:
    SdlAudioOutput() = default;
    ~SdlAudioOutput() { Close(); }
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    /// Opens the device and starts feeding it from `mixer`; false with lastError() when no device
    /// opens. `mixer` must outlive the open output.
    bool Open(Mixer& mixer);
    /// Stops the audio thread's use of the mixer and closes the device.
    void Close();
    /// True between a successful Open and Close.
    bool isOpen() const { return open_; }
    /// Why the last Open failed.
    const std::string& lastError() const { return error_; }

    /// Device buffer size, in sample frames (about 23 ms at the mixer's rate).
    static constexpr int kBufferFrames = 1024;

private:
    bool open_ = false;
    std::string error_;
};

}  // namespace engine
