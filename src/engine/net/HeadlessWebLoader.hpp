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
    // Answers to loads whose URL starts with `urlPrefix` (whatever they are) wait `polls` more
    // polls, as a slow server's would; the rule added last among matching ones decides, 0
    // ends the wait. A load cancelled meanwhile is never answered.
    void delay(std::string urlPrefix, int polls);
    // How many loads so far asked for a URL containing `marker`, whether or not answered:
    // lets a random run prove that addresses no answer should lead to were never fetched.
    void watch(std::string marker) { marker_ = std::move(marker); }
    [[nodiscard]] std::size_t watchedLoads() const { return watchedLoads_; }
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

    struct Late {
        RequestId id;
        WebResult result;
        int polls = 0;
    };

    WebLimits limits_;
    std::vector<Rule> rules_;
    std::vector<std::pair<std::string, int>> delays_;
    std::vector<Late> late_;
    std::string marker_;
    std::size_t watchedLoads_ = 0;
    std::vector<std::pair<std::string, std::string>> aliases_;
    WebRequests requests_;
};

}  // namespace eng
