/*
 * Gives the web tests a scratch folder that lives as long as its object, and small PNGs built in
 * memory with predictable pixels. A test writes files below the folder and hands path() to the
 * code it exercises. The PNG bytes can be used as a body directly or written to such a file.
 */
#pragma once
// Files for the web loader tests, written by the tests into a folder of their own.
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <SDL_image.h>
#include <unistd.h>

#include <iterator>
#include <vector>

namespace eng::test {

class WebScratch {
public:
    explicit WebScratch(const std::string& tag)
        : path_(std::filesystem::temp_directory_path() /
                ("boutique-web-" + tag + "-" + std::to_string(::getpid()))) {
        // Clears what an earlier process with the same id and tag may have left.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~WebScratch() {
        std::error_code ec;
        // The error_code form does not throw when removal fails, which matters in a destructor.
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the folder while the first object still uses it.
    WebScratch(const WebScratch&) = delete;
    WebScratch& operator=(const WebScratch&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

    void write(const std::filesystem::path& relative, const std::string& bytes) const {
        // Pass a relative path: an absolute one would replace path_ in this join.
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path path_;
};

// A w x h PNG whose pixel (x, y) is (x, y, 200, 255), as SDL_image writes it.
inline std::string pngBytes(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return {};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows are stepped by pitch, which may be larger than w * 4.
            auto* px = static_cast<unsigned char*>(s->pixels) + y * s->pitch + x * 4;
            px[0] = static_cast<unsigned char>(x);
            px[1] = static_cast<unsigned char>(y);
            px[2] = 200;
            px[3] = 255;
        }
    std::vector<unsigned char> buffer(65536);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    const bool saved = IMG_SavePNG_RW(s, rw, 0) == 0;
    // The write position is the PNG's length, so it must be read before the stream is closed; the
    // 0 passed to the save call keeps it open until then.
    const auto size = static_cast<std::size_t>(SDL_RWtell(rw));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return saved ? std::string(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(size))
                 : std::string();
}

}  // namespace eng::test
