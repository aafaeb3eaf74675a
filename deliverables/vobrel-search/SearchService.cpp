// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/vobrel-search/SearchService.h"

#include "core/Session.h"
#include "intents/KeyIntents.h"
#include "platform/WidgetCenter.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>

#include <exception>

namespace zentaro::search {
namespace {

// The service's diagnostics, which QT_LOGGING_RULES can turn off ("zentaro.search.warning=false").
Q_LOGGING_CATEGORY(searchLog, "zentaro.search")

// The app's program: $ZENTARO_APP_PROGRAM when set, else `vobrel` in the installed prefix's bin folder
// (beside this program's libexec folder), else `vobrel` on the path.
QString appProgram() {
    const QString chosen = qEnvironmentVariable("ZENTARO_APP_PROGRAM");
    if (!chosen.isEmpty()) return chosen;
    const QString installed =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(ZENTARO_APP_FROM_SEARCH));
    if (QFileInfo(installed).isExecutable()) return QDir::cleanPath(installed);
    return QStringLiteral("vobrel");
}

}  // namespace

SearchService::SearchService(core::Session& session, std::chrono::milliseconds idleTime, QObject* parent)
    : QObject(parent), session_(session) {
    idle_.setSingleShot(true);
    idle_.setInterval(idleTime);
    connect(&idle_, &QTimer::timeout, QCoreApplication::instance(), &QCoreApplication::quit);
    idle_.start();
}

void SearchService::stillWanted() { idle_.start(); }

std::optional<SearchAnswer> SearchService::answer(const QString& query) {
    stillWanted();
    try {
        const std::int64_t decimals = session_.userDefaults().integer(core::keys::decimals);
        return answerQuery(query.toStdString(), session_.calculator(), decimals);
    } catch (const std::exception& error) {
        // A store that cannot be read answers nothing; the shell's search goes on without us.
        qCWarning(searchLog, "%s", error.what());
        return std::nullopt;
    }
}

bool SearchService::activate(const QString& expression) {
    const std::optional<SearchAnswer> found = answer(expression);
    if (!found) return false;
    try {
        session_.keyHandler().clearCalculation();
        const core::PressOutcome pasted = intents::CAppIntent(found->expression, true).perform(session_.keyHandler());
        if (!pasted.written()) {
            qCWarning(searchLog, "the expression could not be written: %s", pasted.press.reason.c_str());
            return false;
        }
        // Its result stored at once, for the surfaces and shortcuts that show the stored one.
        session_.calculator().calculateStoredEquation(session_.userDefaults().integer(core::keys::decimals));
    } catch (const std::exception& error) {
        qCWarning(searchLog, "the expression could not be written: %s", error.what());
        return false;
    }
    // The widgets redraw with the new calculation as they do after a key of the app.
    if (!platform::WidgetCenter(session_.folder()).reloadAllTimelines())
        qCWarning(searchLog, "the widgets could not be asked to reload");
    openApp();
    return true;
}

void SearchService::openApp() {
    stillWanted();
    // A second start of the app hands over to the running window, which comes to the front.
    if (!QProcess::startDetached(appProgram(), {}))
        qCWarning(searchLog, "the app %s could not be started", qUtf8Printable(appProgram()));
}

bool SearchService::copyResult(const QString& expression) {
    const std::optional<SearchAnswer> found = answer(expression);
    if (!found) return false;
    // The desktop's clipboard service keeps the text after this program has quit.
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString klipper = QStringLiteral("org.kde.klipper");
    if (!bus.interface() || !bus.interface()->isServiceRegistered(klipper)) {
        qCWarning(searchLog, "no clipboard service on the bus; nothing was copied");
        return false;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(klipper, QStringLiteral("/klipper"), QStringLiteral("org.kde.klipper.klipper"),
                                       QStringLiteral("setClipboardContents"));
    call << QString::fromStdString(found->result);
    return bus.send(call);
}

}  // namespace zentaro::search
