// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/vobrel-widgets/HostRun.h"

#include "core/Session.h"
#include "deliverables/vobrel-widgets/AddWidgetsOffer.h"
#include "deliverables/vobrel-widgets/DesktopLayer.h"
#include "deliverables/vobrel-widgets/HostCommandLine.h"
#include "deliverables/vobrel-widgets/HostCommands.h"
#include "deliverables/vobrel-widgets/TestControl.h"
#include "deliverables/vobrel-widgets/WidgetHost.h"
#include "keypad/StoreUnavailable.h"
#include "keypad/SurfaceSession.h"
#include "platform/Feedback.h"
#include "platform/GroupContainer.h"
#include "platform/SystemInfo.h"
#include "platform/qt/AccessibleStates.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/InterfaceLanguage.h"
#include "platform/qt/LinkOpener.h"
#include "platform/qt/RendererChoice.h"
#include "platform/qt/SeatlessWayland.h"
#include "platform/qt/SettledMemory.h"
#include "platform/qt/SingleInstance.h"
#include "widgetui/DeviceIdiom.h"
#include "widgetui/HostAutostart.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

namespace zentaro::widgethost {
namespace {

// Turns the command line into one run of the program: usage errors and help end at once, the
// placement commands open the shared folder and return a status, and showing builds the host and
// stays in the Qt event loop. A QGuiApplication is made here only for showing and for placing
// without a given form. Placing and removing finish by letting the autostart entry follow the
// placements; a running host does the same through a callback when its shown list changes.
std::unique_ptr<QGuiApplication> makeApplication(int& argc, char* argv[]) {
    // Has to come before the application object, whose constructor already sets up the platform
    // plugin.
    platform::leaveInputMethodOutWithoutSeat();
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("vobrel-widgets"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Zentaro"));
    QGuiApplication::setDesktopFileName(QStringLiteral("vobrel-widgets"));
    platform::loadInterfaceLanguage(*application);
    platform::installAccessibleStates();
    return application;
}

bool isTabletScreen(const std::string& idiom) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the size is an invalid QSize, so isTabletForm is given -1 by -1 along with
    // the idiom.
    const QSize size = screen ? screen->size() : QSize();
    return widgetui::isTabletForm(size.width(), size.height(), idiom);
}

// Gathers the facts about the device, places the widget and then lets the autostart entry follow.
// Relies on the parser having set a placeable for this action.
int place(const HostCommandLine& command, widgetui::Placements& placements, int& argc, char* argv[]) {
    // The screen decides the form only when the command line does not.
    std::unique_ptr<QGuiApplication> application;
    // Held in the outer variable so that the application is still alive when the primary screen is
    // asked for below.
    if (command.idiom.empty()) application = makeApplication(argc, argv);
    DeviceFacts device;
    // A given idiom is final: "tablet" makes it a tablet and any other word does not, whatever the
    // screen.
    device.isTablet = command.idiom.empty() ? isTabletScreen("") : command.idiom == "tablet";
    device.systemMajorVersion = platform::SystemInfo::majorVersion();
    const auto core = core::Session::openForUser(platform::systemFeedback());
    device.decimalSeparator = core->calculator().decimalSeparator();
    const intents::Provider provider(core->userDefaults(), core->calculator());
    const int status = placeWidget(placements, *command.placeable, device, provider, std::cout, std::cerr);
    platform::AutostartEntry autostart = widgetui::hostAutostartEntry();
    // Runs after a refused placement too, and the exit status stays that of the placement.
    widgetui::autostartFollows(autostart, placements, std::cerr);
    return status;
}

// Needs no application object, since removing asks nothing about the screen. As with placing, the
// autostart entry follows whatever the outcome, and the status returned is that of the removal.
int remove(const HostCommandLine& command, widgetui::Placements& placements) {
    const int status = removeWidget(placements, *command.placeable, command.number, std::cout, std::cerr);
    platform::AutostartEntry autostart = widgetui::hostAutostartEntry();
    widgetui::autostartFollows(autostart, placements, std::cerr);
    return status;
}

// Builds the host and runs it until the event loop ends. The locals are destroyed in reverse
// order, so their order matters: the test control and the offer go before the host they are tied
// to, the host before its session and placements, and the application after all of them.
int show(const HostCommandLine& command, int& argc, char* argv[]) {
    // An unset variable reads the same as an empty one.
    const auto environment = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    if (const auto platformName = desktopWidgetPlatform(environment)) {
        std::fprintf(
            stderr, "vobrel-widgets: Wayland lets no widget stay below other windows; showing them through XWayland\n");
        // Qt reads this variable while the application object is constructed, so it must be set
        // before makeApplication.
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platformName));
    }
    // The widgets' rounded corners need windows that can be transparent.
    QQuickWindow::setDefaultAlphaBuffer(true);
    auto application = makeApplication(argc, argv);
    platform::applyRendererChoice(command.graphics, platform::WindowUse::alwaysOn);
    QGuiApplication::setQuitOnLastWindowClosed(false);  // a host with nothing placed waits for placements

