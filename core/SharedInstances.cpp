/*
 * Holds one set of stores, calculator and key handler per process as function-local statics, each
 * built by the first call, even when threads race. A getter calls those it depends on while
 * building its own object, so they are destroyed after it. When construction throws, the next call
 * tries again.
 */
#include "core/SharedInstances.h"

#include "core/Calculator.h"
#include "core/ProcessLocale.h"
#include "core/UserDefaultsController.h"
#include "platform/GroupContainer.h"

#include <memory>

namespace zentaro::core {

UserDefaults& sharedUserDefaults() {
    static const std::unique_ptr<UserDefaults> suite = [] {
        auto opened = std::make_unique<UserDefaults>(platform::openGroupContainer() / "defaults.sqlite");
        // Registered before the reference is first handed out, so no caller sees the store without
        // its defaults.
        UserDefaultsController::registerStandardDefaults(*opened);
        return opened;
    }();
    return *suite;
}

HistoryStore& sharedHistoryStore() {
    static HistoryStore store(platform::openGroupContainer() / "history.sqlite");
    return store;
}

HistoryContext& processHistoryContext() {
    static HistoryContext context(sharedHistoryStore(), HistoryContext::Saving::immediately);
    return context;
}

Calculator& sharedCalculator() {
    static Calculator calculator(sharedUserDefaults(), processLocaleName());
    return calculator;
}

UserDefaultsController& UserDefaultsController::shared() {
    static UserDefaultsController controller(sharedUserDefaults(), sharedCalculator(), platform::systemFeedback(),
                                             processHistoryContext());
    return controller;
}

}  // namespace zentaro::core
