#pragma once

#include <QIcon>

// The program's icon at the small sizes a window manager shows, compiled in.
QIcon deliveredWindowIcon();
