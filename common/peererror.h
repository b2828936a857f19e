#pragma once

#include <QString>

// What a box may say of a D-Bus peer's error reply. Its message is the peer's own
// text, in its words and language (a Python service sends a whole traceback): it
// goes to the log, never to a box. A box says what was refused in the user's words
// and, where the error's name is a standard one, a short reason.

// The reason in the user's words for a well-known error name ("permission
// denied"), the name itself for another name of the freedesktop.org services, and
// empty for one a peer made up (dbus-python names every uncaught exception
// org.freedesktop.DBus.Python.<Exception>).
QString peerErrorReason(const QString &errorName);

// `sentence`, followed by the reason for `errorName` when there is one.
QString peerRefusal(const QString &sentence, const QString &errorName);
