/*
 * Runs web loads through libcurl without blocking the frame loop. load() records a request and, if
 * libcurl is not up yet, leaves its transfer in the map without a handle while a worker thread
 * starts the library. poll() first takes over the worker's result through settle(), which starts
 * the waiting transfers, then moves the running ones on and delivers finished answers. Apart from
 * startCurl(), the members work on shared state without a lock, so they belong on one thread.
 */
#include "engine/net/CurlWebLoader.hpp"

#include <curl/curl.h>

#include <array>
#include <chrono>
#include <iostream>
#include <utility>

#include "engine/net/CurlApi.hpp"
#include "engine/net/LinkPolicy.hpp"

#ifndef BOUTIQUE_VERSION
// Must be a string literal, as it is joined to the user agent's text at compile time.
#define BOUTIQUE_VERSION "dev"
#endif

namespace eng {

// libcurl keeps pointers to this object and its error buffer while the handle lives, so it must
// not move. The map holds it by unique_ptr for that reason.
struct CurlWebLoader::Transfer {
    RequestId id;
    WebKind kind = WebKind::Text;
    std::string url;
    std::string body;
    std::size_t cap = 0;
    bool tooLarge = false;
    CURL* easy = nullptr;
    std::array<char, CURL_ERROR_SIZE> error{};
};

namespace {

CURLM* multiOf(void* p) { return static_cast<CURLM*>(p); }

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<CurlWebLoader::Transfer*>(user);
    const size_t bytes = size * count;
    // The body never grows past the cap, so the subtraction cannot wrap. With a cap of 100 and 90
    // bytes held, a piece of 10 fits and one of 11 is refused.
    if (bytes > t.cap - t.body.size()) {
        // Stopping here rather than at the end keeps a hostile answer from filling memory.
        t.tooLarge = true;
        // A count other than the one offered makes libcurl end the transfer with a write error.
        return 0;
    }
    t.body.append(data, bytes);
    return bytes;
}

WebResult resultOf(const CurlApi& curl, CurlWebLoader::Transfer& t, CURLcode code, const WebLimits& limits) {
    // Tested before the general code: a transfer stopped by onBody() also carries a write error,
    // which would hide the real cause.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return webFailure(t.url + ": answer past the size limit");
    if (code != CURLE_OK) {
        std::string why = curl.easy_strerror(code);
        if (t.error[0] != '\0') why += std::string(" (") + t.error.data() + ")";
        return webFailure(t.url + ": " + why);
    }
    long status = 0;
    curl.easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    // Redirects are not followed, so a 301 arrives here and fails like a 404.
    if (status < 200 || status > 299)
        return webFailure(t.url + ": HTTP status " + std::to_string(status));
    WebResult result = decodeWebBody(t.kind, std::move(t.body), limits);
    if (!result.ok) result.error = t.url + ": " + result.error;
    return result;
}

}  // namespace

CurlWebLoader::CurlWebLoader(WebLimits limits, bool held, std::optional<CurlLocalRoute> route)
    : held_(held), limits_(limits), route_(std::move(route)) {}

// Touches no member, since the loader may be used on its own thread meanwhile; everything comes
// back through the future. A null `multi` stands for failure at whichever step, while `globalInit`
// tells the destructor whether a cleanup is owed even then.
CurlWebLoader::Started CurlWebLoader::startCurl() {
    Started s;
    s.curl = curlApi();
    if (s.curl == nullptr) return s;
    s.globalInit = s.curl->global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (s.globalInit) s.multi = s.curl->multi_init();
    if (s.multi == nullptr) std::cerr << "web: libcurl did not start; web loads will fail\n";
    return s;
}

void CurlWebLoader::begin() {
    // At most one start is made: a valid future means one is under way, and afterwards either
    // multi_ or startFailed_ is set.
    if (held_ || multi_ != nullptr || startFailed_ || starting_.valid()) return;
    starting_ = std::async(std::launch::async, &CurlWebLoader::startCurl);
}

void CurlWebLoader::release() {
    held_ = false;
    // With nothing waiting, the start is left to the first load().
    if (!transfers_.empty()) begin();
}

