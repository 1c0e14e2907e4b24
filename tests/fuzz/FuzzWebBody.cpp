// A web answer's bytes into decodeWebBody, as a picture and as a text: a result or an error,
// never a picture past the side limit.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/net/WebBody.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    eng::WebLimits limits;
    limits.maxPictureSide = 512;
    const eng::WebResult picture = eng::decodeWebBody(eng::WebKind::Picture, body, limits);
    if (picture.ok) {
        if (!picture.picture || picture.picture->width > limits.maxPictureSide ||
            picture.picture->height > limits.maxPictureSide)
            std::abort();
    }
    const eng::WebResult text = eng::decodeWebBody(eng::WebKind::Text, body, limits);
    if (text.ok && !eng::isValidUtf8(text.text)) std::abort();
    return 0;
}
