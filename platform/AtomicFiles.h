#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zentaro::platform {

// The whole content of a file; none when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// Replaces `path` whole: written beside it, then renamed over it, so a reader sees the old or the new content,
// never a part. False when it could not be written (nothing is left behind then).
bool replaceFileAtomically(const std::filesystem::path& path, const std::string& content);

// An exclusive advisory lock (flock) on `path`, created when missing, held for the lifetime of the object.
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