    // The suffix gives the host a socket of its own beside the path derived from the shared
    // folder, so it does not meet a program listening on the plain path.
    platform::SingleInstance instance(platform::SingleInstance::socketPathFor(platform::groupContainerPath()) +
                                      QStringLiteral("-widgets"));
    // Asked before the shared folder is opened, so a second start ends here without touching the
    // store.
    if (instance.handToRunningInstance(QString())) {
        std::fprintf(stderr, "vobrel-widgets: the widget host is already running; its windows were raised\n");
        return 0;
    }
    // Not fatal: the widgets are still shown, only later starts cannot find this host.
    if (!instance.listen()) {
        std::fprintf(stderr, "vobrel-widgets: cannot listen on %s; a second start will open a second host\n",
                     qUtf8Printable(instance.socketPath()));
    }

    // A shared folder that cannot be opened shows why in place of the widgets.
    std::unique_ptr<core::Session> core;
    try {
        core = core::Session::openForUser(platform::systemFeedback());
    } catch (const std::exception& error) {
        // The exit status is that of the window explaining the failure; no host is built.
        return keypad::showStoreUnavailable(QStringLiteral("vobrel-widgets"), QString::fromLocal8Bit(error.what()),
                                            command.testControl);
    }
    platform::WidgetCenter center(core->folder());
    widgetui::Placements placements(center, widgetui::Placements::controlsFileIn(core->folder()));
    keypad::SurfaceSession session(*core, platform::LinkOpener::system(), platform::Clipboard::system(), center);
    HostAppearance appearance{command.renderingMode, command.showWidgetBackground};
    // The stored choice replaces the default mode, but a mode given on the command line wins for
    // this run and leaves the stored one untouched.
    if (const auto chosen = WidgetHost::storedRenderingMode(placements); !command.renderingGiven && chosen) {
        appearance.renderingMode = *chosen;
    }
    WidgetHost host(session, placements, appearance);
    platform::AutostartEntry autostart = widgetui::hostAutostartEntry();
    // Set before start(), whose first sync may already call it. The captured references stay valid
    // because both locals live until the event loop has ended.
    host.onPlacementsChanged([&autostart, &placements](const std::vector<widgetui::Placeable>&) {
        widgetui::autostartFollows(autostart, placements, std::cerr);
    });
    // A second start hands over an empty string, which arrives here as a link and raises the
    // windows.
    QObject::connect(&instance, &platform::SingleInstance::linkReceived, &host, &WidgetHost::raise);
    host.start();
    // Started with nothing placed, the host offers what this device can place.
    DeviceFacts device;
    device.isTablet = isTabletScreen(command.idiom);
    device.systemMajorVersion = platform::SystemInfo::majorVersion();
    device.decimalSeparator = core->calculator().decimalSeparator();
    const intents::Provider provider(core->userDefaults(), core->calculator());
    AddWidgetsOffer offer(placements, device, provider, autostart);
    // Checked after start(), which has by then filled the shown list from the stored placements.
    // The host keeps the offer so that raise() can bring it up again.
    if (host.shown().empty()) host.offerWidgets(&offer);
    // Stays empty unless asked for, so a normal run does not read standard input for commands.
    std::optional<TestControl> control;
    if (command.testControl) control.emplace(host);
    platform::releaseStartupMemoryOnceStarted();
    return QGuiApplication::exec();
}

}  // namespace

int runHost(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = parseHostCommandLine(arguments);
    if (const auto* error = std::get_if<CommandLineError>(&parsed)) {
        std::fprintf(stderr, "vobrel-widgets: %s\n%s", error->message.c_str(), hostUsage);
        // Usage errors get a status of their own, apart from the 1 of a command that failed.
        return 2;
    }
    const HostCommandLine& command = std::get<HostCommandLine>(parsed);
    if (command.action == HostCommandLine::Action::help) {
        std::fputs(hostUsage, stdout);
        return 0;
    }
    try {
        // Showing opens the shared folder itself, so that one it cannot open is shown in a window.
        if (command.action == HostCommandLine::Action::show) return show(command, argc, argv);
        const std::filesystem::path folder = platform::openGroupContainer();
        platform::WidgetCenter center(folder);
        widgetui::Placements placements(center, widgetui::Placements::controlsFileIn(folder));
        switch (command.action) {
        case HostCommandLine::Action::list:
            return listWidgets(placements, std::cout, std::cerr);
        case HostCommandLine::Action::remove:
            return remove(command, placements);
        case HostCommandLine::Action::autostart: {
            platform::AutostartEntry autostart = widgetui::hostAutostartEntry();
            return autostartCommand(autostart, command.autostart, std::cout, std::cerr);
        }
        case HostCommandLine::Action::reload:
            return requestReload(center, std::cerr);
        case HostCommandLine::Action::place:
            return place(command, placements, argc, argv);
        // Both have returned before the switch; they are listed so that it names every action.
        case HostCommandLine::Action::show:
        case HostCommandLine::Action::help:
            break;
        }
    } catch (const std::exception& error) {
        // Catches what opening the shared folder or running a command throws, and also what show()
        // does not handle itself.
        std::fprintf(stderr, "vobrel-widgets: %s\n", error.what());
        return 1;
    }
    return 0;
}

}  // namespace zentaro::widgethost
