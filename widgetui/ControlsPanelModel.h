// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypad/SessionBound.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <memory>

namespace zentaro::keypad {
class CalculationDisplay;
}
namespace zentaro::platform {
class StoreWatcher;
}

namespace zentaro::widgetui {

// The controls panel: the twenty key controls (off toggles that press their key) and the two display
// controls, whose action labels show the calculation while the panel is shown. The labels are calculated
// on a worker thread and the keys written on the press thread.
class ControlsPanelModel : public QObject, public keypad::SessionBound {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // {title, button, icon, iconIsImage} in keypad order.
    Q_PROPERTY(QVariantList keyControls READ keyControls CONSTANT)
    // {kind, displayName, icon, label, actionLabel, hasActionLabel}: result, then expression.
    Q_PROPERTY(QVariantList displayControls READ displayControls NOTIFY displayControlsChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
public:
    // Made by QML: begins on its engine's session.
    explicit ControlsPanelModel(QObject* parent = nullptr);
    explicit ControlsPanelModel(keypad::SurfaceSession& session, QObject* parent = nullptr);
    ~ControlsPanelModel() override;

    QVariantList keyControls() const { return keyControls_; }
    QVariantList displayControls() const { return displayControls_; }
    bool active() const { return active_; }
    void setActive(bool active);

    // Switches key control `index`: its set-value intent presses the key; the toggle stays off.
    Q_INVOKABLE void switchKeyControl(int index);
    // Touches display control `index`: the empty key's feedback, nothing else.
    Q_INVOKABLE void touchDisplayControl(int index);
    // Draws the display controls again from the shared calculation, once it is calculated.
    Q_INVOKABLE void refresh();

signals:
    void displayControlsChanged();
    void activeChanged();
    void keyControlSwitched(const QString& button);

private:
    void begin(keypad::SurfaceSession& session) override;
    void drawDisplayControls();

    QVariantList keyControls_;
    QVariantList displayControls_;
    bool active_ = false;
    std::unique_ptr<keypad::CalculationDisplay> calculation_;
    std::unique_ptr<platform::StoreWatcher> storeWatcher_;
};

}  // namespace zentaro::widgetui
