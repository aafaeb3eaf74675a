// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/Placements.h"

#include "intents/WidgetBundles.h"
#include "platform/AtomicFiles.h"
#include "widgetui/WidgetPositions.h"

#include <algorithm>
#include <system_error>

namespace zentaro::widgetui {
namespace {

// Keeps two stores, the widget centre's list for small and large widgets and a marker file for the
// controls panel, and shows them as one sequence with the panel last. An index into that sequence
// links the methods: remove and removeNumbered turn a kind into an index, and removeAt checks it
// against a fresh list before it erases. A successful removal then moves the stored positions,
// because their keys depend on the placements before them. placeOnDevice sits on top: it checks
// the device and the widget limit, takes the preview, and only then stores.
constexpr const char* widgetKind = "CWidget";

// Entries of another kind or family give nothing. list() and removeAt both pass over them, which
// keeps their indexes in step.
std::optional<Placeable> widgetPlaceable(const platform::PlacedWidget& widget) {
    if (widget.kind != widgetKind) return std::nullopt;
    if (widget.family == "small") return Placeable::small;
    if (widget.family == "large") return Placeable::large;
    return std::nullopt;
}

}  // namespace

std::optional<Placeable> placeableNamed(std::string_view name) {
    if (name == "small") return Placeable::small;
    if (name == "large") return Placeable::large;
    if (name == "controls") return Placeable::controls;
    return std::nullopt;
}

// place() writes this name as a widget's family and widgetPlaceable reads it back, so the strings
// here and there must stay equal.
const char* placeableName(Placeable placeable) {
    switch (placeable) {
    case Placeable::small:
        return "small";
    case Placeable::large:
        return "large";
    case Placeable::controls:
        return "controls";
    }
    return "";
}

std::optional<std::string> unavailableReason(Placeable placeable, bool isTablet, int systemMajorVersion,
                                             const std::string& decimalSeparator) {
    const std::vector<intents::BundleItem> bundle = intents::widgetBundleBody(systemMajorVersion, decimalSeparator);
    if (placeable == Placeable::controls) {
        // The bundle decides whether there are controls; the 18 in the refusal below is only text
        // and must follow the bundle.
        const bool offersControls = std::any_of(bundle.begin(), bundle.end(), [](const intents::BundleItem& item) {
            return std::holds_alternative<intents::CControlWidget>(item);
        });
        if (offersControls) return std::nullopt;
        return "the controls need system version 18 or later (this is " + std::to_string(systemMajorVersion) + ")";
    }
    const auto families = intents::CWidget::supportedFamilies(isTablet);
    const auto family =
        placeable == Placeable::small ? intents::CWidget::Family::small : intents::CWidget::Family::large;
    if (std::find(families.begin(), families.end(), family) != families.end()) return std::nullopt;
    return std::string("a tablet offers only the large widget");
}

Placements::Placements(platform::WidgetCenter& center, std::filesystem::path controlsFile)
    : center_(center), controlsFile_(std::move(controlsFile)) {}

std::filesystem::path Placements::controlsFileIn(const std::filesystem::path& groupContainer) {
    return groupContainer / "widgethost" / "controls";
}

bool Placements::controlsPlaced() const {
    // Only a file of its own counts: a link there (dangling or not) is nobody's placement.
    std::error_code error;
    // With an error code nothing is thrown: a missing file or an unreadable folder has no regular
    // file's status and counts as not placed.
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(controlsFile_, error));
}

std::optional<std::vector<Placeable>> Placements::list() const {
    const auto widgets = center_.placedWidgets();
    if (!widgets) return std::nullopt;
    std::vector<Placeable> placed;
    for (const platform::PlacedWidget& widget : *widgets) {
        if (const auto placeable = widgetPlaceable(widget)) placed.push_back(*placeable);
    }
    if (controlsPlaced()) placed.push_back(Placeable::controls);
    return placed;
}

bool Placements::place(Placeable placeable) {
    if (placeable == Placeable::controls) {
        if (controlsPlaced()) return true;
        std::error_code error;
        std::filesystem::create_directories(controlsFile_.parent_path(), error);
        if (error) return false;
        // Only the file's presence is checked by controlsPlaced, not its text.
        return platform::replaceFileAtomically(controlsFile_, "placed\n");
    }
    return center_.updatePlacedWidgets([placeable](std::vector<platform::PlacedWidget>& widgets) {
        // Appending keeps list() in the order of placing, on which remove relies to find the
        // latest.
        widgets.push_back({widgetKind, placeableName(placeable)});
        return true;
    });
}

// For a group container G the controls file is G/widgethost/controls and the positions are
// G/widgethost/positions.
WidgetPositions Placements::positions() const { return WidgetPositions(controlsFile_.parent_path() / "positions"); }

Placements::Removal Placements::remove(Placeable placeable) {
    const auto before = list();
    if (!before) return Removal::failed;
    const auto latest = std::find(before->rbegin(), before->rend(), placeable);
    if (latest == before->rend()) return Removal::notPlaced;
    // Turns the reverse iterator into a forward index: in small, large, small the latest small is
    // 3 steps from rend, so its index is 2.
    return removeAt(static_cast<std::size_t>(std::distance(latest, before->rend()) - 1), placeable);
}

