#pragma once

#include <QString>
#include <QStringList>

// A write that is killed between making its temporary file and renaming it over
// the target leaves the temporary behind. Removes, in `folder`, the leftovers of
// our writers for each of `names`: ".<name>.<letters and digits>" of the playlist
// writer and "<name>.<six letters, one upper-case at least>" of the settings
// writer. Only regular files of the running user that are older than a write can
// take are removed, so that a write still going on in another process is left
// alone, and a user's own "auto.ini.backup" does not look like one.
void removeStaleTemporaries(const QString &folder, const QStringList &names);
