#pragma once

#include <QString>

// The folder every file dialog of the player starts in: the one the last of them
// was used in (Open, Add, Load List From, Save List To), kept in [dialogs] of
// auto.ini so that it outlasts the run. Empty while none is kept, or the one kept
// is no folder now: the dialog then starts where it always did.
QString dialogStartFolder();

// Keeps the folder of `chosen`, a file the user took in a dialog. One whose name
// the settings file cannot hold as it is (not UTF-8, a line break) is not kept; a
// settings file that cannot be written costs only the folder.
void keepDialogFolder(const QString &chosen);
