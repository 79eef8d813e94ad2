/*
 * Looks up the listed functions under their curl_ names, starts libcurl and keeps the outcome,
 * good or bad, for the rest of the run. The local static makes this happen once, even when several
 * threads make the first call together.
 */
#include "engine/platform/CurlLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace engine {

const CurlLibrary* Curl(std::string& error) {
    static const LoadedFunctions<CurlLibrary> loaded = [] {
        LoadedFunctions<CurlLibrary> result;
        const SharedLibrary library = SharedLibrary::Open({"libcurl.so.4", "libcurl.so"}, result.error);
        if (!library.loaded()) return result;
        CurlLibrary curl;
#define TAVRIN_CURL_FIND(name) \
    if (!library.Find(curl.name, "curl_" #name, result.error)) return result;
        TAVRIN_CURL_FUNCTIONS(TAVRIN_CURL_FIND)
#undef TAVRIN_CURL_FIND
        if (curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            result.error = "libcurl did not start";
            return result;
        }
        // Set only after every step succeeded, so an early return never hands out a half-filled
        // table.
        result.functions = curl;
        return result;
    }();
    return loaded.Get(error);
}

}  // namespace engine
