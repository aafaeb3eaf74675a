#include "platform/WidgetCenter.h"

#include "platform/GroupContainer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>

namespace zentaro::platform {
namespace {

constexpr const char* reloadsFile = "reloads";
constexpr const char* placedFile = "placed";

std::optional<std::string> readWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return content.str();
}

// An exclusive advisory lock held for the lifetime of the object.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& path)
        : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~FileLock() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_;
};

}  // namespace

WidgetCenter::WidgetCenter(std::filesystem::path groupContainer) : folder_(std::move(groupContainer) / "widgetcenter") {}

WidgetCenter& WidgetCenter::shared() {
    static WidgetCenter center(openGroupContainer());
    return center;
}

bool WidgetCenter::replaceFile(const std::string& name, const std::string& content) {
    if (::mkdir(folder_.c_str(), 0700) != 0 && errno != EEXIST) return false;
    const std::filesystem::path target = folder_ / name;
    const std::filesystem::path temporary = folder_ / ("." + name + "." + std::to_string(::getpid()));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << content;
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) std::filesystem::remove(temporary, error);
    return !error;
}

std::uint64_t WidgetCenter::reloadGeneration() const {
    const std::optional<std::string> content = readWhole(folder_ / reloadsFile);
    if (!content) return 0;
    std::uint64_t generation = 0;
    const char* begin = content->data();
    const auto [stop, error] = std::from_chars(begin, begin + content->size(), generation);
    return error == std::errc() && stop != begin ? generation : 0;
}

bool WidgetCenter::reloadAllTimelines() {
    if (::mkdir(folder_.c_str(), 0700) != 0 && errno != EEXIST) return false;
    const FileLock lock(folder_ / "reloads.lock");
    if (!lock.held()) return false;
    return replaceFile(reloadsFile, std::to_string(reloadGeneration() + 1) + "\n");
}

std::optional<std::vector<PlacedWidget>> WidgetCenter::placedWidgets() const {
    const std::filesystem::path path = folder_ / placedFile;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        if (error) return std::nullopt;
        return std::vector<PlacedWidget>{};
    }
    // Anything but a readable regular file is a failed query, not an empty list.
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const std::optional<std::string> content = readWhole(path);
    if (!content) return std::nullopt;
    std::vector<PlacedWidget> widgets;
    std::istringstream lines(*content);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0) continue;
        widgets.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    return widgets;
}

bool WidgetCenter::setPlacedWidgets(const std::vector<PlacedWidget>& widgets) {
    if (::mkdir(folder_.c_str(), 0700) != 0 && errno != EEXIST) return false;
    const FileLock lock(folder_ / "placed.lock");
    return lock.held() && writePlacedWidgets(widgets);
}

bool WidgetCenter::updatePlacedWidgets(const std::function<bool(std::vector<PlacedWidget>&)>& change) {
    if (::mkdir(folder_.c_str(), 0700) != 0 && errno != EEXIST) return false;
    const FileLock lock(folder_ / "placed.lock");
    if (!lock.held()) return false;
    std::optional<std::vector<PlacedWidget>> widgets = placedWidgets();
    if (!widgets || !change(*widgets)) return false;
    return writePlacedWidgets(*widgets);
}

bool WidgetCenter::writePlacedWidgets(const std::vector<PlacedWidget>& widgets) {
    std::string content;
    for (const PlacedWidget& widget : widgets) {
        // Tabs and line breaks would split a record: such names cannot be stored.
        if (widget.kind.empty() || widget.kind.find_first_of("\t\n") != std::string::npos ||
            widget.family.find_first_of("\t\n") != std::string::npos) {
            return false;
        }
        content += widget.kind + "\t" + widget.family + "\n";
    }
    return replaceFile(placedFile, content);
}

}  // namespace zentaro::platform
