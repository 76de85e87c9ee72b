/*
 * Reads a whole regular file into memory under a byte limit, or gives a phrase saying why not. The
 * checks run on the opened descriptor and not on the path, so the file examined is the file read.
 * A path that does not exist stays Missing, unless it is a link without a target, which is
 * Refused.
 */
#include "engine/platform/DataFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

namespace engine {
namespace {

std::string KindReason(mode_t mode) {
    // An empty reason means a regular file; Read and NotRegularReason both rely on that.
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return "is a directory, not a file";
    if (S_ISFIFO(mode)) return "is a named pipe (FIFO), not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a regular file";
    if (S_ISSOCK(mode)) return "is a socket, not a regular file";
    return "is not a regular file";
}

std::string OverBound(std::uintmax_t size, std::uintmax_t maxBytes) {
    return fmt::format("is {} bytes, over the {} byte bound", size, maxBytes);
}

// A path that names a link whose target is missing: "is a link to nothing ('target')".
std::string DanglingReason(const std::filesystem::path& path) {
    struct stat st {};
    // `lstat` looks at the link itself. Callers come here after ENOENT, so a link found now has no
    // reachable target; a path that is simply absent gives an empty string.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {};
    std::error_code ec;
    const auto target = std::filesystem::read_symlink(path, ec);
    return fmt::format("is a link to nothing ('{}')", ec ? std::string("?") : target.string());
}

}  // namespace

std::string DataFile::NotRegularReason(const std::filesystem::path& path) {
    struct stat st {};
    // `stat` follows links, so a link to a regular file gives no reason.
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? DanglingReason(path) : std::strerror(errno);
    return KindReason(st.st_mode);
}

DataFile DataFile::Read(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    DataFile out;
    // Non-blocking, so opening a FIFO returns at once instead of waiting for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) {
            out.why = DanglingReason(path);
            if (!out.why.empty()) out.status = Status::Refused;
            return out;
        }
        out.status = Status::Refused;
        out.why = fmt::format("cannot be opened: {}", std::strerror(error));
        return out;
    }
    // Assumed from here on, so each failing branch only fills in `why`; a complete read alone
    // changes it to Read.
    out.status = Status::Refused;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        out.why = fmt::format("cannot be examined: {}", std::strerror(errno));
    } else if (std::string kind = KindReason(st.st_mode); !kind.empty()) {
        out.why = std::move(kind);
    } else if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        out.why = OverBound(static_cast<std::uintmax_t>(st.st_size), maxBytes);
    } else {
        // Read one byte past the bound, so a file that grows meanwhile is still caught.
        std::string text(static_cast<size_t>(st.st_size) + 1, '\0');
        size_t have = 0;
        bool failed = false;
        for (;;) {
            // With a 10 byte file and a bound of 100 the buffer starts at 11 bytes, and the spare
            // byte lets the next read report the end. If the file has grown, the buffer goes to
            // 23, then 47, then 95, then 101 at most; filling all 101 proves the file is over the
            // bound.
            if (have == text.size()) {
                if (text.size() > maxBytes) break;
                text.resize(std::min<std::uintmax_t>(text.size() * 2 + 1, maxBytes + 1));
            }
            const ssize_t n = ::read(fd, text.data() + have, text.size() - have);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                out.why = fmt::format("cannot be read: {}", std::strerror(errno));
                failed = true;
                break;
            }
            // The buffer has room at this point, so zero can only mean end of file.
            if (n == 0) break;
            have += static_cast<size_t>(n);
        }
        if (!failed && have > maxBytes) {
            out.why = fmt::format("is over the {} byte bound", maxBytes);
        } else if (!failed) {
            // Cuts off the unused zero bytes at the end of the buffer.
            text.resize(have);
            out.text = std::move(text);
            out.status = Status::Read;
        }
    }
    ::close(fd);
    return out;
}

}  // namespace engine
