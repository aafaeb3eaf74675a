// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/WidgetLayout.h"

#include "keypad/Accent.h"
#include "keypad/KeypadLayout.h"

namespace zentaro::widgetui {

// Stores the host's two settings and tells QML when one really changes; an equal value returns
// early, which spares the bindings a needless update. The colour helper serves both widget sizes.
void WidgetLayout::setShowWidgetBackground(bool shown) {
    if (shown == showWidgetBackground_) return;
    showWidgetBackground_ = shown;
    emit changed();
}

void WidgetLayout::setRenderingMode(renderingModeValue::Value value) {
    // Converted first, so that the comparison and the stored value use the same type.
    const RenderingMode next = renderingModeValue::modeOf(value);
    if (next == mode_) return;
    mode_ = next;
    emit changed();
}

QColor WidgetLayout::equalButtonColor(bool gradient) {
    if (gradient) return keypad::Accent::systemOrange();
    return QColor::fromRgbF(1, 1, 1, keypad::functionKeyOpacity);
}

}  // namespace zentaro::widgetui
