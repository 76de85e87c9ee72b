/*
 * Decides whether a link can be opened by checking for a session variable and then walking PATH
 * for an executable launcher. Nothing is started, and outside desktop Linux the answer is simply
 * true.
 */
#include "engine/platform/LinkLauncher.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace engine {

namespace {
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}
}  // namespace

bool LinkLauncher::FoundOnPath(std::string_view program, std::string_view path) {
    if (program.empty() || program.find('/') != std::string_view::npos) return false;
    size_t start = 0;
    // The <= gives an empty path one pass and a trailing ':' a last empty entry: "/bin:" tries
    // /bin, then ".".
    while (start <= path.size()) {
        const size_t end = std::min(path.find(':', start), path.size());
        std::string folder(path.substr(start, end - start));
        if (folder.empty()) folder = ".";
        const std::string file = folder + "/" + std::string(program);
        if (::access(file.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

bool LinkLauncher::Available() {
#if defined(__linux__) && !defined(__ANDROID__)
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) return false;
    const char* path = std::getenv("PATH");
    return FoundOnPath(kLinuxLauncher, path ? path : "");
#else
    return true;
#endif
}

}  // namespace engine
