#include "app/CalculatorModel.h"

#include "app/AppHistory.h"
#include "app/Paste.h"
#include "core/Calculator.h"
#include "core/SharedInstances.h"
#include "core/StoredCalculation.h"
#include "core/UserDefaultsController.h"
#include "keypad/EquationHighlighter.h"
#include "keypad/KeyboardKeys.h"
#include "keypad/KeyPress.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/StoreWatcher.h"

#include <exception>

namespace zentaro::app {

CalculatorModel::CalculatorModel(QObject* parent) : QObject(parent) {
    keypad::KeyPress::setModelContext(&appHistoryContext());
    connect(&keypad::KeyPress::instance(), &keypad::KeyPress::pressed, this, [this] {
        appHistoryContext().save();  // saving after every press stands in for automatic saving
        refresh();
    });
    watcher_ = std::make_unique<platform::StoreWatcher>(core::sharedUserDefaults().database().path());
    connect(watcher_.get(), &platform::StoreWatcher::changed, this, &CalculatorModel::refresh);
    refresh();
}

CalculatorModel::~CalculatorModel() = default;

QString CalculatorModel::decimalSeparator() const {
    return QString::fromStdString(core::sharedCalculator().decimalSeparator());
}

void CalculatorModel::refresh() {
    core::Calculation calculation;
    std::string storedResult;
    try {
        calculation = core::calculateStored(core::sharedUserDefaults(), core::sharedCalculator());
        storedResult = core::sharedUserDefaults().string(core::keys::result).value_or("0");
    } catch (const std::exception& error) {
        qWarning("the calculation could not be read: %s", error.what());
        return;
    }
    std::string pending;
    keypad::StyledText styled;
    keypad::highlightEquation(calculation.equation, {}, pending, {}, styled);
    styled.push_back({std::move(pending), {}});

    result_ = storedResult == "Error" ? QStringLiteral("Error") : QString::fromStdString(calculation.result);
    equation_ = QString::fromStdString(calculation.equation);
    expressionText_ = QString::fromStdString(keypad::plainText(styled));
    ++redraws_;
    emit changed();
}

void CalculatorModel::copyResult() const { platform::Clipboard::system().setText(result_); }

void CalculatorModel::copyExpression() const { platform::Clipboard::system().setText(expressionText_); }

bool CalculatorModel::paste() {
    const std::optional<QString> text = platform::Clipboard::system().text();
    if (!text) return false;
    const std::optional<std::string> key = pastedKeyText(text->toStdString(), core::sharedCalculator());
    if (!key) return false;
    // As a widget key, without a history context: what the key-press intent does.
    keypad::KeyPress::instance().press(QString::fromStdString(*key), true);
    return true;
}

bool CalculatorModel::typeKey(int key, const QString& text, int modifiers) {
    const QString identifier =
        keypad::keyForKeyboard(key, text, Qt::KeyboardModifiers(modifiers), decimalSeparator());
    if (identifier.isEmpty()) return false;
    keypad::KeyPress::instance().press(identifier, false);
    return true;
}

}  // namespace zentaro::app
