#pragma once

#include <QString>

// What the service program's installer said when it ended (TServiceControl's
// installerFinished), in a message box titled "Dawnlark": information when it is
// done, a warning when no user manager will run the service, critical when it
// failed. Nothing when it said nothing. The box does not wait (no loop of its own
// runs in the handler that shows it) and keeps nobody from the player's windows.
void showInstallerBox(int status, const QString &said);