Placements::Removal Placements::removeNumbered(Placeable placeable, std::size_t number) {
    const auto before = list();
    if (!before) return Removal::failed;
    std::size_t seen = 0;
    for (std::size_t index = 0; index < before->size(); ++index) {
        // The count rises only on a match of kind, so number 2 of small in small, large, small is
        // index 2. Number 0 matches nothing, as the count is at least 1 when compared.
        if ((*before)[index] == placeable && ++seen == number) return removeAt(index, placeable);
    }
    return Removal::notPlaced;
}

Placements::Removal Placements::removeAt(std::size_t index, Placeable placeable) {
    const auto before = list();
    if (!before) return Removal::failed;
    // The list may have changed since the caller took its index, so a different kind there ends
    // the removal instead of taking a neighbour.
    if (index >= before->size() || (*before)[index] != placeable) return Removal::notPlaced;
    Removal removal = Removal::failed;
    if (placeable == Placeable::controls) {
        std::error_code error;
        // A file already gone sets no error and so counts as removed.
        std::filesystem::remove(controlsFile_, error);
        removal = error ? Removal::failed : Removal::removed;
    } else {
        // The index-th placement is the index-th widget the centre lists: the panel comes after them all.
        bool found = false;
        const bool written = center_.updatePlacedWidgets([&](std::vector<platform::PlacedWidget>& widgets) {
            std::size_t seen = 0;
            for (auto widget = widgets.begin(); widget != widgets.end(); ++widget) {
                if (!widgetPlaceable(*widget)) continue;
                // Counts recognised widgets only: with a foreign entry, a small and a large, index
                // 1 is the large, the third entry of the raw list.
                if (seen++ != index) continue;
                found = widgetPlaceable(*widget) == placeable;
                if (found) widgets.erase(widget);
                // The erase invalidates the iterator, so the loop must end here.
                break;
            }
            return found;
        });
        // An erased widget whose list was not written is failed; when nothing was erased it is
        // notPlaced.
        removal = written ? Removal::removed : found ? Removal::failed : Removal::notPlaced;
    }
    if (removal == Removal::removed) movePositionsAfterRemoval(*before, index);
    return removal;
}

// The placements after the removed one of its kind now count one less: their positions follow their keys.
void Placements::movePositionsAfterRemoval(const std::vector<Placeable>& before, std::size_t removedIndex) {
    std::vector<Placeable> after = before;
    after.erase(after.begin() + static_cast<std::ptrdiff_t>(removedIndex));
    const std::vector<std::string> oldKeys = placementKeys(before);
    const std::vector<std::string> newKeys = placementKeys(after);
    WidgetPositions stored = positions();
    const auto known = stored.read();
    // Removing the first of small, small, large leaves small, large: the remaining small takes
    // over the first small's key, while the large keeps its own and is skipped. Going upwards,
    // each old key is looked up before it is given a new position.
    for (std::size_t i = 0; i < after.size(); ++i) {
        const std::string& oldKey = oldKeys[i < removedIndex ? i : i + 1];
        if (oldKey == newKeys[i]) continue;
        const auto found = known.find(oldKey);
        if (found != known.end()) {
            stored.store(newKeys[i], found->second);
        } else {
            // Without a stored position of its own, the placement must not inherit the one left
            // under its new key.
            stored.forget(newKeys[i]);
        }
    }
    // The last key of the removed kind is no longer anyone's.
    std::size_t last = oldKeys.size();
    for (std::size_t i = before.size(); i-- > 0;) {
        if (before[i] == before[removedIndex]) {
            last = i;
            break;
        }
    }
    if (last < oldKeys.size()) stored.forget(oldKeys[last]);
}

PlacementOutcome placeOnDevice(Placements& placements, Placeable placeable, const DeviceFacts& device,
                               const intents::Provider& provider) {
    PlacementOutcome outcome;
    if (auto reason =
            unavailableReason(placeable, device.isTablet, device.systemMajorVersion, device.decimalSeparator)) {
        outcome.status = PlacementOutcome::Status::unavailable;
        outcome.reason = std::move(*reason);
        return outcome;
    }
    if (placeable != Placeable::controls) {
        const auto placed = placements.list();
        // An unreadable list counts as 0 widgets, so the outcome then rests on whether place() can
        // store.
        const auto widgets = placed ? std::count_if(placed->begin(), placed->end(),
                                                    [](Placeable each) { return each != Placeable::controls; })
                                    : 0;
        if (static_cast<std::size_t>(widgets) >= platform::WidgetCenter::maximumPlacedWidgets) {
            outcome.status = PlacementOutcome::Status::unavailable;
            outcome.reason = std::to_string(widgets) + " widgets are placed, the most a host shows";
            // A count above 0 is what makes refusalText choose the translated sentence over the
            // English reason.
            outcome.placedWidgets = static_cast<std::size_t>(widgets);
            return outcome;
        }
        // Taken before storing, so an outcome of notStored can carry a preview too.
        outcome.preview = provider.snapshot();
    }
    outcome.status =
        placements.place(placeable) ? PlacementOutcome::Status::placed : PlacementOutcome::Status::notStored;
    return outcome;
}

}  // namespace zentaro::widgetui
