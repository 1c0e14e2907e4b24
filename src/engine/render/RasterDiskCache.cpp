/*
 * Keeps rasterised pictures and texts as files, so that a later run can read the pixels back
 * instead of drawing them again. A file's name is a hash of the source's path, size and
 * modification time with the caller's key, so a changed source leads to another name and the old
 * entry is no longer found. Reads look in dir_ and then seed_ on the caller's thread. Writes go
 * only to dir_, each on its own thread, which fills a temporary file, renames it into place and
 * trims the directory. mutex_ guards the list of those threads until they are joined.
 */
#include "engine/render/RasterDiskCache.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {

// The marks keep pictures and texts apart: readEntry refuses a file that does not start with the
// mark of the kind asked for. Both must stay the same length, since kMagic's size is used for
// either.
constexpr std::array<char, 8> kMagic{'B', 'H', 'R', 'A', 'S', 'T', '0', '1'};
constexpr std::array<char, 8> kTextMagic{'B', 'H', 'T', 'E', 'X', 'T', '0', '1'};

// The result becomes a file name, so it must come out the same in every run; changing a constant
// here would leave every stored entry unfound.
std::uint64_t fnv1a(const std::string& s) {
    std::uint64_t h = 1469598103934665603ull;
    for (const unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Low byte first, whatever the machine's own order: 600 (0x258) is written as 58 02 00 00, and
// get32 puts it together again.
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
    // Each byte is widened before its shift; left as a signed int, a top byte of 0x80 or more
    // would not fit.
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
        // Texts do not count towards the budget, and a writer's unfinished file ends in .tmp, so
        // it is passed over too.
        if (e.path().extension() != ".px") continue;
        const auto size = e.file_size(ec);
        if (ec) continue;
        total += size;
        entries.emplace_back(e.last_write_time(ec), e.path());
    }
    if (total <= RasterDiskCache::kBudgetBytes) return;
    std::sort(entries.begin(), entries.end());
    for (const auto& [time, path] : entries) {
        // Going down to three quarters, not just under the budget, leaves room for further stores
        // before the next trimming.
        if (total <= RasterDiskCache::kBudgetBytes * 3 / 4) break;
        const auto size = std::filesystem::file_size(path, ec);
        if (!ec && std::filesystem::remove(path, ec)) total -= size;
    }
}

}  // namespace

RasterDiskCache::~RasterDiskCache() { flush(); }

// Gives nullopt when neither directory is set or the source cannot be examined. Bucket 4 of a
// 900-byte picture hashes "path|900|time|4".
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

constexpr std::size_t kHeaderBytes = kMagic.size() + 8;
constexpr std::size_t kTextSizesBytes = 2 * sizeof(double);

// What an entry of a `width` x `height` picture takes on disk, header included.
std::uintmax_t entryBytes(std::uintmax_t width, std::uintmax_t height, bool isText) {
    // A 1024 x 600 picture takes 16 + 1024 * 600 * 4 = 2457616 bytes; a text of that size takes 16
    // more for its two doubles.
    return kHeaderBytes + (isText ? kTextSizesBytes : 0) + width * height * 4;
}

// The file mapped for reading, so its pixels are copied once into the picture's buffer
// rather than into a buffer zeroed first (a full-screen picture is 2.4 MB, and zeroing it is
// as much work as reading it).
class MappedFile {
public:
    explicit MappedFile(const std::filesystem::path& file) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        struct stat st {};
        // mmap refuses a length of zero. An empty file, like one that fails to open, leaves data_
        // null, which readEntry takes as no entry.
        if (::fstat(fd, &st) == 0 && st.st_size > 0) {
            // The mapping outlives the descriptor closed below, and still shows the old contents
            // if a writer renames a new file over this name.
            void* at = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (at != MAP_FAILED) {
                data_ = static_cast<const unsigned char*>(at);
                size_ = static_cast<std::size_t>(st.st_size);
            }
        }
        ::close(fd);
    }
    ~MappedFile() {
        if (data_ != nullptr) ::munmap(const_cast<unsigned char*>(data_), size_);
    }
    // A copy would unmap the same pages a second time.
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    [[nodiscard]] const unsigned char* data() const { return data_; }
    [[nodiscard]] std::size_t size() const { return size_; }

private:
    const unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
};

