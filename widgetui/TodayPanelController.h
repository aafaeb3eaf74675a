// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "intents/TodayController.h"
#include "keypad/SessionBound.h"
#include "widgetui/TodayPresence.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace zentaro::widgetui {

// The Today panel's controller for QML: the two display modes and their sizes, the hosted calculator's
// inset and height, and the reload of every widget timeline each time the panel disappears.
class TodayPanelController : public QObject, public keypad::SessionBound {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged)
    Q_PROPERTY(bool canExpand READ canExpand CONSTANT)
    Q_PROPERTY(qreal maximumWidth READ maximumWidth WRITE setMaximumWidth NOTIFY sizeChanged)
    Q_PROPERTY(qreal compactHeight READ compactHeight WRITE setCompactHeight NOTIFY sizeChanged)
    Q_PROPERTY(qreal contentWidth READ contentWidth NOTIFY sizeChanged)
    Q_PROPERTY(qreal contentHeight READ contentHeight NOTIFY sizeChanged)
    Q_PROPERTY(qreal horizontalInset READ horizontalInset CONSTANT)
    Q_PROPERTY(qreal hostedHeight READ hostedHeight CONSTANT)
    Q_PROPERTY(bool presented READ presented NOTIFY presentedChanged)
public:
    // The largest compact panel a notification area offers: room for the header rows only.
    static constexpr qreal defaultCompactHeight = 110;
    static constexpr qreal defaultMaximumWidth = 360;

    // Made by QML: begins on its engine's session.
    explicit TodayPanelController(QObject* parent = nullptr);
    explicit TodayPanelController(keypad::SurfaceSession& session, QObject* parent = nullptr);

    bool expanded() const { return mode_ == intents::TodayViewController::DisplayMode::expanded; }
    void setExpanded(bool expanded);
    bool canExpand() const;
    qreal maximumWidth() const { return maximumWidth_; }
    void setMaximumWidth(qreal width);
    qreal compactHeight() const { return compactHeight_; }
    void setCompactHeight(qreal height);
    // The preferred content size of the current mode.
    qreal contentWidth() const { return preferredSize().width; }
    qreal contentHeight() const { return preferredSize().height; }
    static qreal horizontalInset() { return intents::TodayViewController::horizontalInset; }
    static qreal hostedHeight() { return intents::TodayViewController::hostedHeight; }
    bool presented() const { return presence_.presented(); }

    // The window's state changed; a panel that has just disappeared reloads every widget timeline once.
    Q_INVOKABLE void windowStateChanged(bool visible, bool minimised, bool active);

signals:
    void expandedChanged();
    void sizeChanged();
    void presentedChanged();

private:
    void begin(keypad::SurfaceSession& session) override;
    // After the keys typed in the panel are written, so that the widgets read them.
    void reloadAllTimelines();

    intents::TodayViewController::Size preferredSize() const;

    intents::TodayViewController controller_;
    intents::TodayViewController::DisplayMode mode_ = intents::TodayViewController::DisplayMode::compact;
    qreal maximumWidth_ = defaultMaximumWidth;
    qreal compactHeight_ = defaultCompactHeight;
    TodayPresence presence_;
};

}  // namespace zentaro::widgetui
