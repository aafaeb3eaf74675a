#include "core/Session.h"

#include "core/ProcessLocale.h"
#include "platform/GroupContainer.h"

#include <utility>

namespace zentaro::core {

Session::Session(const std::filesystem::path& folder, std::shared_ptr<platform::Feedback> feedback,
                 const std::string& localeName)
    : folder_(folder),
      userDefaults_(folder / "defaults.sqlite"),
      historyStore_(folder / "history.sqlite"),
      calculator_(userDefaults_, localeName),
      processHistoryContext_(historyStore_, HistoryContext::Saving::immediately),
      keyHandler_(userDefaults_, calculator_, std::move(feedback), processHistoryContext_) {}

std::unique_ptr<Session> Session::openForUser(std::shared_ptr<platform::Feedback> feedback) {
    return std::make_unique<Session>(platform::openGroupContainer(), std::move(feedback), processLocaleName());
}

}  // namespace zentaro::core
