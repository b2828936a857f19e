#pragma once

#include <QString>
#include <QStringList>

class QWidget;
class TPlayback;
class TSkinEngine;

// What the playlist window and the schedules need of the main window. The main
// window implements it; the lower layers reach the main window only through it,
// so that dependencies between the libraries point one way.
class TPlayerHost
{
public:
    virtual ~TPlayerHost() = default;

    virtual QWidget *mainWindow() = 0;

    // Started by the wake service for an alarm ("-auto"): nobody may be at the
    // screen, so nothing may wait for an answer that is not needed.
    virtual bool alarmRun() const { return false; }
    virtual TSkinEngine *skinEngine() = 0;

    // Caption of the title strip message_word (the application title is not touched).
    virtual QString titleStrip() const = 0;
    virtual void setTitleStrip(const QString &caption) = 0;

    // Playback: the commands and the play modes (the player's TPlaybackCore).
    virtual TPlayback &playback() const = 0;

    // The path the audio device has open (playing, paused or stopped on it), empty
    // while it is closed. A refresh names that entry as it names an unreadable file,
    // so the playing title is renumbered to its new place.
    virtual QString openFileName() const { return QString(); }

    // The main window's open dialog OpenFile with the given title; the chosen
    // paths in the dialog's order, empty when cancelled.
    virtual QStringList chooseFiles(const QString &title, bool multiple) = 0;

    // The time display show_time and the saved display text of the volume handlers.
    virtual void setTimeDisplay(const QString &text) = 0;
    virtual QString savedDisplayText() const = 0;

    // The Auto Close indicator aclose of the main window.
    virtual bool autoCloseIndicator() const = 0;
    virtual void setAutoCloseIndicator(bool checked) = 0;
};
