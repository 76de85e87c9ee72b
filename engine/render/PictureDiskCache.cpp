/*
 * Stores each picture as one checksummed file named by a hash of its key, and returns it only when
 * the whole file agrees with the key asked for. Load and Store call Scan before they touch files;
 * it lists the folder once, oldest write first, and from then on the list is kept up in memory.
 * Store appends the new file to that list and Trim deletes from its front. A failed load is a
 * miss, whereas a failed store sets storeFailed_ and ends storing for this object.
 */
#include "engine/render/PictureDiskCache.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// File layout, little-endian: magic, format, width, height, key length, key bytes, RGBA texels
// (row 0 the bottom row), then the FNV-1a hash of everything before it.
constexpr char kMagic[4] = {'T', 'P', 'I', 'C'};
// Raise this when the layout changes, so that Decode turns away files written the former way.
constexpr std::uint32_t kFormat = 1;
// The magic and four 32-bit fields make 20 bytes, so the key starts at offset 20.
constexpr std::size_t kHeaderBytes = 4 + 4 * 4;
constexpr const char* kExtension = ".pic";
constexpr int kMaxSide = 4096;  // pixels; larger art is refused when it is made

std::uint64_t Fnv1a(const char* data, std::size_t size) {
    std::uint64_t h = 14695981039346656037ull;
    for (std::size_t i = 0; i < size; ++i) {
        // Without the cast, bytes above 127 would be sign-extended where char is signed and give
        // another hash.
        h ^= static_cast<unsigned char>(data[i]);
        h *= 1099511628211ull;
    }
    return h;
}

// Lowest byte first on any machine: 4096 (0x1000) becomes 00 10 00 00.
void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// Does no range check: the caller makes sure that at + bytes lies within the string.
std::uint64_t GetU(const std::string& in, std::size_t at, int bytes) {
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return v;
}

// The picture in `text` when it is whole and stored under `key`.
std::optional<gl::Image> Decode(const std::string& text, std::string_view key) {
    if (text.size() < kHeaderBytes + 8 || std::memcmp(text.data(), kMagic, 4) != 0) return std::nullopt;
    const std::uint64_t format = GetU(text, 4, 4), w = GetU(text, 8, 4), h = GetU(text, 12, 4), keyBytes = GetU(text, 16, 4);
    if (format != kFormat || w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return std::nullopt;
    // The side limits checked above keep this at 67,108,864 or less, so the sums below cannot
    // overflow 64 bits.
    const std::uint64_t texels = w * h * 4;
    // An exact match refuses both cut-short and overlong files, and must precede the reads of key
    // and texels. A 2x1 picture under a 5-byte key takes 20 + 5 + 8 + 8 = 41 bytes.
    if (text.size() != kHeaderBytes + keyBytes + texels + 8) return std::nullopt;
    // Different keys can hash to the same file name; the stored key tells them apart.
    if (std::string_view(text.data() + kHeaderBytes, keyBytes) != key) return std::nullopt;
    const std::size_t body = text.size() - 8;
    if (GetU(text, body, 8) != Fnv1a(text.data(), body)) return std::nullopt;
    gl::Image image(static_cast<int>(w), static_cast<int>(h));
    std::memcpy(image.data(), text.data() + kHeaderBytes + keyBytes, texels);
    return image;
}

}  // namespace

PictureDiskCache::PictureDiskCache(fs::path folder, std::uintmax_t maxBytes)
    : folder_(std::move(folder)), maxBytes_(maxBytes) {}

std::string PictureDiskCache::Key(std::string_view artId, int width, int height) {
    return fmt::format("{}@{}x{}", artId, width, height);
}

fs::path PictureDiskCache::FileOf(std::string_view key) const {
    return folder_ / fmt::format("{:016x}{}", Fnv1a(key.data(), key.size()), kExtension);
}

void PictureDiskCache::Scan() {
    if (scanned_) return;
    // Set before the listing, so a folder that cannot be read is not tried again on every call.
    scanned_ = true;
    std::error_code ec;
    // Something else standing at the folder's name: every load misses and the first store says why.
    folderBlocked_ = fs::exists(folder_, ec) && !fs::is_directory(folder_, ec);
    struct Found {
        File file;
        fs::file_time_type written;
    };
    std::vector<Found> found;
    // A folder that does not exist yet sets ec, which skips the loop and leaves the list empty.
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != kExtension) continue;
        const std::uintmax_t size = it->file_size(ec);
        const fs::file_time_type written = it->last_write_time(ec);
        if (!ec) found.push_back({{it->path().filename().string(), size}, written});
    }
    // Names break ties, so files with equal times are still removed in a fixed order.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.written != b.written ? a.written < b.written : a.file.name < b.file.name;
    });
    for (Found& f : found) files_.push_back(std::move(f.file));
}

