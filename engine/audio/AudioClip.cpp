/*
 * Builds clips by two routes: Load takes a file, Create takes samples already in memory. A WAV
 * whose header can be read is only measured, and its samples arrive when data() is first called;
 * everything else is decoded at once and stored through SetData. Both routes end in Decode(),
 * which fills in the exact frame count and sets decoded_ last, so a thread that sees decoded()
 * return true also sees the finished samples.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include <SDL_audio.h>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/WavHeader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Lower case lets "Theme.WAV" match ".wav". The lambda takes unsigned char because std::tolower is
// undefined for negative values.
std::string LowerExtension(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        LogError("Audio clip '{}' not found", file.string());
        return nullptr;
    }
    const std::string ext = LowerExtension(file);
    detail::WavHeader header;
    // A WAV whose header ReadWavHeader refuses falls through to the full decode below.
    if (ext == ".wav" && detail::ReadWavHeader(file, header)) {
        if (header.frames <= 0) {
            LogError("Audio clip '{}' could not be loaded: it holds no samples", file.string());
            return nullptr;
        }
        std::shared_ptr<AudioClip> clip(new AudioClip());
        clip->name = file.stem().string();
        clip->deferredFile_ = file;
        clip->channels_ = header.channels >= 2 ? 2 : 1;
        clip->frequency_ = Mixer::kRate;
        // Scales the count to the mixer's rate: a file at half that rate gets twice its frames.
        // The sum is done in double and capped, so the cast to int cannot overflow.
        const double frames = static_cast<double>(header.frames) * Mixer::kRate / header.frequency;
        clip->frames_.store(static_cast<int>(std::min(frames, static_cast<double>(INT32_MAX / 2))),
                            std::memory_order_release);
        return clip;
    }
    detail::DecodedAudio decoded;
    std::string error;
    bool ok = false;
    if (ext == ".wav") {
        ok = detail::DecodeWav(file, decoded, error);
    } else if (ext == ".ogg") {
        // SDL_mixer decodes only once its device is open: let the engine pick its back end first.
        if (Engine* e = Engine::current()) e->GetSystem<AudioSystem>().backend();
        ok = detail::DecodeWithMixer(file, decoded, error);
    } else {
        error = "unsupported file type (expected .wav or .ogg)";
    }
    if (ok && decoded.samples.empty()) {
        ok = false;
        error = "it holds no samples";
    }
    if (!ok) {
        LogError("Audio clip '{}' could not be loaded: {}", file.string(), error);
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name = file.stem().string();
    clip->channels_ = decoded.channels;
    clip->frequency_ = Mixer::kRate;
    clip->SetData(std::move(decoded.samples));
    return clip;
}

// Once decoded, this skips call_once. Threads that both find the clip undecoded meet in call_once,
// where one decodes and the others wait.
const std::vector<float>& AudioClip::data() const {
    if (!decoded()) Decode();
    return data_;
}

void AudioClip::Decode() const {
    std::call_once(decodeOnce_, [this] {
        if (!deferredFile_.empty()) {
            detail::DecodedAudio decoded;
            std::string error;
            // Either failure leaves data_ empty, yet decoded_ is still set below, so the file is
            // not tried again and the error is logged once.
            if (!detail::DecodeWav(deferredFile_, decoded, error)) {
                LogError("Audio clip '{}' could not be decoded: {}", deferredFile_.string(), error);
            } else if (decoded.channels != channels_) {
                LogError("Audio clip '{}' could not be decoded: its channels changed since it was loaded",
                         deferredFile_.string());
            } else {
                data_ = std::move(decoded.samples);
            }
        }
        // Replaces the header's estimate with the real count: 960 stereo samples are 480 frames.
        // It is stored before decoded_, so whoever sees the flag also sees the exact length.
        frames_.store(channels_ > 0 ? static_cast<int>(data_.size()) / channels_ : 0, std::memory_order_release);
        decoded_.store(true, std::memory_order_release);
    });
}

// Only for a clip still being built: Decode's body runs once, so a second call would swap data_
// but leave the old frame count.
void AudioClip::SetData(std::vector<float> samples) {
    data_ = std::move(samples);
    Decode();
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> interleaved, int channels,
                                             int frequency) {
    // The channel test comes first, so the modulo never divides by zero. Five samples for two
    // channels are refused, not trimmed.
    if ((channels != 1 && channels != 2) || frequency <= 0 || interleaved.empty() ||
        interleaved.size() % static_cast<std::size_t>(channels) != 0) {
        LogError("AudioClip.Create('{}'): needs 1 or 2 channels, a positive frequency and whole frames "
                 "(got {} channels, {} Hz, {} samples)",
                 name, channels, frequency, interleaved.size());
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name = std::move(name);
    clip->channels_ = channels;
    clip->frequency_ = Mixer::kRate;
    if (frequency == Mixer::kRate) {
        clip->SetData(std::move(interleaved));
        return clip;
    }
    detail::DecodedAudio decoded;
    std::string error;
    if (!detail::ConvertToMixFormat(reinterpret_cast<const std::uint8_t*>(interleaved.data()),
                                    interleaved.size() * sizeof(float), AUDIO_F32SYS, channels, frequency, decoded,
                                    error) ||
        decoded.samples.empty()) {
        // Uses clip->name because name was moved from above.
        LogError("AudioClip.Create('{}'): resampling failed: {}", clip->name, error.empty() ? "no samples" : error);
        return nullptr;
    }
    clip->SetData(std::move(decoded.samples));
    return clip;
}

}  // namespace engine
