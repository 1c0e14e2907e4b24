#pragma once
// Turning the bytes of a load into what the game asked for, with the limits every loader
// applies, so a hostile or broken answer is an error result and never more than that.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/net/WebLoader.hpp"

namespace eng {

struct WebLimits {
    std::size_t maxTextBytes = std::size_t{2} << 20;
    std::size_t maxPictureBytes = std::size_t{4} << 20;
    // A small PNG can unpack to gigabytes; its header is checked before it is decoded.
    int maxPictureSide = 4096;
    long connectTimeoutMs = 10'000;
    long totalTimeoutMs = 20'000;
    // A server that trickles an answer out is given up on before the whole timeout.
    long lowSpeedBytesPerSec = 64;
    long lowSpeedSeconds = 5;
};

[[nodiscard]] std::size_t maxBytes(const WebLimits& limits, WebKind kind);

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
[[nodiscard]] bool isValidUtf8(std::string_view text);

[[nodiscard]] WebResult webFailure(std::string error);

// Text must be valid UTF-8; a picture must be a PNG within the side limit.
[[nodiscard]] WebResult decodeWebBody(WebKind kind, std::string body, const WebLimits& limits);

}  // namespace eng
