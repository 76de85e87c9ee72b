#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

/// One file the game reads from its data, whole and bounded. Only a regular file is read (a
/// link to one is fine): a FIFO, device, socket or directory is refused without blocking, as
/// is a file over the bound or a link to nothing. Nothing is logged: the caller names the file
/// in its own one error, with `why`.
struct DataFile {
    enum class Status { Missing, Read, Refused };
    Status status = Status::Missing;
    /// The file's bytes when Read.
    std::string text;
    /// Why it was refused, a few words that follow the file's name: "is a directory",
    /// "is 10485760 bytes, over the 65536 byte bound".
    std::string why;

    /// Reads `path`, at most `maxBytes` bytes.
    static DataFile Read(const std::filesystem::path& path, std::uintmax_t maxBytes);
    /// Why `path` cannot be opened as a regular file, or "" when it can (or does not exist).
    static std::string NotRegularReason(const std::filesystem::path& path);
};

}  // namespace engine
