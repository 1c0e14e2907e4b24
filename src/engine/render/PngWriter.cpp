/*
 * Moves pictures between Image and PNG files by way of SDL surfaces. writePng wraps the image's
 * pixels in a surface for SDL_image to encode; readPng has SDL_image decode a stream into a
 * surface, which imageFromSurface then copies out. Failures come back as false or nullopt, with a
 * message in *error if the caller passed one.
 */
#include "engine/render/PngWriter.hpp"

#include <SDL.h>

#include <cstddef>
#include <cstring>
#include <memory>

#include "engine/render/SdlImageApi.hpp"

namespace eng {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

void fail(std::string* error, const std::string& what, const std::string& why) {
    if (error) *error = what + ": " + why;
}

}  // namespace

std::optional<Image> imageFromSurface(SDL_Surface* surface, std::string* error) {
    if (!surface) {
        fail(error, "surface", "none given");
        return std::nullopt;
    }
    // RGBA32 names the byte order R, G, B, A on any endianness, which is Image's layout. The
    // conversion makes a new surface, so the caller's is left alone.
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        fail(error, "surface", SDL_GetError());
        return std::nullopt;
    }
    Image img = Image::blank(rgba->w, rgba->h);
    // A surface without pixels is a success with an empty image, not nullopt. Leaving here also
    // keeps the copy below from indexing an empty vector.
    if (img.empty()) return img;
    if (SDL_MUSTLOCK(rgba.get()) && SDL_LockSurface(rgba.get()) != 0) {
        fail(error, "surface", SDL_GetError());
        return std::nullopt;
    }
    // Surface rows may be padded: the source advances by pitch, the tightly packed image by
    // rowBytes (12 for a width of 3).
    const auto rowBytes = static_cast<std::size_t>(img.width) * 4;
    const auto* src = static_cast<const unsigned char*>(rgba->pixels);
    for (int y = 0; y < img.height; ++y)
        std::memcpy(&img.rgba[static_cast<std::size_t>(y) * rowBytes],
                    src + static_cast<std::ptrdiff_t>(y) * rgba->pitch, rowBytes);
    if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
    return img;
}

bool writePng(const Image& image, const std::filesystem::path& file, std::string* error) {
    // The surface below borrows the buffer and trusts the stated size, so a shorter one would be
    // read past its end.
    if (image.empty() ||
        image.rgba.size() != static_cast<std::size_t>(image.width) *
                                 static_cast<std::size_t>(image.height) * 4) {
        fail(error, file.string(), "nothing to write (empty or malformed image)");
        return false;
    }
    // SDL's "From" surfaces only borrow the pixels and the PNG encoder only reads them, so the
    // const_cast never leads to a write.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        fail(error, file.string(), SDL_GetError());
        return false;
    }
    const SdlImageApi* img = sdlImageApi();
    if (img == nullptr) {
        fail(error, file.string(), "SDL_image cannot be loaded");
        return false;
    }
    if (img->savePng(surface.get(), file.c_str()) != 0) {
        fail(error, file.string(), SDL_GetError());
        return false;
    }
    return true;
}

std::optional<Image> readPng(const std::filesystem::path& file, std::string* error) {
    // Checked before the file is opened, so this return has no stream to close.
    const SdlImageApi* api = sdlImageApi();
    if (api == nullptr) {
        fail(error, file.string(), "SDL_image cannot be loaded");
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) {
        fail(error, file.string(), SDL_GetError());
        return std::nullopt;
    }
    // freesrc = 1: SDL_image closes the stream whether or not decoding succeeds.
    const SurfacePtr surface(api->loadTyped(rw, 1, "PNG"));
    if (!surface) {
        fail(error, file.string(), SDL_GetError());
        return std::nullopt;
    }
    std::string why;
    auto img = imageFromSurface(surface.get(), &why);
    if (!img) fail(error, file.string(), why);
    return img;
}

}  // namespace eng
