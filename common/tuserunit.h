#pragma once

#include <QString>

// The systemd user unit "dawnlark.service" that runs the wake service: its name,
// the folder it goes into and its text. The service's installer writes it, and the
// player compares the file it finds with what the installer would write now, so
// both programs take it from here.
class TUserUnit
{
public:
    static constexpr const char *kName = "dawnlark.service";
    static constexpr const char *kDisplayName = "Dawnlark Task";

    // The user's unit folder, $XDG_CONFIG_HOME/systemd/user (~/.config/systemd/user
    // by default), and the unit file and its link in default.target.wants there.
    static QString folder();
    static QString path();
    static QString wantsLink();

    // The unit file's text for the executable at its absolute path; with settingsDir,
    // the unit hands it to the service as DAWNLARK_CONFIG_DIR. Throws EDawnlarkError
    // for a path that cannot stand on one line.
    static QString text(const QString &executable, const QString &settingsDir = QString());
};
