// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/TodayPanelController.h"

#include "keypad/KeyPress.h"
#include "keypad/SurfaceSession.h"
#include "platform/WidgetCenter.h"
#include "platform/qt/LogCategories.h"

#include <algorithm>
#include <exception>

namespace zentaro::widgetui {

// Holds the panel's display mode, size limits and presence, and tells QML when they change. Window
// states and key presses both feed presence_; when it reports that the panel has just gone,
// controller_ is told, which was given reloadAllTimelines as its callback. That reload is handed
// to the session's KeyPress, to run after the presses. The constructor with a session delegates to
// this one, so the callback is in place before binding starts.
TodayPanelController::TodayPanelController(QObject* parent)
    : QObject(parent), controller_([this] { reloadAllTimelines(); }) {}

TodayPanelController::TodayPanelController(keypad::SurfaceSession& session, QObject* parent)
    : TodayPanelController(parent) {
    beginWith(session);
}

void TodayPanelController::reloadAllTimelines() {
    // The function captures the widget centre and not this panel, so it does not depend on the
    // panel still existing when it runs; the centre must still exist.
    session().keyPress().afterPresses([&center = session().widgetCenter()] {
        try {
            if (!center.reloadAllTimelines()) qCWarning(logging::today, "the widgets could not be asked to reload");
        } catch (const std::exception& error) {
            qCWarning(logging::today, "the widgets could not be asked to reload: %s", error.what());
        }
        // A failed reload also ends here with true; the log alone tells of it.
        return true;
    });
}

void TodayPanelController::begin(keypad::SurfaceSession& session) {
    connect(&session.keyPress(), &keypad::KeyPress::pressed, this, [this] {
        // Only a key that brings the panel back changes the value, so further keys send no signal.
        const bool before = presence_.presented();
        presence_.keyPressed();
        if (presence_.presented() != before) emit presentedChanged();
    });
}

bool TodayPanelController::canExpand() const {
    return intents::TodayViewController::largestAvailableDisplayMode ==
           intents::TodayViewController::DisplayMode::expanded;
}

void TodayPanelController::setExpanded(bool expanded) {
    // Only expanding can be refused; going back to compact is always possible.
    if (expanded && !canExpand()) return;
    const auto mode = expanded ? intents::TodayViewController::DisplayMode::expanded
                               : intents::TodayViewController::DisplayMode::compact;
    if (mode == mode_) return;
    mode_ = mode;
    // The mode is already stored here, because the content size is computed from it whenever a
    // listener reads it.
    emit expandedChanged();
    emit sizeChanged();
}

void TodayPanelController::setMaximumWidth(qreal width) {
    // Clamping comes before the comparison, so a width of -5 after 0 counts as unchanged.
    width = std::max<qreal>(0, width);
    if (width == maximumWidth_) return;
    maximumWidth_ = width;
    emit sizeChanged();
}

void TodayPanelController::setCompactHeight(qreal height) {
    height = std::max<qreal>(0, height);
    if (height == compactHeight_) return;
    compactHeight_ = height;
    emit sizeChanged();
}

intents::TodayViewController::Size TodayPanelController::preferredSize() const {
    return intents::TodayViewController::preferredContentSize(mode_, {maximumWidth_, compactHeight_});
}

void TodayPanelController::windowStateChanged(bool visible, bool minimised, bool active) {
    const bool before = presence_.presented();
    // The result is true only for a disappearance; an appearance returns false although it changes
    // presented(), hence the separate comparison with the earlier value.
    if (presence_.update({visible, minimised, active})) {
        controller_.viewWillDisappear();
    }
    if (presence_.presented() != before) emit presentedChanged();
}

}  // namespace zentaro::widgetui
