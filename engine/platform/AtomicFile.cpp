/*
 * Writes a whole buffer to a descriptor, and replaces a file by filling a temporary one beside it
 * and renaming that over the target. Once the temporary file exists, a failed write or rename
 * removes it again.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine {

bool WriteAllBytes(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A short write moves on by what was taken: after 3 of 10 bytes, the next call offers the
        // remaining 7.
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, FileDurability durability,
                         std::string* why) {
    auto fail = [&](const char* step) {
        if (why) *why = std::string(step) + ": " + std::strerror(errno);
        return false;
    };
    // A unique name, so two writers (or a stale temporary) never share one.
    std::string tmp = path.string() + ".tmp.XXXXXX";
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return fail("cannot create a temporary file");
    ::fchmod(fd, 0644);
    bool ok = WriteAllBytes(fd, bytes.data(), bytes.size());
    if (ok && durability == FileDurability::Synced) ok = ::fsync(fd) == 0;
    const int writeErrno = errno;
    if (::close(fd) != 0 && ok) ok = false;
    if (!ok) {
        errno = writeErrno;
        ::unlink(tmp.c_str());
        return fail("writing failed");
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        // `unlink` may overwrite errno, which `fail` turns into the message, so the rename's own
        // code is kept and put back.
        const int renameErrno = errno;
        ::unlink(tmp.c_str());
        errno = renameErrno;
        return fail("renaming failed");
    }
    return true;
}

}  // namespace engine
