/*
 * Learns a PNG's size from its first 24 bytes, so a caller can refuse a huge picture before
 * decoding it.
 */
#include "engine/render/gl/PngHeader.h"

#include <array>
#include <cstring>
#include <fstream>

namespace engine::gl {

namespace {

// Signature, then the first chunk, which must be IHDR: length, type, width, height (big-endian).
constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// 8 signature bytes, then 4 each for length, type, width and height; hence the offsets 12, 16 and
// 20 below.
constexpr std::size_t kHeaderBytes = 24;

// Bytes 00 00 02 80 give 2 x 256 + 128 = 640.
std::uint32_t BigEndian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

}  // namespace

std::optional<PngSize> ReadPngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, kHeaderBytes> b{};
    // A file shorter than the header fails here too.
    if (!in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()))) return std::nullopt;
    if (std::memcmp(b.data(), kSignature.data(), kSignature.size()) != 0) return std::nullopt;
    if (std::memcmp(b.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    return PngSize{BigEndian(b.data() + 16), BigEndian(b.data() + 20)};
}

}  // namespace engine::gl
