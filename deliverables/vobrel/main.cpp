// SPDX-License-Identifier: GPL-3.0-or-later
// vobrel: the calculator app. One window per user and shared folder; a later start hands over its link.
#include "core/Session.h"
#include "deliverables/vobrel/AppTestControl.h"
#include "keypad/StoreUnavailable.h"
#include "keypad/SurfaceSession.h"
#include "keypad/SymbolIcon.h"
#include "platform/Feedback.h"
#include "platform/GroupContainer.h"
#include "platform/WidgetCenter.h"
#include "platform/qt/AccessibleStates.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/InterfaceLanguage.h"
#include "platform/qt/LinkOpener.h"
#include "platform/qt/RendererChoice.h"
#include "platform/qt/SeatlessWayland.h"
#include "platform/qt/SingleInstance.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>

#include <cstdio>
#include <exception>
#include <memory>

// Starts the calculator app and runs it until the event loop ends. Control passes through the
// command line checks, which exit with 2 on a bad value, then through the hand-over to a running
// instance, which exits with 0, and then opens the stores and loads the main window. The order
// matters: the renderer is settled before a window exists, the hand-over comes before the stores
// are opened, and the session is exposed before the QML that uses it is loaded. At the end the
// engine goes before the session.
Q_IMPORT_QML_PLUGIN(Zentaro_AppPlugin)
Q_IMPORT_QML_PLUGIN(Zentaro_KeypadPlugin)

