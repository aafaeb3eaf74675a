#include "deliverables/vobrel-widgets/HostCommands.h"

namespace zentaro::widgethost {

int placeWidget(widgetui::Placements& placements, widgetui::Placeable placeable, const DeviceFacts& device,
                const intents::Provider& provider, std::ostream& out, std::ostream& err) {
    const char* name = widgetui::placeableName(placeable);
    const widgetui::PlacementOutcome outcome = widgetui::placeOnDevice(placements, placeable, device, provider);
    if (outcome.preview) out << "preview: " << outcome.preview->equation << " = " << outcome.preview->result << "\n";
    switch (outcome.status) {
    case widgetui::PlacementOutcome::Status::placed:
        out << "placed " << name << "\n";
        return 0;
    case widgetui::PlacementOutcome::Status::unavailable:
        err << "vobrel-widgets: cannot place " << name << ": " << outcome.reason << "\n";
        return 1;
    case widgetui::PlacementOutcome::Status::notStored:
        break;
    }
    err << "vobrel-widgets: the placement could not be stored\n";
    return 1;
}

int removeWidget(widgetui::Placements& placements, widgetui::Placeable placeable, std::ostream& out, std::ostream& err) {
    const char* name = widgetui::placeableName(placeable);
    switch (placements.remove(placeable)) {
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
    for (const widgetui::Placeable placeable : *placed) out << widgetui::placeableName(placeable) << "\n";
    return 0;
}

int requestReload(platform::WidgetCenter& center, std::ostream& err) {
    if (center.reloadAllTimelines()) return 0;
    err << "vobrel-widgets: the reload request could not be written\n";
    return 1;
}

}  // namespace zentaro::widgethost
