#pragma once

#include "app/InstructionSelector.h"
#include "app/LaunchCounter.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zentaro::platform {
class LinkOpener;
class StoreWatcher;
}

namespace zentaro::app {

// The app's frame for one start: the form of the window, the top bar's sheets and alert, incoming links,
// the launch counter with its review prompt, and the reload of the widgets when the window goes inactive.
class VobrelApp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InstructionSelector* selector READ selector CONSTANT)
    Q_PROPERTY(bool showingSettings READ showingSettings WRITE setShowingSettings NOTIFY showingSettingsChanged)
    Q_PROPERTY(bool showingInstructions READ showingInstructions WRITE setShowingInstructions NOTIFY showingInstructionsChanged)
    Q_PROPERTY(bool showingAlert READ showingAlert WRITE setShowingAlert NOTIFY showingAlertChanged)
    Q_PROPERTY(bool openFromWidget READ openFromWidget NOTIFY openFromWidgetChanged)
    // The device (from the screen) and the layout form of the window, which may differ on a desktop.
    Q_PROPERTY(bool isTablet READ isTablet WRITE setIsTablet NOTIFY isTabletChanged)
    Q_PROPERTY(bool tabletForm READ tabletForm WRITE setTabletForm NOTIFY tabletFormChanged)
    Q_PROPERTY(int systemMajorVersion READ systemMajorVersion WRITE setSystemMajorVersion NOTIFY systemMajorVersionChanged)
    Q_PROPERTY(bool saveHistory READ saveHistory NOTIFY saveHistoryChanged)
    Q_PROPERTY(int reviewRequests READ reviewRequests NOTIFY reviewRequestsChanged)
    Q_PROPERTY(int timelineReloads READ timelineReloads NOTIFY timelineReloadsChanged)
    Q_PROPERTY(QString launchOutcome READ launchOutcome NOTIFY launchOutcomeChanged)
public:
    // The wait before the launch counter runs, so that a link delivered with the start comes first.
    static constexpr int launchCounterDelayMilliseconds = 80;

    explicit VobrelApp(QObject* parent = nullptr);
    ~VobrelApp() override;

    // Where the review prompt opens its page; the desktop's handler unless replaced (tests record instead).
    static void setLinkOpener(platform::LinkOpener* opener);
    // The opener every link of the app goes through: the one set, else the desktop's.
    static platform::LinkOpener& linkOpener();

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
    void setTabletForm(bool tablet);
    int systemMajorVersion() const { return systemMajorVersion_; }
    void setSystemMajorVersion(int version);
    bool saveHistory() const;
    int reviewRequests() const { return reviewRequests_; }
    int timelineReloads() const { return timelineReloads_; }
    // What the launch counter did: "" before it ran, then "skipped" (opened through a link), "notCounted",
    // "counted", "requestReview" or "showInstructions".
    QString launchOutcome() const { return launchOutcome_; }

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
    void openFromWidgetChanged();
    void isTabletChanged();
    void tabletFormChanged();
    void systemMajorVersionChanged();
    void saveHistoryChanged();
    void reviewRequestsChanged();
    void timelineReloadsChanged();
    void launchOutcomeChanged();

private:
    void runLaunchCounter();
    void showLaunchOutcome(LaunchOutcome outcome);
    void requestReview();
    void setLaunchOutcome(const QString& outcome);

    InstructionSelector selector_;
    std::unique_ptr<platform::StoreWatcher> watcher_;
    QTimer launchTimer_;
    bool started_ = false;
    QString launchOutcome_;
    bool showingSettings_ = false;
    bool showingInstructions_ = false;
    bool showingAlert_ = false;
    bool openFromWidget_ = false;
    bool isTablet_ = false;
    bool tabletForm_ = false;
    bool saveHistory_ = true;
    int systemMajorVersion_;
    int reviewRequests_ = 0;
    int timelineReloads_ = 0;
};

}  // namespace zentaro::app
