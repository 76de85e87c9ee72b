/*
 * Walks the chunks of a RIFF/WAVE file to learn its format and length without reading any samples.
 * The format chunk must come before the data chunk, because the frame count is worked out from the
 * sample size and channel count. The walk ends at the first data chunk. On a false return the
 * output may already be partly filled.
 */
#include "engine/audio/WavHeader.h"

#include <array>
#include <fstream>
#include <string_view>

namespace engine::detail {

namespace {

std::uint32_t U32(const unsigned char* p) {
    // Least significant byte first, whatever the machine's own order: 44 AC 00 00 in hex gives
    // 0xAC44, or 44100.
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

constexpr std::uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

}  // namespace

bool ReadWavHeader(const std::filesystem::path& file, WavHeader& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::int64_t size = in.tellg();
    in.seekg(0);
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return false;
    if (std::string_view(reinterpret_cast<const char*>(riff.data()), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<const char*>(riff.data() + 8), 4) != "WAVE")
        return false;
    bool haveFormat = false;
    std::int64_t at = 12;
    while (at + 8 <= size) {
        std::array<unsigned char, 8> chunk{};
        in.seekg(at);
        if (!in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) return false;
        const std::string_view id(reinterpret_cast<const char*>(chunk.data()), 4);
        // Held in 64 bits, so a length near the 32-bit limit neither turns negative nor overflows
        // the sums below.
        const std::int64_t length = U32(chunk.data() + 4);
        const std::int64_t body = at + 8;
        if (id == "fmt ") {
            if (length < 16) return false;
            std::array<unsigned char, 40> f{};
            // Longer format chunks are read only up to the 40 bytes the buffer holds; the fields
            // used here all lie within them.
            const std::int64_t wanted = length < 40 ? length : 40;
            if (!in.read(reinterpret_cast<char*>(f.data()), wanted)) return false;
            std::uint16_t tag = U16(f.data());
            // The extensible form names its real format in the first two bytes of its sub-format.
            if (tag == kExtensible) tag = wanted >= 26 ? U16(f.data() + 24) : 0;
            out.channels = U16(f.data() + 2);
            out.frequency = static_cast<int>(U32(f.data() + 4));
            out.bits = U16(f.data() + 14);
            const bool plain = (tag == kPcm && (out.bits == 8 || out.bits == 16 || out.bits == 24 || out.bits == 32)) ||
                               (tag == kFloat && out.bits == 32);
            // These checks also keep the divisor of the frame count above zero.
            if (!plain || out.channels <= 0 || out.channels > 255 || out.frequency <= 0) return false;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return false;
            const std::int64_t present = size - body < length ? size - body : length;
            // Division drops a partial last frame: 16-bit stereo takes 4 bytes a frame, so 1002
            // bytes make 250 frames.
            out.frames = present / (static_cast<std::int64_t>(out.bits / 8) * out.channels);
            return true;
        }
        // A 5-byte body at offset 12 puts the next chunk at 12 + 8 + 5 + 1 = 26. Even an empty
        // chunk moves on by 8, so the loop ends.
        at = body + length + (length & 1);  // chunks are padded to even sizes
    }
    return false;
}

}  // namespace engine::detail
