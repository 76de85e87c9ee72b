/*
 * Loads the curl library at run time, binds the functions the HTTP worker needs into a table and
 * runs curl's global initialisation. LoadCurl hands out a pointer into the kept result, or null
 * with the stored reason.
 */
#include "engine/platform/CurlLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace engine {

namespace {

template <typename F>
bool Bind(void* library, const char* name, F& to, std::string& error) {
    to = LibraryFunction<F>(library, name);
    // Only the first missing name is reported, since later failures find `error` already filled.
    if (!to && error.empty()) error = std::string("the transfer library has no ") + name;
    return to != nullptr;
}

struct Loaded {
    CurlApi api{};
    bool ok = false;
    std::string error;
};

Loaded LoadOnce() {
    Loaded out;
    void* library = OpenFirstLibrary({"libcurl.so.4", "libcurl.so", "libcurl-4.dll", "libcurl.dll", "libcurl.4.dylib"},
                                     "the transfer library", out.error);
    if (!library) return out;
    CurlApi& a = out.api;
    std::string& e = out.error;
    // Needed only during loading, so it stays a local and is not part of the table.
    CURLcode (*global_init)(long) = nullptr;
    bool ok = Bind(library, "curl_global_init", global_init, e);
    // `&=` does not short-circuit: the remaining names are still looked up, and one miss leaves
    // `ok` false to the end.
    ok &= Bind(library, "curl_easy_init", a.easy_init, e);
    ok &= Bind(library, "curl_easy_setopt", a.easy_setopt, e);
    ok &= Bind(library, "curl_easy_getinfo", a.easy_getinfo, e);
    ok &= Bind(library, "curl_easy_strerror", a.easy_strerror, e);
    ok &= Bind(library, "curl_easy_cleanup", a.easy_cleanup, e);
    ok &= Bind(library, "curl_multi_init", a.multi_init, e);
    ok &= Bind(library, "curl_multi_add_handle", a.multi_add_handle, e);
    ok &= Bind(library, "curl_multi_remove_handle", a.multi_remove_handle, e);
    ok &= Bind(library, "curl_multi_perform", a.multi_perform, e);
    ok &= Bind(library, "curl_multi_info_read", a.multi_info_read, e);
    ok &= Bind(library, "curl_multi_poll", a.multi_poll, e);
    ok &= Bind(library, "curl_multi_wakeup", a.multi_wakeup, e);
    ok &= Bind(library, "curl_multi_cleanup", a.multi_cleanup, e);
    // `out.ok` is still false here, so LoadCurl returns null and a partly filled table is never
    // handed out.
    if (!ok) return out;
    if (global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        out.error = "the transfer library could not be initialised";
        return out;
    }
    out.ok = true;
    return out;
}

}  // namespace

const CurlApi* LoadCurl(std::string* error) {
    const Loaded& loaded = LoadLibraryOnce(&LoadOnce);
    if (!loaded.ok && error) *error = loaded.error;
    return loaded.ok ? &loaded.api : nullptr;
}

}  // namespace engine
