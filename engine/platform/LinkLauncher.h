#pragma once
#include <string_view>

namespace engine {

/// Whether this system can hand a link to a browser or mail program. On a Linux desktop SDL opens
/// links by starting xdg-open without waiting for it, so it reports success even where nothing
/// can open them; this looks for the launcher and a desktop session first.
class LinkLauncher {
public:
    /// The program SDL starts to open links on Linux.
    static constexpr const char* kLinuxLauncher = "xdg-open";

    /// True when `program` is an executable file in one of the ':'-separated folders of `path`
    /// (an empty entry is the current folder, as the shell reads it).
    static bool FoundOnPath(std::string_view program, std::string_view path);
    /// On Linux (not Android): a desktop session (DISPLAY or WAYLAND_DISPLAY set) and the launcher
    /// on PATH. Elsewhere true: the system's own opener answers.
    static bool Available();
};

}  // namespace engine
