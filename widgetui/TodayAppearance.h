// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgetui/AppearanceChoice.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QDBusVariant>
#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace zentaro::widgetui {

// The Today panel's light or dark appearance and the colours that follow from it. Qt 6.4 has no colour
// scheme of its own, so the panel asks the desktop portal and falls back to the palette's window colour;
// both are followed while the panel runs. `forced` ("light", "dark" or "") overrides the desktop.
class TodayAppearance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString forced READ forced WRITE setForced NOTIFY changed)
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QColor labelColor READ labelColor NOTIFY changed)
    Q_PROPERTY(QColor materialColor READ materialColor NOTIFY changed)
    Q_PROPERTY(QColor secondaryLabelColor READ secondaryLabelColor NOTIFY changed)
    Q_PROPERTY(QColor operatorColor READ operatorColor NOTIFY changed)
public:
    TodayAppearance();
    // One for each engine, owned by it.
    static TodayAppearance* create(QQmlEngine*, QJSEngine*);

    QString forced() const;
    void setForced(const QString& name);
    bool dark() const { return appearance_ == Appearance::dark; }
    QString name() const { return QString::fromLatin1(appearanceName(appearance_)); }
    // Primary text: dark on light backgrounds, light on dark ones.
    QColor labelColor() const;
    QColor secondaryLabelColor() const;
    // The panel's own backdrop, standing in for the blurred material of a notification area.
    QColor materialColor() const;
    // The expression line's operators, at least 3:1 against the backdrop in either appearance.
    QColor operatorColor() const;

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void portalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void readPortal();
    bool update();  // true when the appearance changed

    std::optional<Appearance> forced_;
    std::optional<std::uint32_t> colorScheme_;
    Appearance appearance_ = Appearance::light;
};

}  // namespace zentaro::widgetui
