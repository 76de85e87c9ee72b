/*
 * Holds a list of voices and sums them into a stereo buffer, or moves them by elapsed time when
 * there is no device. Both paths skip paused and ended voices and settle the clip's end in
 * AdvanceVoice, so wrapping and ending follow one rule. A voice that ends is only marked; Publish
 * later copies positions for readers and removes it. Public calls take the mutex themselves, while
 * Find, MixVoice and AdvanceVoice expect it to be held already.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {
using Lock = std::lock_guard<std::mutex>;

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Clip frames read per output frame.
double StepOf(const VoiceSettings& s, const AudioClip& clip) {
    // A 22050 Hz clip at pitch 1 gives 22050 / 44100 = 0.5, so each clip frame spans two output
    // frames; at pitch 2 the step is 1.
    return static_cast<double>(s.pitch) * clip.frequency() / Mixer::kRate;
}
}  // namespace

Mixer::VoiceId Mixer::Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    if (!clip) return 0;
    clip->data();  // a deferred clip decodes here, on the caller's thread, never on the audio thread
    // Keeping empty clips out means the wrap code never takes a remainder by zero.
    if (clip->samples() <= 0) return 0;
    Lock lock(mutex_);
    Voice v;
    v.id = nextId_++;
    // When the counter overflows it skips 0, which callers read as "no voice".
    if (nextId_ == 0) nextId_ = 1;
    v.clip = std::move(clip);
    v.settings = settings;
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

Mixer::Voice* Mixer::Find(VoiceId id) {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceId id) const {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

void Mixer::Stop(VoiceId id) {
    if (id == 0) return;
    std::shared_ptr<const AudioClip> keep;  // released after the lock, never on the audio thread
    {
        Lock lock(mutex_);
        auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
        if (it == voices_.end()) return;
        keep = std::move(it->clip);
        voices_.erase(it);
    }
}

void Mixer::Set(VoiceId id, const VoiceSettings& settings) {
    Lock lock(mutex_);
    if (Voice* v = Find(id)) v->settings = settings;
}

void Mixer::SetPaused(VoiceId id, bool paused) {
    Lock lock(mutex_);
    if (Voice* v = Find(id)) v->paused = paused;
}

bool Mixer::IsActive(VoiceId id) const {
    Lock lock(mutex_);
    return Find(id) != nullptr;
}

bool Mixer::IsPlaying(VoiceId id) const {
    Lock lock(mutex_);
    const Voice* v = Find(id);
    return v && !v->paused;
}

float Mixer::Position(VoiceId id) const {
    Lock lock(mutex_);
    const Voice* v = Find(id);
    // Uses the published position, not the moving one: 22050 frames of a 44100 Hz clip read as 0.5
    // s until the next Publish.
    return v ? static_cast<float>(v->shownPosition / v->clip->frequency()) : 0.0f;
}

void Mixer::MixVoice(Voice& v, float* out, int frames, float master) {
    const float gain = v.settings.gain * master;
    if (gain == 0.0f) {  // silent: only the position moves
        AdvanceVoice(v, frames);
        return;
    }
    const AudioClip& clip = *v.clip;
    const int n = clip.samples();
    const int ch = clip.channels();
    const float* d = clip.data().data();
    const bool loop = v.settings.loop;
    const double step = StepOf(v.settings, clip);
    double pos = v.position;
    for (int f = 0; f < frames; ++f) {
        if (pos >= n) {
            // A finished one-time voice leaves the rest of the buffer as the other voices made it.
            if (!loop) break;
            pos = std::fmod(pos, n);
        }
        const int i0 = static_cast<int>(pos);
        // The fraction weighs two neighbouring frames: position 2.25 gives three quarters of frame
        // 2 and one quarter of frame 3.
        const float t = static_cast<float>(pos - i0);
        int i1 = i0 + 1;
        // The last frame has no successor. In a 100-frame clip at 99.5, a loop blends frame 99
        // into frame 0, while a single play holds frame 99.
        if (i1 >= n) i1 = loop ? 0 : i0;
        const float* a = d + static_cast<std::ptrdiff_t>(i0) * ch;
        const float* b = d + static_cast<std::ptrdiff_t>(i1) * ch;
        const float left = a[0] + (b[0] - a[0]) * t;
        // A mono clip sends its one channel to both sides.
        const float right = ch == 2 ? a[1] + (b[1] - a[1]) * t : left;
        out[2 * f] += left * gain;
        out[2 * f + 1] += right * gain;
        pos += step;
    }
    v.position = pos;
    AdvanceVoice(v, 0);  // settles the end or the wrap
}

void Mixer::AdvanceVoice(Voice& v, double outputFrames) {
    const double n = v.clip->samples();
    // Half a second is 22050 output frames, which moves a 22050 Hz clip at pitch 1 by 11025 of its
    // own frames.
    v.position += outputFrames * StepOf(v.settings, *v.clip);
    if (v.position < n) return;
    if (v.settings.loop) {
        // The remainder keeps the overshoot, so a loop stays in time: 103 in a 100-frame clip
        // becomes 3, not 0. It also covers a step longer than the whole clip.
        v.position = std::fmod(v.position, n);
    } else {
        v.position = n;
        v.ended = true;
    }
}

void Mixer::Mix(float* out, int frames) {
    if (!out || frames <= 0) return;
    Lock lock(mutex_);
    if (pausedAll_) return;
    for (auto& v : voices_)
        if (!v.paused && !v.ended) MixVoice(v, out, frames, master_);
}

void Mixer::Advance(double seconds) {
    if (seconds <= 0) return;
    Lock lock(mutex_);
    if (pausedAll_) return;
    for (auto& v : voices_)
        if (!v.paused && !v.ended) AdvanceVoice(v, seconds * kRate);
}

void Mixer::Publish() {
    std::vector<std::shared_ptr<const AudioClip>> released;  // freed after the lock
    Lock lock(mutex_);
    for (auto& v : voices_) {
        v.shownPosition = v.position;
        // This leaves the voice without a clip, which Position could not handle, so the voice must
        // be erased before the lock is released.
        if (v.ended) released.push_back(std::move(v.clip));
    }
    std::erase_if(voices_, [](const Voice& v) { return v.ended; });
}

void Mixer::Clear() {
    // Declared before the lock, so it is destroyed after it: the clips are released once the mutex
    // is free.
    std::vector<Voice> old;
    Lock lock(mutex_);
    old.swap(voices_);
}

void Mixer::SetMasterVolume(float volume) {
    Lock lock(mutex_);
    master_ = Clamp(volume, 0, 1);
}

float Mixer::masterVolume() const {
    Lock lock(mutex_);
    return master_;
}

void Mixer::SetPausedAll(bool paused) {
    Lock lock(mutex_);
    pausedAll_ = paused;
}

bool Mixer::pausedAll() const {
    Lock lock(mutex_);
    return pausedAll_;
}

int Mixer::voiceCount() const {
    Lock lock(mutex_);
    return static_cast<int>(voices_.size());
}

}  // namespace engine
