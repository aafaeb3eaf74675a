// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WidgetCenter.h"

#include "platform/AtomicFiles.h"
#include "platform/GroupContainer.h"

#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <system_error>

namespace zentaro::platform {
namespace {

// Keeps a reload counter and a list of placed widgets as two small text files in one folder.
// Changes create the folder if needed, take that file's lock, and end in one helper that replaces
// the file whole. Reads take no lock and rely on that replacement.
constexpr const char* reloadsFile = "reloads";
constexpr const char* placedFile = "placed";

}  // namespace

WidgetCenter::WidgetCenter(std::filesystem::path groupContainer)
    : folder_(std::move(groupContainer) / "widgetcenter") {}

bool WidgetCenter::replaceFile(const std::string& name, const std::string& content) {
    if (::mkdir(folder_.c_str(), 0700) != 0 && errno != EEXIST) return false;
    return replaceFileAtomically(folder_ / name, content);
}

std::uint64_t WidgetCenter::reloadGeneration() const {
    // One decimal number and a line break; a little more is room for spaces a hand may add.
    const SmallFile file = readSmallFile(folder_ / reloadsFile, 64);
    if (!file.read()) return 0;
    std::uint64_t generation = 0;
    const char* begin = file.content.data();
    const auto [stop, error] = std::from_chars(begin, begin + file.content.size(), generation);
    // Reading stops at the first character that is not a digit, so "7\n" gives 7. An empty file, a
    // leading space or a number too large for 64 bits gives 0.
    return error == std::errc() && stop != begin ? generation : 0;
}

bool WidgetCenter::reloadAllTimelines() {
    // The lock file lies inside the folder, so the folder has to exist before the lock is taken.
    if (::mkdir(folder_.c_str(), 0700) != 0 && errno != EEXIST) return false;
    const FileLock lock(folder_ / "reloads.lock");
    if (!lock.held()) return false;
    // Read and write both happen under the lock. An absent file counts as 0, so the first request
    // writes 1.
    return replaceFile(reloadsFile, std::to_string(reloadGeneration() + 1) + "\n");
}

std::optional<std::vector<PlacedWidget>> WidgetCenter::placedWidgets() const {
    const std::filesystem::path path = folder_ / placedFile;
    const SmallFile file = readSmallFile(path);
    // Anything but a readable regular file is a failed query, not an empty list.
    if (file.status == SmallFile::Status::missing) return std::vector<PlacedWidget>{};
    if (!file.read()) return std::nullopt;
    std::vector<PlacedWidget> widgets;
    std::size_t ignored = 0;
    std::istringstream lines(file.content);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t tab = line.find('\t');
        // An empty kind is skipped too, while an empty family is kept. The first tab splits the
        // line.
        if (tab == std::string::npos || tab == 0) continue;
        // Only valid lines count towards the limit: of 50 such lines, 48 are kept and 2 counted as
        // ignored.
        if (widgets.size() == maximumPlacedWidgets) {
            ++ignored;
            continue;
        }
        widgets.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    // Said once: the list is read again at every change a host watches.
    static std::atomic<bool> said{false};
    // The count is tested first, so a list within the limit does not use up the one message.
    if (ignored > 0 && !said.exchange(true)) {
        std::fprintf(stderr, "%s: %s lists %zu widgets more than the %zu a host shows; they are ignored\n",
                     program_invocation_short_name, path.c_str(), ignored, maximumPlacedWidgets);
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
    // The order matters: an unreadable list stops here before the change runs, so it is not
    // overwritten, and the size is checked after the edit.
    if (!widgets || !change(*widgets) || widgets->size() > maximumPlacedWidgets) return false;
    return writePlacedWidgets(*widgets);
}

// Both callers hold the placed lock. The content is built in full before anything is written, so
// one bad record leaves the old list as it was.
bool WidgetCenter::writePlacedWidgets(const std::vector<PlacedWidget>& widgets) {
    if (widgets.size() > maximumPlacedWidgets) return false;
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
