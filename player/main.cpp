#include "actions/tscheduledactions.h"
#include "common/appid.h"
#include "common/errorbox.h"
#include "common/errors.h"
#include "common/exedir.h"
#include "common/guard.h"
#include "common/logging.h"
#include "common/programoptions.h"
#include "common/staletemporaries.h"
#include "data/windowicon.h"
#include "player/commandline.h"
#include "player/installerbox.h"
#include "player/platformsetup.h"
#include "player/startuptrace.h"
#include "player/tform_main.h"
#include "player/tmprisservice.h"
#include "player/tquitsignals.h"
#include "playlist/tform_list.h"
#include "session/tsession.h"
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
    // An alarm started where no display answers is still to be heard, without windows.
    const bool alarm = argc >= 2 && qstrcmp(argv[1], "-auto") == 0;
    // Before any display or file: --help and --version only print.
    if (!alarm) {
        const int status = answerProgramOptions(argc, argv, 1, {"Pebbleplay", kPlayerUsage});
        if (status >= 0)
            return status;
    }
    const TPlatformChoice platform = preparePlatform(alarm);
    quietPlatformMessages(!platform.platform.isEmpty());
    QApplication app(argc, argv);
    installErrorBox();
    quietPlatformMessages(false);
    if (refusedWithoutDisplay(platform))
        return 1;
    // Before anything is shown, the handover's message included; English loads nothing.
    installTranslations();
    // From here a signal to end waits for the loop, which the windows' start-up
    // precedes, and then ends the player as Exit does.
    TQuitSignals quitSignals;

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
    // The model first, and what carries out the schedules on it (an alarm's run
    // starts there); the windows show them and are built on them.
    TSession session;
    session.setAlarmRun(command.alarm);
    TScheduledActions actions(session);
    TForm_main Form_main(session);
    // Built, then wired, then started: its start-up reads the main window's volume,
    // and an alarm must be served under the error box that start-up may show.
    TForm_list Form_list(&Form_main, session);
    QObject::connect(&Form_list.serviceControl(), &TServiceControl::installerFinished, &Form_main,
                     guarded(showInstallerBox));
    Form_main.attachFormList(&Form_list, actions);
    Form_list.start();
    // The rest of the start follows the box that start-up may show, once it is
    // closed; the timers are served meanwhile.
    afterErrorBox([&] {
        bus.attach(session, actions, &Form_main);
        // Taken over from a player with no display: it goes on here, unless this start
        // is an alarm of its own, which starts afresh.
        if (bus.takenOver() && !command.alarm)
            QTimer::singleShot(0, &Form_main,
                               guarded([&session, &actions, state = *bus.takenOver()] {
                                   state.resumeIn(session, actions.autoPlay());
                               }));
        else if (bus.takenOver())
            bus.takenOver()->inheritOutput(actions.autoPlay());
        QObject::connect(&quitSignals, &TQuitSignals::received, &Form_main,
                         guarded([&Form_main] { Form_main.N23Click(); }));
        StartupTrace::watchFirstPaint(&Form_main);
        Form_main.show();
        if (!command.paths.isEmpty() || !command.refused.isEmpty()) {
            QTimer::singleShot(0, &Form_main, guarded([&Form_main, command] {
                                   if (!command.paths.isEmpty())
                                       Form_main.openFiles(command.paths);
                                   if (!command.refused.isEmpty())
                                       throw EDawnlarkError(
                                           QCoreApplication::translate(
                                               "main", "Only local files can be opened: %1")
                                               .arg(command.refused.join(QLatin1String(", "))));
                               }));
        }
    });
    return app.exec();
}
