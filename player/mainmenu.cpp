#include "player/mainmenu.h"

#include "common/guard.h"
#include "player/tform_main.h"
#include "skin/tskinform.h"

#include <QAction>
#include <QMenu>
#include <array>
#include <functional>

namespace {
using F = TForm_main;
constexpr const char *kSep = "-";

// The captions are TForm_main's texts, translated where the menu is built.
// clang-format off
const std::array<TMenuItemDef, 38> kMenu{{
    // Shown while an alarm of the Auto Play run sounds or is snoozed.
    {"AlarmStop",   QT_TRANSLATE_NOOP("TForm_main", "Stop Alarm(&A)"),        "",         false, false, 0, false, &F::AlarmStop,   &F::AlarmStopClick},
    {"AlarmSnooze", QT_TRANSLATE_NOOP("TForm_main", "Snooze(&S)"),            "",         false, false, 0, false, &F::AlarmSnooze, &F::AlarmSnoozeClick},
    {"AlarmSep",    kSep,                    "",         false, false, 0, false, &F::AlarmSep,    nullptr},
    {"N2",         QT_TRANSLATE_NOOP("TForm_main", "Open File(&O)"),          "Ctrl+O",   true,  false, 0, false, &F::N2,         &F::N2Click},
    {"N3",         kSep,                     "",         true,  false, 0, false, &F::N3,         nullptr},
    {"N4",         QT_TRANSLATE_NOOP("TForm_main", "Control(&C)"),            "",         true,  false, 0, true,  &F::N4,         nullptr},
    {"N18",        QT_TRANSLATE_NOOP("TForm_main", "MP3 List(&L)"),           "Ctrl+L",   true,  false, 1, false, &F::N18,        &F::N18Click},
    {"N14",        kSep,                     "",         true,  false, 1, false, &F::N14,        nullptr},
    {"N15",        QT_TRANSLATE_NOOP("TForm_main", "Play(&P)"),               "Ctrl+P",   true,  false, 1, false, &F::N15,        &F::N15Click},
    {"N16",        QT_TRANSLATE_NOOP("TForm_main", "Stop(&S)"),               "Ctrl+S",   true,  false, 1, false, &F::N16,        &F::N16Click},
    {"N17",        kSep,                     "",         true,  false, 1, false, &F::N17,        nullptr},
    {"N5",         QT_TRANSLATE_NOOP("TForm_main", "Previous Clip(&V)"),      "V",        true,  false, 1, false, &F::N5,         &F::N5Click},
    {"N6",         QT_TRANSLATE_NOOP("TForm_main", "Next Clip(&B)"),          "B",        true,  false, 1, false, &F::N6,         &F::N6Click},
    {"N7",         kSep,                     "",         true,  false, 1, false, &F::N7,         nullptr},
    {"N8",         QT_TRANSLATE_NOOP("TForm_main", "Continuous Play(&R)"),    "Ctrl+R",   true,  true,  1, false, &F::N8,         &F::N8Click},
    {"N9",         QT_TRANSLATE_NOOP("TForm_main", "Shuffle Play(&T)"),       "Ctrl+T",   true,  true,  1, false, &F::N9,         &F::N9Click},
    {"N10",        kSep,                     "",         true,  false, 1, false, &F::N10,        nullptr},
    {"N11",        QT_TRANSLATE_NOOP("TForm_main", "Volume Up(&+)"),          "",         true,  false, 1, false, &F::N11,        &F::N11Click},
    {"N12",        QT_TRANSLATE_NOOP("TForm_main", "Volume Down(&-)"),        "",         true,  false, 1, false, &F::N12,        &F::N12Click},
    {"N13",        QT_TRANSLATE_NOOP("TForm_main", "Mute(&M)"),               "Shift+F9", true,  true,  0, false, &F::N13,        &F::N13Click},
    {"N27",        QT_TRANSLATE_NOOP("TForm_main", "Tools(&T)"),              "",         true,  false, 0, true,  &F::N27,        nullptr},
    {"N30",        "??????",                 "",         false, true,  1, false, &F::N30,        &F::N30Click},
    {"N31",        "?????",                  "",         false, true,  1, false, &F::N31,        &F::N31Click},
    {"N32",        "?????",                  "",         false, true,  1, false, &F::N32,        &F::N32Click},
    {"N33",        "?????",                  "",         false, true,  1, false, &F::N33,        &F::N33Click},
    {"N1",         kSep,                     "",         false, false, 1, false, &F::N1,         nullptr},
    {"N28",        "??????",                 "",         false, true,  1, false, &F::N28,        &F::N28Click},
    {"N29",        "??????",                 "",         false, true,  1, false, &F::N29,        &F::N29Click},
    {"Autoplay1",  QT_TRANSLATE_NOOP("TForm_main", "Auto Play Settings(&P)"), "",         true,  false, 1, false, &F::Autoplay1,  &F::Autoplay1Click},
    {"Autoclose1", QT_TRANSLATE_NOOP("TForm_main", "Auto Close Settings(&C)"),"",         true,  false, 1, false, &F::Autoclose1, &F::Autoclose1Click},
    {"N19",        kSep,                     "",         true,  false, 0, false, &F::N19,        nullptr},
    {"N20",        QT_TRANSLATE_NOOP("TForm_main", "Stay On Top(&F)"),        "Ctrl+F",   true,  true,  0, false, &F::N20,        &F::N20Click},
    {"N21",        kSep,                     "",         true,  false, 0, false, &F::N21,        nullptr},
    {"N26",        QT_TRANSLATE_NOOP("TForm_main", "Switch Mode(&W)"),        "W",        true,  false, 0, false, &F::N26,        &F::N26Click},
    {"N23",        QT_TRANSLATE_NOOP("TForm_main", "Exit(&X)"),               "Alt+F4",   true,  false, 0, false, &F::N23,        &F::N23Click},
    {"N22",        QT_TRANSLATE_NOOP("TForm_main", "Minimize(&N)"),           "",         false, false, 0, false, &F::N22,        &F::N22Click},
    {"N24",        kSep,                     "",         true,  false, 0, false, &F::N24,        nullptr},
    {"Help1",      QT_TRANSLATE_NOOP("TForm_main", "Help(&H)"),               "F1",       true,  false, 0, false, &F::Help1,      &F::Help1Click},
}};
// clang-format on

// Keys of a desktop player beside the menu's: they act while the window is active.
const struct
{
    QKeyCombination key;
    void (TForm_main::*handler)();
} kKeys[] = {
    {Qt::Key_Space, &F::Button_puaseClick},
    // What the menu's Volume Up(+) and Volume Down(-) promise; the keypad's keys
    // match as well, and "=" is + without Shift on a US keyboard.
    {Qt::Key_Plus, &F::N11Click},
    {Qt::Key_Equal, &F::N11Click},
    {Qt::Key_Minus, &F::N12Click},
    {Qt::Key_Left, &F::seekBack},
    {Qt::Key_Right, &F::seekOn},
    {Qt::SHIFT | Qt::Key_F10, &F::popupMenuFromKeyboard},
};

QAction *windowKey(TForm_main &form, const QKeySequence &key)
{
    auto *action = new QAction(&form);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    form.addAction(action);
    return action;
}

QMenu *buildPopupMenu(TForm_main &form)
{
    auto *menu = new QMenu(&form);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    QMenu *submenu = nullptr;
    for (const TMenuItemDef &def : kMenu) {
        QAction *action = form.*def.action;
        QMenu *into = def.level > 0 && submenu ? submenu : menu;
        if (def.submenu) {
            submenu = new QMenu(action->text(), into);
            action->setMenu(submenu);
        }
        into->addAction(action);
    }
    return menu;
}
} // namespace

