#pragma once
#include <string>

struct SDL_Surface;

namespace engine::gl {

/// The picture codec's calls, bound when a picture file is first read or written: shipped art is
/// drawn, not decoded, so the library and its format plug-ins stay out of the start-up.
struct ImageCodec {
    SDL_Surface* (*Load)(const char* file);
    int (*SavePNG)(SDL_Surface* surface, const char* file);
};

/// Loads the codec once per process (thread-safe); null when it cannot be loaded, with the reason
/// in `error`.
const ImageCodec* LoadImageCodec(std::string* error = nullptr);

}  // namespace engine::gl
