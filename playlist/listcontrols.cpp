#include "playlist/listcontrols.h"

#include "playlist/tform_list.h"

namespace {
using F = TForm_list;
using Def = TSkinControlDef<TForm_list>;

const Def kControls[] = {
    {SKIN_CONTROL(F, Botton_Min), .graphic = "Min.bmp",
     .hint = QT_TRANSLATE_NOOP("TSkinControl", "Minimize"), .normal = {277, 10}, .clipWidth = 45,
     .clipHeight = 9, .width = 9, .height = 9, .onClick = &F::Botton_MinClick},
    {SKIN_CONTROL(F, Button_exit), .graphic = "close.bmp",
     .hint = QT_TRANSLATE_NOOP("TSkinControl", "Close"), .normal = {288, 10}, .clipWidth = 45,
     .clipHeight = 9, .width = 9, .height = 9, .onClick = &F::Button_exitClick},
    {SKIN_CONTROL(F, list), .graphic = "bt1.bmp",
     .label = QT_TRANSLATE_NOOP("TForm_list", "MP3 List"), .normal = {11, 32}, .clipWidth = 336,
     .clipHeight = 26, .width = 56, .height = 26, .onClick = &F::listClick},
    {SKIN_CONTROL(F, about), .graphic = "bt2.bmp",
     .label = QT_TRANSLATE_NOOP("TForm_list", "Auto Play Settings"), .normal = {67, 32},
     .clipWidth = 336, .clipHeight = 26, .width = 56, .height = 26, .onClick = &F::aboutClick},
    {SKIN_CONTROL(F, aclose), .graphic = "bt3.bmp",
     .label = QT_TRANSLATE_NOOP("TForm_list", "Auto Close Settings"), .normal = {123, 32},
     .clipWidth = 336, .clipHeight = 26, .width = 56, .height = 26, .onClick = &F::acloseClick},
};
} // namespace

std::span<const TSkinControlDef<TForm_list>> listControlTable()
{
    return kControls;
}
