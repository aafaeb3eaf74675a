// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/History.h"
#include "core/KeyEditing.h"
#include "core/SettingsSchema.h"
#include "core/UserDefaults.h"
#include "core/WriteOutcome.h"
#include "platform/Feedback.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zentaro::core {

class Calculator;
struct PreparedCalculation;

// The gateway to the shared calculation: every key press of every surface ends in handleButton.
class UserDefaultsController {
public:
    // Registers the defaults on the suite. The calculator is asked for the separators and for the fresh
    // result that "="; it must work on the same suite. "=" saves its record in `history`.
    UserDefaultsController(UserDefaults& userDefaults, Calculator& calculator,
                           std::shared_ptr<platform::Feedback> feedback, HistoryStore& history);

    // The nine settings every process registers: the calculation "0", 10 decimals, all feedback and history on.
    static void registerStandardDefaults(UserDefaults& userDefaults);

    UserDefaults& userDefaults() { return userDefaults_; }

    // "AC" and "C": the calculation returns to "0".
    void clearCalculation();
    // One key press: feedback first, then the edit (KeyEditing.h) in one short transaction across processes
    // ("=" evaluates before it). A press the store stays too busy to take is tried again; what was not written, and why,
    // is in the outcome. "=" saves its history record before its own transaction commits, so a finished
    // calculation's record is saved, or the outcome says it was not.
    PressOutcome handleButton(std::string_view button, bool isWidget);

private:
    void playFeedback(bool isWidget);
    PressOutcome finishCalculation();
    WriteOutcome finish(const PreparedCalculation& prepared);
    void apply(const KeyEdit& edit);
    std::string equation() const;

    UserDefaults& userDefaults_;
    Calculator& calculator_;
    std::shared_ptr<platform::Feedback> feedback_;
    HistoryStore& history_;
};

}  // namespace zentaro::core