std::span<const TMenuItemDef> mainMenuTable()
{
    return kMenu;
}

void buildMainMenu(TForm_main &form)
{
    for (const TMenuItemDef &def : kMenu) {
        QAction *action = *def.shortcut
                              ? windowKey(form, QKeySequence(QString::fromLatin1(def.shortcut)))
                              : new QAction(&form);
        if (qstrcmp(def.caption, kSep) == 0)
            action->setSeparator(true);
        else
            action->setText(TForm_main::tr(def.caption));
        action->setObjectName(QLatin1String(def.name));
        action->setCheckable(def.checkable);
        action->setVisible(def.visible);
        // The automatic check toggle is turned back before the handler runs, so that
        // it sees the state of before the click, as the menu's handlers expect; the
        // handler itself sets the mark.
        if (def.handler)
            QObject::connect(action, &QAction::triggered, &form,
                             guarded([&form, action, h = def.handler] {
                                 if (action->isCheckable())
                                     action->setChecked(!action->isChecked());
                                 (form.*h)();
                             }));
        form.*def.action = action;
    }
    for (const auto &k : kKeys)
        QObject::connect(windowKey(form, QKeySequence(k.key)), &QAction::triggered, &form,
                         guarded(std::bind_front(k.handler, &form)));

    form.PopupMenu1.setBuilder([&form] { return buildPopupMenu(form); });
    TSkinForm *face = form.skinform;
    face->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(face, &QWidget::customContextMenuRequested, &form,
                     [&form, face](const QPoint &pos) {
                         form.PopupMenu1.ensure()->popup(face->mapToGlobal(pos));
                     });
}
