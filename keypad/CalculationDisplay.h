// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keypad/DisplayReadings.h"
#include "keypad/DisplayState.h"

#include <QtQml/qqmlregistration.h>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>

namespace zentaro::platform {
class StoreWatcher;
}

namespace zentaro::keypad {

class KeyPress;
class WorkerThread;

// What a calculator surface shows of the shared calculation: the expression, the result line, the top line
// and the error state, for the app, the widgets and the Today panel alike. Reading the store and
// evaluating run on a worker thread of the model's own; a press is shown as soon as the press thread has
// written it (normalised, with the stored result), and a reading asked for before a press is dropped when
// it ends, since only the newest text matters; an evaluation still running for it is stopped.
class CalculationDisplay : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(CalculationDisplay)
    QML_UNCREATABLE("a surface's own model shows the calculation")
    // The expression, normalised.
    Q_PROPERTY(QString equation READ equation NOTIFY changed)
    // The result line: "Error" when the calculation failed, else the result.
    Q_PROPERTY(QString result READ result NOTIFY changed)
    // "Error" when the calculation failed, else empty: the Today panel's top line.
    Q_PROPERTY(QString topLine READ topLine NOTIFY changed)
    Q_PROPERTY(bool isError READ isError NOTIFY changed)
    Q_PROPERTY(int decimals READ decimals NOTIFY changed)
    Q_PROPERTY(QString decimalSeparator READ decimalSeparator NOTIFY changed)
    // True from a change of the calculation until the reading it asked for is shown.
    Q_PROPERTY(bool calculating READ calculating NOTIFY calculatingChanged)
public:
    // `reading` runs on the model's worker thread.
    CalculationDisplay(DisplayReading reading, QString decimalSeparator, QObject* parent = nullptr);
    // Reads nothing until given its reading (setReading).
    explicit CalculationDisplay(QObject* parent = nullptr);
    ~CalculationDisplay() override;

    QString equation() const { return equation_; }
    QString result() const { return result_; }
    QString topLine() const { return topLine_; }
    bool isError() const { return isError_; }
    // The expression's characters, operators with a space on each side: worked out when asked for, since
    // for a text of megabytes that takes a while.
    QString equationText() const;
    int decimals() const { return decimals_; }
    QString decimalSeparator() const { return decimalSeparator_; }
    bool calculating() const { return requested_ != answered_; }
    const DisplayState& state() const { return state_; }

    // Reads the calculation again off the interface thread and shows it when it is ready.
    Q_INVOKABLE void refresh();
    // Shows a state at once; a reading asked for before is dropped when it ends.
    void show(const DisplayState& state);
    // Reads once with `once` in place of the model's own reading (which an empty one means), in turn with
    // the other readings.
    void refreshWith(DisplayReading once);
    // Reads again whenever another program changes the store in this file.
    void followStore(const std::filesystem::path& storeFile);
    // Shows each key press of this process once it is written and reads again; `widgetKeysOnly` leaves
    // out the keys of the app's own keypad.
    void followPresses(KeyPress& keyPress, bool widgetKeysOnly, bool readAfterPress);

signals:
    void changed();
    void calculatingChanged();

protected:
    // For a model that learns its reading after it is made; before it reads anything.
    void setReading(DisplayReading reading, QString decimalSeparator);

private:
    void answer(std::uint64_t request, std::uint64_t shownBefore, const std::optional<DisplayState>& state);
    void setState(const DisplayState& state);

    DisplayReading reading_;
    QString decimalSeparator_;
    DisplayState state_;
    QString equation_ = QStringLiteral("0");
    QString result_ = QStringLiteral("0");
    QString topLine_;
    bool isError_ = false;
    int decimals_ = 10;
    // Readings asked for and answered; the worker skips a reading when a newer one waits behind it.
    std::uint64_t requested_ = 0;
    std::uint64_t answered_ = 0;
    std::atomic<std::uint64_t> newestRequest_{0};
    // Stops the evaluation of the newest reading once a newer one or a press makes it stale.
    std::stop_source readingStop_;
    // States shown at once (presses); a reading asked for before one of them is stale.
    std::uint64_t shown_ = 0;
    std::unique_ptr<platform::StoreWatcher> watcher_;
    std::unique_ptr<WorkerThread> worker_;  // last: joined first when the model goes
};

}  // namespace zentaro::keypad

Q_DECLARE_METATYPE(zentaro::keypad::DisplayState)
