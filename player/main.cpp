#include "common/appid.h"
#include "common/exedir.h"
#include "common/logging.h"
#include "common/staletemporaries.h"
#include "data/windowicon.h"
#include "player/startuptrace.h"
#include "player/tform_main.h"
#include "playlist/tform_list.h"
#include "service/tservicecontrol.h"

#include <QApplication>

int main(int argc, char **argv)
{
    StartupTrace::begin();
    // A shaped, positioned, stay-on-top window needs X11 (also under XWayland). An
    // alarm started where no display answers is still to be heard, without windows.
    const bool alarm = argc >= 2 && qstrcmp(argv[1], "-auto") == 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", alarm ? "xcb;offscreen" : "xcb");
    // The skin is pixel art: at a fractional desktop scale it is drawn at the nearest
    // whole multiple, with square pixels; Qt then sets the fonts' DPI so that text
    // still follows the desktop's scale. A user's QT_SCALE_FACTOR_ROUNDING_POLICY wins.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(appId());
    QApplication::setWindowIcon(deliveredWindowIcon());
    if (alarm && QGuiApplication::platformName() == QLatin1String("offscreen"))
        qCWarning(lcPlayer) << "no display: the alarm plays without a window";

    removeStaleTemporaries(settingsDirectory(),
                           {QStringLiteral("list.ini"), QStringLiteral("auto.ini")});
    TForm_main Form_main(QApplication::arguments());
    // Its start-up reads the main window's volume, so it comes second.
    TForm_list Form_list(&Form_main);
    Form_main.attachFormList(&Form_list);
    StartupTrace::watchFirstPaint(&Form_main);
    Form_main.show();
    return app.exec();
}
