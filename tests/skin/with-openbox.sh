#!/bin/sh
# Runs a program under openbox on the current display: the window manager is up
# before the program connects, since Qt learns of it only when it connects.
openbox --sm-disable >/dev/null 2>&1 &
i=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    i=$((i + 1))
    [ "$i" -gt 100 ] && { echo "openbox did not start" >&2; exit 1; }
    sleep 0.1
done
exec "$@"
