#pragma once
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"

namespace engine {

/// How hard the system presses the app for memory, lowest first.
enum class MemoryLevel { Unknown, Low, Medium, High, Critical };

/// Name of a level ("Unknown", "Low", ...).
const char* ToString(MemoryLevel level);

/// Per-engine device state: test overrides of the memory readings and the memory-level
/// notification. Reach it through SystemInfo.
class SystemInfoSystem : public EngineSystem {
public:
    /// Replaces every other source of the total memory, in MB (tests).
    std::optional<int> systemMemoryOverrideMb;
    /// Replaces every other source of the free memory, in MB (tests).
    std::optional<int> freeMemoryOverrideMb;
    /// Raised on the main thread, at the start of the frame after a level was posted.
    Event<MemoryLevel> memoryLevelChanged;

    /// Queues a notification; safe from any thread while the engine lives.
    void PostMemoryLevel(MemoryLevel level);
    /// Delivers the queued notifications.
    void EarlyUpdate() override;

private:
    std::mutex mutex_;
    std::vector<MemoryLevel> pending_;
};

/// What the game may know about the device. Memory readings come from, first to last:
/// the current engine's override, the environment (TRICKSET_MEMORY_MB, TRICKSET_FREE_MEMORY_MB),
/// the settings "systemMemoryMb" and "freeMemoryMb" (0 or less reads the device), and
/// /proc/meminfo (MemTotal, MemAvailable).
class SystemInfo {
public:
    /// Environment overrides of the two memory readings, in MB.
    static constexpr const char* kMemoryVariable = "TRICKSET_MEMORY_MB";
    static constexpr const char* kFreeMemoryVariable = "TRICKSET_FREE_MEMORY_MB";

    /// Total memory in MB (kB / 1024, rounded down); 0 when it cannot be read.
    static int systemMemorySize();
    /// Memory available to start new work without swapping, in MB; -1 when it cannot be read.
    static int freeMemory();
    /// Device model, e.g. the board's product name, else the processor architecture.
    static std::string deviceModel();
    /// Operating system name and release, e.g. "Linux 6.1.0".
    static std::string operatingSystem();

    /// Per-engine overrides of the readings (std::nullopt clears); nothing without an engine.
    static void SetSystemMemoryOverride(std::optional<int> mb);
    static void SetFreeMemoryOverride(std::optional<int> mb);

    /// Posts a memory-level notification to the current engine; listeners of
    /// memoryLevelChanged() run at the start of the next frame. Main thread (other threads use
    /// SystemInfoSystem::PostMemoryLevel on a system taken on the main thread).
    static void RaiseMemoryLevel(MemoryLevel level);
    /// The current engine's notification, or null without an engine.
    static Event<MemoryLevel>* memoryLevelChanged();

    /// The value in kB of `field` ("MemTotal") in /proc/meminfo-style text, or -1 when absent.
    static long long ParseMeminfoKb(std::string_view text, std::string_view field);

    /// The current engine's device state, or null when no engine is running.
    static SystemInfoSystem* system();
};

}  // namespace engine
