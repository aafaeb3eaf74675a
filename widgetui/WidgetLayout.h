// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgetui/RenderingModeValue.h"
#include "widgetui/WidgetLayoutTables.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>

namespace zentaro::widgetui {

// The layout tables for QML: the small widget's measures and the "=" colour of both sizes for the host's
// background and rendering mode.
class WidgetLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showWidgetBackground READ showWidgetBackground WRITE setShowWidgetBackground NOTIFY changed)
    Q_PROPERTY(zentaro::widgetui::renderingModeValue::Value renderingMode READ renderingMode WRITE setRenderingMode
                   NOTIFY changed)
    Q_PROPERTY(bool fullColor READ fullColor NOTIFY changed)
    Q_PROPERTY(qreal spacing READ spacing NOTIFY changed)
    Q_PROPERTY(qreal buttonFontSize READ buttonFontSize NOTIFY changed)
    Q_PROPERTY(qreal buttonCornerRadius READ buttonCornerRadius NOTIFY changed)
    Q_PROPERTY(qreal padding READ padding NOTIFY changed)
    Q_PROPERTY(qreal topPadding READ topPadding NOTIFY changed)
    Q_PROPERTY(QColor smallEqualButtonColor READ smallEqualButtonColor NOTIFY changed)
    Q_PROPERTY(QColor largeEqualButtonColor READ largeEqualButtonColor NOTIFY changed)
public:
    using QObject::QObject;

    bool showWidgetBackground() const { return showWidgetBackground_; }
    void setShowWidgetBackground(bool shown);
    // The mode is stored as a RenderingMode and converted at each read; setRenderingMode converts
    // the other way.
    renderingModeValue::Value renderingMode() const { return renderingModeValue::of(mode_); }
    void setRenderingMode(renderingModeValue::Value value);
    bool fullColor() const { return mode_ == RenderingMode::fullColor; }

    // Each of these getters works out the whole small layout and takes one member. Nothing is
    // cached, so a read after changed() sees the new settings: in full colour, spacing is 3.5 with
    // the background and 4.5 without it.
    qreal spacing() const { return small().spacing; }
    qreal buttonFontSize() const { return small().buttonFontSize; }
    qreal buttonCornerRadius() const { return small().buttonCornerRadius; }
    qreal padding() const { return small().padding; }
    qreal topPadding() const { return small().topPadding; }
    // The gradient follows the rendering mode alone here too, as smallLayout gives true for full
    // colour with or without the background.
    QColor smallEqualButtonColor() const { return equalButtonColor(small().equalsShowsGradient); }
    QColor largeEqualButtonColor() const { return equalButtonColor(largeEqualsShowsGradient(mode_)); }

signals:
    // One signal serves all the properties, because one setting can alter several: hiding the
    // background in full colour changes the spacing, the font size and both paddings. A new
    // property that depends on either setting must name this signal, or QML bindings keep its old
    // value.
    void changed();

private:
    SmallLayout small() const { return smallLayout(showWidgetBackground_, mode_); }
    static QColor equalButtonColor(bool gradient);

    // These defaults hold until the host sets its own; setting the same values again sends no
    // signal.
    bool showWidgetBackground_ = true;
    RenderingMode mode_ = RenderingMode::fullColor;
};

}  // namespace zentaro::widgetui
