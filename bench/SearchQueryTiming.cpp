// SPDX-License-Identifier: GPL-3.0-or-later
// One query of each kind to the search service through the session bus, as GNOME Shell (GetInitialResultSet)
// and KRunner (Match) send them, each timed from the call to its answer; the median of many rounds is printed
// beside that of a call to the bus itself, which any service pays. Run by bench/search-queries.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString busName = QStringLiteral("org.example.zentaro.Zentaro.SearchProvider");

// Microseconds of one call and its answer, the median of `rounds`.
long medianMicroseconds(const QDBusMessage& message, int rounds) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    std::vector<long> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        const QDBusMessage answer = bus.call(message);
        times.push_back(static_cast<long>(clock.nsecsElapsed() / 1000));
        if (answer.type() != QDBusMessage::ReplyMessage) {
            std::fprintf(stderr, "search_query_timing: %s\n", qUtf8Printable(answer.errorMessage()));
            return -1;
        }
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 201;
    QDBusMessage busItself =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId"));
    const struct {
        const char* kind;
        QString text;
    } queries[]{
        {"expression", QStringLiteral("12*3+4")},
        {"word", QStringLiteral("firefox")},
        {"number", QStringLiteral("42")},
        {"file", QStringLiteral("report-2026.pdf")},
        {"long", QStringLiteral("1+").repeated(499) + QStringLiteral("1")},
        {"hostile", QStringLiteral("(").repeated(999) + QStringLiteral("1")},
    };
    // The first call starts the service: not a query's cost.
    QDBusMessage first = QDBusMessage::createMethodCall(busName, QStringLiteral("/org/example/zentaro/Zentaro/Runner"),
                                                        QStringLiteral("org.kde.krunner1"), QStringLiteral("Match"));
    first << QStringLiteral("1+1");
    QDBusConnection::sessionBus().call(first, QDBus::Block, 30'000);
    const long base = medianMicroseconds(busItself, rounds);
    for (const auto& query : queries) {
        QDBusMessage gnome = QDBusMessage::createMethodCall(
            busName, QStringLiteral("/org/example/zentaro/Zentaro/SearchProvider"),
            QStringLiteral("org.gnome.Shell.SearchProvider2"), QStringLiteral("GetInitialResultSet"));
        gnome << QStringList{query.text};
        QDBusMessage krunner =
            QDBusMessage::createMethodCall(busName, QStringLiteral("/org/example/zentaro/Zentaro/Runner"),
                                           QStringLiteral("org.kde.krunner1"), QStringLiteral("Match"));
        krunner << query.text;
        std::printf("search:%s gnome=%ldus krunner=%ldus bus=%ldus\n", query.kind, medianMicroseconds(gnome, rounds),
                    medianMicroseconds(krunner, rounds), base);
    }
    return 0;
}
