#pragma once

#include <QString>

// The application's title: the text of its taskbar button and the caption of its
// error boxes. It is kept here rather than as Qt's application display name,
// because Qt appends that name to the title of every window it shows.
QString applicationTitle();
void setApplicationTitle(const QString &title);
