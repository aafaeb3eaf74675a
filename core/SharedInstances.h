#pragma once

#include "core/History.h"
#include "core/UserDefaults.h"

namespace zentaro::core {

class Calculator;

// The single instances of a process, each created on first use over the shared folder (ZENTARO_GROUP_DIR).
// Creation throws StoreError (or GroupContainerError) naming the path when a store cannot be opened.
UserDefaults& sharedUserDefaults();
HistoryStore& sharedHistoryStore();
// Saves each record as it is inserted.
HistoryContext& processHistoryContext();
Calculator& sharedCalculator();

}  // namespace zentaro::core
