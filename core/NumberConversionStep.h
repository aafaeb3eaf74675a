// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/StoredNumberText.h"

#include <functional>
#include <string>

namespace zentaro::core {

class SqliteDatabase;

// A store's upgrade step that runs `update` (an UPDATE written with StoredNumberText::storedFormSql) with the
// separators of `numbers` bound: it turns what a program in that locale stored into the stores' format.
std::function<void(SqliteDatabase&)> numberConversionStep(const StoredNumberText& numbers, std::string update);

}  // namespace zentaro::core
