#pragma once

#include <QString>

// The folder that holds the running executable (from /proc/self/exe), without a
// trailing slash. Both programs lie there.
QString exeDirectory();

// exeDirectory() + "/" + name.
QString besideExe(const QString &name);

// Tests that run the windows in-process point them at a temporary folder; the
// programs themselves never call it. The settings folder is decided anew after it.
void overrideExeDirectory(const QString &dir);

// What the choice of the settings folder reads from the environment.
struct SettingsEnvironment
{
    QString configDir;     // DAWNLARK_CONFIG_DIR: the folder the player chose, as the
                           // installer writes it into the service's unit
    QString xdgConfigHome; // XDG_CONFIG_HOME
    QString home;          // HOME

    static SettingsEnvironment current();
};

// The folder of auto.ini and list.ini, shared by the player and the wake service:
// - DAWNLARK_CONFIG_DIR when it is set to an absolute path;
// - else the executable's folder, when the user may write there and it is not an
//   installed copy (one with ../share/applications/<app id>.desktop beside it),
//   so a build folder or a portable copy keeps its files as before;
// - else $XDG_CONFIG_HOME/dawnlark (a relative XDG_CONFIG_HOME is ignored, as the
//   XDG rules say), by default ~/.config/dawnlark.
// Only decides; makes no folder.
QString chooseSettingsDirectory(const QString &exeDir, const SettingsEnvironment &env);

// chooseSettingsDirectory() for this process, decided once (until the override
// changes). A folder of the user's that is missing is made, with mode 0700.
QString settingsDirectory();

// settingsDirectory() + "/" + name.
QString settingsFile(const QString &name);

// The folder of what the programs remember for themselves rather than for the user
// to edit (the alarm that rang last, the window's places): $XDG_STATE_HOME/dawnlark,
// by default ~/.local/state/dawnlark (a relative XDG_STATE_HOME is ignored). Only
// names it; makes no folder.
QString stateDirectory();
