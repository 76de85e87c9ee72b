/*
 * Records each haptic request and, when the switch is on, plays it as a rumble on the first SDL
 * haptic device. The static calls forward to the current engine's system. The device is opened at
 * the first enabled pulse and held until that system is destroyed.
 */
#include "engine/platform/Haptics.h"

#include <SDL.h>

#include "engine/core/Time.h"

namespace engine {
namespace {
struct Rumble {
    float strength;  // 0..1
    Uint32 ms;
};

// Short impacts for the three weights; the notifications last a little longer.
Rumble RumbleFor(HapticType type) {
    switch (type) {
        case HapticType::Soft: return {0.25f, 15};
        case HapticType::Medium: return {0.5f, 25};
        case HapticType::Heavy: return {0.9f, 40};
        case HapticType::Success: return {0.6f, 60};
        case HapticType::Failure: return {0.9f, 100};
    }
    // Reached only by a value outside the enum, which then feels like Medium.
    return {0.5f, 25};
}
}  // namespace

const char* ToString(HapticType type) {
    switch (type) {
        case HapticType::Soft: return "Soft";
        case HapticType::Medium: return "Medium";
        case HapticType::Heavy: return "Heavy";
        case HapticType::Success: return "Success";
        case HapticType::Failure: return "Failure";
    }
    return "Soft";
}

// The SDL haptic subsystem and the first device, held for the engine's lifetime.
struct HapticsSystem::Device {
    // Remembers that the subsystem was started, so the destructor ends it only then; SDL counts
    // these starts and stops.
    bool subsystem = false;
    SDL_Haptic* haptic = nullptr;

    Device() {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;  // no haptics on this build: quietly nothing
        subsystem = true;
        if (SDL_NumHaptics() < 1) return;
        haptic = SDL_HapticOpen(0);
        // A device that cannot rumble is closed and left null, which turns Play into a no-op.
        if (haptic && SDL_HapticRumbleInit(haptic) != 0) {
            SDL_HapticClose(haptic);
            haptic = nullptr;
        }
    }
    ~Device() {
        // The device has to be closed while its subsystem is still up.
        if (haptic) SDL_HapticClose(haptic);
        if (subsystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
    void Play(HapticType type) {
        if (!haptic) return;
        const Rumble r = RumbleFor(type);
        SDL_HapticRumblePlay(haptic, r.strength, r.ms);
    }
};

// Defined here, where Device is complete, because destroying the unique_ptr needs the full type.
HapticsSystem::HapticsSystem() = default;
HapticsSystem::~HapticsSystem() = default;

void HapticsSystem::Play(HapticType type) {
    history.push_back({type, !enabled, Time::frameCount()});
    if (!enabled) return;
    // The object is kept even when it found no device, so the search is not repeated for each
    // pulse.
    if (!device_) device_ = std::make_unique<Device>();
    device_->Play(type);
}

HapticsSystem* Haptics::system() {
    Engine* e = Engine::current();
    return e ? &e->GetSystem<HapticsSystem>() : nullptr;
}

void Haptics::Play(HapticType type) {
    if (auto* s = system()) s->Play(type);
}

void Haptics::SetEnabled(bool enabled) {
    if (auto* s = system()) s->enabled = enabled;
}

bool Haptics::enabled() {
    auto* s = system();
    return s ? s->enabled : false;
}

const std::vector<HapticPulse>& Haptics::history() {
    // Gives callers something valid to refer to when there is no engine.
    static const std::vector<HapticPulse> none;
    auto* s = system();
    return s ? s->history : none;
}

void Haptics::ClearHistory() {
    if (auto* s = system()) s->history.clear();
}

}  // namespace engine
