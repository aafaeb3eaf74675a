#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zentaro::platform {
class StoreWatcher;
}

namespace zentaro::widgetui {

// What the Today calculator shows: the shared store's "equation", "result" and "decimals" as stored (it
// never calculates), read again after each key pressed here and whenever another program changes the store.
class TodayCalculatorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString equation READ equation NOTIFY changed)
    Q_PROPERTY(QString result READ result NOTIFY changed)
    Q_PROPERTY(int decimals READ decimals NOTIFY changed)
    Q_PROPERTY(QString topLine READ topLine NOTIFY changed)
    Q_PROPERTY(QString decimalSeparator READ decimalSeparator CONSTANT)
    Q_PROPERTY(int redraws READ redraws NOTIFY changed)
public:
    explicit TodayCalculatorModel(QObject* parent = nullptr);
    ~TodayCalculatorModel() override;

    QString equation() const { return equation_; }
    QString result() const { return result_; }
    int decimals() const { return decimals_; }
    // "Error" when the stored result is "Error", else empty.
    QString topLine() const { return topLine_; }
    QString decimalSeparator() const;
    // How often the store was read (lets a test wait for a redraw).
    int redraws() const { return redraws_; }

    Q_INVOKABLE void refresh();
    // A key typed on the keyboard presses the keypad key it stands for, as a tap on that key would.
    // False when it stands for none.
    Q_INVOKABLE bool typeKey(int key, const QString& text, int modifiers);

signals:
    void changed();

private:
    QString equation_ = QStringLiteral("0");
    QString result_ = QStringLiteral("0");
    int decimals_ = 10;
    QString topLine_;
    int redraws_ = 0;
    std::unique_ptr<platform::StoreWatcher> watcher_;
};

}  // namespace zentaro::widgetui
