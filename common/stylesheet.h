#pragma once

#include <QString>

// A style sheet compiled in as a Qt resource, with each colour of the skin's
// palette that it names between @ signs (@listText@, @listSelection@, @accent@,
// @warning@) written out as #rrggbb. A sheet that is not there gives an empty sheet and a
// warning: the window keeps the desktop's look rather than failing.
QString loadStyleSheet(const QString &resourcePath);
