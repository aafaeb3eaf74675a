// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace zentaro::intents {

// What running an intent gives back: nothing, or one text value (never a dialog).
struct EmptyIntentResult {};

struct TextIntentResult {
    std::string value;
};

// The traits a surface host needs to list and run an intent.
struct IntentTraits {
    const char* title;
    bool isDiscoverable;  // shown in the shortcut gallery
    bool opensAppWhenRun;
};

}  // namespace zentaro::intents
