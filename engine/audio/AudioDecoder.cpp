/*
 * Turns audio files and raw PCM into float samples at the mixer's rate. Both file decoders get a
 * PCM buffer from SDL or SDL_mixer, pass it to ConvertToMixFormat, then free it whether or not the
 * conversion worked. Failures return false with the reason in error, and logging is left to the
 * caller.
 */
#include "engine/audio/AudioDecoder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/Mixer.h"

namespace engine::detail {

// Input shorter than one frame succeeds with no samples, so a caller that needs sound must check
// for an empty result.
bool ConvertToMixFormat(const std::uint8_t* data, std::size_t bytes, std::uint16_t format, int channels,
                        int frequency, DecodedAudio& out, std::string& error) {
    // The upper limit of 255 is there because the channel count is cast to Uint8 for SDL below.
    if (channels <= 0 || channels > 255 || frequency <= 0) {
        error = "it has no channels or no sample rate";
        return false;
    }
    const int outChannels = channels >= 2 ? 2 : 1;
    if (format == AUDIO_S16SYS && frequency == Mixer::kRate && channels <= 2) {
        // What nearly every clip is: only a scale to float (SDL's own factor), ten times faster
        // than its general converter.
        const std::size_t count = bytes / 2 - (bytes / 2) % static_cast<std::size_t>(channels);
        out.channels = outChannels;
        // The count was rounded down to whole frames: 7 bytes of stereo hold 3 samples, of which 2
        // are kept.
        out.samples.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            std::int16_t v;
            // Copied bytewise because data may not be aligned for 16-bit reads. The scale maps
            // -32768 to exactly -1 and 32767 to just under 1.
            std::memcpy(&v, data + 2 * i, 2);
            out.samples[i] = static_cast<float>(v) * (1.0f / 32768.0f);
        }
        return true;
    }
    // A one-shot converter (not a stream): it keeps the exact length, where SDL's stream
    // resampler holds back the tail of a flushed clip.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), frequency, AUDIO_F32SYS,
                          static_cast<Uint8>(outChannels), Mixer::kRate) < 0) {
        error = SDL_GetError();
        return false;
    }
    // For 16-bit stereo this is 16 / 8 * 2 = 4 bytes.
    const std::size_t frameBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    const std::size_t whole = frameBytes ? bytes - bytes % frameBytes : 0;  // drops a partial last frame
    out.channels = outChannels;
    out.samples.clear();
    if (whole == 0) return true;
    // SDL converts in place and counts in int, so the input times its growth factor must fit in an
    // int.
    if (whole > static_cast<std::size_t>(INT32_MAX / (cvt.len_mult > 0 ? cvt.len_mult : 1))) {
        error = "it is too long";
        return false;
    }
    std::vector<std::uint8_t> buffer(whole * static_cast<std::size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::copy(data, data + whole, buffer.begin());
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(whole);
    // When needed is 0 the input already has the target format, and the buffer holds the samples
    // as they came.
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        error = SDL_GetError();
        return false;
    }
    const std::size_t outBytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : whole;
    std::size_t count = outBytes / sizeof(float);
    count -= count % static_cast<std::size_t>(outChannels);
    out.samples.resize(count);
    if (count) std::memcpy(out.samples.data(), buffer.data(), count * sizeof(float));
    out.channels = outChannels;
    return true;
}

bool DecodeWav(const std::filesystem::path& file, DecodedAudio& out, std::string& error) {
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close rw, on failure too, so no path here closes it.
    if (!SDL_LoadWAV_RW(rw, 1, &wavFormat, &buffer, &length)) {
        error = SDL_GetError();
        return false;
    }
    const bool ok = ConvertToMixFormat(buffer, length, wavFormat.format, wavFormat.channels, wavFormat.freq, out, error);
    SDL_FreeWAV(buffer);
    return ok;
}

// Mix_QuerySpec returns 0 while the device is closed. When it is open, the call also supplies the
// format, rate and channel count that the conversion below needs.
bool DecodeWithMixer(const std::filesystem::path& file, DecodedAudio& out, std::string& error) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) {
        error = "the audio device is not open (the silent back end decodes WAV files only)";
        return false;
    }
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) {
        error = Mix_GetError();
        return false;
    }
    // SDL_mixer hands the chunk over in its own device format.
    const bool ok = ConvertToMixFormat(chunk->abuf, chunk->alen, format, channels, frequency, out, error);
    Mix_FreeChunk(chunk);
    return ok;
}

}  // namespace engine::detail
