// SPDX-License-Identifier: GPL-3.0-or-later
// Saves what the X display shows, the whole screen, as a PNG: the picture of the windows as the test left
// them. Usage: grab-screen PATH
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: grab-screen PATH\n", stderr);
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || !screen->grabWindow(0).save(arguments.at(1), "PNG")) {
        std::fprintf(stderr, "grab-screen: %s was not written\n", qPrintable(arguments.at(1)));
        return 1;
    }
    return 0;
}
