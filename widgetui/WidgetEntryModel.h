// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypad/CalculationDisplay.h"
#include "keypad/SessionBound.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace zentaro::widgetui {

// The timeline entry one widget draws. It asks the timeline provider for a fresh entry after each key
// pressed on a widget of this process and whenever the host reloads all timelines; the provider runs on
// the model's worker thread.
// The base is named in full so that QML's type tools find it in the keypad module.
class WidgetEntryModel : public zentaro::keypad::CalculationDisplay, public keypad::SessionBound {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
public:
    // Made by QML: begins on its engine's session.
    explicit WidgetEntryModel(QObject* parent = nullptr);
    explicit WidgetEntryModel(keypad::SurfaceSession& session, QObject* parent = nullptr);

    // The timeline's one entry: the shared calculation brought up to date.
    Q_INVOKABLE void reload() { refresh(); }
    // From now on a change of the calculation made by any program is drawn at once: what a placed widget
    // does, so that it never shows, nor presses keys on, a calculation other than the stored one.
    Q_INVOKABLE void followStoredCalculation();
    // The preview shown while the user places the widget; marks that a widget was loaded.
    Q_INVOKABLE void showSnapshot();
    Q_INVOKABLE void showPlaceholder();
    // A key typed while the widget has the keyboard focus, pressed as its key would be; false when it is not
    // a calculator key.
    Q_INVOKABLE bool typeKey(int key, const QString& text, int modifiers);

private:
    void begin(keypad::SurfaceSession& session) override;
};

}  // namespace zentaro::widgetui
