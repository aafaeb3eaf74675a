// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace zentaro::search {

class SearchService;

// One match of KRunner's runner interface: (sssida{sv}).
struct RemoteMatch {
    QString id;
    QString text;
    QString iconName;
    int type = 0;  // 100: an exact match
    double relevance = 0;
    QVariantMap properties;  // "subtext", "actions", "category"
};
using RemoteMatches = QList<RemoteMatch>;

// One action a match offers: (sss), its id, text and icon name.
struct RemoteAction {
    QString id;
    QString text;
    QString iconName;
};
using RemoteActions = QList<RemoteAction>;

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match);
QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action);

}  // namespace zentaro::search

Q_DECLARE_METATYPE(zentaro::search::RemoteMatch)
Q_DECLARE_METATYPE(zentaro::search::RemoteAction)

namespace zentaro::search {

// KRunner's D-Bus runner interface. A match's id is the expression itself; running it pastes the expression
// as the search provider's result does, and the action "copy" puts the result on the clipboard.
class KRunnerRunner : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")
public:
    static constexpr const char* copyAction = "copy";

    explicit KRunnerRunner(SearchService& service, QObject* parent = nullptr);
    // Registers the match and action types with Qt D-Bus; before the first call in either direction.
    static void registerTypes();

public slots:
    zentaro::search::RemoteMatches Match(const QString& query);
    zentaro::search::RemoteActions Actions();
    void Run(const QString& matchId, const QString& actionId);
    void Teardown();

private:
    SearchService& service_;
};

}  // namespace zentaro::search
