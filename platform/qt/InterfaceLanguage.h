// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

namespace zentaro::platform {

// Shows a windowed program's texts in the user's language: the translation built into the program for the
// first of `locale`'s interface languages that has one (the system locale takes them from LANGUAGE, then
// LC_ALL, LC_MESSAGES and LANG, as Qt does), unless English, the texts' own language, comes first; and Qt's
// own texts in that language where the system has them. Call once, right after the application is made
// and before any window is. Whether a translation of the program's texts was found.
bool loadInterfaceLanguage(QCoreApplication& application, const QLocale& locale = QLocale());

// The languages the program's texts are translated into, as their codes ("de", "es", "fr").
QStringList builtInLanguages();

}  // namespace zentaro::platform
