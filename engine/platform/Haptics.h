#pragma once
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

/// Kinds of pulse, as phone haptics name them.
enum class HapticType { Soft, Medium, Heavy, Success, Failure };

/// Name of a type ("Soft", "Medium", ...).
const char* ToString(HapticType type);

/// One pulse asked for, kept in the history.
struct HapticPulse {
    HapticType type = HapticType::Soft;
    /// True when the global switch was off, so nothing was felt.
    bool silenced = false;
    /// Time::frameCount() when it was asked for.
    int frame = 0;
    bool operator==(const HapticPulse&) const = default;
};

/// Per-engine haptics: the switch, the history and the SDL rumble device. Reach it through
/// Haptics.
class HapticsSystem : public EngineSystem {
public:
    HapticsSystem();
    ~HapticsSystem() override;

    /// The global on/off switch; off, pulses are recorded as silenced and not felt.
    bool enabled = true;
    /// Every pulse asked for since the engine started or the last ClearHistory, silenced ones
    /// included, oldest first.
    std::vector<HapticPulse> history;

    /// Records the pulse and, when enabled, rumbles the first haptic device.
    void Play(HapticType type);

private:
    struct Device;
    std::unique_ptr<Device> device_;  // opened on the first enabled pulse
};

/// The haptics player as game code uses it. Pulses go to the first SDL haptic device (a phone's
/// vibrator, a rumble pad); with none, nothing is felt and nothing is logged. Without an engine
/// every call does nothing and the history reads empty.
class Haptics {
public:
    static void Play(HapticType type);
    static void SetEnabled(bool enabled);
    static bool enabled();
    /// Every pulse asked for, silenced ones included (see HapticPulse::silenced).
    static const std::vector<HapticPulse>& history();
    static void ClearHistory();

    /// The current engine's haptics, or null when no engine is running.
    static HapticsSystem* system();
};

}  // namespace engine
