/*
 * Checks the bytes of a load and turns them into text or a picture. decodeWebBody() applies the
 * byte limit, then picks a path by kind: text is validated and moved into the result, a picture
 * goes through decodePng(). That path runs from cheap header checks through a walk over the chunks
 * to SDL_image, and the order matters because decoding is the step that allocates the full
 * picture. Failed checks come back as a webFailure() result.
 */
#include "engine/net/WebBody.hpp"

#include "engine/net/SdlSurface.hpp"
#include "engine/render/PngWriter.hpp"
#include "engine/render/SdlImageApi.hpp"

#include <SDL_rwops.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace eng {

namespace {

constexpr std::array<unsigned char, 8> kPngSignature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// PNG stores its numbers big-endian. Assembling them byte by byte works on any host and at any
// alignment.
std::uint32_t be32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
}

// Every chunk whole within the body, up to the end chunk. The loader is never handed a file
// cut short: at the end of its input it reads on and warns chunk after chunk.
bool chunksEndInIend(const unsigned char* bytes, std::size_t size) {
    std::size_t at = kPngSignature.size();
    // A chunk takes 12 bytes besides its data: length, type and checksum, 4 each. The caller
    // ensures at least 8 bytes, and the length check keeps `at` within `size`, so the subtraction
    // cannot wrap. In a 45-byte body, IHDR at 8 moves `at` to 8 + 12 + 13 = 33, leaving exactly 12
    // for an empty IEND.
    while (size - at >= 12) {
        const std::uint32_t length = be32(bytes + at);
        if (length > size - at - 12) return false;
        if (std::memcmp(bytes + at + 4, "IEND", 4) == 0) return true;
        at += 12 + std::size_t{length};
    }
    return false;
}

WebResult decodePng(const std::string& body, const WebLimits& limits) {
    // The signature, then the IHDR chunk (length 13) with the width and height.
    const auto* bytes = reinterpret_cast<const unsigned char*>(body.data());
    // 33 bytes are the signature (8) plus a whole IHDR chunk (12 + 13), so the fixed offsets read
    // below stay inside the body.
    if (body.size() < 33 || std::memcmp(bytes, kPngSignature.data(), kPngSignature.size()) != 0)
        return webFailure("not a PNG picture");
    if (be32(bytes + 8) != 13 || std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return webFailure("broken PNG header");
    const std::uint32_t width = be32(bytes + 16), height = be32(bytes + 20);
    const auto side = static_cast<std::uint32_t>(limits.maxPictureSide);
    // The sides are compared unsigned, so a value of 2^31 or more counts as too large, not as
    // negative. At the default limit a picture is at most 4096 * 4096 * 4 bytes, or 64 MiB, as
    // RGBA.
    if (width == 0 || height == 0 || width > side || height > side)
        return webFailure("PNG picture of " + std::to_string(width) + " x " +
                          std::to_string(height) + " is past the size limit");
    if (!chunksEndInIend(bytes, body.size())) return webFailure("PNG picture cut short");

    const SdlImageApi* api = sdlImageApi();
    if (api == nullptr) return webFailure("SDL_image cannot be loaded");
    // SDL reads straight from `body` without copying it, so `body` must stay unchanged until
    // decoding is done.
    SDL_RWops* rw = SDL_RWFromConstMem(body.data(), static_cast<int>(body.size()));
    if (!rw) return webFailure(std::string("cannot read the picture: ") + SDL_GetError());
    SurfacePtr decoded(api->loadTyped(rw, 1, "PNG"));
    if (!decoded) return webFailure(std::string("broken PNG picture: ") + IMG_GetError());
    // RGBA32 means the bytes lie in the order R, G, B, A in memory, whatever the machine's
    // endianness.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return webFailure(std::string("cannot convert the picture: ") + SDL_GetError());
    // Handed over as a plain picture: the game never sees SDL's types.
    auto image = imageFromSurface(rgba.get());
    if (!image) return webFailure("cannot convert the picture");
    WebResult result;
    result.ok = true;
    result.picture = std::move(image);
    return result;
}

}  // namespace

std::size_t maxBytes(const WebLimits& limits, WebKind kind) {
    return kind == WebKind::Picture ? limits.maxPictureBytes : limits.maxTextBytes;
}

bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t extra = 0;
        // `least` is the smallest code point that needs this many bytes; anything below it is an
        // overlong form. C0 AF decodes to 0x2F, below 0x80, and is refused.
        std::uint32_t cp = 0, least = 0;
        if ((c & 0xE0) == 0xC0) {
            extra = 1, cp = c & 0x1F, least = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, cp = c & 0x0F, least = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, cp = c & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (text.size() - i <= extra) return false;  // cut off mid-character
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each following byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC, which is at
            // least 0x800 and so valid.
            cp = cp << 6 | (next & 0x3F);
        }
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

WebResult webFailure(std::string error) {
    WebResult result;
    result.error = std::move(error);
    return result;
}

// A body exactly at the limit passes. An empty body is valid text but fails as a picture.
WebResult decodeWebBody(WebKind kind, std::string body, const WebLimits& limits) {
    if (body.size() > maxBytes(limits, kind)) return webFailure("answer past the size limit");
    if (kind == WebKind::Picture) return decodePng(body, limits);
    if (!isValidUtf8(body)) return webFailure("answer is not UTF-8 text");
    WebResult result;
    result.ok = true;
    result.text = std::move(body);
    return result;
}

}  // namespace eng
