#include "player/mainlayout.h"

#include "common/skinpalette.h"
#include "common/volumescale.h"
#include "player/tform_main.h"

#include <QCoreApplication>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <array>

namespace {
constexpr TColor kWindowMask = ColorFromRgb(skinpalette::kWindowMask);
constexpr TColor kKeyMask = ColorFromRgb(skinpalette::kKeyMask);
using F = TForm_main;
using Def = TSkinControlDef<TForm_main>;

// The play-state symbol's digits in words.
QString playStateName(const QString &digit)
{
    static const struct
    {
        const char *digit, *name;
    } kNames[] = {{"1", QT_TRANSLATE_NOOP("TForm_main", "Playing")},
                  {"2", QT_TRANSLATE_NOOP("TForm_main", "Paused")},
                  {"3", QT_TRANSLATE_NOOP("TForm_main", "Stopped")}};
    for (const auto &n : kNames)
        if (digit == QLatin1String(n.digit))
            return QCoreApplication::translate("TForm_main", n.name);
    return digit;
}

const Def kControls[] = {
    {SKIN_CONTROL(F, Button_Pev), .graphic = "prv.bmp", .mask = kKeyMask,
     .hint = QT_TRANSLATE_NOOP("TSkinControl", "Previous Clip"), .normal = {4, 34}, .small = {3, 7},
     .onClick = &F::N5Click},
    {SKIN_CONTROL(F, Button_play), .graphic = "play.bmp", .mask = kKeyMask,
     .hint = QT_TRANSLATE_NOOP("TSkinControl", "Play"), .normal = {25, 32}, .small = {24, 5},
     .onClick = &F::N15Click},
    {SKIN_CONTROL(F, Button_puase), .graphic = "pause.bmp", .mask = kKeyMask,
     .hint = QT_TRANSLATE_NOOP("TSkinControl", "Puase"), .normal = {45, 32}, .small = {44, 5},
     .onClick = &F::Button_puaseClick},
    {SKIN_CONTROL(F, Button_stop), .graphic = "stop.bmp", .mask = kKeyMask,
     .hint = QT_TRANSLATE_NOOP("TSkinControl", "Stop"), .normal = {65, 33}, .small = {64, 5},
     .onClick = &F::N16Click},
    {SKIN_CONTROL(F, Button_next), .graphic = "next.bmp", .mask = kKeyMask,
     .hint = QT_TRANSLATE_NOOP("TSkinControl", "Next Clip"), .normal = {85, 35}, .small = {84, 7},
     .onClick = &F::N6Click},
    {SKIN_CONTROL(F, checkvol), .graphic = "LB.bmp", .mask = kKeyMask,
     .hint = QT_TRANSLATE_NOOP("TSkinControl", "Mute"), .normal = {105, 38}, .small = {105, 10},
     .onClick = &F::checkvolClick},
    {SKIN_CONTROL(F, vol), .graphic = "vol.bmp", .label = QT_TRANSLATE_NOOP("TForm_main", "Volume"),
     .normal = {145, 49}, .small = {146, 21}, .width = 59, .height = 8, .maxValue = kVolumeTop,
     .onClick = &F::volChange, .onMouseDown = &F::volMouseDown, .onMouseUp = &F::volMouseUp},
    {SKIN_CONTROL(F, filebar), .graphic = "vol.bmp",
     .label = QT_TRANSLATE_NOOP("TForm_main", "Position"), .normal = {219, 49}, .small = {220, 21},
     .width = 113, .height = 8, .maxValue = 1000, .onMouseDown = &F::filebarMouseDown,
     .onMouseMove = &F::filebarMouseMove, .onMouseUp = &F::filebarMouseUp},
    {SKIN_CONTROL(F, show_time), .graphic = "dig1.bmp", .normal = {156, 11}, .small = {224, 5},
     .width = 46, .height = 17, .glyphs = "1234567890:-", .text = "00:00"},
    {SKIN_CONTROL(F, view_zt), .graphic = "stat.bmp", .normal = {144, 13}, .small = {212, 7},
     .width = 8, .height = 13, .glyphs = "123", .text = "3", .spoken = &playStateName},
    {SKIN_CONTROL(F, Botton_CH), .graphic = "newCH.bmp",
     .hint = QT_TRANSLATE_NOOP("TSkinControl", "Continuous Play"), .normal = {206, 11},
     .small = {270, 10}, .onClick = &F::Botton_CHClick},
    {SKIN_CONTROL(F, Botton_Rad), .graphic = "newRad.bmp",
     .hint = QT_TRANSLATE_NOOP("TSkinControl", "Shuffle Play"), .normal = {216, 11},
     .small = {281, 10}, .onClick = &F::Botton_RadClick},
    {SKIN_CONTROL(F, aclose), .graphic = "autoclose.bmp",
     .hint = QT_TRANSLATE_NOOP("TSkinControl", "Auto Close"), .normal = {230, 12},
     .small = {294, 9}, .onClick = &F::acloseClick},
    {SKIN_CONTROL(F, Openfile_M), .graphic = "newinfo.bmp",
     .hint = QT_TRANSLATE_NOOP("TSkinControl", "More Info"), .normal = {289, 12}, .small = {400, 8},
     .onClick = &F::N18Click},
    {SKIN_CONTROL(F, Btn_list), .graphic = "listBtn.bmp",
     .hint = QT_TRANSLATE_NOOP("TSkinControl", "MP3 List"), .normal = {276, 12}, .small = {400, 8},
     .visible = false, .onClick = &F::N18Click},
    {SKIN_CONTROL(F, other), .graphic = "other.bmp",
     .hint = QT_TRANSLATE_NOOP("TSkinControl", "Switch Mode"), .normal = {302, 12},
     .small = {312, 8}, .onClick = &F::N26Click},
    {SKIN_CONTROL(F, Botton_min), .graphic = "Min.bmp",
     .hint = QT_TRANSLATE_NOOP("TSkinControl", "Minimize"), .normal = {312, 12}, .small = {349, 8},
     .onClick = &F::N22Click},
    // The close button keeps its left in the small face and only moves up.
    {SKIN_CONTROL(F, Botton_exit), .graphic = "close.bmp",
     .hint = QT_TRANSLATE_NOOP("TSkinControl", "Close"), .normal = {322, 12},
     .small = {TSkinPlace::kKeepLeft, 8}, .onClick = &F::N23Click},
    {SKIN_CONTROL(F, messages_window), .normal = {142, 32, 190}, .small = {143, 6, 66}},
};
} // namespace

std::span<const TSkinControlDef<TForm_main>> mainControlTable()
{
    return kControls;
}

QPoint listWindowPlace(const QRect &mainWindow, const QSize &listWindow, const QRect &screen)
{
    int top = mainWindow.bottom() + 1;
    if (top + listWindow.height() > screen.bottom() + 1 &&
        mainWindow.top() - listWindow.height() >= screen.top())
        top = mainWindow.top() - listWindow.height();
    top = std::clamp(top, screen.top(),
                     std::max(screen.top(), screen.bottom() + 1 - listWindow.height()));
    const int left = std::clamp(mainWindow.left(), screen.left(),
                                std::max(screen.left(), screen.right() + 1 - listWindow.width()));
    return {left, top};
}
