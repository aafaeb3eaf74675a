// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace zentaro::platform {

// Far above what any state file of ours holds (the largest is a user's own autostart entry of a few kB).
constexpr std::size_t smallFileLimit = 64 * 1024;

// What reading a small state file came to.
struct SmallFile {
    enum class Status { read, missing, refused };
    Status status = Status::missing;
    std::string content;  // when read
    std::string problem;  // when refused: why, as the message says it

    bool read() const { return status == Status::read; }
};

// Reads a small state file: never through a symbolic link and never waiting (a FIFO or a device is refused
// at once), a regular file only, of at most `limit` bytes. A refusal is also said on stderr, with the path.
SmallFile readSmallFile(const std::filesystem::path& path, std::size_t limit = smallFileLimit);

// Replaces `path` whole: written to a fresh file of its own beside it (made with O_EXCL, so no planted
// name is followed), then renamed over it, so a reader sees the old or the new content, never a part.
// Anything but a regular file at `path` (a symbolic link, say) is refused with a message on stderr.
// False when it could not be written (nothing is left behind then).
bool replaceFileAtomically(const std::filesystem::path& path, const std::string& content);

// An exclusive advisory lock (flock) on `path`, created when missing, held for the lifetime of the object.
// A symbolic link or anything but a regular file there is never opened: the lock is not held then.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_;
};

}  // namespace zentaro::platform
