// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zentaro::platform {

// One widget the user has placed on a host.
struct PlacedWidget {
    std::string kind;    // "CWidget"
    std::string family;  // "small", "large", ...

    friend bool operator==(const PlacedWidget&, const PlacedWidget&) = default;
};

// The widget centre shared by every process through the folder `widgetcenter/` of the group container.
// Both files are replaced whole (written beside, then renamed), so a reader sees the old or the new
// content, never a part; hosts watch the folder (inotify) to learn of changes.
//
//   reloads  the reload generation: one line with a decimal number. reloadAllTimelines() adds one, under an
//            exclusive lock on `reloads.lock`, so two requests at once both count. A host that sees the
//            number change builds fresh timelines for all its widgets.
//   placed   the widgets placed now, one a line: kind, a tab, family. Written whole by the widget host
//            whenever the user adds or removes one. Lines without a tab are skipped; lines beyond
//            maximumPlacedWidgets are ignored (with a message) and dropped at the next write.
//
// Both are read as small files (readSmallFile): a link, a FIFO or a huge file there is refused, not read.
class WidgetCenter {
public:
    // The most widgets a host shows: more than a 1920×1080 screen holds of the small ones (about 45), and
    // each is a window of its own, so a list of hundreds would only cost memory.
    static constexpr std::size_t maximumPlacedWidgets = 48;

    // The centre inside `groupContainer`; the folder is created when first written.
    explicit WidgetCenter(std::filesystem::path groupContainer);

    const std::filesystem::path& folder() const { return folder_; }

    // Asks every host to reload the timelines of all its widgets. False when the request could not be
    // written (the caller has nothing else to do about it).
    bool reloadAllTimelines();
    // The current reload generation; 0 before the first request or when the file cannot be read.
    std::uint64_t reloadGeneration() const;

    // The placed widgets; none when the list cannot be read (an absent file is an empty list).
    std::optional<std::vector<PlacedWidget>> placedWidgets() const;
    // Replaces the list of placed widgets (the widget host's side). False when it could not be written or
    // holds more than maximumPlacedWidgets.
    bool setPlacedWidgets(const std::vector<PlacedWidget>& widgets);
    // Reads the list, lets `change` edit it and writes it back while no other program can change it, so that
    // two programs placing at the same moment both keep their widget. Nothing is written when `change`
    // declines (returns false). False when the list could not be read or written, `change` declined, or the
    // list would hold more than maximumPlacedWidgets.
    bool updatePlacedWidgets(const std::function<bool(std::vector<PlacedWidget>&)>& change);

private:
    bool replaceFile(const std::string& name, const std::string& content);
    bool writePlacedWidgets(const std::vector<PlacedWidget>& widgets);

    std::filesystem::path folder_;
};

}  // namespace zentaro::platform
