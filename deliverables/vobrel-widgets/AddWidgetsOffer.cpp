// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/vobrel-widgets/AddWidgetsOffer.h"

#include "platform/qt/LogCategories.h"
#include "widgetui/HostAutostart.h"
#include "widgetui/PlacementRefusal.h"

#include <QVariantMap>

#include <sstream>

namespace zentaro::widgethost {

// Backs a window in which the user places widgets and chooses whether the host starts at login.
// kinds() filters a fixed list by what the device can take; place() accepts a kind's name, stores
// the placement and then brings the autostart entry into line. Both place() and
// chooseStartsAtLogin() signal a change, since either may alter the entry that startsAtLogin()
// reads. The device facts are copied, but the placements, the provider and the autostart entry are
// borrowed and must outlive this object.
AddWidgetsOffer::AddWidgetsOffer(widgetui::Placements& placements, const widgetui::DeviceFacts& device,
                                 const intents::Provider& provider, platform::AutostartEntry& autostart,
                                 QObject* parent)
    : QObject(parent), placements_(placements), device_(device), provider_(provider), autostart_(autostart) {}

QVariantList AddWidgetsOffer::kinds() const {
    QVariantList offered;
    for (const widgetui::Placeable placeable :
         {widgetui::Placeable::large, widgetui::Placeable::small, widgetui::Placeable::controls}) {
        // Only the presence of a reason matters here; its text is dropped along with the kind.
        if (widgetui::unavailableReason(placeable, device_.isTablet, device_.systemMajorVersion,
                                        device_.decimalSeparator)) {
            continue;
        }
        offered.append(QVariantMap{{QStringLiteral("kind"), QString::fromLatin1(widgetui::placeableName(placeable))}});
    }
    return offered;
}

bool AddWidgetsOffer::startsAtLogin() const {
    const platform::AutostartEntry::Status status = autostart_.status();
    // Until the user chooses, the host starts at login whenever something is placed: what placing here gives.
    return status.choice == platform::AutostartEntry::Choice::none ? true : status.enabled;
}

QString AddWidgetsOffer::place(const QString& kind) {
    const auto placeable = widgetui::placeableNamed(kind.toStdString());
    if (!placeable) return tr("There is no such widget.");
    const widgetui::PlacementOutcome outcome = widgetui::placeOnDevice(placements_, *placeable, device_, provider_);
    switch (outcome.status) {
    case widgetui::PlacementOutcome::Status::placed: {
        // The widget is already placed at this point, so trouble with the autostart entry is
        // logged and the result still reports success.
        std::ostringstream problems;
        widgetui::autostartFollows(autostart_, placements_, problems);
        if (!problems.str().empty()) qCWarning(logging::widgets, "%s", problems.str().c_str());
        emit startsAtLoginChanged();
        return QString();
    }
    case widgetui::PlacementOutcome::Status::unavailable:
        return widgetui::refusalText(outcome);
    case widgetui::PlacementOutcome::Status::notStored:
        break;
    }
    return tr("The widget could not be placed: its place could not be stored.");
}

bool AddWidgetsOffer::chooseStartsAtLogin(bool enabled) {
    const bool written = autostart_.choose(enabled);
    // Sent even when the write failed, so that a bound control reads the real state again.
    emit startsAtLoginChanged();
    return written;
}

}  // namespace zentaro::widgethost
