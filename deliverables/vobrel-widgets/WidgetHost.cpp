// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/vobrel-widgets/WidgetHost.h"

#include "deliverables/vobrel-widgets/DesktopLayer.h"
#include "keypad/SurfaceSession.h"
#include "platform/AtomicFiles.h"
#include "platform/qt/LogCategories.h"
#include "widgetui/RenderingModeValue.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace zentaro::widgethost {
namespace {

// Keeps one desktop window for each stored placement and shows the Add Widgets window when it is
// given an offer. The shown list, the keys and the windows run in parallel, and an index means the
// same widget in all three. start() watches the store's folder and does the first sync; later
// changes come back through the watchers to syncWindows(), which rebuilds all windows when the
// list differs. Moves travel the other way, from a window through a timer into the position store.
// The gap is used around and between windows that have no stored place.
constexpr int windowGap = 24;
// A move is stored once the window has stood still this long, not at every step of the drag.
constexpr int storeDelayMilliseconds = 400;

std::filesystem::path renderingFile(const widgetui::Placements& placements) {
    return placements.controlsFile().parent_path() / "rendering";
}

}  // namespace

// The session is exposed to the engine here, before any window is created from QML. Both watchers
// lead to syncWindows(), which does nothing when the list is unchanged, so being told twice about
// one change is harmless.
WidgetHost::WidgetHost(keypad::SurfaceSession& session, widgetui::Placements& placements, HostAppearance appearance,
                       QObject* parent)
    : QObject(parent),
      center_(session.widgetCenter()),
      placements_(placements),
      appearance_(std::move(appearance)),
      watcher_(center_) {
    engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));
    session.exposeTo(engine_);
    connect(&watcher_, &platform::WidgetCenterWatcher::reloadRequested, &session,
            &keypad::SurfaceSession::reloadTimelines);
    connect(&watcher_, &platform::WidgetCenterWatcher::placedWidgetsChanged, this, &WidgetHost::syncWindows);
    connect(&controlsWatcher_, &QFileSystemWatcher::directoryChanged, this, &WidgetHost::syncWindows);
}

// Windows are deleted here, while the engine that made them still exists; members are destroyed
// only after this body. The guarded pointers are null for windows already gone, and deleting null
// does nothing.
WidgetHost::~WidgetHost() {
    for (const QPointer<QQuickWindow>& window : windows_) delete window.data();
    delete addWidgets_.data();
}

// Holds one follower; a second call replaces the first. It is not called at once but from
// syncWindows(), after the windows have been rebuilt.
void WidgetHost::onPlacementsChanged(std::function<void(const std::vector<widgetui::Placeable>&)> follower) {
    follower_ = std::move(follower);
}

std::vector<widgetui::ScreenArea> WidgetHost::screenAreas() {
    std::vector<widgetui::ScreenArea> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    QList<QScreen*> screens = QGuiApplication::screens();
    // Moves the primary screen to the front and keeps the order of the others: A, B, C with B as
    // primary becomes B, A, C. placeWindow() takes the first entry as the primary screen.
    std::stable_partition(screens.begin(), screens.end(),
                          [primary](const QScreen* screen) { return screen == primary; });
    for (const QScreen* screen : screens) {
        const QRect whole = screen->geometry();
        const QRect free = screen->availableGeometry();
        areas.push_back({screen->name().toStdString(),
                         {whole.x(), whole.y(), whole.width(), whole.height()},
                         {free.x(), free.y(), free.width(), free.height()}});
    }
    return areas;
}

std::optional<widgetui::RenderingMode> WidgetHost::storedRenderingMode(const widgetui::Placements& placements) {
    // One word and a line break.
    const platform::SmallFile file = platform::readSmallFile(renderingFile(placements), 64);
    // A missing or unreadable file means that no choice was stored, and the caller keeps its own
    // mode.
    if (!file.read()) return std::nullopt;
    return widgetui::renderingModeNamed(QString::fromStdString(file.content).trimmed().toStdString());
}

// Applies the mode in three places: the appearance for windows made later, the property of the
// windows open now, and the file for the next start. If the file cannot be written, the mode still
// holds for this run.
void WidgetHost::chooseRenderingMode(int value) {
    const widgetui::RenderingMode mode = widgetui::renderingModeValue::modeOf(value);
    appearance_.renderingMode = mode;
    for (const QPointer<QQuickWindow>& window : windows_) {
        if (window) window->setProperty("renderingMode", widgetui::renderingModeValue::of(mode));
    }
    const std::string name(widgetui::renderingModeName(mode));
    if (!platform::replaceFileAtomically(renderingFile(placements_), name + "\n")) {
        qCWarning(logging::widgets, "the chosen drawing could not be stored");
    }
}

