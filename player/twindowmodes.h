#pragma once

#include <QObject>
#include <functional>

class TForm_main;
class TWindowPlaces;

// The main window's two modes, each a face of the skin with its own layout of the
// controls and its own remembered place: normal (maincopy.bmp, 340×59) and small
// (maincopyMin.bmp, 340×30, kept on top at the screen's top edge). Stay On Top
// turns over the window's own flag, whatever mode it is in.
class TWindowModes : public QObject
{
    Q_OBJECT
public:
    // Moves `window` to its remembered normal place.
    explicit TWindowModes(TForm_main &window);

    bool small() const { return m_small; }
    // Switch Mode: normal to small and back.
    void switchMode();
    // Lays the controls out for the small or the normal face.
    void applyLayout(bool small);

    bool staysOnTop() const;
    void setStaysOnTop(bool on);

    // Width of the primary screen in pixels (default: from QScreen).
    void setScreenWidthSource(std::function<int()> source);

private:
    TForm_main &m_window;
    bool m_small = false; // the face shown is the small one
    std::function<int()> m_screenWidth;
    TWindowPlaces *m_places;
};
