#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

// The files of a dropped folder.

// Every regular file under `folder` (itself included, links followed) whose name
// `wanted` accepts, as full paths that keep the bytes of every name. Each folder's
// entries are taken in natural order, a sub-folder's files where the sub-folder's
// name falls; a folder reached a second time (through a link, a link loop) is not
// walked again. A folder that cannot be read adds nothing.
QStringList filesInFolder(const QString &folder,
                          const std::function<bool(const QString &)> &wanted);

// Names in the order people count: runs of digits by their value ("2" before
// "10"), the rest letter by letter regardless of case; names that differ only
// there are ordered by case, then by their code units, so the order is total.
int naturalCompare(QStringView a, QStringView b);
