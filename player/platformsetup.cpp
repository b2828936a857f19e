#include "player/platformsetup.h"

#include <QGuiApplication>
#include <QList>
#include <algorithm>
#include <cmath>
#include <cstdio>

TPlatformChoice choosePlatform(const QByteArray &userPlatform, bool alarm)
{
    // "wayland;xcb", "wayland-egl", "xcb": each is a wish for a desktop window, which
    // here only xcb gives. Anything else names a platform the user chose on purpose.
    bool ours = true;
    for (const QByteArray &entry : userPlatform.split(';')) {
        const QByteArray name = entry.trimmed().toLower();
        if (!name.isEmpty() && name != "xcb" && !name.startsWith("wayland"))
            ours = false;
    }
    if (!ours)
        return {};
    // Without a display an alarm is still to be heard; anything else says why it
    // cannot start, which a bare "xcb" would answer by aborting.
    return {"xcb;offscreen", !alarm};
}

QByteArray roundedScreenScaleFactors(const QByteArray &factors)
{
    QList<QByteArray> entries = factors.split(';');
    for (QByteArray &entry : entries) {
        const qsizetype equals = entry.lastIndexOf('=');
        const QByteArray name = equals < 0 ? QByteArray() : entry.left(equals + 1);
        bool ok = false;
        const double factor = entry.mid(equals + 1).trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(factor) || factor <= 0)
            continue;
        entry = name + QByteArray::number(std::max(1.0, std::round(factor)));
    }
    return entries.join(';');
}

TPlatformChoice preparePlatform(bool alarm)
{
    const TPlatformChoice choice = choosePlatform(qgetenv("QT_QPA_PLATFORM"), alarm);
    if (!choice.platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", choice.platform);
    // Shared-memory blits of windows this small save nothing, and each one's
    // completion event wakes the player twice: a scrolling title strip doubled its
    // wake-ups. The pixels go down the X connection instead.
    if (qEnvironmentVariableIsEmpty("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    // The skin is pixel art: at a fractional desktop scale it is drawn at the nearest
    // whole multiple, with square pixels; Qt then sets the fonts' DPI so that text
    // still follows the desktop's scale. The policy rounds the factor Qt derives from
    // Xft.dpi but not the factors a desktop writes for each screen, which are rounded
    // here alike. A user's QT_SCALE_FACTOR_ROUNDING_POLICY wins over both, and
    // QT_SCALE_FACTOR, a choice made by hand, is left alone.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR_ROUNDING_POLICY") &&
        !qEnvironmentVariableIsEmpty("QT_SCREEN_SCALE_FACTORS"))
        qputenv("QT_SCREEN_SCALE_FACTORS",
                roundedScreenScaleFactors(qgetenv("QT_SCREEN_SCALE_FACTORS")));
    return choice;
}

namespace {
QtMessageHandler g_previousHandler = nullptr;

void dropPlatformMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg && context.category && qstrncmp(context.category, "qt.qpa", 6) == 0)
        return;
    g_previousHandler(type, context, message);
}
} // namespace

void quietPlatformMessages(bool quiet)
{
    if (quiet && !g_previousHandler) {
        g_previousHandler = qInstallMessageHandler(dropPlatformMessages);
    } else if (!quiet && g_previousHandler) {
        qInstallMessageHandler(g_previousHandler);
        g_previousHandler = nullptr;
    }
}

bool refusedWithoutDisplay(const TPlatformChoice &choice)
{
    if (!choice.needsX || QGuiApplication::platformName() != QLatin1String("offscreen"))
        return false;
    const QByteArray display = qgetenv("DISPLAY");
    std::fprintf(stderr,
                 "Pebbleplay needs an X display, and none answers%s. Its shaped, stay-on-top "
                 "window\nneeds X11: on a Wayland desktop install XWayland (the Debian package "
                 "\"xwayland\";\nGNOME and KDE Plasma start it by themselves), or log in to an "
                 "X11 session.\n",
                 display.isEmpty() ? " (DISPLAY is not set)"
                                   : QByteArray(" at DISPLAY=" + display).constData());
    return true;
}
