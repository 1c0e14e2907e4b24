/*
 * Carries out the file operations with system calls and std::filesystem, reporting errors by
 * return value. Descriptors live in an Fd, which closes them on early returns, and an open, read,
 * write or fsync interrupted by a signal is started again. rename() syncs nothing itself, so a
 * save that must outlast a power cut writes a scratch file with writeDurable(), renames it into
 * place and then calls syncDir().
 */
#include "engine/store/PosixFileSystem.hpp"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {

// Closes on every path out, so an early failure return cannot leak the descriptor.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    [[nodiscard]] int get() const { return fd_; }
    [[nodiscard]] bool valid() const { return fd_ >= 0; }
    // A close error after writing can mean the data never reached the disk, so it counts.
    [[nodiscard]] bool close() {
        const int fd = fd_;
        // Given up before the call, so the destructor cannot close the same number again after
        // another open has received it.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

int openRetrying(const std::filesystem::path& p, int flags, mode_t mode = 0) {
    int fd = -1;
    do {
        fd = ::open(p.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool fsyncRetrying(int fd) {
    int rc = -1;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

}  // namespace

bool PosixFileSystem::writeDurable(const std::filesystem::path& file, std::string_view bytes) {
    // O_TRUNC empties the file at once, so a stop part-way leaves it short; saveRecordFile()
    // therefore writes to the temp path, not the main one.
    Fd fd(openRetrying(file, O_WRONLY | O_CREAT | O_TRUNC, 0644));
    if (!fd.valid()) return false;
    // write() may take fewer bytes than asked: if it takes 4 of 10, the view shrinks to the other
    // 6 and the loop goes on.
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd.get(), bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return fsyncRetrying(fd.get()) && fd.close();
}

std::optional<std::string> PosixFileSystem::read(const std::filesystem::path& file) {
    Fd fd(openRetrying(file, O_RDONLY));
    if (!fd.valid()) return std::nullopt;
    std::string out;
    char buf[16 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
}

FileRead PosixFileSystem::readCapped(const std::filesystem::path& file, std::size_t maxBytes) {
    Fd fd(openRetrying(file, O_RDONLY));
    if (!fd.valid()) {
        // Nothing may come between the open and this test that could change errno. ENOTDIR means a
        // parent in the path is not a folder, so the file cannot be there.
        return {errno == ENOENT || errno == ENOTDIR ? FileRead::Status::Missing
                                                    : FileRead::Status::Failed,
                {}};
    }
    struct stat st {};
    // A folder can be opened read-only too, so the type is checked, and anything but a regular
    // file is Failed.
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return {FileRead::Status::Failed, {}};
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return {FileRead::Status::TooLarge, {}};
    FileRead out{FileRead::Status::Ok, {}};
    out.bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buf[16 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return {FileRead::Status::Failed, {}};
        }
        if (n == 0) break;
        out.bytes.append(buf, static_cast<std::size_t>(n));
        // The file grew after fstat: still no more than the cap is ever held.
        if (out.bytes.size() > maxBytes) return {FileRead::Status::TooLarge, {}};
    }
    return out;
}

bool PosixFileSystem::exists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::exists(file, ec);
}

bool PosixFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool PosixFileSystem::remove(const std::filesystem::path& file) {
    if (::unlink(file.c_str()) == 0 || errno == ENOENT) return true;
    // unlink() refuses a folder with EISDIR on Linux and EPERM under POSIX; other errors end here
    // without trying the recursive removal.
    if (errno != EISDIR && errno != EPERM) return false;
    std::error_code ec;
    std::filesystem::remove_all(file, ec);
    return !ec;
}

bool PosixFileSystem::syncDir(const std::filesystem::path& dir) {
    Fd fd(openRetrying(dir, O_RDONLY | O_DIRECTORY));
    return fd.valid() && fsyncRetrying(fd.get()) && fd.close();
}

bool PosixFileSystem::makeDirs(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // create_directories() returns false for a folder already there, so its result is ignored and
    // the folder itself is checked.
    return !ec && std::filesystem::is_directory(dir, ec);
}

}  // namespace eng
