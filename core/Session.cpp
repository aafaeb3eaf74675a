// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Session.h"

#include "core/NumberFormatter.h"
#include "core/ProcessLocale.h"
#include "core/SettingsSchema.h"
#include "platform/GroupContainer.h"

#include <utility>

namespace zentaro::core {

namespace {

StoredNumberText numberTextOf(const std::string& localeName) {
    auto [decimalSeparator, groupingSeparator] = NumberFormatter::separatorsOf(localeName);
    return StoredNumberText(std::move(decimalSeparator), std::move(groupingSeparator));
}

}  // namespace

Session::Session(const std::filesystem::path& folder, std::shared_ptr<platform::Feedback> feedback,
                 const std::string& localeName)
    : folder_(folder),
      numbers_(numberTextOf(localeName)),
      userDefaults_(folder / "defaults.sqlite", numbers_, numberTextKeys()),
      historyStore_(folder / "history.sqlite", numbers_),
      calculator_(userDefaults_, localeName),
      keyHandler_(userDefaults_, calculator_, std::move(feedback), historyStore_) {
    // Every window reads the stores on its interface thread: a store that opens but cannot be read is
    // reported here, where the program shows why, rather than by a read in the middle of drawing.
    userDefaults_.database().checkIntegrity();
    historyStore_.checkIntegrity();
}

std::unique_ptr<Session> Session::openForUser(std::shared_ptr<platform::Feedback> feedback) {
    return std::make_unique<Session>(platform::openGroupContainer(), std::move(feedback), processLocaleName());
}

}  // namespace zentaro::core
