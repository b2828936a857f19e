#pragma once

#include <QString>

// The one reverse-DNS id of the player on the desktop: the name of its desktop
// entry (without ".desktop"), of its icons and AppStream file, what Qt reports as
// the desktop file name, and MPRIS's DesktopEntry. The desktop matches the running
// window to its menu entry by it, so every place takes it from here.
inline constexpr char kAppId[] = "org.dawnlark.Player";

inline QString appId()
{
    return QString::fromLatin1(kAppId);
}
