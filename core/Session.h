// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Calculator.h"
#include "core/History.h"
#include "core/UserDefaults.h"
#include "core/UserDefaultsController.h"
#include "platform/Feedback.h"

#include <filesystem>
#include <memory>
#include <string>

namespace zentaro::core {

// The shared calculation as one process uses it: both stores of the shared folder, the Calculator over them
// and the key handler. Each program's main builds one and hands it
// to whatever needs it; tests build their own over a folder of their own.
class Session {
public:
    // Opens (and creates) both stores in `folder` and registers the standard defaults. Throws StoreError
    // naming a store that cannot be opened.
    Session(const std::filesystem::path& folder, std::shared_ptr<platform::Feedback> feedback,
            const std::string& localeName);
    // Over this user's shared folder (made when missing), with the given feedback and the process's locale.
    // Throws GroupContainerError or StoreError naming what cannot be opened.
    static std::unique_ptr<Session> openForUser(std::shared_ptr<platform::Feedback> feedback);

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    // How this process's number texts differ from the stores'.
    const StoredNumberText& numberText() const { return numbers_; }
    UserDefaults& userDefaults() { return userDefaults_; }
    HistoryStore& historyStore() { return historyStore_; }
    Calculator& calculator() { return calculator_; }
    UserDefaultsController& keyHandler() { return keyHandler_; }

private:
    std::filesystem::path folder_;
    StoredNumberText numbers_;
    UserDefaults userDefaults_;
    HistoryStore historyStore_;
    Calculator calculator_;
    UserDefaultsController keyHandler_;
};

}  // namespace zentaro::core
