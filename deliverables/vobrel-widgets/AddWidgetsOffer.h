// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/AutostartEntry.h"
#include "widgetui/Placements.h"

#include <QObject>
#include <QString>
#include <QVariantList>

namespace zentaro::intents {
class Provider;
}

namespace zentaro::widgethost {

// What the "Add Widgets" window offers: each kind this device can place, placing one as the command line
// does, and whether the host starts at login.
class AddWidgetsOffer : public QObject {
    Q_OBJECT
    // One map a kind, in the order shown: {kind: "large", available: true, reason: ""}; a kind this device
    // does not offer is left out.
    Q_PROPERTY(QVariantList kinds READ kinds CONSTANT)
    Q_PROPERTY(bool startsAtLogin READ startsAtLogin NOTIFY startsAtLoginChanged)
public:
    AddWidgetsOffer(widgetui::Placements& placements, const widgetui::DeviceFacts& device,
                    const intents::Provider& provider, platform::AutostartEntry& autostart,
                    QObject* parent = nullptr);

    QVariantList kinds() const;
    bool startsAtLogin() const;

    // Places one of `kind`; empty when it is placed, else why not, in words to show.
    Q_INVOKABLE QString place(const QString& kind);
    // The user's choice; false when the entry could not be written.
    Q_INVOKABLE bool chooseStartsAtLogin(bool enabled);

signals:
    void startsAtLoginChanged();

private:
    widgetui::Placements& placements_;
    widgetui::DeviceFacts device_;
    const intents::Provider& provider_;
    platform::AutostartEntry& autostart_;
};

}  // namespace zentaro::widgethost
