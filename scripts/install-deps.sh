#!/usr/bin/env bash
# Installs the Debian 12 packages that the build, the programs and the tests need.
# Packages already present are skipped; nothing is done when all of them are.
set -euo pipefail

packages=(
    # build
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
    libsystemd-dev libxext-dev libx11-dev libxcb1-dev libcap-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    libtag1-dev libsqlite3-dev
    # translations: lupdate and lrelease, and Qt's own translations of its dialogs
    qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n
    # run: decoders and the desktop audio output
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-pulseaudio
    libqt6dbus6 qt6-qpa-plugins
    # tests: fixtures, displays, buses, a sound server
    sox libsox-fmt-mp3 lame gstreamer1.0-tools
    xvfb xauth x11-utils xdotool openbox imagemagick
    # a font with Chinese and Japanese, for the screenshots of those languages
    fonts-wqy-microhei
    dbus dbus-x11 python3-dbusmock python3-dbus libglib2.0-bin libcap2-bin
    fuse3 python3-fusepy
    pulseaudio pulseaudio-utils procps psmisc
    # the alarm's sound server client (libpulse on its GLib loop), and PipeWire to test it on
    libpulse-dev pipewire pipewire-pulse wireplumber
    # tests of the wake service: time zones, the unit checker, setpriv
    tzdata systemd util-linux
    # tests of the desktop integration: an MPRIS client, the entry, metadata and package checkers
    playerctl desktop-file-utils appstream lintian xdg-utils
    # tests of accessibility: the AT-SPI bus and the client library screen readers use
    at-spi2-core python3-pyatspi
    # the Debian package: its libraries' dependencies (dpkg-shlibdeps, file)
    dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get -o DPkg::Lock::Timeout=300 install -y --no-install-recommends "${missing[@]}"
