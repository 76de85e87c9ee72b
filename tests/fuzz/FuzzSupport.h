#pragma once
// Shared by the fuzz targets: a scratch folder for the run and quiet logging.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/core/Log.h"

namespace fuzz {

/// A folder of this process's own, made on first use (the fuzzer runs inputs one after another).
inline const std::filesystem::path& ScratchDir() {
    static const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "trickset-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return dir;
}

/// Log lines are the expected outcome of hostile input; printing millions of them slows the run.
inline void QuietLog() {
    static const bool once = [] {
        engine::Log::SetEnabled(false);
        return true;
    }();
    (void)once;
}

inline void WriteFile(const std::filesystem::path& p, std::string_view bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Stops the run when a property the code promises does not hold.
#define FUZZ_CHECK(cond)                                                   \
    do {                                                                   \
        if (!(cond)) {                                                     \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
            std::abort();                                                  \
        }                                                                  \
    } while (0)

}  // namespace fuzz
