#pragma once
#include <initializer_list>
#include <mutex>
#include <string>

#include <SDL.h>

namespace engine {

/// Opens the first of `names` that loads (a library's file name differs by platform); null with
/// SDL's reason in `error` when none does. The library stays loaded for the rest of the run.
inline void* OpenFirstLibrary(std::initializer_list<const char*> names, const char* what, std::string& error) {
    for (const char* name : names)
        if (void* library = SDL_LoadObject(name)) return library;
    error = std::string(what) + " could not be loaded: " + SDL_GetError();
    return nullptr;
}

/// The function `name` of a loaded library as a pointer of type F (null when it lacks it).
template <typename F>
F LibraryFunction(void* library, const char* name) {
    return reinterpret_cast<F>(SDL_LoadFunction(library, name));
}

/// A library's bound calls, made by `load` once per process on first use (thread-safe); every
/// later call returns the same result, failed or not. One instance per `Api` type.
template <typename Api>
const Api& LoadLibraryOnce(Api (*load)()) {
    static std::once_flag once;
    static Api api;
    std::call_once(once, [load] { api = load(); });
    return api;
}

}  // namespace engine
