// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/vobrel-search/GnomeSearchProvider.h"

#include "deliverables/vobrel-search/SearchService.h"

#include <QDBusMetaType>

namespace zentaro::search {

GnomeSearchProvider::GnomeSearchProvider(SearchService& service, QObject* parent) : QObject(parent), service_(service) {
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

QStringList GnomeSearchProvider::GetInitialResultSet(const QStringList& terms) {
    // The shell splits what was typed at white space; the calculator reads it without white space anyway.
    const std::optional<SearchAnswer> found = service_.answer(terms.join(QLatin1Char(' ')));
    if (!found) return {};
    return {QString::fromStdString(found->expression)};
}

QStringList GnomeSearchProvider::GetSubsearchResultSet(const QStringList&, const QStringList& terms) {
    // A longer sum is a different sum: each query is answered afresh.
    return GetInitialResultSet(terms);
}

QList<QVariantMap> GnomeSearchProvider::GetResultMetas(const QStringList& identifiers) {
    QList<QVariantMap> metas;
    for (const QString& identifier : identifiers) {
        const std::optional<SearchAnswer> found = service_.answer(identifier);
        if (!found) continue;
        const QString result = QString::fromStdString(found->result);
        metas.append(QVariantMap{
            {QStringLiteral("id"), identifier},
            {QStringLiteral("name"), result},
            {QStringLiteral("description"), QString::fromStdString(found->shown)},
            // A themed icon's serialised form is its name (the shell deserialises "icon", older ones read "gicon").
            {QStringLiteral("icon"), QStringLiteral("vobrel")},
            {QStringLiteral("gicon"), QStringLiteral("vobrel")},
            {QStringLiteral("clipboardText"), result},
        });
    }
    return metas;
}

void GnomeSearchProvider::ActivateResult(const QString& identifier, const QStringList&, uint) {
    service_.activate(identifier);
}

void GnomeSearchProvider::LaunchSearch(const QStringList& terms, uint) {
    // The app has no search of its own: an expression is pasted as a result would be; anything else opens it.
    if (!service_.activate(terms.join(QLatin1Char(' ')))) service_.openApp();
}

void GnomeSearchProvider::Cancel() {}

}  // namespace zentaro::search
