#pragma once
// Loads from the web, polled from the frame loop: a load never blocks and its result comes
// back on the main thread, from poll(), never from inside load() itself.
#include <compare>
#include <cstdint>
#include <functional>
#include <string>

#include <optional>

#include "engine/render/Image.hpp"

namespace eng {

struct RequestId {
    std::uint64_t value = 0;
    [[nodiscard]] bool valid() const { return value != 0; }
    friend auto operator<=>(const RequestId&, const RequestId&) = default;
};

enum class WebKind { Text, Picture };

struct WebResult {
    bool ok = false;
    std::string error;   // why it failed, for the log; empty when ok
    std::string text;    // a Text load's body, valid UTF-8
    std::optional<Image> picture;  // a Picture load's PNG, decoded to straight RGBA
};

class WebLoader {
public:
    // The result is handed over by value, so the receiver may keep the picture.
    using Done = std::function<void(WebResult)>;

    virtual ~WebLoader() = default;
    // Starts a load; `done` is called exactly once from a later poll(), unless cancelled.
    virtual RequestId load(const std::string& url, WebKind kind, Done done) = 0;
    // `done` will never be called for this load. Unknown or finished ids are ignored.
    virtual void cancel(RequestId request) = 0;
    // Once per frame: moves the transfers on and delivers what has finished.
    virtual void poll() = 0;
    // Loads started and not yet delivered or cancelled.
    [[nodiscard]] virtual std::size_t pending() const = 0;
};

}  // namespace eng
