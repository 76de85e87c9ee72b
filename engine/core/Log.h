#pragma once
#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

/// Severity of one log line.
enum class LogLevel { Info, Warning, Error };

/// The engine log. Output to stderr can be switched off for the game's lines; the platform's own
/// warnings and errors (engine/ and sdk/ code: a file that fails to read, an unknown component
/// type, a missing picture or clip, a GL error) are written whatever the switch, as a phone's
/// system log would show them. The capture hook sees every line.
class Log {
public:
    using Hook = std::function<void(LogLevel, const std::string&)>;

    /// Writes an informational line; `where` (the caller, by default) tells platform from game.
    static void Info(std::string_view message, std::source_location where = std::source_location::current());
    /// Writes a warning line.
    static void Warning(std::string_view message, std::source_location where = std::source_location::current());
    /// Writes an error line.
    static void Error(std::string_view message, std::source_location where = std::source_location::current());
    /// Writes a line of the given level.
    static void Write(LogLevel level, std::string_view message,
                      std::source_location where = std::source_location::current());

    /// True when a source file is the platform's (under engine/ or sdk/ of this tree).
    static bool IsPlatformSource(std::string_view file);

    /// Output switch for the game's lines: false silences them on stderr; the platform's
    /// warnings and errors are still written, and the hook receives every line regardless.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    /// Installs (or with an empty function removes) the capture hook; returns the previous one.
    static Hook SetHook(Hook hook);
};

/// A checked format string that also remembers where it was written.
template <typename... A>
struct LogFormat {
    template <typename S>
    consteval LogFormat(const S& s, std::source_location w = std::source_location::current()) : format(s), where(w) {}
    fmt::format_string<A...> format;
    std::source_location where;
};

/// Formatting helpers in the style the game uses: LogInfo("Level {0}", n).
template <typename... A>
void LogInfo(LogFormat<std::type_identity_t<A>...> f, A&&... a) {
    Log::Info(fmt::format(f.format, std::forward<A>(a)...), f.where);
}
template <typename... A>
void LogWarning(LogFormat<std::type_identity_t<A>...> f, A&&... a) {
    Log::Warning(fmt::format(f.format, std::forward<A>(a)...), f.where);
}
template <typename... A>
void LogError(LogFormat<std::type_identity_t<A>...> f, A&&... a) {
    Log::Error(fmt::format(f.format, std::forward<A>(a)...), f.where);
}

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