// The header (magic, width, height, and for a text its laid-out size), then the pixels; nullopt
// unless the file is all of that and no more.
std::optional<RasterDiskCache::Text> readEntry(const std::filesystem::path& file, bool isText) {
    const MappedFile in(file);
    const unsigned char* at = in.data();
    if (at == nullptr || in.size() < kHeaderBytes) return std::nullopt;
    if (std::memcmp(at, (isText ? kTextMagic : kMagic).data(), kMagic.size()) != 0) return std::nullopt;
    std::array<unsigned char, 4> wb{}, hb{};
    std::memcpy(wb.data(), at + kMagic.size(), wb.size());
    std::memcpy(hb.data(), at + kMagic.size() + 4, hb.size());
    const std::uint32_t w = get32(wb), h = get32(hb);
    if (w == 0 || h == 0 || w > RasterDiskCache::kMaxSide || h > RasterDiskCache::kMaxSide) return std::nullopt;
    // Whole or not at all: a short file, or one with more after the pixels, is not ours.
    if (in.size() != entryBytes(w, h, isText)) return std::nullopt;
    RasterDiskCache::Text entry;
    const unsigned char* pixels = at + kHeaderBytes;
    if (isText) {
        std::memcpy(&entry.width, pixels, sizeof(double));
        std::memcpy(&entry.height, pixels + sizeof(double), sizeof(double));
        // Written as negations so that NaN, which fails every comparison, is refused along with
        // negative sizes.
        if (!(entry.width >= 0) || !(entry.height >= 0)) return std::nullopt;
        pixels += kTextSizesBytes;
    }
    Image& img = entry.image;
    img.width = static_cast<int>(w);
    img.height = static_cast<int>(h);
    img.rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
    return entry;
}

// Whether `file` already holds a whole entry of this size: a picture read back from the disk
// and handed on (a module load's pictures reach the raster cache that way) is not written again.
bool holdsEntry(const std::filesystem::path& file, const Image& image, bool isText) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    return !ec && size == entryBytes(static_cast<std::uintmax_t>(image.width),
                                     static_cast<std::uintmax_t>(image.height), isText);
}

}  // namespace

std::optional<Image> RasterDiskCache::load(const std::filesystem::path& svg, int bucket) const {
    const auto name = entryName(svg, std::to_string(bucket), "px");
    if (!name) return std::nullopt;
    // The run's own directory comes first; seed_ is only read, so its files are never restamped.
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

bool RasterDiskCache::has(const std::filesystem::path& svg, int bucket) const {
    const auto name = entryName(svg, std::to_string(bucket), "px");
    if (!name) return false;
    for (const auto* dir : {&dir_, &seed_}) {
        std::error_code ec;
        // On failure file_size returns the largest value, which passes the comparison, so ec must
        // be tested after it. Only the length is looked at here: load may still refuse the file.
        if (!dir->empty() && std::filesystem::file_size(*dir / *name, ec) > kHeaderBytes && !ec) return true;
    }
    return false;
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
    // With only seed_ set nothing is written. The zeros are never stored, as a picture's entry has
    // no laid-out size.
    if (name && !dir_.empty()) write(dir_ / *name, false, Text{std::move(image), 0, 0});
}

void RasterDiskCache::storeText(const std::filesystem::path& font, const std::string& key, const Text& text) {
    const auto name = entryName(font, "text|" + key, "tx");
    if (name && !dir_.empty()) write(dir_ / *name, true, text);
}

void RasterDiskCache::write(std::filesystem::path target, bool isText, Text entry) {
    const Image& image = entry.image;
    if (image.empty() || image.width > kMaxSide || image.height > kMaxSide) return;
    // These checks must come before the thread is made, which moves target and entry away; `image`
    // refers into entry.
    if (holdsEntry(target, image, isText)) return;
    if (!seed_.empty() && holdsEntry(seed_ / target.filename(), image, isText)) return;
    std::lock_guard lock(mutex_);
    // Destroying a jthread joins it, so only writers that have set their flag are removed and the
    // caller does not wait for a write under way.
    std::erase_if(writers_, [](const Writer& w) { return w.done->load(); });
    auto done = std::make_shared<std::atomic<bool>>(false);
    // The thread owns all it uses and touches no member, so it needs no lock and can outlast this
    // call.
    writers_.push_back({done, std::jthread([dir = dir_, target = std::move(target), isText, entry = std::move(entry), done] {
        // The destructor sets the flag on every way out, early returns included; otherwise a
        // failed writer would stay listed until flush.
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
        // Renaming within one directory replaces the target in one step, so a reader finds the old
        // entry or the new one, not a half-written file.
        std::filesystem::rename(temp, target, ec);
        if (ec) std::filesystem::remove(temp, ec);
        trim(dir);
    })});
}

void RasterDiskCache::flush() {
    // The writers ignore jthread's stop request, so pending writes run to their end. They never
    // take mutex_, so joining under the lock cannot deadlock.
    std::lock_guard lock(mutex_);
    writers_.clear();  // joins
}

}  // namespace eng
