#pragma once
// The bookkeeping both loaders share: who waits for which load, which results are ready, and
// handing them over so that cancelling, or starting new loads from inside a handler, is safe.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/net/WebLoader.hpp"

namespace eng {

class WebRequests {
public:
    RequestId add(WebLoader::Done done);
    // The result goes out at the next deliver(). Ignored for an id no longer waiting.
    void finish(RequestId request, WebResult result);
    // Forgets the load; true when it was still waiting.
    bool cancel(RequestId request);
    // Hands over the results finished before this call, oldest first. Results that a handler
    // finishes are held for the next call.
    void deliver();
    [[nodiscard]] std::size_t pending() const { return waiting_.size(); }

private:
    struct Waiting {
        WebLoader::Done done;
        std::optional<WebResult> result;
    };
    std::map<std::uint64_t, Waiting> waiting_;
    std::vector<std::uint64_t> ready_;
    std::uint64_t nextId_ = 1;
    bool delivering_ = false;
};

}  // namespace eng