void CurlWebLoader::settle() {
    // A zero wait only asks whether the worker is done, so a frame is not held up. get() below
    // empties the future, so the rest runs once.
    if (!starting_.valid() ||
        starting_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    const Started s = starting_.get();
    curl_ = s.curl;
    multi_ = s.multi;
    globalInit_ = s.globalInit;
    startFailed_ = multi_ == nullptr;
    for (auto it = transfers_.begin(); it != transfers_.end();) {
        Transfer& t = *it->second;
        const auto why = startFailed_ ? std::optional<std::string>("no web access") : start(t, t.url);
        if (!why) {
            ++it;
            continue;
        }
        // After a failed start curl_ may be null; drop() does not touch it, because the transfer
        // has no handle yet.
        drop(t);
        requests_.finish(t.id, webFailure(t.url + ": " + *why));
        it = transfers_.erase(it);
    }
}

CurlWebLoader::~CurlWebLoader() {
    // A start under way is waited for, so what it made is cleaned up.
    if (starting_.valid()) {
        starting_.wait();
        settle();
    }
    // The order matters: easy handles leave the multi handle before it is cleaned up, the route
    // list outlives the transfers that point to it, and the global cleanup comes last.
    for (auto& [id, transfer] : transfers_) drop(*transfer);
    transfers_.clear();
    if (multi_) curl_->multi_cleanup(multiOf(multi_));
    if (routeList_ != nullptr) curl_->slist_free_all(static_cast<curl_slist*>(routeList_));
    if (globalInit_) curl_->global_cleanup();
}

void CurlWebLoader::drop(Transfer& transfer) {
    if (!transfer.easy) return;
    curl_->multi_remove_handle(multiOf(multi_), transfer.easy);
    curl_->easy_cleanup(transfer.easy);
    transfer.easy = nullptr;
}

// Sets up the handle; the reason when something the safety rests on cannot be set.
std::optional<std::string> CurlWebLoader::start(Transfer& t, const std::string& url) {
    if (!multi_) return "libcurl did not start";
    // Stored in the transfer at once, so that after any failure below the caller's drop() frees
    // it.
    t.easy = curl_->easy_init();
    if (!t.easy) return "cannot start a transfer";
    CURL* e = t.easy;
    bool ok = true;
    // One refused option keeps `ok` false whatever the later ones return, and the transfer is then
    // not started.
    const auto set = [&](CURLcode code) { ok = ok && code == CURLE_OK; };
    set(curl_->easy_setopt(e, CURLOPT_URL, url.c_str()));
#if LIBCURL_VERSION_NUM >= 0x075500
    set(curl_->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https"));
#else
    set(curl_->easy_setopt(e, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTPS)));
#endif
    // A redirect could lead anywhere the gate never saw; a 3xx answer is a failed load.
    set(curl_->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L));
    set(curl_->easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, limits_.lowSpeedBytesPerSec));
    set(curl_->easy_setopt(e, CURLOPT_LOW_SPEED_TIME, limits_.lowSpeedSeconds));
    set(curl_->easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L));
    set(curl_->easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L));
    set(curl_->easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs));
    set(curl_->easy_setopt(e, CURLOPT_TIMEOUT_MS, limits_.totalTimeoutMs));
    set(curl_->easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.cap)));
    set(curl_->easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody));
    set(curl_->easy_setopt(e, CURLOPT_WRITEDATA, &t));
    set(curl_->easy_setopt(e, CURLOPT_ERRORBUFFER, t.error.data()));
    set(curl_->easy_setopt(e, CURLOPT_PRIVATE, &t));
    // Signals would reach the game's thread from the resolver's timeouts.
    set(curl_->easy_setopt(e, CURLOPT_NOSIGNAL, 1L));
    if (route_) {
        if (routeList_ == nullptr) {
            const std::string to = route_->host + ":443:127.0.0.1:" + std::to_string(route_->port);
            routeList_ = curl_->slist_append(nullptr, to.c_str());
        }
        ok = ok && routeList_ != nullptr;
        set(curl_->easy_setopt(e, CURLOPT_CONNECT_TO, static_cast<curl_slist*>(routeList_)));
        set(curl_->easy_setopt(e, CURLOPT_CAINFO, route_->caFile.c_str()));
    }
    if (!ok) return "cannot set up a safe transfer";
    // Not needed for safety; compressed answers still count against the cap once unpacked.
    curl_->easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_->easy_setopt(e, CURLOPT_USERAGENT, "BoutiqueHall/" BOUTIQUE_VERSION);
    if (curl_->multi_add_handle(multiOf(multi_), e) != CURLM_OK) return "cannot start a transfer";
    return std::nullopt;
}

RequestId CurlWebLoader::load(const std::string& url, WebKind kind, Done done) {
    // Registered before any check, so a refused address also has an id and its failure reaches
    // `done` through poll().
    const RequestId id = requests_.add(std::move(done));
    if (!httpsHost(url)) {
        requests_.finish(id, webFailure(url + ": only plain https addresses are loaded"));
        return id;
    }
    if (startFailed_) {
        requests_.finish(id, webFailure(url + ": no web access"));
        return id;
    }
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->kind = kind;
    t->url = url;
    t->cap = maxBytes(limits_, kind);
    // Without a multi handle the transfer goes into the map as it is, and settle() starts it
    // later.
    if (multi_ != nullptr) {
        if (const auto why = start(*t, url)) {
            drop(*t);
            requests_.finish(id, webFailure(url + ": " + *why));
            return id;
        }
    }
    transfers_.emplace(id.value, std::move(t));
    begin();
    return id;
}

void CurlWebLoader::cancel(RequestId request) {
    // The request is cancelled even when no transfer is left, as its answer may be finished but
    // not yet delivered.
    requests_.cancel(request);
    const auto it = transfers_.find(request.value);
    if (it == transfers_.end()) return;
    drop(*it->second);
    transfers_.erase(it);
}

void CurlWebLoader::poll() {
    settle();
    if (multi_ != nullptr && !transfers_.empty()) {
        int running = 0;
        curl_->multi_perform(multiOf(multi_), &running);
        int left = 0;
        while (CURLMsg* msg = curl_->multi_info_read(multiOf(multi_), &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            const CURLcode code = msg->data.result;
            char* user = nullptr;
            curl_->easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &user);
            auto* t = reinterpret_cast<Transfer*>(user);
            if (!t) continue;
            const auto it = transfers_.find(t->id.value);
            if (it == transfers_.end()) continue;
            // Taken before drop(), because resultOf() asks the easy handle for its status. The map
            // entry goes last, since `t` points into it.
            WebResult result = resultOf(*curl_, *t, code, limits_);
            drop(*t);
            requests_.finish(t->id, std::move(result));
            transfers_.erase(it);
        }
    }
    requests_.deliver();
}

void CurlWebLoader::wait(int maxMs) {
    if (transfers_.empty()) return;
    // Waits for the worker but does not take its result; the next poll() does that.
    if (starting_.valid()) {
        starting_.wait_for(std::chrono::milliseconds(maxMs));
        return;
    }
    if (multi_ != nullptr) curl_->multi_poll(multiOf(multi_), nullptr, 0, maxMs, nullptr);
}

}  // namespace eng