void WidgetHost::takeFocus(QWindow* window) {
    if (window) takeKeyboardFocus(*window);
}

void WidgetHost::removePlacement(int index) {
    // The index comes from outside, so one that no longer fits the shown list is ignored.
    if (index < 0 || index >= static_cast<int>(shown_.size())) return;
    const auto at = static_cast<std::size_t>(index);
    // The window goes when the placements change; the watcher tells.
    if (placements_.removeAt(at, shown_[at]) == widgetui::Placements::Removal::failed) {
        qCWarning(logging::widgets, "the widget could not be removed");
    }
    // Updates the windows without waiting for the watcher; its later signal finds equal lists and
    // returns early.
    syncWindows();
}

// Gives a new window its stored or default place and arranges for later moves to be stored. The
// window must already be in windows_ at this index, because storePosition() looks it up there.
void WidgetHost::placeWindow(QQuickWindow& window, std::size_t index, int& nextDefaultX) {
    const std::vector<widgetui::ScreenArea> screens = screenAreas();
    const auto stored = placements_.positions().positionOf(keys_[index]);
    if (stored) {
        const widgetui::Point topLeft = widgetui::restoredTopLeft(*stored, window.width(), window.height(), screens);
        window.setPosition(topLeft.x, topLeft.y);
    } else {
        // Not placed anywhere yet: in a row along the top of the primary screen's free area.
        const QPoint origin =
            screens.empty() ? QPoint() : QPoint(screens.front().available.x, screens.front().available.y);
        window.setPosition(origin.x() + nextDefaultX, origin.y() + windowGap);
    }
    // Advances for restored windows too. With two windows 300 wide, the first default x is 24 and
    // the second 24 + 300 + 24 = 348.
    nextDefaultX += window.width() + windowGap;

    // Owned by the window, so it goes when the window is rebuilt and cannot fire later with an
    // index that means another widget.
    auto* storeTimer = new QTimer(&window);
    storeTimer->setSingleShot(true);
    storeTimer->setInterval(storeDelayMilliseconds);
    connect(storeTimer, &QTimer::timeout, this, [this, index] { storePosition(index); });
    // Connected after the first setPosition, so restoring a place does not count as a move. Each
    // change restarts the single-shot timer, which therefore fires only once the window rests.
    connect(&window, &QWindow::xChanged, storeTimer, qOverload<>(&QTimer::start));
    connect(&window, &QWindow::yChanged, storeTimer, qOverload<>(&QTimer::start));
    // The default place is stored at once, since no signal was connected when it was set.
    if (!stored) storePosition(index);
}

std::optional<widgetui::ScreenPosition> WidgetHost::storedPosition(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= keys_.size()) return std::nullopt;
    return placements_.positions().positionOf(keys_[static_cast<std::size_t>(index)]);
}

void WidgetHost::storePosition(std::size_t index) {
    // Where the compositor places the windows, what they report is no place the user chose.
    if (!widgetui::windowPositionsKnownOn(QGuiApplication::platformName().toStdString())) return;
    // The window may be gone or never made, and then there is nothing to store.
    const QQuickWindow* shownWindow = index < windows_.size() ? windows_[index].data() : nullptr;
    if (!shownWindow || index >= keys_.size()) return;
    const widgetui::ScreenPosition position = widgetui::screenPositionOf(
        {shownWindow->x(), shownWindow->y()}, shownWindow->width(), shownWindow->height(), screenAreas());
    if (!placements_.positions().store(keys_[index], position))
        qCWarning(logging::widgets, "a widget's position could not be stored");
}

void WidgetHost::start() {
    // Watching starts before the first read, so a change made in between still leads to another
    // sync.
    watchControlsFile();
    syncWindows();
}

void WidgetHost::watchControlsFile() {
    // The controls file comes and goes, so its folder is watched.
    std::error_code ignored;
    const std::filesystem::path folder = placements_.controlsFile().parent_path();
    // A folder that does not exist cannot be watched, so it is made first. A failure is ignored
    // here.
    std::filesystem::create_directories(folder, ignored);
    controlsWatcher_.addPath(QString::fromStdString(folder.string()));
}

