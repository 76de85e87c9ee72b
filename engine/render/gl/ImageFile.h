#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/gl/Image.h"

struct SDL_Surface;

namespace engine::gl {

/// The largest PNG read: each side and the whole, in pixels (64 MB as RGBA), checked from the
/// file's header before anything is decoded.
constexpr std::uint32_t kMaxPictureSide = 8192;
constexpr std::uint64_t kMaxPicturePixels = 4096ull * 4096ull;

/// Reads a picture file (PNG, or anything SDL_image reads) as a premultiplied RGBA image, rows
/// bottom-up. A missing or unreadable file, or a PNG whose header gives a size beyond the bounds
/// above, gives nothing and one logged error, or, when `error` is given, nothing logged and the
/// reason stored there.
std::optional<Image> LoadImageFile(const std::string& path, std::string* error = nullptr);

/// Converts an SDL surface of any format to a premultiplied RGBA image, rows bottom-up.
Image ImageFromSurface(SDL_Surface* surface);

/// Writes an image as PNG (straight alpha; R8 as grey, opaque). Logs one error and returns false
/// when the file cannot be written.
bool SavePng(const Image& image, const std::string& path);

}  // namespace engine::gl
