/*
 * Creates one history context over the shared store, on first call, saving byOwner.
 */
#include "app/AppHistory.h"

#include "core/SharedInstances.h"

namespace zentaro::app {

core::HistoryContext& appHistoryContext() {
    static core::HistoryContext context(core::sharedHistoryStore(), core::HistoryContext::Saving::byOwner);
    return context;
}

}  // namespace zentaro::app