// Null for an index out of range and for a slot whose window was not made, so callers must check.
QQuickWindow* WidgetHost::window(int index) const {
    if (index < 0 || index >= static_cast<int>(windows_.size())) return nullptr;
    return windows_[static_cast<std::size_t>(index)].data();
}

void WidgetHost::raise() {
    // With no widgets there is nothing to raise, so the offer is brought up again while it still
    // exists.
    if (shown_.empty() && offer_ != nullptr) {
        offerWidgets(offer_);
        return;
    }
    for (const QPointer<QQuickWindow>& window : windows_) {
        if (!window) continue;
        window->show();
        window->raise();
    }
}

void WidgetHost::offerWidgets(QObject* offer) {
    offer_ = offer;
    // At most one such window exists; a repeated call brings the existing one forward.
    if (addWidgets_) {
        addWidgets_->show();
        addWidgets_->raise();
        addWidgets_->requestActivate();
        return;
    }
    QQmlComponent component(&engine_, QUrl(QStringLiteral("qrc:/qt/qml/Zentaro/Widgets/qml/AddWidgetsWindow.qml")));
    auto* window = qobject_cast<QQuickWindow*>(
        component.createWithInitialProperties({{QStringLiteral("offer"), QVariant::fromValue(offer)}}));
    if (window == nullptr) {
        qCWarning(logging::widgets, "the Add Widgets window could not be made: %s",
                  qUtf8Printable(component.errorString()));
        return;
    }
    addWidgets_ = window;
    // The window reads the offer to its end: it goes with it.
    connect(offer, &QObject::destroyed, this, [this] {
        // The offer can go before the host does. Clearing the pointer keeps raise() from using it
        // afterwards.
        delete addWidgets_.data();
        offer_ = nullptr;
    });
    // A host with nothing placed has nothing to show once the offer is turned down.
    connect(window, SIGNAL(closedWithNothingPlaced()), this, SLOT(quitIfNothingPlaced()));
    window->show();
    window->requestActivate();
}

void WidgetHost::quitIfNothingPlaced() {
    // Reads the store again instead of the shown list. An unreadable store does not end the host.
    const auto placed = placements_.list();
    if (placed && placed->empty()) QCoreApplication::quit();
}

// Makes the windows match the stored placements. Any difference, in order as well as in number,
// rebuilds them all, so the indexes handed to the windows stay correct.
void WidgetHost::syncWindows() {
    const auto placed = placements_.list();
    if (!placed) {
        qCWarning(logging::widgets, "the placed widgets could not be read; the windows stay as they are");
        return;
    }
    if (*placed == shown_) return;
    for (const QPointer<QQuickWindow>& window : windows_) delete window.data();
    windows_.clear();
    shown_ = *placed;

    keys_ = widgetui::placementKeys(shown_);

    QQmlComponent component(&engine_, QUrl(QStringLiteral("qrc:/qt/qml/Zentaro/Widgets/qml/WidgetWindow.qml")));
    int nextDefaultX = windowGap;
    for (std::size_t index = 0; index < shown_.size(); ++index) {
        const widgetui::Placeable placeable = shown_[index];
        const QVariantMap properties{
            {QStringLiteral("kind"), QString::fromLatin1(widgetui::placeableName(placeable))},
            {QStringLiteral("renderingMode"), widgetui::renderingModeValue::of(appearance_.renderingMode)},
            {QStringLiteral("showWidgetBackground"), appearance_.showWidgetBackground},
            {QStringLiteral("host"), QVariant::fromValue(static_cast<QObject*>(this))},
            {QStringLiteral("placementIndex"), static_cast<int>(index)},
        };
        auto* window = qobject_cast<QQuickWindow*>(component.createWithInitialProperties(properties));
        if (!window) {
            qCWarning(logging::widgets, "a widget window could not be made: %s",
                      qUtf8Printable(component.errorString()));
            // An empty slot keeps the numbering: if the second of three windows fails, the third
            // still has index 2, as in the shown list and the keys.
            windows_.emplace_back();
            continue;
        }
        windows_.emplace_back(window);
        // Done before the window is shown, so that it first appears in its layer and at its place.
        keepOnDesktop(*window);
        placeWindow(*window, index, nextDefaultX);
        window->show();
    }
    // Called last, when the list, keys and windows agree again, so the follower and the signal's
    // receivers see the new state.
    if (follower_) follower_(shown_);
    emit windowsChanged();
}

}  // namespace zentaro::widgethost
