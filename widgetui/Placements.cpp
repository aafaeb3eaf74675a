#include "widgetui/Placements.h"

#include "intents/WidgetBundles.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace zentaro::widgetui {
namespace {

constexpr const char* widgetKind = "CWidget";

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

const char* placeableName(Placeable placeable) {
    switch (placeable) {
    case Placeable::small: return "small";
    case Placeable::large: return "large";
    case Placeable::controls: return "controls";
    }
    return "";
}

std::optional<std::string> unavailableReason(Placeable placeable, bool isTablet, int systemMajorVersion,
                                             const std::string& decimalSeparator) {
    const std::vector<intents::BundleItem> bundle = intents::widgetBundleBody(systemMajorVersion, decimalSeparator);
    if (placeable == Placeable::controls) {
        const bool offersControls = std::any_of(bundle.begin(), bundle.end(), [](const intents::BundleItem& item) {
            return std::holds_alternative<intents::CControlWidget>(item);
        });
        if (offersControls) return std::nullopt;
        return "the controls need system version 18 or later (this is " + std::to_string(systemMajorVersion) + ")";
    }
    const auto families = intents::CWidget::supportedFamilies(isTablet);
    const auto family = placeable == Placeable::small ? intents::CWidget::Family::small : intents::CWidget::Family::large;
    if (std::find(families.begin(), families.end(), family) != families.end()) return std::nullopt;
    return std::string("a tablet offers only the large widget");
}

Placements::Placements(platform::WidgetCenter& center, std::filesystem::path controlsFile)
    : center_(center), controlsFile_(std::move(controlsFile)) {}

std::filesystem::path Placements::controlsFileIn(const std::filesystem::path& groupContainer) {
    return groupContainer / "widgethost" / "controls";
}

bool Placements::controlsPlaced() const {
    std::error_code error;
    return std::filesystem::exists(controlsFile_, error);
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
        std::ofstream out(controlsFile_, std::ios::trunc);
        out << "placed\n";
        return static_cast<bool>(out.flush());
    }
    return center_.updatePlacedWidgets([placeable](std::vector<platform::PlacedWidget>& widgets) {
        widgets.push_back({widgetKind, placeableName(placeable)});
        return true;
    });
}

Placements::Removal Placements::remove(Placeable placeable) {
    if (placeable == Placeable::controls) {
        if (!controlsPlaced()) return Removal::notPlaced;
        std::error_code error;
        std::filesystem::remove(controlsFile_, error);
        return error ? Removal::failed : Removal::removed;
    }
    bool read = false;
    bool found = false;
    const bool written = center_.updatePlacedWidgets([&](std::vector<platform::PlacedWidget>& widgets) {
        read = true;
        const auto latest = std::find_if(widgets.rbegin(), widgets.rend(), [placeable](const platform::PlacedWidget& widget) {
            return widgetPlaceable(widget) == placeable;
        });
        found = latest != widgets.rend();
        if (found) widgets.erase(std::next(latest).base());
        return found;
    });
    if (written) return Removal::removed;
    return read && !found ? Removal::notPlaced : Removal::failed;
}

PlacementOutcome placeOnDevice(Placements& placements, Placeable placeable, const DeviceFacts& device,
                               const intents::Provider& provider) {
    PlacementOutcome outcome;
    if (auto reason = unavailableReason(placeable, device.isTablet, device.systemMajorVersion, device.decimalSeparator)) {
        outcome.status = PlacementOutcome::Status::unavailable;
        outcome.reason = std::move(*reason);
        return outcome;
    }
    if (placeable != Placeable::controls) outcome.preview = provider.snapshot();
    outcome.status = placements.place(placeable) ? PlacementOutcome::Status::placed : PlacementOutcome::Status::notStored;
    return outcome;
}

}  // namespace zentaro::widgetui
