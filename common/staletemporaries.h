#pragma once

#include <QString>
#include <QStringList>

// A write that is killed between naming its temporary file and renaming it over
// the target leaves the temporary behind. Removes, in `folder`, the leftovers of
// our writer (replacefile.h) for each of `names`, and logs each: only names of
// our writer's own form, regular files of the running user that no write holds
// and that are older than a write takes. A user's "auto.ini.Backup" never matches.
void removeStaleTemporaries(const QString &folder, const QStringList &names);
