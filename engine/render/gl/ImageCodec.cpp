/*
 * Binds the picture library's load and save calls at run time. LoadOnce does the binding and
 * records either both calls or the reason for failing; LoadImageCodec hands out a pointer into
 * that shared result, which callers do not free, or null with the reason copied out.
 */
#include "engine/render/gl/ImageCodec.h"

#include "engine/platform/SharedLibrary.h"

namespace engine::gl {

namespace {

struct Loaded {
    ImageCodec codec{};
    bool ok = false;
    std::string error;
};

Loaded LoadOnce() {
    Loaded out;
    void* library = OpenFirstLibrary(
        {"libSDL2_image-2.0.so.0", "libSDL2_image.so", "SDL2_image.dll", "libSDL2_image-2.0.0.dylib"},
        "the picture codec", out.error);
    if (!library) return out;
    out.codec.Load = LibraryFunction<decltype(out.codec.Load)>(library, "IMG_Load");
    out.codec.SavePNG = LibraryFunction<decltype(out.codec.SavePNG)>(library, "IMG_SavePNG");
    // Half a codec counts as none, so callers test the returned pointer and not each call.
    out.ok = out.codec.Load && out.codec.SavePNG;
    if (!out.ok) out.error = "the picture codec lacks IMG_Load or IMG_SavePNG";
    return out;
}

}  // namespace

const ImageCodec* LoadImageCodec(std::string* error) {
    const Loaded& loaded = LoadLibraryOnce(&LoadOnce);
    if (!loaded.ok && error) *error = loaded.error;
    return loaded.ok ? &loaded.codec : nullptr;
}

}  // namespace engine::gl
