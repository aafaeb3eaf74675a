// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/TranslatedAutostart.h"

#include "platform/qt/InterfaceLanguage.h"

#include <QTranslator>

namespace zentaro::platform {

// Looks up the program's own name and comment as source texts in each built-in language's
// catalogue and appends what it finds to the copy it returns.
AutostartEntry::Program withTranslations(AutostartEntry::Program program, const char* context) {
    for (const QString& language : builtInLanguages()) {
        QTranslator translator;
        if (!translator.load(QLocale(language), QStringLiteral("zentaro"), QStringLiteral("_"),
                             QStringLiteral(":/i18n")))
            continue;
        const QString name = translator.translate(context, program.name.c_str());
        const QString comment = translator.translate(context, program.comment.c_str());
        // A missing translation comes back empty. The language is skipped only when both are, so
        // an entry can hold one empty text.
        if (name.isEmpty() && comment.isEmpty()) continue;
        program.translations.push_back({language.toStdString(), name.toStdString(), comment.toStdString()});
    }
    return program;
}

}  // namespace zentaro::platform
