#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Writes all `size` bytes at `data` to `fd`, retrying short writes and interruptions; false
/// (errno set) on failure.
bool WriteAllBytes(int fd, const char* data, std::size_t size);

/// How durable an atomic write must be.
enum class FileDurability {
    /// Flushed to the device before the rename: the file survives a power cut (saved progress).
    Synced,
    /// Renamed without a flush: readers see the old file or the whole new one, but a power cut
    /// may leave an empty or short file (caches that check what they read and rebuild).
    Unsynced,
};

/// Replaces `path` with `bytes` atomically: written to a fresh temporary file beside it (never
/// through a link), then renamed over it. The folder must exist. False with `why` (a few words)
/// on failure; nothing is logged and `path` is left as it was.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, FileDurability durability,
                         std::string* why = nullptr);

}  // namespace engine
