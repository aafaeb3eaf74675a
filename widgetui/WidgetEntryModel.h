#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zentaro::widgetui {

// The timeline entry one widget draws. It asks the timeline provider for a fresh entry after each key
// pressed on a widget of this process and whenever the host reloads all timelines.
class WidgetEntryModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString equation READ equation NOTIFY entryChanged)
    Q_PROPERTY(QString result READ result NOTIFY entryChanged)
    Q_PROPERTY(int redraws READ redraws NOTIFY entryChanged)
    Q_PROPERTY(QString decimalSeparator READ decimalSeparator CONSTANT)
public:
    explicit WidgetEntryModel(QObject* parent = nullptr);

    QString equation() const { return equation_; }
    QString result() const { return result_; }
    // How many entries were drawn (lets a test wait for the next one).
    int redraws() const { return redraws_; }
    QString decimalSeparator() const;

    // The timeline's one entry: the shared calculation brought up to date.
    Q_INVOKABLE void reload();
    // The preview shown while the user places the widget; marks that a widget was loaded.
    Q_INVOKABLE void showSnapshot();
    Q_INVOKABLE void showPlaceholder();

signals:
    void entryChanged();

private:
    void show(const std::string& equation, const std::string& result);

    QString equation_ = QStringLiteral("0");
    QString result_ = QStringLiteral("0");
    int redraws_ = 0;
};

}  // namespace zentaro::widgetui
