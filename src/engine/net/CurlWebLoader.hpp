#pragma once
// Web loads over libcurl's multi interface, moved on by poll() from the frame loop. Only
// https, with TLS checked, bounded time, a floor on speed, bounded size, and no redirects.
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/WebBody.hpp"
#include "engine/net/WebLoader.hpp"
#include "engine/net/WebRequests.hpp"

namespace eng {

struct CurlApi;

// Only for tests against a server of their own on this machine: every connection to
// `host`:443 goes to 127.0.0.1:`port` instead, and `caFile` is the one authority trusted. Every
// other rule (https only, the certificate checked against the host, no redirects) still holds.
// The game never sets it.
struct CurlLocalRoute {
    std::string host;
    int port = 0;
    std::string caFile;
};

class CurlWebLoader final : public WebLoader {
public:
    // When libcurl cannot start, says so once on stderr and every load fails. libcurl is
    // loaded and started on a worker thread by the first load; `held` keeps it from loading
    // at all until release() (the window holds the web until its first screen is shown, so
    // libcurl and its TLS stack never compete with it). Loads asked for meanwhile wait.
    // `route` is for tests only (see CurlLocalRoute).
    explicit CurlWebLoader(WebLimits limits = {}, bool held = false,
                           std::optional<CurlLocalRoute> route = std::nullopt);
    ~CurlWebLoader() override;
    CurlWebLoader(const CurlWebLoader&) = delete;
    CurlWebLoader& operator=(const CurlWebLoader&) = delete;

    // A URL that is not a plain https address (see httpsHost) fails at the next poll().
    RequestId load(const std::string& url, WebKind kind, Done done) override;
    void cancel(RequestId request) override;
    void poll() override;
    [[nodiscard]] std::size_t pending() const override { return requests_.pending(); }
    void release();

    // Blocks until a transfer has news or `maxMs` passed; returns at once with none under
    // way. For tools and tests that have no frame loop to pace them.
    void wait(int maxMs);

    struct Transfer;

private:
    struct Started {
        const CurlApi* curl = nullptr;
        void* multi = nullptr;
        bool globalInit = false;
    };
    // Runs on the worker: loads libcurl and makes the multi handle.
    static Started startCurl();
    // Asks for the start when loads wait and nothing holds it.
    void begin();
    // Takes the worker's result once it is there and starts (or fails) the waiting loads.
    void settle();
    [[nodiscard]] std::optional<std::string> start(Transfer& transfer, const std::string& url);
    void drop(Transfer& transfer);

    void* multi_ = nullptr;  // CURLM, kept opaque so this header stays free of curl.h
    const CurlApi* curl_ = nullptr;
    bool held_ = false;
    bool startFailed_ = false;
    bool globalInit_ = false;
    std::future<Started> starting_;
    WebLimits limits_;
    std::optional<CurlLocalRoute> route_;
    void* routeList_ = nullptr;  // curl_slist of route_, kept while transfers may use it
    std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers_;  // those without a handle wait
    WebRequests requests_;
};

}  // namespace eng
