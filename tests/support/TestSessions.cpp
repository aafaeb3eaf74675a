// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TestSessions.h"

#include "core/ProcessLocale.h"
#include "platform/Feedback.h"
#include "platform/qt/Clipboard.h"

namespace zentaro::testing {

// Keeps the fully encoded text of a link; a refusal returns before the list is touched.
bool RecordingLinkOpener::open(const QUrl& link) {
    if (refuses) return false;
    opened.append(link.toString(QUrl::FullyEncoded));
    return true;
}

// `surfaces_` is built from the other three members, so it must stay declared after them.
TestSessions::TestSessions(const std::filesystem::path& folder, const std::string& localeName)
    : core_(folder, platform::systemFeedback(), localeName.empty() ? core::processLocaleName() : localeName),
      widgetCenter_(folder),
      surfaces_(core_, links_, platform::Clipboard::system(), widgetCenter_) {}

}  // namespace zentaro::testing
