// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AtomicFiles.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace zentaro::platform {
namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

void say(const char* doing, const std::filesystem::path& path, const std::string& problem) {
    std::fprintf(stderr, "%s: %s %s: %s\n", program_invocation_short_name, doing, path.c_str(), problem.c_str());
}

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder";
    if (S_ISFIFO(mode)) return "it is a FIFO";
    if (S_ISLNK(mode)) return "it is a symbolic link";
    if (S_ISSOCK(mode)) return "it is a socket";
    return "it is a device";
}

SmallFile refused(const std::filesystem::path& path, std::string problem) {
    say("not reading", path, problem);
    return {SmallFile::Status::refused, {}, std::move(problem)};
}

bool writeAll(int fd, const std::string& content) {
    const char* next = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

SmallFile readSmallFile(const std::filesystem::path& path, std::size_t limit) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; the type is checked before anything is read.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    if (file.get() < 0) {
        if (errno == ENOENT) return {};
        if (errno == ELOOP) return refused(path, "it is a symbolic link");
        return refused(path, std::strerror(errno));
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return refused(path, std::strerror(errno));
    if (!S_ISREG(status.st_mode)) return refused(path, kindOf(status.st_mode));
    const std::string tooLarge = "it is larger than " + std::to_string(limit) + " bytes";
    if (static_cast<std::size_t>(status.st_size) > limit) return refused(path, tooLarge);
    // Read to the end, not to the size: the file may grow meanwhile, but is never read past the limit.
    std::string content;
    char buffer[4096];
    for (;;) {
        const ssize_t read = ::read(file.get(), buffer, sizeof(buffer));
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return refused(path, std::strerror(errno));
        if (read == 0) break;
        content.append(buffer, static_cast<std::size_t>(read));
        if (content.size() > limit) return refused(path, tooLarge);
    }
    return {SmallFile::Status::read, std::move(content), {}};
}

bool replaceFileAtomically(const std::filesystem::path& path, const std::string& content) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        say("not writing", path, kindOf(status.st_mode));
        return false;
    }
    std::string temporary = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.get() < 0) return false;
    // The data is on the disk before the name points at it, so a crash leaves the old content or the new.
    bool written = writeAll(file.get(), content) && ::fsync(file.get()) == 0;
    written = ::close(file.release()) == 0 && written;
    // rename replaces whatever is at the name (a link planted since the check included), never its target.
    if (written && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

FileLock::FileLock(const std::filesystem::path& path) : fd_(-1) {
    Descriptor file(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600));
    if (file.get() < 0) {
        say("cannot lock", path, errno == ELOOP ? "it is a symbolic link" : std::strerror(errno));
        return;
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        say("cannot lock", path, kindOf(status.st_mode));
        return;
    }
    int locked = 0;
    do {
        locked = ::flock(file.get(), LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) fd_ = file.release();
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace zentaro::platform
