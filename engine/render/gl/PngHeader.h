#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine::gl {

/// Width and height in pixels as a PNG file's header gives them.
struct PngSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

/// Reads the size from the header of the PNG file at `path` without decoding it; nothing when the
/// file is not a PNG (or cannot be read).
std::optional<PngSize> ReadPngSize(const std::string& path);

}  // namespace engine::gl
