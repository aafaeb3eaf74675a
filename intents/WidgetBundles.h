// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "intents/ControlWidgets.h"
#include "intents/IntentResult.h"

#include <string>
#include <variant>
#include <vector>

namespace zentaro::intents {

// The calculator widget.
struct CWidget {
    std::string kind = "CWidget";

    enum class Family { small, large };
    // A tablet offers only the large widget; other devices the large and the small one.
    static std::vector<Family> supportedFamilies(bool isTablet);
};

// The widget's configuration: nothing to configure.
struct ConfigurationAppIntent {
    static constexpr IntentTraits traits{"Configuration", false, false};
};

using BundleItem = std::variant<CControlWidget, CControlWidgetDisplay, CWidget>;

// What the widget host offers. From system version 18 on: the twenty key controls, the two display controls,
// then the widget; before it, the widget alone.
struct WidgetsBundle17 {
    static std::vector<BundleItem> body();
};
struct WidgetsBundle18 {
    static std::vector<BundleItem> body(const std::string& decimalSeparator);
};
std::vector<BundleItem> widgetBundleBody(int systemMajorVersion, const std::string& decimalSeparator);

}  // namespace zentaro::intents
