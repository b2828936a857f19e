#pragma once

#include <QString>
#include <QStringList>

class QWidget;
class TSkinEngine;

// What only a window can do, asked of the main window by the playlist window: choose
// files in a dialog, be minimised with it, and lend it the skin both faces are
// drawn from. The main window implements it; the model below asks no window.
//
// Everything else the windows once answered here is the model's: the shown title,
// the time display and the Auto Close indicator are the session's, the open file
// and the commands the core's, and whether the player was started for an alarm the
// session's. The windows show those and never hold them.
class TPlayerHost
{
public:
    virtual ~TPlayerHost() = default;

    // The main window itself: the playlist window is minimised together with it.
    virtual QWidget *mainWindow() = 0;

    // The skin store of the main window, which also draws the playlist window's
    // face. Pixels are a window's business: the model holds no Gui.
    virtual TSkinEngine *skinEngine() = 0;

    // The main window's open dialog OpenFile with the given title; the chosen
    // paths in the dialog's order, empty when cancelled.
    virtual QStringList chooseFiles(const QString &title, bool multiple) = 0;
};
