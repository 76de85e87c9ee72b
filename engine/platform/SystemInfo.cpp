/*
 * Reads the device's memory, model and system name from /proc, /sys and uname, and delivers
 * memory-pressure notices to listeners. Both memory readings go through ReadMemoryMb, which stops
 * at the first source that answers, so a test can replace the kernel's figure. Overrides and
 * queued notices live in the current engine's SystemInfoSystem; with no engine the readings fall
 * back on the other sources and setting an override does nothing. A posted level waits until
 * EarlyUpdate raises it.
 */
#include "engine/platform/SystemInfo.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <sys/utsname.h>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

namespace engine {
namespace {

// Streams to the end instead of asking for the size first, because files under /proc report a size
// of 0. A file that cannot be opened gives the same empty string as an empty one.
std::string ReadText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Trim(std::string s) {
    const char* blank = " \t\r\n";
    const size_t b = s.find_first_not_of(blank);
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(blank) - b + 1);
}

// A whole-number override from the environment; nothing when unset, logged when malformed.
std::optional<int> EnvironmentMb(const char* name) {
    const char* text = std::getenv(name);
    if (!text || !*text) return std::nullopt;
    int v = 0;
    const char* end = text + std::char_traits<char>::length(text);
    auto [p, ec] = std::from_chars(text, end, v);
    // from_chars skips no blanks and p != end refuses a leftover tail, so "2048" reads as 2048
    // while "2048MB" and " 2048" are logged and ignored. Zero is accepted.
    if (ec != std::errc() || p != end || v < 0) {
        LogError("{}='{}' is not a whole number of MB; ignored", name, text);
        return std::nullopt;
    }
    return v;
}

// Total or available memory: override, environment, setting, then the kernel's figure.
int ReadMemoryMb(std::optional<int> override, const char* variable, const char* setting, const char* field,
                 int unreadable) {
    if (override) return *override;
    if (auto env = EnvironmentMb(variable)) return *env;
    // Zero doubles as the default for a missing key, so only a positive setting counts; the
    // override and the environment may return 0 as a real reading.
    if (int fromSetting = Settings::GetInt(setting, 0); fromSetting > 0) return fromSetting;
    const long long kb = SystemInfo::ParseMeminfoKb(ReadText("/proc/meminfo"), field);
    if (kb < 0) return unreadable;
    const long long mb = kb / 1024;
    // Clamped before the cast, since a figure above INT_MAX would not fit the int result.
    return mb > INT_MAX ? INT_MAX : static_cast<int>(mb);
}

}  // namespace

const char* ToString(MemoryLevel level) {
    switch (level) {
        case MemoryLevel::Unknown: return "Unknown";
        case MemoryLevel::Low: return "Low";
        case MemoryLevel::Medium: return "Medium";
        case MemoryLevel::High: return "High";
        case MemoryLevel::Critical: return "Critical";
    }
    return "Unknown";
}

void SystemInfoSystem::PostMemoryLevel(MemoryLevel level) {
    std::lock_guard lock(mutex_);
    pending_.push_back(level);
}

void SystemInfoSystem::EarlyUpdate() {
    // The lock covers only the swap, so a listener may post another level without deadlocking;
    // that level waits for the next call.
    std::vector<MemoryLevel> levels;
    {
        std::lock_guard lock(mutex_);
        levels.swap(pending_);
    }
    for (MemoryLevel level : levels) {
        // Caught per level, so an exception from one notice does not lose the levels queued behind
        // it.
        try {
            memoryLevelChanged.Raise(level);
        } catch (const std::exception& e) {
            LogError("Exception in a memory-level listener: {}", e.what());
        } catch (...) {
            LogError("Unknown exception in a memory-level listener");
        }
    }
}

SystemInfoSystem* SystemInfo::system() {
    Engine* e = Engine::current();
    return e ? &e->GetSystem<SystemInfoSystem>() : nullptr;
}

int SystemInfo::systemMemorySize() {
    auto* s = system();
    return ReadMemoryMb(s ? s->systemMemoryOverrideMb : std::nullopt, kMemoryVariable, "systemMemoryMb",
                        "MemTotal", 0);
}

int SystemInfo::freeMemory() {
    auto* s = system();
    // Here -1 marks an unreadable figure, because 0 MB available is a possible reading; a total of
    // 0 is not, so systemMemorySize uses 0.
    return ReadMemoryMb(s ? s->freeMemoryOverrideMb : std::nullopt, kFreeMemoryVariable, "freeMemoryMb",
                        "MemAvailable", -1);
}

std::string SystemInfo::deviceModel() {
    // The board's product name is a model, not an identifier (the serial and uuid beside it are).
    std::string model = Trim(ReadText("/sys/devices/virtual/dmi/id/product_name"));
    // Trim has removed the trailing newline, so a blank product name counts as empty and falls
    // through to the architecture, such as "x86_64".
    if (!model.empty()) return model;
    utsname u{};
    if (uname(&u) == 0) return u.machine;
    return "Unknown";
}

std::string SystemInfo::operatingSystem() {
    utsname u{};
    if (uname(&u) != 0) return "Unknown";
    return std::string(u.sysname) + " " + u.release;
}

void SystemInfo::SetSystemMemoryOverride(std::optional<int> mb) {
    if (auto* s = system()) s->systemMemoryOverrideMb = mb;
}

void SystemInfo::SetFreeMemoryOverride(std::optional<int> mb) {
    if (auto* s = system()) s->freeMemoryOverrideMb = mb;
}

void SystemInfo::RaiseMemoryLevel(MemoryLevel level) {
    if (auto* s = system()) s->PostMemoryLevel(level);
    else LogWarning("Memory level {} raised with no engine running; dropped", ToString(level));
}

Event<MemoryLevel>* SystemInfo::memoryLevelChanged() {
    auto* s = system();
    return s ? &s->memoryLevelChanged : nullptr;
}

// Scans line by line and lets the first line with the field decide. For "MemTotal:   16384256 kB"
// it returns 16384256, which ReadMemoryMb turns into 16000 MB.
long long SystemInfo::ParseMeminfoKb(std::string_view text, std::string_view field) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) eol = text.size();
        std::string_view line = text.substr(pos, eol - pos);
        pos = eol + 1;
        // The length test keeps line[field.size()] in range, and the colon test stops a field from
        // matching a longer name that starts with it.
        if (line.size() <= field.size() || line.substr(0, field.size()) != field || line[field.size()] != ':')
            continue;
        line.remove_prefix(field.size() + 1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        long long kb = 0;
        auto [p, ec] = std::from_chars(line.data(), line.data() + line.size(), kb);
        if (ec != std::errc() || p == line.data() || kb < 0) return -1;
        const std::string unit = Trim(std::string(line.substr(static_cast<size_t>(p - line.data()))));
        // A bare number is taken as kB; another unit gives -1 rather than a wrongly scaled figure.
        return unit.empty() || unit == "kB" ? kb : -1;
    }
    return -1;
}

}  // namespace engine
