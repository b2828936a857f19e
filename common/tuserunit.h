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

    // An installation ships its own unit, as Debian's user units are shipped:
    // <prefix>/lib/systemd/user/dawnlark.service beside <prefix>/bin/Dawnlark, and
    // "-install" only enables it, so that removing the package leaves no unit of the
    // user's behind that runs a program no longer there.
    //
    // That unit for the executable at its path, when it is there and is the one the
    // installation writes for it (packagedText()); empty otherwise, as for a build
    // folder, whose copy writes a unit of its own.
    static QString packagedUnit(const QString &executable);
    // The text of the shipped unit: text(executable), with the settings folder taken
    // from the user manager's own configuration folder (%E/dawnlark).
    static QString packagedText(const QString &executable);
    // True when the user manager finds a unit at unitPath by its name alone: it lies
    // in one of the manager's own unit folders (/usr/lib/systemd/user, ...).
    static bool managerSearches(const QString &unitPath);
    // Beside a shipped unit, the drop-in that names the settings folder the player
    // uses, since the manager's environment may not tell the service that folder.
    static QString dropInPath();
    static QString dropInText(const QString &settingsDir);
};

// The exit status of the service program's "-install" when the unit was installed
// but no user manager answered, so that a script, and the player that shows the
// installer's message, can tell nothing will run it (0 done, 1 failed).
inline constexpr int kNoManagerStatus = 2;
