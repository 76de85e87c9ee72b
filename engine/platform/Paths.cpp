/*
 * Settles each folder by trying its sources in order of precedence and returning the first that
 * applies, without creating anything. Environment overrides and the app's chosen root are taken as
 * given, while an assets folder beside the executable or in the working directory must exist to be
 * chosen. Join builds a path under a root after checking the relative text alone, without touching
 * the disk.
 */
#include "engine/platform/Paths.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Set once by the app at start-up; tools and tests leave it empty.
fs::path& AppAssetsRoot() {
    static fs::path root;
    return root;
}

const char* NonEmptyEnv(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

bool IsDirectory(const fs::path& p) {
    std::error_code ec;
    // The error_code overload makes a folder that cannot be examined count as absent instead of
    // throwing.
    return !p.empty() && fs::is_directory(p, ec);
}

// Escapes control characters so a hostile path cannot forge log lines.
std::string Printable(std::string_view s) {
    std::string out;
    // As a signed char, UTF-8 bytes from 0x80 up would be negative and pass the < 0x20 test;
    // unsigned leaves them unescaped.
    for (unsigned char c : s) {
        if (c < 0x20 || c == 0x7f) out += fmt::format("\\x{:02x}", c);
        else out += static_cast<char>(c);
    }
    return out;
}
}  // namespace

fs::path Paths::assetsRoot() {
    if (const char* env = NonEmptyEnv("TRICKSET_ASSETS_DIR")) return env;
    if (!AppAssetsRoot().empty()) return AppAssetsRoot();
    if (fs::path exe = executableDir(); IsDirectory(exe / "assets")) return exe / "assets";
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    if (!ec && IsDirectory(cwd / "assets")) return cwd / "assets";
    return "assets";
}

void Paths::SetAssetsRoot(fs::path root) { AppAssetsRoot() = std::move(root); }

fs::path Paths::userDataPath() {
    if (const char* env = NonEmptyEnv("TRICKSET_DATA_DIR")) return env;
    const fs::path app = fs::path("Velmora") / "Trickset";
    // The base-directory convention ignores relative values of XDG_DATA_HOME.
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / app;
    if (const char* home = NonEmptyEnv("HOME")) return fs::path(home) / ".local" / "share" / app;
    return fs::path(".local") / "share" / app;
}

fs::path Paths::executableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path();
}

bool Paths::IsSafeRelative(std::string_view relative) {
    if (relative.find('\0') != std::string_view::npos) return false;
    if (relative.find('\\') != std::string_view::npos) return false;
    if (!relative.empty() && relative.front() == '/') return false;
    // Check every component between '/' separators for "..".
    size_t start = 0;
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string_view::npos) end = relative.size();
        // Whole components are compared, so "a/../b" is refused while "a..b" passes.
        if (relative.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

fs::path Paths::Join(const fs::path& root, std::string_view relative) {
    if (!IsSafeRelative(relative)) {
        LogError("Rejected path '{}': it must be relative, without '..', backslashes or NUL",
                 Printable(relative));
        return {};
    }
    // Appending an empty path would add a trailing separator to the root.
    if (relative.empty()) return root;
    return root / fs::path(std::string(relative));
}

}  // namespace engine
