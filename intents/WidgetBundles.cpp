// SPDX-License-Identifier: GPL-3.0-or-later
#include "intents/WidgetBundles.h"

namespace zentaro::intents {

// Decides what the widget host is offered for a device and a system version. widgetBundleBody
// picks one of the two bundles, and each builds a new list on every call.
std::vector<CWidget::Family> CWidget::supportedFamilies(bool isTablet) {
    if (isTablet) return {Family::large};
    return {Family::large, Family::small};
}

std::vector<BundleItem> WidgetsBundle17::body() { return {CWidget{}}; }

std::vector<BundleItem> WidgetsBundle18::body(const std::string& decimalSeparator) {
    std::vector<BundleItem> items;
    // The key controls are moved into the list, while the display controls below are copied.
    for (CControlWidget& control : standardKeyControls(decimalSeparator)) items.emplace_back(std::move(control));
    for (const CControlWidgetDisplay& display : standardDisplayControls()) items.emplace_back(display);
    items.emplace_back(CWidget{});
    return items;
}

std::vector<BundleItem> widgetBundleBody(int systemMajorVersion, const std::string& decimalSeparator) {
    // Version 18 itself gets the long list; for 17 the separator goes unused.
    return systemMajorVersion >= 18 ? WidgetsBundle18::body(decimalSeparator) : WidgetsBundle17::body();
}

}  // namespace zentaro::intents
