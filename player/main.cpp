#include "common/appid.h"
#include "common/errors.h"
#include "common/exedir.h"
#include "common/guard.h"
#include "common/logging.h"
#include "common/staletemporaries.h"
#include "data/windowicon.h"
#include "player/commandline.h"
#include "player/startuptrace.h"
#include "player/tform_main.h"
#include "player/tmprisservice.h"
#include "playlist/tform_list.h"
#include "translations/apptranslation.h"

#include <QApplication>
#include <QTimer>
#include <malloc.h>

int main(int argc, char **argv)
{
    StartupTrace::begin();
    // GStreamer's streaming threads would each get a malloc arena of their own, whose
    // pages stay with the process for the little they hold; one heap does for a player.
    mallopt(M_ARENA_MAX, 1);
    // A shaped, positioned, stay-on-top window needs X11 (also under XWayland). An
    // alarm started where no display answers is still to be heard, without windows.
    const bool alarm = argc >= 2 && qstrcmp(argv[1], "-auto") == 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", alarm ? "xcb;offscreen" : "xcb");
    // Shared-memory blits of windows this small save nothing, and each one's
    // completion event wakes the player twice: a scrolling title strip doubled its
    // wake-ups. The pixels go down the X connection instead.
    if (qEnvironmentVariableIsEmpty("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    // The skin is pixel art: at a fractional desktop scale it is drawn at the nearest
    // whole multiple, with square pixels; Qt then sets the fonts' DPI so that text
    // still follows the desktop's scale. A user's QT_SCALE_FACTOR_ROUNDING_POLICY wins.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    // Before anything is shown, the handover's message included; English loads nothing.
    installTranslations();

    // One player per user: a start while one runs hands it the command line. This
    // comes before the windows, whose start-up reads and may install things.
    const TCommandLine command = TCommandLine::fromArgv(argc, argv);
    TMprisService bus(QDBusConnection::sessionBus());
    if (bus.claim(command.alarm, command.paths) == TMprisService::Start::HandedOver)
        return 0;

    QGuiApplication::setDesktopFileName(appId());
    QApplication::setWindowIcon(deliveredWindowIcon());
    if (alarm && QGuiApplication::platformName() == QLatin1String("offscreen"))
        qCWarning(lcPlayer) << "no display: the alarm plays without a window";

    removeStaleTemporaries(settingsDirectory(),
                           {QStringLiteral("list.ini"), QStringLiteral("auto.ini")});
    TForm_main Form_main(QApplication::arguments());
    // Built, then wired, then started: its start-up reads the main window's volume,
    // and an alarm must be served under the error box that start-up may show.
    TForm_list Form_list(&Form_main);
    Form_main.attachFormList(&Form_list);
    Form_list.start();
    bus.attach(&Form_main);
    StartupTrace::watchFirstPaint(&Form_main);
    Form_main.show();
    if (!command.paths.isEmpty() || !command.refused.isEmpty()) {
        QTimer::singleShot(
            0, &Form_main, guarded([&Form_main, command] {
                if (!command.paths.isEmpty())
                    Form_main.openFiles(command.paths);
                if (!command.refused.isEmpty())
                    throw EDawnlarkError(
                        QCoreApplication::translate("main", "Only local files can be opened: %1")
                            .arg(command.refused.join(QLatin1String(", "))));
            }));
    }
    return app.exec();
}
