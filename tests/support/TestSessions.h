// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sessions a program's main builds, for a test in its own process: over a shared folder of the test's
// own, with the desktop's clipboard and feedback and a link opener that only records.
#include "core/Session.h"
#include "keypad/SurfaceSession.h"
#include "platform/WidgetCenter.h"
#include "platform/qt/LinkOpener.h"

#include <QStringList>
#include <QUrl>

#include <filesystem>
#include <string>

namespace zentaro::testing {

// Keeps the links a view would open, as the desktop would receive them, instead of opening them.
class RecordingLinkOpener final : public platform::LinkOpener {
public:
    bool open(const QUrl& link) override;
    QStringList opened;
    // Stands for a desktop with no handler for the links: nothing is opened or kept.
    bool refuses = false;
};

class TestSessions {
public:
    // In `localeName`, the process's locale when none is given.
    explicit TestSessions(const std::filesystem::path& folder, const std::string& localeName = {});

    core::Session& core() { return core_; }
    keypad::SurfaceSession& surfaces() { return surfaces_; }
    platform::WidgetCenter& widgetCenter() { return widgetCenter_; }
    RecordingLinkOpener& links() { return links_; }

private:
    RecordingLinkOpener links_;
    core::Session core_;
    platform::WidgetCenter widgetCenter_;
    keypad::SurfaceSession surfaces_;
};

}  // namespace zentaro::testing
