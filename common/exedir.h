#pragma once

#include <QString>

// The folder that holds the running executable (from /proc/self/exe), without a
// trailing slash. auto.ini, list.ini and help.chm live there, beside both programs.
QString exeDirectory();

// exeDirectory() + "/" + name.
QString besideExe(const QString &name);

// Tests that run the windows in-process point them at a temporary folder; the
// programs themselves never call it.
void overrideExeDirectory(const QString &dir);
