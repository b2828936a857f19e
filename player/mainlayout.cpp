#include "player/mainlayout.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <array>

namespace {
constexpr std::array<TLayoutDef, 19> kLayout{{
    {"Button_Pev", 4, 34, 3, 7},
    {"Button_play", 25, 32, 24, 5},
    {"Button_puase", 45, 32, 44, 5},
    {"Button_stop", 65, 33, 64, 5},
    {"Button_next", 85, 35, 84, 7},
    {"checkvol", 105, 38, 105, 10},
    {"vol", 145, 49, 146, 21},
    {"filebar", 219, 49, 220, 21},
    {"view_zt", 144, 13, 212, 7},
    {"show_time", 156, 11, 224, 5},
    {"Botton_CH", 206, 11, 270, 10},
    {"Botton_Rad", 216, 11, 281, 10},
    {"aclose", 230, 12, 294, 9},
    {"Btn_list", 276, 12, 400, 8},
    {"Openfile_M", 289, 12, 400, 8},
    {"other", 302, 12, 312, 8},
    {"Botton_min", 312, 12, 349, 8},
    // The close button keeps its left in the small face and only moves up.
    {"Botton_exit", 322, 12, kKeepLeft, 8},
    {"messages_window", 142, 32, 143, 6, 190, 66},
}};
} // namespace

std::span<const TLayoutDef> mainLayoutTable()
{
    return kLayout;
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
