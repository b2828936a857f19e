#include "schedule/panelcontrols.h"

#include "schedule/settingskeys.h"

#include <QComboBox>
#include <QFrame>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>

namespace PanelControls {

QLineEdit *numberField(QWidget *parent, const QString &name, const QString &text)
{
    auto *e = new QLineEdit(text, parent);
    e->setObjectName(name);
    auto *v = new QIntValidator(0, 600, e);
    // The C locale keeps group separators and other digits out of what can be typed.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    v->setLocale(c);
    e->setValidator(v);
    e->setMaxLength(3);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return e;
}

QComboBox *actionBox(QWidget *parent, const QString &name)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // An inline completion would turn a typed text into an item behind the user's back.
    box->setCompleter(nullptr);
    for (const QLatin1String &a : SettingsKeys::kPowerActions)
        box->addItem(a);
    box->setCurrentIndex(0);
    // QComboBox keeps its last index while the text is edited; the choice must
    // follow the text, and clearing the index must not clear what was typed.
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box, [box](const QString &text) {
        const int found = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (found == box->currentIndex())
            return;
        QLineEdit *edit = box->lineEdit();
        const int cursor = edit->cursorPosition();
        box->setCurrentIndex(found);
        if (edit->text() != text)
            edit->setText(text);
        edit->setCursorPosition(cursor);
    });
    return box;
}

QTimeEdit *timeField(QWidget *parent, const QString &name, int hour, int minute)
{
    auto *t = new QTimeEdit(QTime(hour, minute), parent);
    t->setObjectName(name);
    t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return t;
}

QLabel *caption(QWidget *parent, const QString &text, bool bold)
{
    auto *l = new QLabel(text, parent);
    if (bold)
        l->setProperty("heading", true);
    return l;
}

void setChoice(QComboBox *box, int index)
{
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

bool switchOn(const QString &text)
{
    return text == SettingsKeys::kOn;
}

void stylePanel(QFrame *panel)
{
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAttribute(Qt::WA_StyledBackground, true);
    panel->setAutoFillBackground(true);
    QFont f = panel->font();
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    f.setPixelSize(11);
    panel->setFont(f);
    // Colours of the skinned list window: graphite face, the playlist's green.
    panel->setStyleSheet(QStringLiteral(R"(
#%1 {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #34373b, stop:1 #25272a);
    border: 1px solid; border-color: #141516 #55595e #55595e #141516;
}
QLabel, QCheckBox, QRadioButton { color: rgb(109,216,106); background: transparent; }
QLabel:disabled, QCheckBox:disabled, QRadioButton:disabled { color: #5b6a5a; }
QLabel[heading="true"] { color: #e6ece6; font-weight: bold; }
QCheckBox::indicator, QRadioButton::indicator {
    width: 9px; height: 9px; border: 1px solid #6b7076; background: #141516;
}
QRadioButton::indicator { border-radius: 5px; }
QCheckBox::indicator:checked, QRadioButton::indicator:checked {
    background: rgb(109,216,106); border-color: #9ef09a;
}
QCheckBox::indicator:disabled, QRadioButton::indicator:disabled { border-color: #44484c; }
QCheckBox::indicator:checked:disabled { background: #4a6a48; }
QLineEdit, QTimeEdit, QComboBox {
    color: rgb(109,216,106); background: #111213; selection-background-color: #3f7a3d;
    selection-color: #ffffff; border: 1px solid; border-color: #0b0c0d #5a5e63 #5a5e63 #0b0c0d;
    padding: 0px 3px; min-height: 16px;
}
QLineEdit:focus, QTimeEdit:focus, QComboBox:focus { border-color: rgb(109,216,106); }
QLineEdit:disabled, QComboBox:disabled { color: #4d5b4c; background: #1c1d1f; border-color: #303336; }
QComboBox::drop-down { width: 13px; border-left: 1px solid #3a3d41; background: #2c2f33; }
QComboBox::down-arrow {
    width: 0px; height: 0px; border-left: 3px solid transparent; border-right: 3px solid transparent;
    border-top: 4px solid rgb(109,216,106);
}
QComboBox::down-arrow:disabled { border-top-color: #4d5b4c; }
QComboBox QAbstractItemView {
    color: rgb(109,216,106); background: #111213; selection-background-color: #3f7a3d;
    border: 1px solid #5a5e63;
}
QTimeEdit::up-button, QTimeEdit::down-button { width: 12px; background: #2c2f33; border-left: 1px solid #3a3d41; }
QTimeEdit::up-arrow { width: 0px; height: 0px; border-left: 3px solid transparent;
    border-right: 3px solid transparent; border-bottom: 3px solid rgb(109,216,106); }
QTimeEdit::down-arrow { width: 0px; height: 0px; border-left: 3px solid transparent;
    border-right: 3px solid transparent; border-top: 3px solid rgb(109,216,106); }
QPushButton {
    color: #e6ece6; font-weight: bold;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a4e53, stop:1 #2e3135);
    border: 1px solid; border-color: #6d7278 #141516 #141516 #6d7278; padding: 0px 6px;
}
QPushButton:hover { color: rgb(109,216,106); }
QPushButton:pressed {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #26282b, stop:1 #34373b);
    border-color: #141516 #6d7278 #6d7278 #141516;
}
QSlider::groove:horizontal {
    height: 4px; background: #0b0c0d; border: 1px solid; border-color: #0b0c0d #5a5e63 #5a5e63 #0b0c0d;
}
QSlider::sub-page:horizontal { background: #3f7a3d; }
QSlider::handle:horizontal {
    width: 7px; margin: -5px 0px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
    stop:0 #8fe08c, stop:1 #4f9d4c); border: 1px solid #141516;
}
)")
                             .arg(panel->objectName()));
}

} // namespace PanelControls
