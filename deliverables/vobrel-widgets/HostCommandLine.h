// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/RendererName.h"
#include "widgetui/Placements.h"
#include "widgetui/WidgetLayoutTables.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zentaro::widgethost {

// What one start of the widget host was asked to do.
struct HostCommandLine {
    enum class Action { show, place, remove, list, reload, autostart, help };
    Action action = Action::show;
    std::optional<widgetui::Placeable> placeable;  // for place and remove
    std::optional<std::size_t> number;             // for remove: which of that kind, from 1, as list numbers them
    std::string autostart;                         // for autostart: "on", "off" or "status"
    std::string idiom;                             // "", "phone" or "tablet"
    widgetui::RenderingMode renderingMode = widgetui::RenderingMode::fullColor;
    bool renderingGiven = false;  // --rendering was given; else the choice made in a widget's menu holds
    bool showWidgetBackground = true;
    std::optional<platform::Renderer> graphics;  // none leaves it to $ZENTARO_GRAPHICS, else automatic
    bool testControl = false;  // read test commands on standard input
};

struct CommandLineError {
    std::string message;
};

// Reads the arguments after the program name; an error names what is wrong.
std::variant<HostCommandLine, CommandLineError> parseHostCommandLine(const std::vector<std::string>& arguments);

extern const char* const hostUsage;

}  // namespace zentaro::widgethost
