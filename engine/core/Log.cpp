/*
 * Sends log lines to stderr and to one optional hook, with the hook and the output switch shared
 * by the whole process. The level-specific calls go through Write, which takes a snapshot of both
 * under the lock and does its output after releasing it. A capture puts itself in front of the
 * hook it finds, passes lines on to it and reinstalls it when destroyed, so nested captures must
 * end in reverse order.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
// The log may be written from SDK worker threads; the hook and switch are guarded together.
std::mutex& LogMutex() { static std::mutex m; return m; }
bool& Enabled() { static bool e = true; return e; }
Log::Hook& CurrentHook() { static Log::Hook h; return h; }
}  // namespace

void Log::Info(std::string_view m, std::source_location w) { Write(LogLevel::Info, m, w); }
void Log::Warning(std::string_view m, std::source_location w) { Write(LogLevel::Warning, m, w); }
void Log::Error(std::string_view m, std::source_location w) { Write(LogLevel::Error, m, w); }

// The test compares path text: what follows the root must begin with one of the two folders, so a
// path spelled relative to another directory counts as game code.
bool Log::IsPlatformSource(std::string_view file) {
    constexpr std::string_view root = TRICKSET_SOURCE_DIR "/";
    if (!file.starts_with(root)) return false;
    file.remove_prefix(root.size());
    return file.starts_with("engine/") || file.starts_with("sdk/");
}

void Log::Write(LogLevel level, std::string_view message, std::source_location where) {
    std::string text(message);
    Hook hook;
    bool enabled;
    {
        std::lock_guard lock(LogMutex());
        // The hook is copied so it can run unlocked; one that logs or calls SetHook would
        // otherwise lock this non-recursive mutex a second time.
        hook = CurrentHook();
        enabled = Enabled();
    }
    // Info lines follow the switch even when they come from platform code.
    if (enabled || (level != LogLevel::Info && IsPlatformSource(where.file_name()))) {
        const char* tag = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        std::fprintf(stderr, "%s%s\n", tag, text.c_str());
    }
    if (hook) hook(level, text);
}

void Log::SetEnabled(bool enabled) {
    std::lock_guard lock(LogMutex());
    Enabled() = enabled;
}

bool Log::IsEnabled() {
    std::lock_guard lock(LogMutex());
    return Enabled();
}

Log::Hook Log::SetHook(Hook hook) {
    std::lock_guard lock(LogMutex());
    Hook previous = std::move(CurrentHook());
    CurrentHook() = std::move(hook);
    return previous;
}

LogCapture::LogCapture() {
    // The hook holds this object's address, so the capture must stay in place while installed.
    previous_ = Log::SetHook([this](LogLevel level, const std::string& text) {
        lines_.push_back({level, text});
        if (previous_) previous_(level, text);
    });
}

LogCapture::~LogCapture() { Log::SetHook(std::move(previous_)); }

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& l : lines_) n += l.level == level;
    return n;
}

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    for (const auto& l : lines_)
        if (l.level == level && l.text.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& l : lines_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine
