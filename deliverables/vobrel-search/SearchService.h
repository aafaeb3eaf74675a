// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deliverables/vobrel-search/SearchAnswer.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

namespace zentaro::core {
class Session;
}

namespace zentaro::search {

// What both desktops' searches ask of Zentaro, over the shared calculation: answers to queries, a chosen
// answer pasted into the calculation with the app brought up, a result copied. Each request keeps the
// program alive for `idleTime` more; after that quiet time it quits (the bus starts it again on the next query).
class SearchService : public QObject {
    Q_OBJECT
public:
    // The bus name both interfaces are served under, and their object paths.
    static constexpr const char* busName = "org.example.zentaro.Zentaro.SearchProvider";
    static constexpr const char* gnomePath = "/org/example/zentaro/Zentaro/SearchProvider";
    static constexpr const char* krunnerPath = "/org/example/zentaro/Zentaro/Runner";

    SearchService(core::Session& session, std::chrono::milliseconds idleTime, QObject* parent = nullptr);

    std::optional<SearchAnswer> answer(const QString& query);
    // Pastes `expression` into a cleared calculation, as the app's Paste does, and brings up the app; false
    // (and nothing changed) when it is no expression.
    bool activate(const QString& expression);
    // Opens the app as it is.
    void openApp();
    // Puts the result of `expression` on the clipboard; false when it is no expression or no clipboard takes it.
    bool copyResult(const QString& expression);

    // Keeps the program for another quiet time; every call of either interface says so.
    void stillWanted();

private:
    core::Session& session_;
    QTimer idle_;
};

}  // namespace zentaro::search
