/*
 * Opens libcurl at run time and fills one table of function pointers from it. The first call to
 * curlApi() does the work through load(), and later calls get the same pointer, or the same null.
 * Callers must test for null before using the table.
 */
#include "engine/net/CurlApi.hpp"

#include <iostream>
#include <mutex>

#include "engine/core/SharedLibrary.hpp"

namespace eng {

namespace {

template <class F>
bool bind(void* lib, const char* name, F& slot) {
    return bindSymbol(lib, name, slot);
}

const CurlApi* load() {
    static CurlApi api{};
    void* lib = openFirstLibrary({"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"});
    if (lib == nullptr) {
        std::cerr << "web: libcurl cannot be loaded; web loads will fail\n";
        return nullptr;
    }
    // The chain stops at the first function not found, which can leave the table partly filled.
    // Returning null below keeps callers from seeing it, so the library can be closed again.
    const bool all = bind(lib, "curl_global_init", api.global_init) && bind(lib, "curl_global_cleanup", api.global_cleanup) &&
                     bind(lib, "curl_multi_init", api.multi_init) && bind(lib, "curl_multi_cleanup", api.multi_cleanup) &&
                     bind(lib, "curl_multi_add_handle", api.multi_add_handle) &&
                     bind(lib, "curl_multi_remove_handle", api.multi_remove_handle) &&
                     bind(lib, "curl_multi_perform", api.multi_perform) &&
                     bind(lib, "curl_multi_info_read", api.multi_info_read) && bind(lib, "curl_multi_poll", api.multi_poll) &&
                     bind(lib, "curl_easy_init", api.easy_init) && bind(lib, "curl_easy_cleanup", api.easy_cleanup) &&
                     bind(lib, "curl_easy_setopt", api.easy_setopt) && bind(lib, "curl_easy_getinfo", api.easy_getinfo) &&
                     bind(lib, "curl_easy_strerror", api.easy_strerror) &&
                     bind(lib, "curl_slist_append", api.slist_append) &&
                     bind(lib, "curl_slist_free_all", api.slist_free_all);
    if (!all) {
        std::cerr << "web: the libcurl found lacks what the game needs; web loads will fail\n";
        dlclose(lib);
        return nullptr;
    }
    // Kept loaded for the rest of the run.
    return &api;
}

}  // namespace

const CurlApi* curlApi() {
    static std::once_flag once;
    static const CurlApi* api = nullptr;
    // Threads that arrive during the load wait for it to end. A failure is kept too, so it is
    // neither tried nor reported again.
    std::call_once(once, [] { api = load(); });
    return api;
}

}  // namespace eng
