#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zentaro::platform {
class StoreWatcher;
}

namespace zentaro::app {

// What CalculatorView shows: the stored expression and result calculated with the user's decimals, brought
// up to date after each key press here and whenever another program changes the shared store.
class CalculatorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString result READ result NOTIFY changed)
    Q_PROPERTY(QString equation READ equation NOTIFY changed)
    Q_PROPERTY(QString expressionText READ expressionText NOTIFY changed)
    Q_PROPERTY(QString decimalSeparator READ decimalSeparator CONSTANT)
    Q_PROPERTY(int redraws READ redraws NOTIFY changed)
public:
    explicit CalculatorModel(QObject* parent = nullptr);
    ~CalculatorModel() override;

    // The result line: "Error" when the stored result says so, else the formatted result.
    QString result() const { return result_; }
    // The formatted expression.
    QString equation() const { return equation_; }
    // The expression line's characters, operators with a space on each side.
    QString expressionText() const { return expressionText_; }
    QString decimalSeparator() const;
    // How often the display was brought up to date (lets a test wait for a redraw).
    int redraws() const { return redraws_; }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void copyResult() const;
    Q_INVOKABLE void copyExpression() const;
    // Pastes the clipboard as one key press when it evaluates; false when nothing was pasted.
    Q_INVOKABLE bool paste();
    // A physical key: presses the keypad key it types; false when it types none.
    Q_INVOKABLE bool typeKey(int key, const QString& text, int modifiers);

signals:
    void changed();

private:
    QString result_;
    QString equation_;
    QString expressionText_;
    int redraws_ = 0;
    std::unique_ptr<platform::StoreWatcher> watcher_;
};

}  // namespace zentaro::app
