// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/CalculationDisplay.h"

#include "engine/Cancellation.h"
#include "intents/TodayController.h"
#include "keypad/EquationHighlighter.h"
#include "keypad/KeyPress.h"
#include "keypad/WorkerThread.h"
#include "platform/qt/LogCategories.h"
#include "platform/qt/StoreWatcher.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <climits>
#include <exception>

namespace zentaro::keypad {

CalculationDisplay::CalculationDisplay(DisplayReading reading, QString decimalSeparator, QObject* parent)
    : QObject(parent),
      reading_(std::move(reading)),
      decimalSeparator_(std::move(decimalSeparator)),
      worker_(std::make_unique<WorkerThread>(QStringLiteral("calculation display"))) {}

CalculationDisplay::CalculationDisplay(QObject* parent) : CalculationDisplay({}, QStringLiteral("."), parent) {}

void CalculationDisplay::setReading(DisplayReading reading, QString decimalSeparator) {
    reading_ = std::move(reading);
    if (decimalSeparator == decimalSeparator_) return;
    decimalSeparator_ = std::move(decimalSeparator);
    emit changed();
}

CalculationDisplay::~CalculationDisplay() {
    readingStop_.request_stop();
    worker_.reset();  // before the watcher and the reading it runs go
}

void CalculationDisplay::refresh() { refreshWith({}); }

void CalculationDisplay::refreshWith(DisplayReading once) {
    const bool wasCalculating = calculating();
    const std::uint64_t request = ++requested_;
    newestRequest_ = request;
    const std::uint64_t shownBefore = shown_;
    readingStop_.request_stop();
    readingStop_ = std::stop_source();
    worker_->post([this, request, shownBefore, once = std::move(once), stop = readingStop_.get_token()] {
        std::optional<DisplayState> state;
        // A newer reading waits behind this one: it alone is worth the time.
        if (newestRequest_.load() == request) {
            try {
                const engine::CancellationScope cancellation(stop);
                state = once ? once() : reading_();  // the model's own reading runs on this thread only
            } catch (const engine::EvaluationCancelled&) {
                // A newer reading or a press came: what this one would show is stale.
            } catch (const std::exception& error) {
                // A store that stays locked or fails keeps the last state on screen until the next change.
                qCWarning(logging::store, "the calculation could not be read: %s", error.what());
            }
        }
        QMetaObject::invokeMethod(
            this, [this, request, shownBefore, state = std::move(state)] { answer(request, shownBefore, state); },
            Qt::QueuedConnection);
    });
    if (!wasCalculating) emit calculatingChanged();
}

void CalculationDisplay::answer(std::uint64_t request, std::uint64_t shownBefore,
                                const std::optional<DisplayState>& state) {
    if (request <= answered_) return;
    const bool wasCalculating = calculating();
    answered_ = request;
    // A state read before a press shows an older text than the one on screen.
    if (state && shownBefore == shown_ && request == requested_) setState(*state);
    if (wasCalculating != calculating()) emit calculatingChanged();
}

void CalculationDisplay::show(const DisplayState& state) {
    ++shown_;
    readingStop_.request_stop();  // its answer would be dropped
    setState(state);
}

void CalculationDisplay::setState(const DisplayState& state) {
    if (state == state_) return;
    state_ = state;
    // The one rule for a failed calculation; the app's result line follows the Today panel's top line.
    const std::string topLine = intents::TodayViewController::topLine(state.storedResult);
    isError_ = !topLine.empty();
    topLine_ = QCoreApplication::translate("Calculation", topLine.c_str());
    equation_ = QString::fromStdString(state.equation);
    result_ = isError_ ? topLine_ : QString::fromStdString(state.result);
    decimals_ = static_cast<int>(std::clamp<std::int64_t>(state.decimals, INT_MIN, INT_MAX));
    emit changed();
}

QString CalculationDisplay::equationText() const { return QString::fromStdString(spacedExpression(state_.equation)); }

void CalculationDisplay::followStore(const std::filesystem::path& storeFile) {
    watcher_ = std::make_unique<platform::StoreWatcher>(storeFile);
    connect(watcher_.get(), &platform::StoreWatcher::changed, this, &CalculationDisplay::refresh);
}

void CalculationDisplay::followPresses(KeyPress& keyPress, bool widgetKeysOnly, bool readAfterPress) {
    connect(&keyPress, &KeyPress::pressed, this,
            [this, widgetKeysOnly, readAfterPress](const QString&, bool isWidget, const DisplayState& state) {
                if (widgetKeysOnly && !isWidget) return;
                show(state);
                if (readAfterPress) refresh();
            });
}

}  // namespace zentaro::keypad
