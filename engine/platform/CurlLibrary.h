#pragma once
#include <string>

#include <curl/curl.h>

namespace engine {

/// The transfer library's calls the HTTP worker makes, bound when it is first needed: the start
/// screen never fetches, and loading the library with its dozens of dependencies at process start
/// cost the first frame about 10 ms.
struct CurlApi {
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    const char* (*easy_strerror)(CURLcode);
    void (*easy_cleanup)(CURL*);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURLMcode (*multi_poll)(CURLM*, curl_waitfd[], unsigned int, int, int*);
    CURLMcode (*multi_wakeup)(CURLM*);
    CURLMcode (*multi_cleanup)(CURLM*);
};

/// Loads and initialises the transfer library once per process (thread-safe) and returns its
/// calls; null when it cannot be loaded, with the reason in `error` (every call gives it again).
const CurlApi* LoadCurl(std::string* error = nullptr);

}  // namespace engine
