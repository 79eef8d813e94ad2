#pragma once
// The libcurl functions the HTTP client calls, found in the library when the first request starts
// rather than at launch (see SharedLibrary).
#include <curl/curl.h>

#include <string>

namespace engine {

// clang-format off
#define TAVRIN_CURL_FUNCTIONS(X) \
    X(global_init) \
    X(easy_init) \
    X(easy_cleanup) \
    X(easy_setopt) \
    X(easy_getinfo) \
    X(easy_strerror) \
    X(multi_init) \
    X(multi_cleanup) \
    X(multi_add_handle) \
    X(multi_remove_handle) \
    X(multi_perform) \
    X(multi_info_read)
// clang-format on

struct CurlLibrary {
#define TAVRIN_CURL_FIELD(name) decltype(&curl_##name) name = nullptr;
    TAVRIN_CURL_FUNCTIONS(TAVRIN_CURL_FIELD)
#undef TAVRIN_CURL_FIELD
};

// The library, opened and initialised on the first call from any thread; nullptr, with the
// reason in `error`, when it is missing or lacks a function. The answer is the same every call.
const CurlLibrary* Curl(std::string& error);

}  // namespace engine
