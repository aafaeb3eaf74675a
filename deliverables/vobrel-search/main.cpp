// SPDX-License-Identifier: GPL-3.0-or-later
// vobrel-search: answers the desktop's search (GNOME Shell's search provider, KRunner's runner) with the
// calculator's result. Started by the session bus on the first query; quits after a quiet minute.
#include "core/Session.h"
#include "deliverables/vobrel-search/GnomeSearchProvider.h"
#include "deliverables/vobrel-search/KRunnerRunner.h"
#include "deliverables/vobrel-search/SearchService.h"
#include "platform/SilentFeedback.h"
#include "platform/qt/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>

#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>

namespace {

// A quiet minute, or $VOBREL_SEARCH_IDLE_SECONDS (1 to 3600) for whoever needs it shorter.
std::chrono::milliseconds idleTime() {
    bool read = false;
    const int seconds = qEnvironmentVariableIntValue("VOBREL_SEARCH_IDLE_SECONDS", &read);
    if (read && seconds >= 1 && seconds <= 3600) return std::chrono::seconds(seconds);
    return std::chrono::minutes(1);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vobrel-search"));
    // The one text it shows, KRunner's "Copy result", in the language of the session that started it.
    zentaro::platform::loadInterfaceLanguage(application);
    using zentaro::search::SearchService;

    std::unique_ptr<zentaro::core::Session> session;
    try {
        // Nobody touches a key here: pasting a result is neither felt nor heard.
        session = zentaro::core::Session::openForUser(std::make_shared<zentaro::platform::SilentFeedback>());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vobrel-search: %s\n", error.what());
        return 1;
    }
    SearchService service(*session, idleTime());
    zentaro::search::KRunnerRunner::registerTypes();
    zentaro::search::GnomeSearchProvider gnome(service);
    zentaro::search::KRunnerRunner krunner(service);

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "vobrel-search: no session bus: %s\n", qUtf8Printable(bus.lastError().message()));
        return 1;
    }
    // The objects first, so that the calls the bus queued for the name find them.
    if (!bus.registerObject(QLatin1String(SearchService::gnomePath), &gnome, QDBusConnection::ExportAllSlots) ||
        !bus.registerObject(QLatin1String(SearchService::krunnerPath), &krunner, QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QLatin1String(SearchService::busName))) {
        std::fprintf(stderr, "vobrel-search: cannot serve %s: %s\n", SearchService::busName,
                     qUtf8Printable(bus.lastError().message()));
        return 1;
    }
    return QCoreApplication::exec();
}
