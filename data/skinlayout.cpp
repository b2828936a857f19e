#include "data/skinlayout.h"

#include <array>

namespace {

using K = TArtKind;

// The title strip is a black panel about 14 pixels high.
const std::array<TArtPlacement, 18> kMain{{
    {"Button_Pev", "prv.bmp", K::Button, 5, {4, 34, 20, 18}, {3, 7, 20, 18}},
    {"Button_play", "play.bmp", K::Button, 5, {25, 32, 19, 20}, {24, 5, 19, 20}},
    {"Button_puase", "pause.bmp", K::Button, 5, {45, 32, 19, 20}, {44, 5, 19, 20}},
    {"Button_stop", "stop.bmp", K::Button, 5, {65, 33, 19, 20}, {64, 5, 19, 20}},
    {"Button_next", "next.bmp", K::Button, 5, {85, 35, 20, 18}, {84, 7, 20, 18}},
    {"checkvol", "LB.bmp", K::CheckBox, 6, {105, 38, 15, 16}, {105, 10, 15, 16}},
    {"vol", "vol.bmp", K::Slider, 2, {145, 49, 59, 8}, {146, 21, 59, 8}},
    {"filebar", "vol.bmp", K::Slider, 2, {219, 49, 113, 8}, {220, 21, 113, 8}},
    {"view_zt", "stat.bmp", K::Text, 3, {144, 13, 8, 13}, {212, 7, 8, 13}},
    {"show_time", "dig1.bmp", K::Text, 12, {156, 11, 46, 17}, {224, 5, 46, 17}},
    {"Botton_CH", "newCH.bmp", K::CheckBox, 6, {206, 11, 10, 9}, {270, 10, 10, 9}},
    {"Botton_Rad", "newRad.bmp", K::CheckBox, 6, {216, 11, 11, 8}, {281, 10, 11, 8}},
    {"aclose", "autoclose.bmp", K::CheckBox, 6, {230, 12, 10, 10}, {294, 9, 10, 10}},
    {"Openfile_M", "newinfo.bmp", K::Button, 5, {289, 12, 12, 11}, {}},
    {"other", "other.bmp", K::Button, 5, {302, 12, 9, 9}, {312, 8, 9, 9}},
    {"Botton_min", "Min.bmp", K::Button, 5, {312, 12, 9, 9}, {}},
    {"Botton_exit", "close.bmp", K::Button, 5, {322, 12, 9, 9}, {322, 8, 9, 9}},
    {"messages_window", nullptr, K::Panel, 0, {142, 32, 190, 14}, {143, 6, 66, 14}},
}};

const std::array<TArtPlacement, 12> kList{{
    {"Botton_Min", "Min.bmp", K::Button, 5, {277, 10, 9, 9}, {}},
    {"Button_exit", "close.bmp", K::Button, 5, {288, 10, 9, 9}, {}},
    {"list", "bt1.bmp", K::CheckBox, 6, {11, 32, 56, 26}, {}},
    {"about", "bt2.bmp", K::CheckBox, 6, {67, 32, 56, 26}, {}},
    {"aclose", "bt3.bmp", K::CheckBox, 6, {123, 32, 56, 26}, {}},
    {"filetimeshow", nullptr, K::Panel, 0, {146, 8, 120, 14}, {}},
    {"Panel3", nullptr, K::Panel, 0, {11, 56, 295, 210}, {}},
    {"Panel1", nullptr, K::Panel, 0, {11, 56, 295, 233}, {}},
    {"LoadSBtn", nullptr, K::Panel, 0, {11, 270, 24, 18}, {}},
    {"addSBtn", nullptr, K::Panel, 0, {43, 270, 24, 18}, {}},
    {"delSBtn", nullptr, K::Panel, 0, {75, 270, 24, 18}, {}},
    {"SaveSBtn", nullptr, K::Panel, 0, {108, 270, 24, 18}, {}},
}};

} // namespace

std::span<const TArtPlacement> mainArtLayout()
{
    return kMain;
}

std::span<const TArtPlacement> listArtLayout()
{
    return kList;
}
