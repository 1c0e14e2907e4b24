#pragma once
// libcurl, loaded when the first web load starts rather than with the program: it and its TLS,
// Kerberos and LDAP libraries then stay off the first frame's path.
#include <curl/curl.h>

namespace eng {

struct CurlApi {
    CURLcode (*global_init)(long flags);
    void (*global_cleanup)();
    CURLM* (*multi_init)();
    CURLMcode (*multi_cleanup)(CURLM*);
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURLMcode (*multi_poll)(CURLM*, curl_waitfd*, unsigned int, int, int*);
    CURL* (*easy_init)();
    void (*easy_cleanup)(CURL*);
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    const char* (*easy_strerror)(CURLcode);
    curl_slist* (*slist_append)(curl_slist*, const char*);
    void (*slist_free_all)(curl_slist*);
};

// Loaded once (thread-safe); null when libcurl cannot be loaded (said once on standard error).
[[nodiscard]] const CurlApi* curlApi();

}  // namespace eng
