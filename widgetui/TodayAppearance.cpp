// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/TodayAppearance.h"

#include "keypad/Accent.h"
#include "widgetui/TodayColours.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QEvent>
#include <QGuiApplication>
#include <QJSEngine>
#include <QPalette>

namespace zentaro::widgetui {
namespace {

// Chooses a light or dark panel from a forced name, the desktop portal's colour scheme and the
// palette's window lightness, and supplies the matching colours. The setter, a D-Bus read with its
// change signal, and an event filter on the application bring these in. Each route ends in
// update(), which makes the choice again and emits changed when it differs. The colour getters
// look up the current appearance at each call, so no colours are stored that could fall behind it.
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString portalInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");

// The portal wraps the value in one or two variants, depending on its version.
std::optional<std::uint32_t> colorSchemeIn(QVariant value) {
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    bool isNumber = false;
    const uint scheme = value.toUInt(&isNumber);
    // A value that is no number leaves the scheme unset, which differs from a scheme of 0.
    if (!isNumber) return std::nullopt;
    return scheme;
}

}  // namespace

TodayAppearance* TodayAppearance::create(QQmlEngine*, QJSEngine*) { return new TodayAppearance; }

TodayAppearance::TodayAppearance() {
    if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
    // Read before update(), so that the first choice already knows the portal's answer.
    readPortal();
    update();
}

void TodayAppearance::readPortal() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;  // no session bus (a test, a bare X session): the palette decides
    QDBusMessage call =
        QDBusMessage::createMethodCall(portalService, portalPath, portalInterface, QStringLiteral("Read"));
    call << appearanceGroup << colorSchemeKey;
    // A portal that does not answer quickly must not hold up the panel.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 1000);
    // An error or a timeout leaves the scheme unset.
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
        colorScheme_ = colorSchemeIn(reply.arguments().front());
    }
    // Connected even when the read failed, so a later change is still followed. The slot is looked
    // up by this text at run time and must match its declaration.
    bus.connect(portalService, portalPath, portalInterface, QStringLiteral("SettingChanged"), this,
                SLOT(portalSettingChanged(QString, QString, QDBusVariant)));
}

void TodayAppearance::portalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
    // The signal reports other settings as well.
    if (group != appearanceGroup || key != colorSchemeKey) return;
    colorScheme_ = colorSchemeIn(QVariant::fromValue(value));
    update();
}

bool TodayAppearance::eventFilter(QObject* watched, QEvent* event) {
    // A filter on the application sees the events of other objects too, so the target is checked.
    // The event is passed on, not consumed.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange) update();
    return QObject::eventFilter(watched, event);
}

QString TodayAppearance::forced() const { return forced_ ? QString::fromLatin1(appearanceName(*forced_)) : QString(); }

void TodayAppearance::setForced(const QString& name) {
    forced_ = appearanceNamed(name.toStdString());
    // Either update() emits or this line does, so one call gives one signal.
    if (!update()) emit changed();  // `forced` itself changed even when the appearance stays
}

bool TodayAppearance::update() {
    // The palette needs a GUI application; without one, 1.0 stands in as the lightness of a white
    // window.
    const double lightness = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                 ? QGuiApplication::palette().color(QPalette::Window).lightnessF()
                                 : 1.0;
    const Appearance chosen = chooseAppearance(forced_, colorScheme_, lightness);
    if (chosen == appearance_) return false;
    // Set before the signal, so that handlers reading the properties get the new appearance.
    appearance_ = chosen;
    emit changed();
    return true;
}

QColor TodayAppearance::labelColor() const { return keypad::toQColor(todayColours(appearance_).label); }

QColor TodayAppearance::secondaryLabelColor() const {
    return keypad::toQColor(todayColours(appearance_).secondaryLabel);
}

QColor TodayAppearance::materialColor() const { return keypad::toQColor(todayColours(appearance_).material); }

QColor TodayAppearance::operatorColor() const { return keypad::toQColor(todayColours(appearance_).operatorColor); }

}  // namespace zentaro::widgetui
