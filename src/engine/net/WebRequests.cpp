#include "engine/net/WebRequests.hpp"

#include <utility>

namespace eng {

RequestId WebRequests::add(WebLoader::Done done) {
    const RequestId id{nextId_++};
    waiting_.emplace(id.value, Waiting{std::move(done), std::nullopt});
    return id;
}

void WebRequests::finish(RequestId request, WebResult result) {
    const auto it = waiting_.find(request.value);
    if (it == waiting_.end() || it->second.result) return;
    it->second.result = std::move(result);
    ready_.push_back(request.value);
}

bool WebRequests::cancel(RequestId request) { return waiting_.erase(request.value) > 0; }

void WebRequests::deliver() {
    if (delivering_) return;  // a handler calling poll() gets its results next frame
    delivering_ = true;
    const std::vector<std::uint64_t> batch = std::exchange(ready_, {});
    for (const std::uint64_t id : batch) {
        // Looked up one at a time: an earlier handler may have cancelled this one.
        auto node = waiting_.extract(id);
        if (node.empty()) continue;
        Waiting& w = node.mapped();
        if (w.done && w.result) w.done(std::move(*w.result));
    }
    delivering_ = false;
}

}  // namespace eng
