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

void Log::Info(std::string_view m) { Write(LogLevel::Info, m); }
void Log::Warning(std::string_view m) { Write(LogLevel::Warning, m); }
void Log::Error(std::string_view m) { Write(LogLevel::Error, m); }

void Log::Write(LogLevel level, std::string_view message) {
    std::string text(message);
    Hook hook;
    bool enabled;
    {
        std::lock_guard lock(LogMutex());
        hook = CurrentHook();
        enabled = Enabled();
    }
    if (enabled) {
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
