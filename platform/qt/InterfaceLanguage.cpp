// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace zentaro::platform {

bool loadInterfaceLanguage(QCoreApplication& application, const QLocale& locale) {
    // Built in by platform/qt/CMakeLists.txt, one file per language: zentaro_de.qm, ... The user's languages in
    // their order: English, the texts' own language, ends the search as a translation does (QTranslator's own
    // search would pass over it to the next language).
    auto* own = new QTranslator(&application);
    bool found = false;
    for (const QString& language : locale.uiLanguages()) {
        const QLocale wanted(language);
        if (wanted.language() == QLocale::English) break;
        found = own->load(wanted, QStringLiteral("zentaro"), QStringLiteral("_"), QStringLiteral(":/i18n"));
        if (found) break;
    }
    if (found) {
        QCoreApplication::installTranslator(own);
    } else {
        delete own;
    }
    // The texts Qt draws itself (a text field's context menu, say), from the system's Qt translations.
    auto* qt = new QTranslator(&application);
    if (found && qt->load(QLocale(own->language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    return found;
}

QStringList builtInLanguages() {
    QStringList languages;
    const QString prefix = QStringLiteral("zentaro_");
    const QString suffix = QStringLiteral(".qm");
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({prefix + u'*' + suffix}, QDir::Files))
        languages.append(file.mid(prefix.size(), file.size() - prefix.size() - suffix.size()));
    return languages;
}

}  // namespace zentaro::platform
