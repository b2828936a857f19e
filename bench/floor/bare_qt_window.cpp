// The toolkit's floor: a frameless 340 x 59 shaped window with a label that
// scrolls one pixel every 50 ms, moved as a plain QLabel. It prints the time from
// the start of main to its first paint, and quits after the seconds given.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {
QElapsedTimer sinceMain;

class Face : public QWidget
{
public:
    Face() : QWidget(nullptr, Qt::FramelessWindowHint) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(40, 42, 46));
        if (!m_painted) {
            m_painted = true;
            std::printf("first-paint-ms %.3f\n",
                        static_cast<double>(sinceMain.nsecsElapsed()) / 1e6);
            std::fflush(stdout);
        }
    }

private:
    bool m_painted = false;
};
} // namespace

int main(int argc, char **argv)
{
    sinceMain.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 30;

    Face w;
    w.setFixedSize(340, 59);
    QRegion shape(QRect(2, 0, 336, 59));
    shape += QRect(0, 2, 340, 55);
    w.setMask(shape);
    w.move(221, 131);

    QWidget strip(&w);
    strip.setGeometry(142, 32, 190, 14);
    strip.setAutoFillBackground(true);
    QPalette pal = strip.palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, QColor(102, 204, 102));
    strip.setPalette(pal);
    QLabel label(QStringLiteral("1. A title that scrolls along the strip"), &strip);
    label.setPalette(pal);
    label.adjustSize();

    QTimer scroll;
    QObject::connect(&scroll, &QTimer::timeout, [&] {
        int x = label.x() - 1;
        if (x < -label.width())
            x = strip.width();
        label.move(x, 0);
    });
    scroll.start(50);
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    w.show();
    return app.exec();
}
