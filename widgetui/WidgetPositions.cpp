// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/WidgetPositions.h"

#include "platform/AtomicFiles.h"

#include <charconv>
#include <sstream>
#include <system_error>

namespace zentaro::widgetui {
namespace {

// Keeps widget positions in a text file, one line for each key with the key, screen, x and y
// separated by tabs. Nothing is cached: a lookup reads the file again, and store and forget hand
// their change to update, which reads, changes and replaces the whole file under a lock. The keys
// can come from placementKeys, which numbers widgets of the same kind.
std::optional<int> number(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one int: "-40" passes, "12a" stops before the end and "99999999999"
    // is out of range.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// A screen's name goes into one field of one line.
std::string fieldText(std::string text) {
    for (char& character : text) {
        // A tab would add a field and a line break would split the line, and read skips lines
        // without exactly four fields.
        if (character == '\t' || character == '\n' || character == '\r') character = ' ';
    }
    return text;
}

}  // namespace

std::vector<std::string> placementKeys(const std::vector<Placeable>& placed) {
    std::map<Placeable, int> seen;
    std::vector<std::string> keys;
    keys.reserve(placed.size());
    for (const Placeable placeable : placed) {
        // A new counter starts at 0 and is raised before use, so each kind counts from 1: kinds A,
        // B, A give "A 1", "B 1", "A 2". The number depends on the order of the list, so removing
        // the first A turns "A 2" into "A 1".
        keys.push_back(std::string(placeableName(placeable)) + " " + std::to_string(++seen[placeable]));
    }
    return keys;
}

bool windowPositionsKnownOn(std::string_view platformName) {
    // "wayland", "wayland-egl", "wayland-brcm" and the like.
    return !platformName.starts_with("wayland");
}

WidgetPositions::WidgetPositions(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path WidgetPositions::fileIn(const std::filesystem::path& groupContainer) {
    return groupContainer / "widgethost" / "positions";
}

std::map<std::string, ScreenPosition> WidgetPositions::read() const {
    std::map<std::string, ScreenPosition> positions;
    const platform::SmallFile file = platform::readSmallFile(file_);
    // A file that cannot be read, such as one not yet written, gives no positions and no error.
    if (!file.read()) return positions;
    std::istringstream lines(file.content);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string field; std::getline(parts, field, '\t');) fields.push_back(field);
        // The screen may be empty but the key may not: a line with key, nothing, 5 and 6 still has
        // four fields and is kept.
        if (fields.size() != 4 || fields[0].empty()) continue;
        const std::optional<int> x = number(fields[2]);
        const std::optional<int> y = number(fields[3]);
        if (!x || !y) continue;
        // When a key appears twice, the later line wins.
        positions[fields[0]] = ScreenPosition{fields[1], *x, *y};
    }
    return positions;
}

std::optional<ScreenPosition> WidgetPositions::positionOf(const std::string& key) const {
    const auto positions = read();
    const auto found = positions.find(key);
    if (found == positions.end()) return std::nullopt;
    return found->second;
}

template <typename Change>
bool WidgetPositions::update(Change change) {
    std::error_code error;
    // The directory must exist before the lock file can be made in it; one that exists already is
    // no error.
    std::filesystem::create_directories(file_.parent_path(), error);
    if (error) return false;
    // The lock has its own file because the positions file is replaced below. It is held from
    // before the read until after the write, so two programs that both lock cannot overwrite each
    // other's change.
    const platform::FileLock lock(file_.parent_path() / "positions.lock");
    if (!lock.held()) return false;
    std::map<std::string, ScreenPosition> positions = read();
    // Nothing to change counts as success and leaves the file untouched.
    if (!change(positions)) return true;
    std::string content;
    for (const auto& [key, position] : positions) {
        content += fieldText(key) + "\t" + fieldText(position.screen) + "\t" + std::to_string(position.x) + "\t" +
                   std::to_string(position.y) + "\n";
    }
    return platform::replaceFileAtomically(file_, content);
}

bool WidgetPositions::store(const std::string& key, const ScreenPosition& position) {
    return update([&](std::map<std::string, ScreenPosition>& positions) {
        const auto found = positions.find(key);
        // An unchanged position avoids a rewrite.
        if (found != positions.end() && found->second == position) return false;
        positions[key] = position;
        return true;
    });
}

bool WidgetPositions::forget(const std::string& key) {
    // Forgetting an unknown key erases nothing and so also returns true without writing.
    return update([&](std::map<std::string, ScreenPosition>& positions) { return positions.erase(key) > 0; });
}

}  // namespace zentaro::widgetui
