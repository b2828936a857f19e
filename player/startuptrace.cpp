#include "player/startuptrace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <cstdio>

namespace {
QElapsedTimer sinceMain;

class FirstPaintFilter : public QObject
{
public:
    explicit FirstPaintFilter(QWidget *window) : QObject(window), m_window(window) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == m_window) {
            std::printf("first-paint-ms %.3f\n",
                        static_cast<double>(sinceMain.nsecsElapsed()) / 1e6);
            std::fflush(stdout);
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_window;
};
} // namespace

void StartupTrace::begin()
{
    sinceMain.start();
}

void StartupTrace::watchFirstPaint(QWidget *window)
{
    if (qEnvironmentVariable("DAWNLARK_TRACE_STARTUP") != QLatin1String("1"))
        return;
    QCoreApplication::instance()->installEventFilter(new FirstPaintFilter(window));
}
