#pragma once
// Web loads for the test driver: nothing reaches the network. A load is answered from a
// folder or failed by the rules the script set, and delivered at the next poll(), as a real
// transfer would be.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/WebBody.hpp"
#include "engine/net/WebLoader.hpp"
#include "engine/net/WebRequests.hpp"

namespace eng {

class HeadlessWebLoader final : public WebLoader {
public:
    explicit HeadlessWebLoader(WebLimits limits = {});

    // Loads whose URL starts with `urlPrefix` are answered from the file at the rest of the
    // URL (query and fragment dropped, %-escapes decoded) inside `directory`. A rest that
    // names no plain relative path in the folder ("..", "." or empty parts, a leading '/',
    // backslashes, ':') fails, so no URL can read outside it.
    void serve(std::string urlPrefix, std::filesystem::path directory);
    // Loads whose URL starts with `urlPrefix` fail.
    void fail(std::string urlPrefix);
    // Stands `alias` (like "promo:") for `base` (like "https://promo.example/") at the start of
    // rule prefixes and of loaded URLs, whichever was given first.
    void setAlias(std::string alias, std::string base);

    // The rule added last among those whose prefix matches decides; with none the load fails.
    // As on the device, only https URLs load.
    RequestId load(const std::string& url, WebKind kind, Done done) override;
    void cancel(RequestId request) override;
    void poll() override;
    [[nodiscard]] std::size_t pending() const override { return requests_.pending(); }

private:
    struct Rule {
        std::string prefix;
        std::filesystem::path directory;  // empty: the rule fails loads
        bool serves = false;
    };

    [[nodiscard]] std::string expand(const std::string& url) const;
    [[nodiscard]] WebResult answer(const std::string& url, WebKind kind) const;

    WebLimits limits_;
    std::vector<Rule> rules_;
    std::vector<std::pair<std::string, std::string>> aliases_;
    WebRequests requests_;
};

}  // namespace eng
