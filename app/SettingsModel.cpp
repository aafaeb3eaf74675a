// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsModel.h"

#include "app/BuildSettings.h"
#include "app/ButtonFeedbackChoice.h"
#include "app/FeedbackMail.h"
#include "app/StoreLinks.h"
#include "core/Session.h"
#include "core/SqliteDatabase.h"
#include "core/StoreRetry.h"
#include "core/UserDefaultsController.h"
#include "keypad/KeyPress.h"
#include "keypad/StoreNotice.h"
#include "keypad/SurfaceSession.h"
#include "platform/SystemInfo.h"
#include "platform/qt/LinkOpener.h"
#include "platform/qt/StoreWatcher.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QUrl>

#include <algorithm>
#include <cstdint>
#include <functional>

namespace zentaro::app {
namespace {

// Keeps a copy of the stored settings for the settings sheet and carries edits back to the store.
// A setter changes the copy and signals at once, then queues the write behind the pending key
// presses; afterwards the store is read again, so a refused write puts the stored value back on
// show. The store watcher leads to the same reading, which itself writes nothing. The support
// actions form their links from the build's settings and hand them to the session's link opener.
QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// Fills in the system name only; the settings keep their initial values until begin runs.
SettingsModel::SettingsModel(QObject* parent) : QObject(parent), systemName_(QSysInfo::prettyProductName()) {}

SettingsModel::SettingsModel(keypad::SurfaceSession& session, QObject* parent) : SettingsModel(parent) {
    beginWith(session);
}

void SettingsModel::begin(keypad::SurfaceSession& session) {
    // Watcher first, then the read: the other way round, a change falling between the two would go
    // unnoticed.
    watcher_ = std::make_unique<platform::StoreWatcher>(session.core().userDefaults().database().path());
    connect(watcher_.get(), &platform::StoreWatcher::changed, this, &SettingsModel::refresh);
    refresh();
}

// Defined here, where StoreWatcher is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
SettingsModel::~SettingsModel() = default;

void SettingsModel::refresh() {
    try {
        show(session().core().userDefaults());
    } catch (const core::StoreError& error) {
        // A store damaged while the app runs: the sheet keeps what it showed, and the window says why.
        session().storeNotice().show(tr("The settings could not be read."), QString::fromUtf8(error.what()));
    }
}

// Settings are read and signalled one by one, so when a later read throws, the earlier ones
// already have their new values.
void SettingsModel::show(const core::UserDefaults& defaults) {
    const std::int64_t stored = defaults.integer(core::keys::decimals);
    // Clamped in 64 bits before narrowing: with a maximum of 10, a stored 4294967301 becomes 10,
    // where a plain cast to int would give 5.
    const int decimals = static_cast<int>(std::clamp<std::int64_t>(stored, minimumDecimals(), maximumDecimals()));
    if (decimals != decimals_) {
        decimals_ = decimals;
        emit decimalsChanged();
    }
    const QString haptics = fromView(storedChoice(defaults, hapticsKeys));
    if (haptics != haptics_) {
        haptics_ = haptics;
        emit hapticsChanged();
    }
    const QString sounds = fromView(storedChoice(defaults, soundsKeys));
    if (sounds != sounds_) {
        sounds_ = sounds;
        emit soundsChanged();
    }
    const bool saving = defaults.boolean(core::keys::saveHistory);
    if (saving != saveHistory_) {
        saveHistory_ = saving;
        emit saveHistoryChanged();
    }
    // Qualified because the member offersReview() hides the free function here.
    const bool review = app::offersReview(defaults);
    if (review != offersReview_) {
        offersReview_ = review;
        emit offersReviewChanged();
    }
}

int SettingsModel::minimumDecimals() { return static_cast<int>(core::setting(core::keys::decimals).minimum); }

int SettingsModel::maximumDecimals() { return static_cast<int>(core::setting(core::keys::decimals).maximum); }

void SettingsModel::setDecimals(int decimals) {
    // Limited before both the write and the comparison, so 12 becomes 10 in the store and on show
    // alike.
    decimals = std::clamp(decimals, minimumDecimals(), maximumDecimals());
    // Queued even when the shown value already matches: a stored 25 is shown as 10, and choosing
    // 10 then replaces it.
    write([decimals](core::UserDefaults& defaults) { defaults.set(core::keys::decimals, std::int64_t{decimals}); });
    if (decimals == decimals_) return;
    decimals_ = decimals;
    emit decimalsChanged();
}

QStringList SettingsModel::feedbackChoices() {
    QStringList choices;
    for (const std::string_view choice : buttonFeedbackChoices) choices.append(fromView(choice));
    return choices;
}

QString SettingsModel::choiceText(const QString& choice) {
    // The choice is its own key in the "Settings" context, so without a translation it comes back
    // unchanged.
    return QCoreApplication::translate("Settings", choice.toUtf8().constData());
}

void SettingsModel::setHaptics(const QString& choice) {
    if (choice != haptics_) {
        haptics_ = choice;
        emit hapticsChanged();
    }
    // The lambda takes its own copy, since it runs later on the press thread, when the caller's
    // string may be gone.
    write(
        [choice = choice.toStdString()](core::UserDefaults& defaults) { storeChoice(defaults, hapticsKeys, choice); });
}

void SettingsModel::setSounds(const QString& choice) {
    if (choice != sounds_) {
        sounds_ = choice;
        emit soundsChanged();
    }
    write([choice = choice.toStdString()](core::UserDefaults& defaults) { storeChoice(defaults, soundsKeys, choice); });
}

void SettingsModel::setSaveHistory(bool saving) {
    if (saving != saveHistory_) {
        saveHistory_ = saving;
        emit saveHistoryChanged();
    }
    write([saving](core::UserDefaults& defaults) { defaults.set(core::keys::saveHistory, saving); });
}

void SettingsModel::write(std::function<void(core::UserDefaults&)> change) {
    // The job refers to the session's store and notice, not to this model, whose fields stay with
    // the interface's thread; both must live until the queued job has run.
    session().keyPress().afterPresses(
        [change = std::move(change), &defaults = session().core().userDefaults(), &notice = session().storeNotice()] {
            const core::WriteOutcome outcome = core::outcomeOfWrite([&] { change(defaults); });
            if (!outcome.written()) {
                notice.show(tr("The setting was not saved."), QString::fromStdString(outcome.reason));
            }
            return true;
        },
        this, [this] { refresh(); });  // either way the sheet then shows what the store holds
}

QString SettingsModel::appVersion() { return fromView(buildSettings::appVersion); }

QString SettingsModel::supportAddress() { return fromView(buildSettings::supportAddress); }

QString SettingsModel::reviewPageLink() { return QString::fromStdString(reviewPageAddress()); }

QString SettingsModel::publisherPageLink() { return QString::fromStdString(publisherPageAddress()); }

void SettingsModel::setSystemName(const QString& name) {
    if (name == systemName_) return;
    systemName_ = name;
    emit systemNameChanged();
}

void SettingsModel::deleteAllHistory() {
    // Waits for the presses queued before it, so that history they record is deleted too. No
    // refresh follows, as this model holds no history.
    session().keyPress().afterPresses([&history = session().core().historyStore(), &notice = session().storeNotice()] {
        const core::WriteOutcome outcome = core::outcomeOfWrite([&] { history.removeAll(); });
        if (!outcome.written()) {
            notice.show(tr("The history was not deleted."), QString::fromStdString(outcome.reason));
        }
        return false;
    });
}

QString SettingsModel::feedbackMailLink() const {
    // Without app:: the name would find this member instead of the free function.
    const auto link = app::feedbackMailLink(buildSettings::supportAddress, feedbackMailText().toStdString());
    return link ? QString::fromStdString(*link) : QString();
}

QString SettingsModel::feedbackMailText() const {
    // Formed anew on each call, so the mail carries the system name set last.
    const std::string system = systemVersionText(platform::SystemInfo::majorVersion(), systemName_.toStdString());
    return QString::fromStdString(feedbackMailBody(buildSettings::appVersion, system));
}

// False has three causes: no link could be formed, the link does not parse, or the opener did not
// take it.
bool SettingsModel::reportBug() {
    const QString link = feedbackMailLink();
    if (link.isEmpty()) return false;
    // Every character is already encoded, so the strict reading keeps the link exactly as formed.
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid()) return false;
    return session().links().open(url);
}

bool SettingsModel::openReviewPage() { return openStorePage(reviewPageAddress()); }

bool SettingsModel::openPublisherPage() { return openStorePage(publisherPageAddress()); }

bool SettingsModel::openStorePage(const std::string& address) {
    // Both store pages pass through this check: an address that is no web page gives an empty
    // link, and the opener is not called.
    const QUrl url = webPageLink(address);
    if (url.isEmpty()) return false;
    return session().links().open(url);
}

}  // namespace zentaro::app
