// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A text of the interface kept in plain C++, in English. The translation tools read it under `context` (as
// Qt's QT_TRANSLATE_NOOP, see scripts/update-translations); the Qt layer that shows it translates it there,
// with QCoreApplication::translate(context, text).
#define ZENTARO_INTERFACE_TEXT(context, text) text
