#pragma once

#include "core/History.h"

namespace zentaro::app {

// The app's history context: records wait in it until the app saves, which it does after each key press.
core::HistoryContext& appHistoryContext();

}  // namespace zentaro::app
