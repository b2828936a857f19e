#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM (logout, the session manager, kill), SIGINT (Ctrl+C in a terminal) and
// SIGHUP (its terminal closed) as a Qt signal on the main thread, so that the
// player ends as its Exit does: the tag cache saved, the alarm's notification
// closed, the bus name released, status 0. The POSIX handler only writes a byte to
// a pipe, the one thing it may do; a second signal of the same kind while the
// player closes ends it at once, as if none were caught.
class TQuitSignals : public QObject
{
    Q_OBJECT
public:
    explicit TQuitSignals(QObject *parent = nullptr);
    ~TQuitSignals() override;

signals:
    void received(int signalNumber);

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
};