int main(int argc, char* argv[]) {
    // Comes before the application object, whose constructor already sets up the platform plugin
    // and its input context.
    zentaro::platform::leaveInputMethodOutWithoutSeat();
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("vobrel"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Zentaro"));
    QGuiApplication::setDesktopFileName(QStringLiteral("vobrel"));
    zentaro::platform::loadInterfaceLanguage(application);
    zentaro::platform::installAccessibleStates();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Zentaro, the calculator."));
    parser.addHelpOption();
    const QCommandLineOption idiom(QStringLiteral("idiom"), QStringLiteral("Force the phone or tablet form."),
                                   QStringLiteral("phone|tablet"));
    parser.addOption(idiom);
    const QCommandLineOption graphics(
        QStringLiteral("graphics"),
        QStringLiteral("Draw with the CPU or the GPU renderer, or choose for this session."),
        QStringLiteral("auto|cpu|gpu"));
    parser.addOption(graphics);
    // Tests drive the running app through its standard input (typing, switching away).
    QCommandLineOption testControl(QStringLiteral("test-control"),
                                   QStringLiteral("Read test commands on standard input."));
    testControl.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(testControl);
    parser.addPositionalArgument(QStringLiteral("link"),
                                 QStringLiteral("A vobrel: link to open, e.g. vobrel://settings."));
    // Ends the process itself for --help or an unknown option, so the code below sees options the
    // parser accepted.
    parser.process(application);
    const QString form = parser.value(idiom);
    // An empty form means no choice was made and is passed on to the window as it is.
    if (!form.isEmpty() && form != QLatin1String("phone") && form != QLatin1String("tablet")) {
        std::fprintf(stderr, "vobrel: --idiom takes phone or tablet, not %s\n", qUtf8Printable(form));
        return 2;
    }
    // Stays empty without --graphics. An empty result from rendererNamed is an unknown name, so
    // the two cases are told apart by isSet.
    std::optional<zentaro::platform::Renderer> renderer;
    if (parser.isSet(graphics)) {
        renderer = zentaro::platform::rendererNamed(parser.value(graphics).toStdString());
        if (!renderer) {
            std::fprintf(stderr, "vobrel: --graphics takes %s, not %s\n", zentaro::platform::rendererChoices.data(),
                         qUtf8Printable(parser.value(graphics)));
            return 2;
        }
    }
    // Qt Quick takes its graphics backend before the first window is drawn, so this cannot move
    // below the loading of the window.
    zentaro::platform::applyRendererChoice(renderer, zentaro::platform::WindowUse::interactive);
    const QStringList links = parser.positionalArguments();
    if (links.size() > 1) {
        std::fprintf(stderr, "vobrel: one link at most\n");
        return 2;
    }
    // value(0) gives an empty string when no link was passed, so a plain start takes the same path
    // as one with a link.
    const QString link = links.value(0);

    // The socket path is derived from the shared folder, so a start that uses another folder does
    // not meet this instance.
    zentaro::platform::SingleInstance instance(
        zentaro::platform::SingleInstance::socketPathFor(zentaro::platform::groupContainerPath()));
    if (instance.handToRunningInstance(link)) return 0;

    // The window's QML is read on the engine's loader thread from here on, while this thread opens the
    // stores and reads the icon theme; the load below then finds most of it read.
    const QUrl mainWindow(QStringLiteral("qrc:/qt/qml/Zentaro/App/qml/Main.qml"));
    auto engine = std::make_unique<QQmlApplicationEngine>();
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The engine is the component's parent and deletes it. The import path has to be set before
    // this line, because loading starts here and resolves imports.
    new QQmlComponent(engine.get(), mainWindow, QQmlComponent::Asynchronous, engine.get());

    // Declared outside the try block because the sessions below use it until the end of main.
    std::unique_ptr<zentaro::core::Session> core;
    try {
        core = zentaro::core::Session::openForUser(zentaro::platform::systemFeedback());
    } catch (const std::exception& error) {
        return zentaro::keypad::showStoreUnavailable(QStringLiteral("vobrel"), QString::fromLocal8Bit(error.what()),
                                                     parser.isSet(testControl));
    }
    // A failure here is reported but does not stop the app; it runs on without receiving links
    // from later starts.
    if (!instance.listen()) {
        std::fprintf(stderr, "vobrel: another window could not be reached and no new one can listen on %s\n",
                     qUtf8Printable(instance.socketPath()));
    }

    // These locals are destroyed in reverse order, so the session goes before the widget centre
    // and the core it was given. The engine was declared earlier and would outlive them all, hence
    // the explicit resets below.
    zentaro::platform::WidgetCenter widgetCenter(core->folder());
    zentaro::keypad::SurfaceSession session(*core, zentaro::platform::LinkOpener::system(),
                                            zentaro::platform::Clipboard::system(), widgetCenter);
    session.exposeTo(*engine);
    zentaro::keypad::SymbolIcon::readIconTheme();
    // Initial properties are applied while the root object is created, so they must be set before
    // load.
    engine->setInitialProperties({{QStringLiteral("startLink"), link}, {QStringLiteral("idiom"), form}});
    engine->load(mainWindow);
    if (engine->rootObjects().isEmpty()) {
        engine.reset();  // before the sessions its singletons were made from
        return 1;
    }
    QObject* window = engine->rootObjects().constFirst();
    std::unique_ptr<zentaro::vobrel::AppTestControl> control;
    if (parser.isSet(testControl)) {
        // A root object that is not a window gets no test control, and the app runs on without it.
        if (auto* quickWindow = qobject_cast<QWindow*>(window)) {
            control = std::make_unique<zentaro::vobrel::AppTestControl>(*quickWindow);
        }
    }
    // Passing the window as context ends the connection when the window is destroyed, since the
    // instance outlives it. An untyped parameter of a QML function is a QVariant, so the link is
    // wrapped as one for the call to match.
    QObject::connect(
        &instance, &zentaro::platform::SingleInstance::linkReceived, window,
        [window](const QString& handed) { QMetaObject::invokeMethod(window, "openLink", Q_ARG(QVariant, handed)); });
    // The status is kept so that the teardown can run before main returns.
    const int status = QGuiApplication::exec();
    // The window and the test control on it go before the sessions they show.
    control.reset();
    engine.reset();
    return status;
}
