#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gl/Image.h"

namespace engine {

/// Composed pictures kept on disk between runs, so a picture made once is read back instead of
/// made again. One file per key (an art id and the pixel size it was made at); the folder is
/// bounded in bytes, the files written longest ago going first. A file that is damaged, cut
/// short or holds another key reads as a miss, is removed and is made again by its user.
/// Files are replaced atomically (temporary file, then rename).
class PictureDiskCache {
public:
    /// Bytes the folder may hold by default: every grid tile of a catalog of a few hundred levels.
    static constexpr std::uintmax_t kDefaultMaxBytes = 64ull << 20;

    /// A cache in `folder` (made on first store) holding at most `maxBytes` bytes of files.
    explicit PictureDiskCache(std::filesystem::path folder, std::uintmax_t maxBytes = kDefaultMaxBytes);

    /// The key of `artId` made at width x height pixels.
    static std::string Key(std::string_view artId, int width, int height);

    /// The picture stored under `key` (premultiplied RGBA), or nothing: not stored, or damaged
    /// (then removed, with one warning).
    std::optional<gl::Image> Load(std::string_view key);
    /// Stores `picture` (RGBA) under `key`, then removes the oldest files until the folder is
    /// within its bound. A failure is logged once and storing stops for this cache.
    void Store(std::string_view key, const gl::Image& picture);

    /// Bytes of the files the cache knows of.
    std::uintmax_t bytes() const;
    /// Where the files are and the bound.
    const std::filesystem::path& folder() const { return folder_; }
    std::uintmax_t maxBytes() const { return maxBytes_; }
    /// The file a key is stored in.
    std::filesystem::path FileOf(std::string_view key) const;

private:
    struct File {
        std::string name;
        std::uintmax_t bytes = 0;
    };
    void Scan();
    void Forget(const std::string& name);
    void Trim();

    std::filesystem::path folder_;
    std::uintmax_t maxBytes_;
    std::vector<File> files_;  // oldest written first
    bool scanned_ = false;
    bool folderBlocked_ = false;
    bool storeFailed_ = false;
};

}  // namespace engine
