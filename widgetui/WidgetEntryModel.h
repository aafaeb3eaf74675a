#pragma once

#include "keypad/CalculationDisplay.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zentaro::widgetui {

// The timeline entry one widget draws. It asks the timeline provider for a fresh entry after each key
// pressed on a widget of this process and whenever the host reloads all timelines; the provider runs on
// the model's worker thread.
class WidgetEntryModel : public keypad::CalculationDisplay {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit WidgetEntryModel(QObject* parent = nullptr);

    // The timeline's one entry: the shared calculation brought up to date.
    Q_INVOKABLE void reload() { refresh(); }
    // The preview shown while the user places the widget; marks that a widget was loaded.
    Q_INVOKABLE void showSnapshot();
    Q_INVOKABLE void showPlaceholder();
};

}  // namespace zentaro::widgetui
