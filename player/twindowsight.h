#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class QWidget;

// Whether a top-level window can be seen: shown, not minimised and, on X11, not
// fully covered by other windows nor on a workspace that is not shown. Qt's own exposure does not
// follow covering on X11: the server tells it only to a window that asks for VisibilityNotify,
// which is asked for here for each native window the widget gets. A compositing window manager
// sends no such notice; the window then counts as seen while it is mapped.
class TWindowSight : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    explicit TWindowSight(QWidget *window);
    ~TWindowSight() override;

    bool seen() const { return m_seen; }

signals:
    void changed(bool seen);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override;

private:
    // Asks the X server for the visibility notices of the current native window.
    void askForNotices();
    void readDesktops();
    void update();

    QWidget *m_window;
    quint32 m_xid = 0; // the native window asked for, 0: none yet
    bool m_covered = false;
    bool m_elsewhere = false; // on a workspace not shown
    void *m_connection = nullptr;
    quint32 m_root = 0;
    quint32 m_currentDesktop = 0; // the atoms, 0 until asked
    quint32 m_windowDesktop = 0;
    bool m_seen = false;
};
