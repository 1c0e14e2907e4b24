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
constexpr std::array<char, 8> kTextMagic{'B', 'H', 'T', 'E', 'X', 'T', '0', '1'};

std::uint64_t fnv1a(const std::string& s) {
    std::uint64_t h = 1469598103934665603ull;
    for (const unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

void put32(std::ofstream& out, std::uint32_t v) {
    const std::array<char, 4> b{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                                static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
    out.write(b.data(), b.size());
}

// A text's laid-out size, kept to the bit.
void putDouble(std::ofstream& out, double v) {
    std::array<char, sizeof(double)> b{};
    std::memcpy(b.data(), &v, sizeof v);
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
        if (e.path().extension() != ".px") continue;
        const auto size = e.file_size(ec);
        if (ec) continue;
        total += size;
        entries.emplace_back(e.last_write_time(ec), e.path());
    }
    if (total <= RasterDiskCache::kBudgetBytes) return;
    std::sort(entries.begin(), entries.end());
    for (const auto& [time, path] : entries) {
        if (total <= RasterDiskCache::kBudgetBytes * 3 / 4) break;
        const auto size = std::filesystem::file_size(path, ec);
        if (!ec && std::filesystem::remove(path, ec)) total -= size;
    }
}

}  // namespace

RasterDiskCache::~RasterDiskCache() { flush(); }

std::optional<std::string> RasterDiskCache::entryName(const std::filesystem::path& source, const std::string& key,
                                                     const char* extension) const {
    if (dir_.empty() && seed_.empty()) return std::nullopt;
    std::error_code ec;
    const auto size = std::filesystem::file_size(source, ec);
    if (ec) return std::nullopt;
    const auto time = std::filesystem::last_write_time(source, ec);
    if (ec) return std::nullopt;
    const std::string full = source.string() + '|' + std::to_string(size) + '|' +
                             std::to_string(time.time_since_epoch().count()) + '|' + key;
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.%s", static_cast<unsigned long long>(fnv1a(full)), extension);
    return std::string(name);
}

namespace {

// The header (magic, width, height, and for a text its laid-out size), then the pixels; nullopt
// unless the file is all of that and no more.
std::optional<RasterDiskCache::Text> readEntry(const std::filesystem::path& file, bool isText) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::array<char, 8> magic{};
    std::array<unsigned char, 4> wb{}, hb{};
    in.read(magic.data(), magic.size());
    in.read(reinterpret_cast<char*>(wb.data()), wb.size());
    in.read(reinterpret_cast<char*>(hb.data()), hb.size());
    if (!in || magic != (isText ? kTextMagic : kMagic)) return std::nullopt;
    RasterDiskCache::Text entry;
    if (isText) {
        std::array<char, 2 * sizeof(double)> sizes{};
        in.read(sizes.data(), sizes.size());
        std::memcpy(&entry.width, sizes.data(), sizeof(double));
        std::memcpy(&entry.height, sizes.data() + sizeof(double), sizeof(double));
        if (!in || !(entry.width >= 0) || !(entry.height >= 0)) return std::nullopt;
    }
    const std::uint32_t w = get32(wb), h = get32(hb);
    if (w == 0 || h == 0 || w > RasterDiskCache::kMaxSide || h > RasterDiskCache::kMaxSide) return std::nullopt;
    Image& img = entry.image;
    img.width = static_cast<int>(w);
    img.height = static_cast<int>(h);
    img.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    in.read(reinterpret_cast<char*>(img.rgba.data()), static_cast<std::streamsize>(img.rgba.size()));
    // Whole or not at all: a short file, or one with more after the pixels, is not ours.
    if (!in || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
    return entry;
}

}  // namespace

std::optional<Image> RasterDiskCache::load(const std::filesystem::path& svg, int bucket) const {
    const auto name = entryName(svg, std::to_string(bucket), "px");
    if (!name) return std::nullopt;
    for (const auto* dir : {&dir_, &seed_}) {
        if (dir->empty()) continue;
        if (auto read = readEntry(*dir / *name, false)) {
            // Read again: the trimming, which goes by time, keeps it over pictures not asked for.
            if (dir == &dir_) {
                std::error_code ec;
                std::filesystem::last_write_time(*dir / *name, std::filesystem::file_time_type::clock::now(), ec);
            }
            return std::move(read->image);
        }
    }
    return std::nullopt;
}

std::optional<RasterDiskCache::Text> RasterDiskCache::loadText(const std::filesystem::path& font,
                                                               const std::string& key) const {
    const auto name = entryName(font, "text|" + key, "tx");
    if (!name) return std::nullopt;
    for (const auto* dir : {&dir_, &seed_}) {
        if (dir->empty()) continue;
        if (auto read = readEntry(*dir / *name, true)) return read;
    }
    return std::nullopt;
}

void RasterDiskCache::store(const std::filesystem::path& svg, int bucket, Image image) {
    const auto name = entryName(svg, std::to_string(bucket), "px");
    if (name && !dir_.empty()) write(dir_ / *name, false, Text{std::move(image), 0, 0});
}

void RasterDiskCache::storeText(const std::filesystem::path& font, const std::string& key, const Text& text) {
    const auto name = entryName(font, "text|" + key, "tx");
    if (name && !dir_.empty()) write(dir_ / *name, true, text);
}

void RasterDiskCache::write(std::filesystem::path target, bool isText, Text entry) {
    const Image& image = entry.image;
    if (image.empty() || image.width > kMaxSide || image.height > kMaxSide) return;
    std::lock_guard lock(mutex_);
    std::erase_if(writers_, [](const Writer& w) { return w.done->load(); });
    auto done = std::make_shared<std::atomic<bool>>(false);
    writers_.push_back({done, std::jthread([dir = dir_, target = std::move(target), isText, entry = std::move(entry), done] {
        const struct Done {
            std::atomic<bool>* flag;
            ~Done() { flag->store(true); }
        } finished{done.get()};
        const Image& img = entry.image;
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        auto temp = target;
        temp += ".tmp";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            if (!out) return;
            out.write((isText ? kTextMagic : kMagic).data(), kMagic.size());
            put32(out, static_cast<std::uint32_t>(img.width));
            put32(out, static_cast<std::uint32_t>(img.height));
            if (isText) {
                putDouble(out, entry.width);
                putDouble(out, entry.height);
            }
            out.write(reinterpret_cast<const char*>(img.rgba.data()), static_cast<std::streamsize>(img.rgba.size()));
            if (!out) {
                out.close();
                std::filesystem::remove(temp, ec);
                return;
            }
        }
        std::filesystem::rename(temp, target, ec);
        if (ec) std::filesystem::remove(temp, ec);
        trim(dir);
    })});
}

void RasterDiskCache::flush() {
    std::lock_guard lock(mutex_);
    writers_.clear();  // joins
}

}  // namespace eng
