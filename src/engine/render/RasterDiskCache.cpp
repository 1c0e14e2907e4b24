/*
 * Keeps rasterised pictures as binary files: eight magic bytes, width and height as 32-bit
 * numbers, then the raw RGBA rows. The file name is a hash of the picture's identity and scale
 * step, so loading and storing find the same entry without an index. Loading reads on the calling
 * thread, while each store gives a copy of the image to a thread of its own, which writes it and
 * then trims the folder. The destructor joins those threads, so no write outlives the object.
 */
#include "engine/render/RasterDiskCache.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace eng {

namespace {

constexpr std::array<char, 8> kMagic{'B', 'H', 'R', 'A', 'S', 'T', '0', '1'};

// The name must come out the same in the next run, which std::hash does not promise.
std::uint64_t fnv1a(const std::string& s) {
    std::uint64_t h = 1469598103934665603ull;
    for (const unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// The byte order is fixed whatever the machine's: 300 is written as 2C 01 00 00, and get32
// reverses it.
void put32(std::ofstream& out, std::uint32_t v) {
    const std::array<char, 4> b{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                                static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
    out.write(b.data(), b.size());
}

std::uint32_t get32(const std::array<unsigned char, 4>& b) {
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

// Art changes between versions and screens change size, so entries nobody will ask for again
// pile up: past the budget, the entries written longest ago go.
void trim(const std::filesystem::path& dir) {
    std::error_code ec;
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> entries;
    std::uintmax_t total = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
        // Temporary files end in .tmp, so a trim neither counts nor removes what another writer
        // has in progress.
        if (e.path().extension() != ".px") continue;
        const auto size = e.file_size(ec);
        if (ec) continue;
        total += size;
        entries.emplace_back(e.last_write_time(ec), e.path());
    }
    if (total <= RasterDiskCache::kBudgetBytes) return;
    std::sort(entries.begin(), entries.end());
    for (const auto& [time, path] : entries) {
        // Going down to three quarters of the budget, 48 of 64 MiB, leaves room so that the next
        // store does not have to trim again at once.
        if (total <= RasterDiskCache::kBudgetBytes * 3 / 4) break;
        const auto size = std::filesystem::file_size(path, ec);
        if (!ec && std::filesystem::remove(path, ec)) total -= size;
    }
}

}  // namespace

RasterDiskCache::~RasterDiskCache() { flush(); }

std::optional<std::filesystem::path> RasterDiskCache::entryFor(const std::filesystem::path& svg, int bucket) const {
    if (dir_.empty()) return std::nullopt;
    std::error_code ec;
    const auto size = std::filesystem::file_size(svg, ec);
    if (ec) return std::nullopt;
    const auto time = std::filesystem::last_write_time(svg, ec);
    if (ec) return std::nullopt;
    // Edited art gets a new size or time and with it another name; the old entry is not looked up
    // again and stays until a trim removes it.
    const std::string key = svg.string() + '|' + std::to_string(size) + '|' +
                            std::to_string(time.time_since_epoch().count()) + '|' + std::to_string(bucket);
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.px", static_cast<unsigned long long>(fnv1a(key)));
    return dir_ / name;
}

std::optional<Image> RasterDiskCache::load(const std::filesystem::path& svg, int bucket) const {
    const auto entry = entryFor(svg, bucket);
    if (!entry) return std::nullopt;
    std::ifstream in(*entry, std::ios::binary);
    if (!in) return std::nullopt;
    std::array<char, 8> magic{};
    std::array<unsigned char, 4> wb{}, hb{};
    in.read(magic.data(), magic.size());
    in.read(reinterpret_cast<char*>(wb.data()), wb.size());
    in.read(reinterpret_cast<char*>(hb.data()), hb.size());
    if (!in || magic != kMagic) return std::nullopt;
    const std::uint32_t w = get32(wb), h = get32(hb);
    // The sides are checked before the resize, so a damaged header cannot ask for more than 8192 *
    // 8192 * 4 bytes, which is 256 MiB.
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return std::nullopt;
    Image img;
    img.width = static_cast<int>(w);
    img.height = static_cast<int>(h);
    img.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    in.read(reinterpret_cast<char*>(img.rgba.data()), static_cast<std::streamsize>(img.rgba.size()));
    // Whole or not at all: a short file, or one with more after the pixels, is not ours.
    if (!in || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
    return img;
}

void RasterDiskCache::store(const std::filesystem::path& svg, int bucket, const Image& image) {
    const auto entry = entryFor(svg, bucket);
    if (!entry || image.empty() || image.width > kMaxSide || image.height > kMaxSide) return;
    std::lock_guard lock(mutex_);
    // The thread captures copies, since the caller's image may be gone as soon as this returns.
    writers_.emplace_back([dir = dir_, target = *entry, image] {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        // The temporary file lies beside its target, so the rename stays within one file system
        // and a reader does not meet a half-written entry.
        auto temp = target;
        temp += ".tmp";
        {
            // The inner block destroys the stream, which flushes and closes it, before the file is
            // renamed.
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            if (!out) return;
            out.write(kMagic.data(), kMagic.size());
            put32(out, static_cast<std::uint32_t>(image.width));
            put32(out, static_cast<std::uint32_t>(image.height));
            out.write(reinterpret_cast<const char*>(image.rgba.data()), static_cast<std::streamsize>(image.rgba.size()));
            if (!out) {
                out.close();
                std::filesystem::remove(temp, ec);
                return;
            }
        }
        std::filesystem::rename(temp, target, ec);
        if (ec) std::filesystem::remove(temp, ec);
        trim(dir);
    });
}

void RasterDiskCache::flush() {
    // The writers never take this mutex, so joining them while holding it cannot deadlock; a store
    // from another thread waits until they are done.
    std::lock_guard lock(mutex_);
    writers_.clear();  // joins
}

}  // namespace eng
