/*
 * Moves pictures between files and Image buffers through SDL surfaces. Reading checks a PNG's
 * declared size first, then decodes with the codec, flips the rows and premultiplies; writing
 * undoes both changes on the way out. Each function frees the surfaces it makes, and the codec is
 * looked up at each read or write, so its absence is an ordinary failure with a message.
 */
#include "engine/render/gl/ImageFile.h"

#include <cstring>

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/render/gl/ImageCodec.h"
#include "engine/render/gl/PngHeader.h"

namespace engine::gl {

// A null surface gives an empty image. The surface passed in still belongs to the caller; just the
// converted copy is freed here.
Image ImageFromSurface(SDL_Surface* surface) {
    if (!surface) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        LogError("image: cannot convert a surface to RGBA: {}", SDL_GetError());
        return {};
    }
    Image out(rgba->w, rgba->h, PixelFormat::RGBA8);
    // Image starts out marked premultiplied, and Premultiply does nothing on such an image, so the
    // mark must be cleared for the call below to have any effect.
    out.premultiplied = false;
    SDL_LockSurface(rgba);
    // SDL rows run top-down; ours bottom-up.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.row(rgba->h - 1 - y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(out.stride()));
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    out.Premultiply();
    return out;
}

std::optional<Image> LoadImageFile(const std::string& path, std::string* error) {
    // A file without a readable PNG header skips the size check and goes on to the codec, which
    // may know its format or report why it cannot be read.
    if (const auto size = ReadPngSize(path)) {
        // Widened before multiplying, since two 32-bit sides can overflow 32 bits. 8192 x 2048 is
        // exactly the total allowed and passes; 8192 x 2049 is refused though each side is within
        // bounds.
        const std::uint64_t pixels = std::uint64_t{size->width} * size->height;
        if (size->width > kMaxPictureSide || size->height > kMaxPictureSide || pixels > kMaxPicturePixels) {
            std::string why = fmt::format("picture '{}' is {}x{} pixels, beyond the {} per side and {} in all a picture may have",
                                          path, size->width, size->height, kMaxPictureSide, kMaxPicturePixels);
            if (error) *error = std::move(why);
            else Log::Error("image: " + why);
            return std::nullopt;
        }
    }
    std::string missing;
    const ImageCodec* codec = LoadImageCodec(&missing);
    SDL_Surface* s = codec ? codec->Load(path.c_str()) : nullptr;
    if (!s) {
        std::string why = fmt::format("cannot read picture '{}': {}", path, codec ? SDL_GetError() : missing.c_str());
        if (error) *error = std::move(why);
        else Log::Error("image: " + why);
        return std::nullopt;
    }
    Image img = ImageFromSurface(s);
    SDL_FreeSurface(s);
    // Also catches a surface that could not be converted, as that comes back as an empty image.
    if (img.empty()) {
        std::string why = fmt::format("picture '{}' has no pixels", path);
        if (error) *error = std::move(why);
        else Log::Error("image: " + why);
        return std::nullopt;
    }
    return img;
}

bool SavePng(const Image& image, const std::string& path) {
    if (image.empty()) {
        LogError("image: nothing to write to '{}' (empty image)", path);
        return false;
    }
    std::string missing;
    const ImageCodec* codec = LoadImageCodec(&missing);
    if (!codec) {
        LogError("image: cannot write PNG '{}': {}", path, missing);
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        LogError("image: cannot allocate a surface for '{}': {}", path, SDL_GetError());
        return false;
    }
    SDL_LockSurface(s);
    for (int y = 0; y < image.height(); ++y) {
        // Flips the rows back to top-down: with height 3, our row 0 goes to surface row 2. The
        // step is the surface's pitch, which may be more than width x 4.
        auto* dst = static_cast<std::uint8_t*>(s->pixels) + (image.height() - 1 - y) * s->pitch;
        for (int x = 0; x < image.width(); ++x) {
            // PNG holds straight alpha, so premultiplication is undone. R8 reads as (v, v, v, v),
            // so its alpha is then set to 1 to give opaque grey.
            Color c = image.format() == PixelFormat::R8 ? image.GetPixel(x, y) : image.GetStraightPixel(x, y);
            if (image.format() == PixelFormat::R8) c.a = 1.0f;
            // The cast truncates, so adding a half rounds to nearest: 0.5 becomes 127.5 + 0.5 =
            // 128.
            dst[x * 4 + 0] = static_cast<std::uint8_t>(c.r * 255.0f + 0.5f);
            dst[x * 4 + 1] = static_cast<std::uint8_t>(c.g * 255.0f + 0.5f);
            dst[x * 4 + 2] = static_cast<std::uint8_t>(c.b * 255.0f + 0.5f);
            dst[x * 4 + 3] = static_cast<std::uint8_t>(c.a * 255.0f + 0.5f);
        }
    }
    SDL_UnlockSurface(s);
    const int rc = codec->SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        LogError("image: cannot write PNG '{}': {}", path, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine::gl
