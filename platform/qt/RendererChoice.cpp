// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/RendererChoice.h"

#include <QtGui/qguiapplication_platform.h>
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>

#include <xcb/xcb.h>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace zentaro::platform {

namespace {

// Settles which renderer the program's windows use and sets it for Qt Quick. applyRendererChoice
// asks chooseRenderer, which takes the option or else the environment, and probes the session only
// for an automatic choice in an interactive program. resolveRenderer then turns the answers into
// cpu or gpu without touching the system itself.
bool renderNodeOpens() {
    const QStringList nodes = QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System);
    for (const QString& node : nodes) {
        const int descriptor =
            ::open(QFile::encodeName(QStringLiteral("/dev/dri/") + node).constData(), O_RDWR | O_CLOEXEC);
        // Being listed is not enough: the open shows that this user may read and write the node.
        if (descriptor >= 0) {
            ::close(descriptor);
            return true;
        }
    }
    return false;
}

bool x11ServerHasDri3() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return false;
    constexpr char name[] = "DRI3";
    // X11 takes the name by length, so 4 bytes go out without the closing zero. The reply is null
    // on a connection error, which counts as no DRI3.
    xcb_query_extension_reply_t* reply = xcb_query_extension_reply(
        x11->connection(), xcb_query_extension(x11->connection(), sizeof(name) - 1, name), nullptr);
    const bool present = reply != nullptr && reply->present != 0;
    std::free(reply);
    return present;
}

}  // namespace

Renderer resolveRenderer(Renderer requested, WindowUse use, bool hardwareDriver) {
    if (requested != Renderer::automatic) return requested;
    // With a hardware driver, automatic still gives cpu for alwaysOn and gpu only for interactive.
    if (use == WindowUse::alwaysOn || !hardwareDriver) return Renderer::cpu;
    return Renderer::gpu;
}

bool sessionHasHardwareDriver() {
    if (!renderNodeOpens()) return false;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) return x11ServerHasDri3();
    // The prefix also matches names such as "wayland-egl"; a platform that is neither this nor xcb
    // counts as having no driver.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

std::optional<Renderer> chooseRenderer(std::optional<Renderer> option, WindowUse use) {
    const std::optional<Renderer> requested =
        option ? option : rendererNamed(qEnvironmentVariable("ZENTARO_GRAPHICS", QStringLiteral("auto")).toStdString());
    if (!requested) return std::nullopt;
    // Only the automatic choice needs to look at the session.
    if (*requested != Renderer::automatic) return requested;
    // For alwaysOn the probe is skipped, as resolveRenderer would ignore its answer.
    const bool hardware = use == WindowUse::interactive && sessionHasHardwareDriver();
    return resolveRenderer(*requested, use, hardware);
}

Renderer applyRendererChoice(std::optional<Renderer> option, WindowUse use) {
    std::optional<Renderer> renderer = chooseRenderer(option, use);
    if (!renderer) {
        std::fprintf(stderr, "%s: ZENTARO_GRAPHICS takes %s; drawing as with auto\n",
                     qUtf8Printable(QCoreApplication::applicationName()), rendererChoices.data());
        // Passing automatic as the option keeps the environment from being read again, so this
        // call always yields a value to dereference below.
        renderer = chooseRenderer(Renderer::automatic, use);
    }
    // Left alone, Qt Quick draws through OpenGL (or whatever QT_QUICK_BACKEND names).
    if (*renderer == Renderer::cpu) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return *renderer;
}

}  // namespace zentaro::platform
