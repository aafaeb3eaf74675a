// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/vobrel-today/TodayRun.h"

#include "core/Session.h"
#include "deliverables/vobrel-today/TodayCommandLine.h"
#include "deliverables/vobrel-today/TodayTestControl.h"
#include "deliverables/vobrel-today/TodayTray.h"
#include "keypad/StoreUnavailable.h"
#include "keypad/SurfaceSession.h"
#include "platform/Feedback.h"
#include "platform/GroupContainer.h"
#include "platform/WidgetCenter.h"
#include "platform/qt/AccessibleStates.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/InterfaceLanguage.h"
#include "platform/qt/LinkOpener.h"
#include "platform/qt/RendererChoice.h"
#include "platform/qt/SeatlessWayland.h"
#include "platform/qt/SettledMemory.h"
#include "platform/qt/SingleInstance.h"
#include "widgetui/TodayAppearance.h"

#include <QtQml/qqml.h>
#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>

namespace zentaro::todayhost {
namespace {

// What a second start hands to the running panel: "" brings it to the front, this toggles it.
const QString toggleRequest = QStringLiteral("toggle");

// Brings the panel to the front: a second start asks for this.
void present(QQuickWindow& window) {
    window.show();
    window.raise();
    window.requestActivate();
}

int showPanel(const TodayCommandLine& command, int& argc, char* argv[]) {
    // The panel's rounded platter needs a window that can be transparent.
    QQuickWindow::setDefaultAlphaBuffer(true);
    // Before the application: a compositor without an input seat would crash Qt's input method.
    platform::leaveInputMethodOutWithoutSeat();
    // A status icon needs QApplication (its menu is a widget menu).
    QApplication application(argc, argv);
    platform::applyRendererChoice(command.graphics, platform::WindowUse::alwaysOn);
    QGuiApplication::setApplicationName(QStringLiteral("vobrel-today"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Zentaro"));
    QGuiApplication::setDesktopFileName(QStringLiteral("vobrel-today"));
    platform::loadInterfaceLanguage(application);
    platform::installAccessibleStates();

    platform::SingleInstance instance(platform::SingleInstance::socketPathFor(platform::groupContainerPath()) +
                                      QStringLiteral("-today"));
    if (instance.handToRunningInstance(command.toggle ? toggleRequest : QString())) {
        if (!command.toggle)
            std::fprintf(stderr, "vobrel-today: the Today panel is already running; it was brought to the front\n");
        return 0;
    }
    if (!instance.listen()) {
        std::fprintf(stderr, "vobrel-today: cannot listen on %s; a second start will open a second panel\n",
                     qUtf8Printable(instance.socketPath()));
    }

    // A shared folder that cannot be opened shows why in place of the panel.
    std::unique_ptr<core::Session> core;
    try {
        core = core::Session::openForUser(platform::systemFeedback());
    } catch (const std::exception& error) {
        return keypad::showStoreUnavailable(QStringLiteral("vobrel-today"), QString::fromLocal8Bit(error.what()),
                                            command.testControl);
    }
    platform::WidgetCenter widgetCenter(core->folder());
    platform::LinkOpener& links = platform::LinkOpener::system();
    keypad::SurfaceSession session(*core, links, platform::Clipboard::system(), widgetCenter);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    session.exposeTo(engine);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Zentaro/Widgets/qml/TodayPanelWindow.qml")));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    if (!window) {
        std::fprintf(stderr, "vobrel-today: the panel could not be made: %s\n",
                     qUtf8Printable(component.errorString()));
        return 1;
    }
    // Before the panel's first frame, which the event loop draws.
    const int appearanceType = qmlTypeId("Zentaro.Widgets", 1, 0, "TodayAppearance");
    if (auto* appearance = engine.singletonInstance<widgetui::TodayAppearance*>(appearanceType)) {
        appearance->setForced(QString::fromStdString(command.appearance));
    }
    if (command.expanded) {
        if (QObject* controller = window->property("controller").value<QObject*>())
            controller->setProperty("expanded", true);
    }
    // Where the desktop has a notification area the panel lives behind a status icon; elsewhere it is a
    // window that opens at the top right of the screen and grows downwards when expanded.
    std::unique_ptr<TodayTray> tray;
    if (TodayTray::available()) tray = std::make_unique<TodayTray>(*window, links);
    if (!tray) {
        if (const QScreen* screen = window->screen()) {
            constexpr int margin = 12;
            const QRect area = screen->availableGeometry();
            window->setPosition(area.x() + area.width() - window->width() - margin, area.y() + margin);
        }
    }
    QObject::connect(&instance, &platform::SingleInstance::linkReceived, window.get(),
                     [&window, &tray](const QString& request) {
                         if (request == toggleRequest && window->isVisible()) {
                             window->hide();
                         } else if (tray) {
                             tray->showPanel();
                         } else {
                             present(*window);
                         }
                     });
    if (tray) {
        if (!command.background) tray->showPanel();
    } else {
        present(*window);
        if (command.background)
            std::fprintf(stderr, "vobrel-today: no notification area; the panel opens as a window\n");
    }

    std::optional<TodayTestControl> control;
    if (command.testControl) control.emplace(*window);
    platform::releaseStartupMemoryOnceStarted();
    const int status = QApplication::exec();
    // Quitting or closing is a disappearance too, so the widgets learn of the last keys. The window reports
    // its state from the event loop, which has stopped by now: tell the controller directly (a disappearance
    // it already saw is not counted twice).
    window->hide();
    if (QObject* controller = window->property("controller").value<QObject*>()) {
        QMetaObject::invokeMethod(controller, "windowStateChanged", Q_ARG(bool, false), Q_ARG(bool, false),
                                  Q_ARG(bool, false));
    }
    return status;
}

}  // namespace

int runToday(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = parseTodayCommandLine(arguments);
    if (const auto* error = std::get_if<CommandLineError>(&parsed)) {
        std::fprintf(stderr, "vobrel-today: %s\n%s", error->message.c_str(), todayUsage);
        return 2;
    }
    const TodayCommandLine& command = std::get<TodayCommandLine>(parsed);
    if (command.help) {
        std::fputs(todayUsage, stdout);
        return 0;
    }
    try {
        return showPanel(command, argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vobrel-today: %s\n", error.what());
        return 1;
    }
}

}  // namespace zentaro::todayhost