std::uintmax_t PictureDiskCache::bytes() const {
    std::uintmax_t total = 0;
    for (const File& f : files_) total += f.bytes;
    return total;
}

void PictureDiskCache::Forget(const std::string& name) {
    files_.erase(std::remove_if(files_.begin(), files_.end(), [&](const File& f) { return f.name == name; }), files_.end());
}

std::optional<gl::Image> PictureDiskCache::Load(std::string_view key) {
    Scan();
    if (folderBlocked_) return std::nullopt;
    const fs::path path = FileOf(key);
    // The limit is the size of the largest file Decode could accept for this key.
    DataFile file = DataFile::Read(path, kHeaderBytes + key.size() + std::uintmax_t(kMaxSide) * kMaxSide * 4 + 8);
    if (file.status == DataFile::Status::Missing) return std::nullopt;
    std::optional<gl::Image> image;
    if (file.status == DataFile::Status::Read) image = Decode(file.text, key);
    if (!image) {
        LogWarning("Picture cache: '{}' {}; the picture is made again", path.string(),
                   file.status == DataFile::Status::Refused ? file.why : "is damaged or of another picture");
        std::error_code ec;
        fs::remove(path, ec);
        // Keeps the list in step with the folder, so the removed file no longer counts towards the
        // bound.
        Forget(path.filename().string());
    }
    return image;
}

void PictureDiskCache::Store(std::string_view key, const gl::Image& picture) {
    if (storeFailed_ || picture.empty() || picture.format() != gl::PixelFormat::RGBA8) return;
    Scan();
    std::string bytes;
    bytes.reserve(kHeaderBytes + key.size() + picture.byteSize() + 8);
    bytes.append(kMagic, 4);
    PutU32(bytes, kFormat);
    PutU32(bytes, static_cast<std::uint32_t>(picture.width()));
    PutU32(bytes, static_cast<std::uint32_t>(picture.height()));
    PutU32(bytes, static_cast<std::uint32_t>(key.size()));
    bytes.append(key);
    bytes.append(reinterpret_cast<const char*>(picture.data()), picture.byteSize());
    // Taken before the hash bytes are appended, over the same range that Decode checks as `body`.
    const std::uint64_t hash = Fnv1a(bytes.data(), bytes.size());
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<char>((hash >> (8 * i)) & 0xff));
    // This does not count as a failure, so smaller pictures can still be stored afterwards.
    if (bytes.size() > maxBytes_) return;  // one picture over the whole bound is not kept

    std::error_code ec;
    fs::create_directories(folder_, ec);
    std::string why = ec ? "cannot create the folder: " + ec.message() : std::string();
    const fs::path path = FileOf(key);
    // A cache need not survive a power cut: a cut-short file fails its hash and is made again.
    if (why.empty() && !WriteFileAtomically(path, bytes, FileDurability::Unsynced, &why)) why = why.empty() ? "write failed" : why;
    if (!why.empty()) {
        storeFailed_ = true;
        LogError("Picture cache: cannot store pictures in '{}' ({}); they are made each time", folder_.string(), why);
        return;
    }
    const std::string name = path.filename().string();
    // Storing a key again overwrites its file; without this the file would be counted twice and
    // keep its old place in the removal order.
    Forget(name);
    files_.push_back({name, bytes.size()});
    Trim();
}

void PictureDiskCache::Trim() {
    std::uintmax_t total = bytes();
    // The last entry, just added by Store and known to fit the bound alone, is kept. With a bound
    // of 100 and files of 40, 50 and 30, removing the first brings 120 down to 80 and the loop
    // ends.
    while (total > maxBytes_ && files_.size() > 1) {
        std::error_code ec;
        fs::remove(folder_ / files_.front().name, ec);
        total -= files_.front().bytes;
        files_.erase(files_.begin());
    }
}

}  // namespace engine
