#pragma once
// Web loads over libcurl's multi interface, moved on by poll() from the frame loop. Only
// https, with TLS checked, bounded time, a floor on speed, bounded size, and no redirects.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/WebBody.hpp"
#include "engine/net/WebLoader.hpp"
#include "engine/net/WebRequests.hpp"

namespace eng {

struct CurlApi;

class CurlWebLoader final : public WebLoader {
public:
    // When libcurl cannot start, says so once on stderr and every load fails.
    explicit CurlWebLoader(WebLimits limits = {});
    ~CurlWebLoader() override;
    CurlWebLoader(const CurlWebLoader&) = delete;
    CurlWebLoader& operator=(const CurlWebLoader&) = delete;

    // A URL that is not a plain https address (see httpsHost) fails at the next poll().
    RequestId load(const std::string& url, WebKind kind, Done done) override;
    void cancel(RequestId request) override;
    void poll() override;
    [[nodiscard]] std::size_t pending() const override { return requests_.pending(); }

    // Blocks until a transfer has news or `maxMs` passed; returns at once with none under
    // way. For tools and tests that have no frame loop to pace them.
    void wait(int maxMs);

    struct Transfer;

private:
    // libcurl is loaded and started with the first load, not with the program.
    [[nodiscard]] bool started();
    [[nodiscard]] std::optional<std::string> start(Transfer& transfer, const std::string& url);
    void drop(Transfer& transfer);

    void* multi_ = nullptr;  // CURLM, kept opaque so this header stays free of curl.h
    const CurlApi* curl_ = nullptr;
    bool triedStart_ = false;
    bool globalInit_ = false;
    WebLimits limits_;
    std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers_;
    WebRequests requests_;
};

}  // namespace eng
