#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class QTimer;
class QWidget;

// Where the main window was last left in each of its two modes, kept across runs
// in $XDG_STATE_HOME/dawnlark/window.ini (~/.local/state/dawnlark/ by default):
//
//     normal=221,131
//     small=534,0
//
// It watches the window's moves and resizes and notes the place under the mode the
// window is in then, unless a mode switch put it there; the file is written a
// moment after the last change and when this object goes with its window. A file that
// cannot be read or written costs only the places, never the start.
class TWindowPlaces : public QObject
{
    Q_OBJECT
public:
    enum class Mode
    {
        Normal,
        Small
    };

    // `mode` tells which mode the window is in; `file` empty: the default file.
    TWindowPlaces(QWidget *window, std::function<Mode()> mode, const QString &file = QString());
    ~TWindowPlaces() override;

    // The kept place of `mode` when a window of `size` there still shows a piece
    // that can be grabbed on one of the screens; otherwise `fallback`.
    QPoint place(Mode mode, QSize size, QPoint fallback) const;

    // The window is where a mode switch left it, not where the user put it: no
    // place is noted until it moves from there.
    void holdStill();

    // $XDG_STATE_HOME/dawnlark/window.ini
    static QString defaultFile();

    // A window on the offscreen platform (an alarm with no display) is on no screen
    // the user sees: its places are not kept, unless a test asks for them.
    static void keepOffscreenPlaces(bool keep);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void note();
    void save();

    QWidget *m_window;
    std::function<Mode()> m_mode;
    QString m_file;
    std::optional<QPoint> m_places[2];
    std::optional<QPoint> m_still;
    QTimer *m_saveTimer;
};
