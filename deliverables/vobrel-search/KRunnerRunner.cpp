// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/vobrel-search/KRunnerRunner.h"

#include "deliverables/vobrel-search/SearchService.h"

#include <QDBusMetaType>

namespace zentaro::search {

// Serves KRunner's calls from the shared SearchService and carries their structs over D-Bus. Match
// offers at most one result, and KRunner hands its id back to Run, which has the service evaluate
// it again, so no match is remembered between calls. The stream operators fix the wire layout, so
// writing and reading must keep the same field order.
QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match) {
    argument.beginStructure();
    argument << match.id << match.text << match.iconName << match.type << match.relevance << match.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match) {
    argument.beginStructure();
    argument >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >> match.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action) {
    argument.beginStructure();
    argument << action.id << action.text << action.iconName;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action) {
    argument.beginStructure();
    argument >> action.id >> action.text >> action.iconName;
    argument.endStructure();
    return argument;
}

KRunnerRunner::KRunnerRunner(SearchService& service, QObject* parent) : QObject(parent), service_(service) {}

// The lists are registered as well as their elements, because Match and Actions return lists.
void KRunnerRunner::registerTypes() {
    qDBusRegisterMetaType<RemoteMatch>();
    qDBusRegisterMetaType<RemoteMatches>();
    qDBusRegisterMetaType<RemoteAction>();
    qDBusRegisterMetaType<RemoteActions>();
}

RemoteMatches KRunnerRunner::Match(const QString& query) {
    const std::optional<SearchAnswer> found = service_.answer(query);
    if (!found) return {};
    constexpr int exactMatch = 100;
    // Typing "12 * 3" gives the id "12*3" and the text "36"; the id has lost its spaces but still
    // evaluates to the same answer.
    RemoteMatch match{QString::fromStdString(found->expression),
                      QString::fromStdString(found->result),
                      QStringLiteral("vobrel"),
                      exactMatch,
                      1.0,
                      {{QStringLiteral("subtext"), QString::fromStdString(found->shown)},
                       {QStringLiteral("category"), QStringLiteral("Zentaro")},
                       {QStringLiteral("actions"), QStringList{QLatin1String(copyAction)}}}};
    return {match};
}

RemoteActions KRunnerRunner::Actions() {
    // Nothing is evaluated here, so the idle timer is restarted directly; Match gets that from
    // answer().
    service_.stillWanted();
    return {{QLatin1String(copyAction), tr("Copy result"), QStringLiteral("edit-copy")}};
}

void KRunnerRunner::Run(const QString& matchId, const QString& actionId) {
    // An empty action id means the match itself was chosen; an id that is neither empty nor
    // copyAction does nothing.
    if (actionId == QLatin1String(copyAction)) {
        service_.copyResult(matchId);
    } else if (actionId.isEmpty()) {
        service_.activate(matchId);
    }
}

// There is no per-search state to drop.
void KRunnerRunner::Teardown() { service_.stillWanted(); }

}  // namespace zentaro::search
