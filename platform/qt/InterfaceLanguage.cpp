#include "platform/qt/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zentaro::platform {

bool loadInterfaceLanguage(QCoreApplication& application, const QLocale& locale) {
    // Built in by translations/CMakeLists.txt, one file per language: zentaro_de.qm, ...
    auto* own = new QTranslator(&application);
    const bool found = own->load(locale, QStringLiteral("zentaro"), QStringLiteral("_"), QStringLiteral(":/i18n"));
    if (found) {
        QCoreApplication::installTranslator(own);
    } else {
        delete own;
    }
    // The texts Qt draws itself (a text field's context menu, say), from the system's Qt translations.
    auto* qt = new QTranslator(&application);
    if (found && qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    return found;
}

}  // namespace zentaro::platform
