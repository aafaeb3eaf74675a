// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/VobrelApp.h"

#include "app/LaunchCounter.h"
#include "app/LinkRouting.h"
#include "core/KeyNames.h"
#include "core/Session.h"
#include "keypad/KeyPress.h"
#include "keypad/StoreNotice.h"
#include "keypad/SurfaceSession.h"
#include "platform/SystemInfo.h"
#include "platform/WidgetCenter.h"
#include "platform/qt/LinkOpener.h"
#include "platform/qt/LogCategories.h"
#include "platform/qt/StoreWatcher.h"

#include <QUrl>

#include <exception>
#include <memory>

namespace zentaro::app {

VobrelApp::VobrelApp(QObject* parent) : QObject(parent), systemMajorVersion_(platform::SystemInfo::majorVersion()) {
    launchTimer_.setSingleShot(true);
    launchTimer_.setInterval(launchCounterDelayMilliseconds);
    connect(&launchTimer_, &QTimer::timeout, this, &VobrelApp::runLaunchCounter);
}

VobrelApp::VobrelApp(keypad::SurfaceSession& session, QObject* parent) : VobrelApp(parent) { beginWith(session); }

VobrelApp::~VobrelApp() = default;

void VobrelApp::begin(keypad::SurfaceSession& session) {
    // "Save History" may be switched in another program; the bar follows it.
    watcher_ = std::make_unique<platform::StoreWatcher>(session.core().userDefaults().database().path());
    connect(watcher_.get(), &platform::StoreWatcher::changed, this, &VobrelApp::refresh);
    refresh();
}

void VobrelApp::setShowingSettings(bool shown) {
    if (shown == showingSettings_) return;
    showingSettings_ = shown;
    emit showingSettingsChanged();
}

void VobrelApp::setShowingInstructions(bool shown) {
    if (shown == showingInstructions_) return;
    showingInstructions_ = shown;
    if (!shown && welcoming_) {
        welcoming_ = false;
        emit welcomingChanged();
    }
    emit showingInstructionsChanged();
}

void VobrelApp::setShowingAlert(bool shown) {
    if (shown == showingAlert_) return;
    showingAlert_ = shown;
    emit showingAlertChanged();
}

void VobrelApp::setIsTablet(bool tablet) {
    if (tablet == isTablet_) return;
    isTablet_ = tablet;
    emit isTabletChanged();
}

void VobrelApp::setDesktop(bool desktop) {
    if (desktop == desktop_) return;
    desktop_ = desktop;
    emit desktopChanged();
}

void VobrelApp::setTabletForm(bool tablet) {
    if (tablet == tabletForm_) return;
    tabletForm_ = tablet;
    emit tabletFormChanged();
}

void VobrelApp::setSystemMajorVersion(int version) {
    if (version == systemMajorVersion_) return;
    systemMajorVersion_ = version;
    emit systemMajorVersionChanged();
}

bool VobrelApp::saveHistory() const { return saveHistory_; }

void VobrelApp::refresh() {
    bool saving = saveHistory_;
    try {
        saving = session().core().userDefaults().boolean(core::keys::saveHistory);
    } catch (const core::StoreError& error) {
        // A store damaged while the app runs: the bar stays as it was, and the window says why.
        session().storeNotice().show(tr("The settings could not be read."), QString::fromUtf8(error.what()));
        return;
    }
    if (saving == saveHistory_) return;
    saveHistory_ = saving;
    emit saveHistoryChanged();
}

void VobrelApp::start() {
    if (started_) return;  // counted once per start, however often the bar is rebuilt
    started_ = true;
    launchTimer_.start();
}

void VobrelApp::openLink(const QString& link) {
    if (!openFromWidget_) {
        openFromWidget_ = true;
        emit openFromWidgetChanged();
    }
    const LinkRoute route = routeLink(QUrl(link), systemMajorVersion_, isTablet_);
    switch (route.kind) {
    case LinkRoute::Kind::settings:
        setShowingSettings(true);
        break;
    case LinkRoute::Kind::instructions:
        selector_.setSelectedIndex(route.instructionsIndex);
        selector_.setWithAnimation(false);
        setShowingInstructions(true);
        break;
    case LinkRoute::Kind::alert:
        setShowingAlert(true);
        break;
    case LinkRoute::Kind::history:
        emit historyRequested();
        break;
    case LinkRoute::Kind::newCalculation:
        // As the "AC" key of the app, in turn with the keys pressed before.
        session().keyPress().press(QString::fromUtf8(core::keyNames::allClear), false);
        break;
    case LinkRoute::Kind::none:
        break;
    }
}

void VobrelApp::showHelp() {
    selector_.setSelectedIndex(0);
    selector_.setWithAnimation(false);
    setShowingInstructions(true);
}

void VobrelApp::sceneBecameInactive() {
    // After the keys typed so far are written, so that the widgets read them.
    session().keyPress().afterPresses([&center = session().widgetCenter()] {
        if (!center.reloadAllTimelines()) qCWarning(logging::widgets, "the widgets could not be asked to reload");
        return false;
    });
}

void VobrelApp::runLaunchCounter() {
    if (openFromWidget_) {
        setLaunchCounted();
        return;
    }
    // Counting writes the store: on the press thread, after any key pressed since the start.
    auto outcome = std::make_shared<LaunchOutcome>(LaunchOutcome::notCounted);
    session().keyPress().afterPresses(
        [outcome, &center = session().widgetCenter(), &defaults = session().core().userDefaults()] {
            const auto placed = center.placedWidgets();
            const bool hasWidgets = placed && !placed->empty();
            try {
                *outcome = countLaunch(defaults, hasWidgets);
            } catch (const std::exception& error) {
                qCWarning(logging::store, "the launch could not be counted: %s", error.what());
            }
            return true;
        },
        this, [this, outcome] { showLaunchOutcome(*outcome); });
}

void VobrelApp::setLaunchCounted() {
    launchCounted_ = true;
    emit launchCountedChanged();
}

void VobrelApp::showLaunchOutcome(LaunchOutcome outcome) {
    setLaunchCounted();
    // A review is asked for on the second and fourth start, but a desktop has no rating prompt of its own, and a
    // page opened unasked is no prompt: the review page opens only from the settings' "Review This App".
    if (outcome == LaunchOutcome::showInstructions) {
        welcoming_ = true;
        emit welcomingChanged();
        setShowingInstructions(true);
    }
}

}  // namespace zentaro::app
