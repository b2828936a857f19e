#pragma once

// Sends the process's log lines (qCWarning(lcService) and the like) to standard
// error, one line each. Under systemd, where standard error is the journal, every
// line starts with its syslog priority ("<3>" for an error) so the journal files it
// at that level.
void installServiceLog();
