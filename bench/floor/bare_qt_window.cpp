// The toolkit's floor: the floor window alone. It prints the time from the start of
// main to its first paint, and quits after the seconds given.
#include "floorwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 30;

    FloorFace w([&sinceMain] {
        std::printf("first-paint-ms %.3f\n", static_cast<double>(sinceMain.nsecsElapsed()) / 1e6);
        std::fflush(stdout);
    });
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    w.show();
    return app.exec();
}
