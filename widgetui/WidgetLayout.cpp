// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/WidgetLayout.h"

#include "keypad/Accent.h"
#include "keypad/KeypadLayout.h"
#include "platform/qt/LogCategories.h"

namespace zentaro::widgetui {

std::optional<RenderingMode> renderingModeNamed(const QString& name) {
    if (name == QLatin1String("fullColor")) return RenderingMode::fullColor;
    if (name == QLatin1String("accented")) return RenderingMode::accented;
    if (name == QLatin1String("vibrant")) return RenderingMode::vibrant;
    return std::nullopt;
}

void WidgetLayout::setShowWidgetBackground(bool shown) {
    if (shown == showWidgetBackground_) return;
    showWidgetBackground_ = shown;
    emit changed();
}

void WidgetLayout::setRenderingMode(const QString& name) {
    const auto mode = renderingModeNamed(name);
    if (!mode) {
        qCWarning(logging::widgets, "unknown rendering mode %s; full colour is used", qUtf8Printable(name));
    }
    const RenderingMode next = mode.value_or(RenderingMode::fullColor);
    const QString nextName = mode ? name : QStringLiteral("fullColor");
    if (nextName == renderingModeName_) return;
    renderingModeName_ = nextName;
    mode_ = next;
    emit changed();
}

QColor WidgetLayout::equalButtonColor(bool gradient) {
    if (gradient) return keypad::Accent::systemOrange();
    return QColor::fromRgbF(1, 1, 1, keypad::functionKeyOpacity);
}

}  // namespace zentaro::widgetui
