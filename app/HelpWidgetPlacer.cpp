// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HelpWidgetPlacer.h"

#include "app/SiblingProgram.h"
#include "core/Session.h"
#include "intents/CalculatorTimeline.h"
#include "keypad/KeyPress.h"
#include "keypad/SurfaceSession.h"
#include "platform/AutostartEntry.h"
#include "platform/SystemInfo.h"
#include "platform/WidgetCenter.h"
#include "platform/qt/LogCategories.h"
#include "widgetui/HostAutostart.h"
#include "widgetui/PlacementRefusal.h"
#include "widgetui/Placements.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QCoreApplication>

#include <exception>
#include <memory>
#include <sstream>
#include <utility>

// The help pages draw the widget views, so every program holding the app's QML holds the widgets' too.
Q_IMPORT_QML_PLUGIN(Zentaro_WidgetsPlugin)

namespace zentaro::app {
namespace {

widgetui::Placements placementsOf(keypad::SurfaceSession& session) {
    return widgetui::Placements(session.widgetCenter(), widgetui::Placements::controlsFileIn(session.core().folder()));
}

QString placedText(widgetui::Placeable placeable) {
    switch (placeable) {
    case widgetui::Placeable::small:
        return QCoreApplication::translate("HelpWidgetPlacer", "Small widget placed.");
    case widgetui::Placeable::large:
        return QCoreApplication::translate("HelpWidgetPlacer", "Large widget placed.");
    case widgetui::Placeable::controls:
        return QCoreApplication::translate("HelpWidgetPlacer", "Controls panel placed.");
    }
    return {};
}

// A placed widget shows at once: the host starts when it is not running, and a start while it runs hands
// over to the running one. $ZENTARO_WIDGETS_PROGRAM, when set, names the program to start (empty: none).
void startWidgetHost() {
    const SiblingStart host = startSiblingProgram("vobrel-widgets", "ZENTARO_WIDGETS_PROGRAM", {});
    if (!host.program.isEmpty() && !host.started)
        qCWarning(logging::widgets, "the widget host %s could not be started", qUtf8Printable(host.program));
}

// Whether the widget was placed, and the message that says so or why not.
std::pair<bool, QString> placeNow(keypad::SurfaceSession& session, widgetui::Placeable placeable, bool isTablet,
                                  int systemMajorVersion) {
    try {
        core::Calculator& calculator = session.core().calculator();
        const widgetui::DeviceFacts device{isTablet, systemMajorVersion, calculator.decimalSeparator()};
        const intents::Provider provider(session.core().userDefaults(), calculator);
        widgetui::Placements placements = placementsOf(session);
        const widgetui::PlacementOutcome outcome = widgetui::placeOnDevice(placements, placeable, device, provider);
        switch (outcome.status) {
        case widgetui::PlacementOutcome::Status::placed: {
            // As when the host places it: the first widget starts the host at login from now on.
            platform::AutostartEntry autostart = widgetui::hostAutostartEntry();
            std::ostringstream problem;
            widgetui::autostartFollows(autostart, placements, problem);
            if (!problem.str().empty()) qCWarning(logging::platform, "%s", problem.str().c_str());
            return {true,
                    placedText(placeable) + u' ' +
                        QCoreApplication::translate("HelpWidgetPlacer", "The widget host (vobrel-widgets) shows it.")};
        }
        case widgetui::PlacementOutcome::Status::unavailable:
            return {
                false,
                QCoreApplication::translate("HelpWidgetPlacer", "Not placed: %1.").arg(widgetui::refusalText(outcome))};
        case widgetui::PlacementOutcome::Status::notStored:
            break;
        }
        return {false,
                QCoreApplication::translate("HelpWidgetPlacer", "Not placed: the placement could not be stored.")};
    } catch (const std::exception& error) {
        return {false, QCoreApplication::translate("HelpWidgetPlacer", "Not placed: %1")
                           .arg(QString::fromLocal8Bit(error.what()))};
    }
}

}  // namespace

HelpWidgetPlacer::HelpWidgetPlacer(QObject* parent)
    : QObject(parent), systemMajorVersion_(platform::SystemInfo::majorVersion()) {}

HelpWidgetPlacer::HelpWidgetPlacer(keypad::SurfaceSession& session, QObject* parent) : HelpWidgetPlacer(parent) {
    beginWith(session);
}

void HelpWidgetPlacer::setIsTablet(bool tablet) {
    if (tablet == isTablet_) return;
    isTablet_ = tablet;
    emit deviceChanged();
}

void HelpWidgetPlacer::setSystemMajorVersion(int version) {
    if (version == systemMajorVersion_) return;
    systemMajorVersion_ = version;
    emit deviceChanged();
}

bool HelpWidgetPlacer::offers(const QString& kind) const {
    const auto placeable = widgetui::placeableNamed(kind.toStdString());
    // The decimal separator only names the controls; whether they are offered does not depend on it.
    return placeable && !widgetui::unavailableReason(*placeable, isTablet_, systemMajorVersion_, ".");
}

bool HelpWidgetPlacer::place(const QString& kind) {
    const auto placeable = widgetui::placeableNamed(kind.toStdString());
    if (!placeable) {
        tell(false,
             QCoreApplication::translate("HelpWidgetPlacer", "Not placed: there is no widget named \"%1\".").arg(kind));
        return false;
    }
    // Placing writes the stores and calculates the widget's first entry: on the press thread, after the
    // keys pressed before.
    auto told = std::make_shared<std::pair<bool, QString>>();
    session().keyPress().afterPresses(
        [told, &session = session(), placeable = *placeable, tablet = isTablet_, version = systemMajorVersion_] {
            *told = placeNow(session, placeable, tablet, version);
            return true;
        },
        this,
        [this, told] {
            if (told->first) startWidgetHost();
            tell(told->first, told->second);
        });
    return true;
}

QStringList HelpWidgetPlacer::placements() const {
    QStringList names;
    try {
        const auto placed = placementsOf(session()).list();
        if (!placed) return names;
        for (const widgetui::Placeable placeable : *placed)
            names.append(QString::fromLatin1(widgetui::placeableName(placeable)));
    } catch (const std::exception& error) {
        qCWarning(logging::store, "the placements could not be read: %s", error.what());
    }
    return names;
}

void HelpWidgetPlacer::tell(bool placed, const QString& message) {
    lastPlaced_ = placed;
    message_ = message;
    emit messageChanged();
}

}  // namespace zentaro::app
