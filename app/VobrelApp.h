// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/InstructionSelector.h"
#include "app/LaunchCounter.h"
#include "keypad/SessionBound.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

namespace zentaro::platform {
class StoreWatcher;
}

namespace zentaro::app {

// The app's frame for one start: the form of the window, the top bar's sheets and alert, incoming links,
// the launch counter with its review prompt, and the reload of the widgets when the window goes inactive.
class VobrelApp : public QObject, public keypad::SessionBound {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // Its type named in full so that QML's type tools find it.
    Q_PROPERTY(zentaro::app::InstructionSelector* selector READ selector CONSTANT)
    Q_PROPERTY(bool showingSettings READ showingSettings WRITE setShowingSettings NOTIFY showingSettingsChanged)
    Q_PROPERTY(bool showingInstructions READ showingInstructions WRITE setShowingInstructions NOTIFY
                   showingInstructionsChanged)
    Q_PROPERTY(bool showingAlert READ showingAlert WRITE setShowingAlert NOTIFY showingAlertChanged)
    Q_PROPERTY(bool openFromWidget READ openFromWidget NOTIFY openFromWidgetChanged)
    // The device (from the screen) and the layout form of the window, which may differ on a desktop.
    Q_PROPERTY(bool isTablet READ isTablet WRITE setIsTablet NOTIFY isTabletChanged)
    Q_PROPERTY(bool tabletForm READ tabletForm WRITE setTabletForm NOTIFY tabletFormChanged)
    // A desktop (no touch screen): its settings offer what a phone's would, whatever the window's form.
    Q_PROPERTY(bool desktop READ desktop WRITE setDesktop NOTIFY desktopChanged)
    Q_PROPERTY(
        int systemMajorVersion READ systemMajorVersion WRITE setSystemMajorVersion NOTIFY systemMajorVersionChanged)
    Q_PROPERTY(bool saveHistory READ saveHistory NOTIFY saveHistoryChanged)
    // The instructions open as the first start's welcome (a desktop titles them so) until they close.
    Q_PROPERTY(bool welcoming READ welcoming NOTIFY welcomingChanged)
    // The launch counter has had its turn for this start: counted, or skipped since a link opened the app.
    Q_PROPERTY(bool launchCounted READ launchCounted NOTIFY launchCountedChanged)
public:
    // The wait before the launch counter runs, so that a link delivered with the start comes first.
    static constexpr int launchCounterDelayMilliseconds = 80;

    // Made by QML: begins on its engine's session.
    explicit VobrelApp(QObject* parent = nullptr);
    explicit VobrelApp(keypad::SurfaceSession& session, QObject* parent = nullptr);
    ~VobrelApp() override;

    InstructionSelector* selector() { return &selector_; }
    bool showingSettings() const { return showingSettings_; }
    void setShowingSettings(bool shown);
    bool showingInstructions() const { return showingInstructions_; }
    void setShowingInstructions(bool shown);
    bool showingAlert() const { return showingAlert_; }
    void setShowingAlert(bool shown);
    bool openFromWidget() const { return openFromWidget_; }
    bool isTablet() const { return isTablet_; }
    void setIsTablet(bool tablet);
    bool tabletForm() const { return tabletForm_; }
    bool desktop() const { return desktop_; }
    void setDesktop(bool desktop);
    void setTabletForm(bool tablet);
    int systemMajorVersion() const { return systemMajorVersion_; }
    void setSystemMajorVersion(int version);
    bool saveHistory() const;
    bool launchCounted() const { return launchCounted_; }
    bool welcoming() const { return welcoming_; }

    // The window is shown: the launch counter runs once, a moment later, unless a link opened the app.
    Q_INVOKABLE void start();
    // A link that opened the app (at start or handed over by a later start).
    Q_INVOKABLE void openLink(const QString& link);
    // The help button: the instructions on their first page, without animation.
    Q_INVOKABLE void showHelp();
    // The window stopped being the active one.
    Q_INVOKABLE void sceneBecameInactive();
    // Re-reads the settings this frame shows.
    Q_INVOKABLE void refresh();

signals:
    void showingSettingsChanged();
    void showingInstructionsChanged();
    void showingAlertChanged();
    void desktopChanged();
    void openFromWidgetChanged();
    void isTabletChanged();
    void tabletFormChanged();
    void systemMajorVersionChanged();
    void saveHistoryChanged();
    void launchCountedChanged();
    void welcomingChanged();
    // A link asked for the history: the calculator's form shows it.
    void historyRequested();

private:
    void begin(keypad::SurfaceSession& session) override;
    void runLaunchCounter();
    void showLaunchOutcome(LaunchOutcome outcome);
    void setLaunchCounted();

    InstructionSelector selector_;
    std::unique_ptr<platform::StoreWatcher> watcher_;
    QTimer launchTimer_;
    bool started_ = false;
    bool launchCounted_ = false;
    bool welcoming_ = false;
    bool showingSettings_ = false;
    bool showingInstructions_ = false;
    bool showingAlert_ = false;
    bool desktop_ = false;
    bool openFromWidget_ = false;
    bool isTablet_ = false;
    bool tabletForm_ = false;
    bool saveHistory_ = true;
    int systemMajorVersion_;
};

}  // namespace zentaro::app
