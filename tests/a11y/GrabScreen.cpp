// SPDX-License-Identifier: GPL-3.0-or-later
// Saves what the X display shows, the whole screen or one rectangle of it, as a PNG: the picture of the
// windows as the test left them. Usage: grab-screen PATH [X Y WIDTH HEIGHT]
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2 && arguments.size() != 6) {
        std::fputs("usage: grab-screen PATH [X Y WIDTH HEIGHT]\n", stderr);
        return 2;
    }
    int area[4] = {0, 0, -1, -1};
    for (int i = 0; arguments.size() == 6 && i < 4; ++i) area[i] = arguments.at(2 + i).toInt();
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || !screen->grabWindow(0, area[0], area[1], area[2], area[3]).save(arguments.at(1), "PNG")) {
        std::fprintf(stderr, "grab-screen: %s was not written\n", qPrintable(arguments.at(1)));
        return 1;
    }
    return 0;
}
