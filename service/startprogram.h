#pragma once

#include <QByteArrayList>
#include <QString>
#include <QStringList>

// Starts program with args as a process of its own: no shell, no path search, the
// environment env ("NAME=value" each), a clean signal mask and default signal
// actions, in a session of its own. Does not wait for it. False (errno set) when it
// cannot be started, e.g. because the file is missing or not executable.
bool StartProgram(const QString &program, const QStringList &args, const QByteArrayList &env);
