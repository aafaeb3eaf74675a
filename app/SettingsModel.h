// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypad/SessionBound.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>

namespace zentaro::core {
class UserDefaults;
}

namespace zentaro::platform {
class StoreWatcher;
}

namespace zentaro::app {

// The settings the settings sheet edits, written to the shared store as they change, and the sheet's
// support actions (feedback mail, store pages). A change shows at once and is written on the press thread,
// in turn with the keys, since a write may wait for another program's; reading never waits.
class SettingsModel : public QObject, public keypad::SessionBound {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals NOTIFY decimalsChanged)
    Q_PROPERTY(int minimumDecimals READ minimumDecimals CONSTANT)
    Q_PROPERTY(int maximumDecimals READ maximumDecimals CONSTANT)
    Q_PROPERTY(QStringList feedbackChoices READ feedbackChoices CONSTANT)
    Q_PROPERTY(QString haptics READ haptics WRITE setHaptics NOTIFY hapticsChanged)
    Q_PROPERTY(QString sounds READ sounds WRITE setSounds NOTIFY soundsChanged)
    Q_PROPERTY(bool saveHistory READ saveHistory WRITE setSaveHistory NOTIFY saveHistoryChanged)
    Q_PROPERTY(bool offersReview READ offersReview NOTIFY offersReviewChanged)
    Q_PROPERTY(QString appVersion READ appVersion CONSTANT)
    Q_PROPERTY(QString supportAddress READ supportAddress CONSTANT)
    // The store pages "Review This App" and "Our Apps" open.
    Q_PROPERTY(QString reviewPageLink READ reviewPageLink CONSTANT)
    Q_PROPERTY(QString publisherPageLink READ publisherPageLink CONSTANT)
    // The system's name in the feedback mail; the running distribution's unless set.
    Q_PROPERTY(QString systemName READ systemName WRITE setSystemName NOTIFY systemNameChanged)
public:
    // Made by QML: begins on its engine's session.
    explicit SettingsModel(QObject* parent = nullptr);
    explicit SettingsModel(keypad::SurfaceSession& session, QObject* parent = nullptr);
    ~SettingsModel() override;

    static int minimumDecimals();
    static int maximumDecimals();
    int decimals() const { return decimals_; }
    // Kept within 0 to 10.
    void setDecimals(int decimals);

    static QStringList feedbackChoices();
    // A choice of feedbackChoices as the user reads it, in the interface's language.
    Q_INVOKABLE static QString choiceText(const QString& choice);
    QString haptics() const { return haptics_; }
    void setHaptics(const QString& choice);
    QString sounds() const { return sounds_; }
    void setSounds(const QString& choice);
    bool saveHistory() const { return saveHistory_; }
    void setSaveHistory(bool saving);
    bool offersReview() const { return offersReview_; }
    static QString appVersion();
    static QString supportAddress();
    static QString reviewPageLink();
    static QString publisherPageLink();
    QString systemName() const { return systemName_; }
    void setSystemName(const QString& name);

    // Re-reads every setting from the store.
    Q_INVOKABLE void refresh();
    // Deletes every history record (on the press thread); a store that refuses leaves what it keeps.
    Q_INVOKABLE void deleteAllHistory();
    // Opens the feedback mail in the desktop's mail program; false when no program took the link.
    Q_INVOKABLE bool reportBug();
    // The link reportBug opens.
    Q_INVOKABLE QString feedbackMailLink() const;
    // The text of that mail, to copy when no mail program takes the link.
    Q_INVOKABLE QString feedbackMailText() const;
    Q_INVOKABLE bool openReviewPage();
    Q_INVOKABLE bool openPublisherPage();

signals:
    void decimalsChanged();
    void hapticsChanged();
    void soundsChanged();
    void saveHistoryChanged();
    void offersReviewChanged();
    void systemNameChanged();

private:
    void begin(keypad::SurfaceSession& session) override;
    // Takes the settings the store holds.
    void show(const core::UserDefaults& defaults);
    // Writes on the press thread, then shows what the store holds.
    void write(std::function<void(core::UserDefaults&)> change);
    bool openStorePage(const std::string& address);

    int decimals_ = 10;
    QString haptics_;
    QString sounds_;
    bool saveHistory_ = true;
    bool offersReview_ = false;
    QString systemName_;
    std::unique_ptr<platform::StoreWatcher> watcher_;
};

}  // namespace zentaro::app
