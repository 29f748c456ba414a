#include "runtime/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <filesystem>

namespace rt {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }
    int get() const { return fd_; }
    bool close() {
        if (fd_ < 0) return true;
        const bool ok = ::close(fd_) == 0;
        fd_ = -1;
        return ok;
    }

private:
    int fd_;
};

bool writeAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Under a file size limit the kernel would end the program for a write past
// it; ignored, the write only fails, and the save with it.
class SizeLimitSignalIgnored {
public:
    SizeLimitSignalIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGXFSZ, &ignore, &old_);
    }
    ~SizeLimitSignalIgnored() { ::sigaction(SIGXFSZ, &old_, nullptr); }

private:
    struct sigaction old_ {};
};

// The new content's file, beside the file it replaces, so that the rename is
// one step on one filesystem. Its name is a dot file nobody else picks.
int createBeside(const std::filesystem::path& folder, std::string& name) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = (folder / (".kestrune-save-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                   .string();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

bool replaceFile(const std::string& path, const std::string& text) {
    if (path.empty()) return false;
    std::string target = path;
    struct stat st {};
    bool exists = false;
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) {
            char* real = ::realpath(path.c_str(), nullptr);
            if (!real) return false;  // a link to nowhere
            target = real;
            std::free(real);
            if (::stat(target.c_str(), &st) != 0) return false;
        }
        if (!S_ISREG(st.st_mode) || ::access(target.c_str(), W_OK) != 0) return false;
        exists = true;
    } else if (errno != ENOENT) {
        return false;
    }
    std::filesystem::path folder = std::filesystem::path(target).parent_path();
    if (folder.empty()) folder = ".";

    SizeLimitSignalIgnored quiet;
    std::string temporary;
    Descriptor fd(createBeside(folder, temporary));
    if (fd.get() < 0) return false;
    // The replaced file's permissions carry over; a new one gets the usual.
    bool ok = !exists || ::fchmod(fd.get(), st.st_mode & 07777) == 0;
    ok = ok && writeAll(fd.get(), text) && ::fsync(fd.get()) == 0;
    ok = fd.close() && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return true;
}

FileStart readUpToLineEnd(const std::string& path, std::size_t cap) {
    FileStart out;
    if (path.empty()) return out;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return out;
    // Not blocking even if a pipe took the file's place since the look.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return out;
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return out;
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return out;

    std::string text;
    std::string chunk(64 * 1024, '\0');
    while (text.size() < cap) {
        const ssize_t n = ::read(fd.get(), chunk.data(), std::min(chunk.size(), cap - text.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return out;
        if (n == 0) break;
        const auto* lineFeed = static_cast<const char*>(std::memchr(chunk.data(), '\n', static_cast<size_t>(n)));
        if (lineFeed) {
            text.append(chunk.data(), static_cast<size_t>(lineFeed - chunk.data()) + 1);
            out.status = FileStart::Status::Read;
            out.text = std::move(text);
            return out;
        }
        text.append(chunk.data(), static_cast<size_t>(n));
    }
    if (text.size() >= cap) {
        out.status = FileStart::Status::TooLong;
        return out;
    }
    out.status = FileStart::Status::Read;
    out.text = std::move(text);
    return out;
}

}  // namespace rt
