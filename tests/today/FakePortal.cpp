// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the desktop portal's settings, which this machine does not run: it answers the colour
// scheme on a private session bus and announces a new one for each line "scheme N" on standard input.
// It prints "ready" once it owns the portal's name.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QSocketNotifier>

#include <unistd.h>
#include <cstdio>
#include <string>

namespace {

class FakeSettings : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    explicit FakeSettings(uint scheme) : scheme_(scheme) {}

    void setScheme(uint scheme) {
        scheme_ = scheme;
        emit SettingChanged(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"),
                            QDBusVariant(scheme_));
    }

public slots:
    // The portal's first version wraps the value in a second variant; the panel must read through both.
    Q_SCRIPTABLE QDBusVariant Read(const QString& group, const QString& key) {
        if (group != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme")) return {};
        return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme_)));
    }

signals:
    Q_SCRIPTABLE void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    uint scheme_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    FakeSettings settings(argc > 1 ? static_cast<uint>(std::stoul(argv[1])) : 0u);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &settings,
                            QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportScriptableSignals) ||
        !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fprintf(stderr, "fake portal: cannot register on the session bus\n");
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[256];
        const ssize_t count = ::read(STDIN_FILENO, line, sizeof line - 1);
        if (count <= 0) {
            QCoreApplication::quit();
            return;
        }
        line[count] = '\0';
        unsigned scheme = 0;
        if (std::sscanf(line, "scheme %u", &scheme) == 1) settings.setScheme(scheme);
        std::puts("ok");
        std::fflush(stdout);
    });
    return QCoreApplication::exec();
}

#include "FakePortal.moc"
