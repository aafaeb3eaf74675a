// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/AutostartEntry.h"

namespace zentaro::platform {

// `program` with its name and comment in every language built into the program (InterfaceLanguage.h), as
// translated under `context`, so that the login entry reads in the language of whoever looks at it.
AutostartEntry::Program withTranslations(AutostartEntry::Program program, const char* context);

}  // namespace zentaro::platform
