#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

/// Severity of one log line.
enum class LogLevel { Info, Warning, Error };

/// The engine log. Output to stderr can be switched off; the capture hook still sees every line.
class Log {
public:
    using Hook = std::function<void(LogLevel, const std::string&)>;

    /// Writes an informational line.
    static void Info(std::string_view message);
    /// Writes a warning line.
    static void Warning(std::string_view message);
    /// Writes an error line.
    static void Error(std::string_view message);
    /// Writes a line of the given level.
    static void Write(LogLevel level, std::string_view message);

    /// Output switch: false silences stderr only; the hook receives every line regardless.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    /// Installs (or with an empty function removes) the capture hook; returns the previous one.
    static Hook SetHook(Hook hook);
};

/// Formatting helpers in the style the game uses: LogFmt("Level {0}", n).
template <typename... A>
void LogInfo(fmt::format_string<A...> f, A&&... a) { Log::Info(fmt::format(f, std::forward<A>(a)...)); }
template <typename... A>
void LogWarning(fmt::format_string<A...> f, A&&... a) { Log::Warning(fmt::format(f, std::forward<A>(a)...)); }
template <typename... A>
void LogError(fmt::format_string<A...> f, A&&... a) { Log::Error(fmt::format(f, std::forward<A>(a)...)); }

/// Records every line while alive; restores the previous hook on destruction. For tests and tools.
class LogCapture {
public:
    struct Line { LogLevel level; std::string text; };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    /// Number of lines of the given level.
    int Count(LogLevel level) const;
    /// True when some line of the level contains the text.
    bool Contains(std::string_view text, LogLevel level) const;
    /// True when some line of any level contains the text.
    bool Contains(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    Log::Hook previous_;
};

}  // namespace engine
