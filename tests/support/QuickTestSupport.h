#pragma once

// What the Qt Quick tests of every surface share: a shared folder of their own, the links the views open,
// and what the QML cannot reach by itself (the store, pictures of the windows).
#include "platform/qt/LinkOpener.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

namespace zentaro::testing {

// Keeps the links a view would open, as the desktop would receive them, instead of opening them.
class RecordingLinkOpener final : public platform::LinkOpener {
public:
    bool open(const QUrl& link) override;
    QStringList opened;
};

// Points the process at a new shared folder and a fixed locale, away from the user's data and settings.
void useTemporarySharedFolder(const QTemporaryDir& folder);

// The tests' helper object, given to the QML as "testSupport"; each test program adds what its surface needs.
class QuickTestSupport : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString screenshotDirectory READ screenshotDirectory CONSTANT)
    Q_PROPERTY(QStringList openedLinks READ openedLinks)
public:
    // `pictures` names the folder for screenshots when ZENTARO_SCREENSHOT_DIR does not.
    QuickTestSupport(RecordingLinkOpener& opener, QString pictures);

    // Gives the engine the project's QML modules and this object as "testSupport".
    void exposeTo(QQmlEngine& engine);

    QString screenshotDirectory() const;
    QStringList openedLinks() const { return opener_.opened; }
    Q_INVOKABLE void clearLinks() { opener_.opened.clear(); }

    Q_INVOKABLE QString string(const QString& key) const;
    // Writes a stored text as another program would.
    Q_INVOKABLE void setString(const QString& key, const QString& text);

    // The window as drawn, written to a PNG file.
    Q_INVOKABLE bool saveScreenshot(QQuickWindow* window, const QString& path) const;
    // The colour of one pixel of the window as drawn.
    Q_INVOKABLE QColor pixel(QQuickWindow* window, qreal x, qreal y) const;
    // How many pixels of the window as drawn are strongly coloured (orange, say), not grey or tinted.
    Q_INVOKABLE int colouredPixels(QQuickWindow* window) const;

private:
    RecordingLinkOpener& opener_;
    QString pictures_;
};

}  // namespace zentaro::testing
