// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/vobrel-widgets/HostCommands.h"

#include "widgetui/WidgetPositions.h"

#include <algorithm>
#include <map>

namespace zentaro::widgethost {

// Carries out the requests that need no window, working on a placement store, an autostart entry
// or a widget centre that the caller has already opened. Each function turns the outcome it gets
// back into lines on the given streams and into an exit status; a reload is silent when it works.
// Nothing is kept here between calls, so commands affect one another only through what the passed
// objects store.
int placeWidget(widgetui::Placements& placements, widgetui::Placeable placeable, const DeviceFacts& device,
                const intents::Provider& provider, std::ostream& out, std::ostream& err) {
    const char* name = widgetui::placeableName(placeable);
    const widgetui::PlacementOutcome outcome = widgetui::placeOnDevice(placements, placeable, device, provider);
    // Written before the outcome is looked at, so a refused placement that carries a preview still
    // shows it.
    if (outcome.preview) out << "preview: " << outcome.preview->equation << " = " << outcome.preview->result << "\n";
    switch (outcome.status) {
    case widgetui::PlacementOutcome::Status::placed:
        out << "placed " << name << "\n";
        return 0;
    case widgetui::PlacementOutcome::Status::unavailable:
        err << "vobrel-widgets: cannot place " << name << ": " << outcome.reason << "\n";
        return 1;
    // Shares the message after the switch, which also gives every path a return value.
    case widgetui::PlacementOutcome::Status::notStored:
        break;
    }
    err << "vobrel-widgets: the placement could not be stored\n";
    return 1;
}

int removeWidget(widgetui::Placements& placements, widgetui::Placeable placeable, std::optional<std::size_t> number,
                 std::ostream& out, std::ostream& err) {
    // The number becomes part of the name, so both messages say which widget was meant: "removed
    // large 2" with a number, "removed large" without.
    const std::string name =
        widgetui::placeableName(placeable) + (number ? " " + std::to_string(*number) : std::string());
    switch (number ? placements.removeNumbered(placeable, *number) : placements.remove(placeable)) {
    case widgetui::Placements::Removal::removed:
        out << "removed " << name << "\n";
        return 0;
    case widgetui::Placements::Removal::notPlaced:
        err << "vobrel-widgets: no " << name << " is placed\n";
        return 1;
    case widgetui::Placements::Removal::failed:
        break;
    }
    err << "vobrel-widgets: the placements could not be changed\n";
    return 1;
}

int listWidgets(const widgetui::Placements& placements, std::ostream& out, std::ostream& err) {
    const auto placed = placements.list();
    if (!placed) {
        err << "vobrel-widgets: the placed widgets could not be read\n";
        return 1;
    }
    const std::vector<std::string> keys = widgetui::placementKeys(*placed);
    // Positions are looked up by the same keys as placementKeys makes, so keys[i] belongs to the
    // i-th placement.
    const auto positions = placements.positions().read();
    // Counts only kinds placed more than once: small, large, large lists as "small", "large 1",
    // "large 2".
    std::map<widgetui::Placeable, std::size_t> seen;
    for (std::size_t i = 0; i < placed->size(); ++i) {
        const widgetui::Placeable kind = (*placed)[i];
        out << widgetui::placeableName(kind);
        // Widgets of one kind are told apart by their number, which `remove` takes.
        if (std::count(placed->begin(), placed->end(), kind) > 1) out << " " << ++seen[kind];
        // A widget with no stored position gets its name alone, and one whose screen has no name
        // gets only the coordinates.
        if (const auto found = positions.find(keys[i]); found != positions.end()) {
            out << "\t" << found->second.x << "," << found->second.y;
            if (!found->second.screen.empty()) out << " on " << found->second.screen;
        }
        out << "\n";
    }
    return 0;
}

int autostartCommand(platform::AutostartEntry& entry, const std::string& choice, std::ostream& out, std::ostream& err) {
    // Any word other than "on" and "off" falls through to the status below and changes nothing.
    if (choice == "on" || choice == "off") {
        if (!entry.choose(choice == "on")) {
            err << "vobrel-widgets: cannot write " << entry.file().string() << "\n";
            return 1;
        }
        out << "starting at login: " << choice << "\n";
        return 0;
    }
    const platform::AutostartEntry::Status status = entry.status();
    out << (status.enabled ? "on" : "off");
    // Without a choice by the user the bracket gives the placements as the reason, for example "on
    // (while widgets are placed)".
    if (status.choice != platform::AutostartEntry::Choice::none) {
        out << " (chosen)";
    } else {
        out << (status.enabled ? " (while widgets are placed)" : " (until a widget is placed)");
    }
    out << "\n";
    return 0;
}

int requestReload(platform::WidgetCenter& center, std::ostream& err) {
    if (center.reloadAllTimelines()) return 0;
    err << "vobrel-widgets: the reload request could not be written\n";
    return 1;
}

}  // namespace zentaro::widgethost
