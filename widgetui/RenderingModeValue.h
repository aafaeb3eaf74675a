// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgetui/WidgetLayoutTables.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

// The rendering mode as QML names it: RenderingMode.FullColor, RenderingMode.Accented, RenderingMode.Vibrant.
// QML reads only enumerators that begin with a capital, so the modes are given again under such names.
namespace zentaro::widgetui::renderingModeValue {
Q_NAMESPACE
QML_NAMED_ELEMENT(RenderingMode)

enum Value {
    FullColor = static_cast<int>(RenderingMode::fullColor),
    Accented = static_cast<int>(RenderingMode::accented),
    Vibrant = static_cast<int>(RenderingMode::vibrant),
};
Q_ENUM_NS(Value)

inline Value of(RenderingMode mode) { return static_cast<Value>(mode); }
// A value QML or a window property gives; full colour for any other number.
inline RenderingMode modeOf(int value) {
    switch (value) {
    case Accented:
        return RenderingMode::accented;
    case Vibrant:
        return RenderingMode::vibrant;
    default:
        return RenderingMode::fullColor;
    }
}

}  // namespace zentaro::widgetui::renderingModeValue
