#include "schedule/panelcontrols.h"

#include "common/guard.h"
#include "schedule/settingskeys.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>

namespace PanelControls {

int placeRows(const std::vector<Row> &rows)
{
    const auto natural = [](QWidget *w) {
        w->ensurePolished();
        return w->sizeHint().width();
    };
    int heading = 0;
    for (const Row &row : rows)
        for (const RowItem &item : row.items)
            if (item.width == kHeading && item.widget)
                heading = std::max(heading, natural(item.widget));
    int widest = 0;
    for (const Row &row : rows) {
        int x = row.x;
        for (const RowItem &item : row.items) {
            const int width = item.width == kHeading ? heading
                              : item.width > 0       ? item.width
                              : item.widget          ? natural(item.widget)
                                                     : 0;
            if (item.widget)
                item.widget->setGeometry(x, row.y, width, 20);
            x += width + item.gap;
            widest = std::max(widest, x - item.gap);
        }
    }
    return widest;
}

QString panelFontFamily()
{
    // Narrow families first: the pages are small and hold long captions.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char *name : {"Liberation Sans", "Nimbus Sans", "Arial", "DejaVu Sans"})
            for (const QString &f : installed)
                if (f == QLatin1String(name) ||
                    f.startsWith(QLatin1String(name) + QLatin1String(" [")))
                    return f;
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

int panelPixelSize(const std::function<int(QFrame *probe)> &widestRow, int room)
{
    for (int px = 11;; --px) {
        // A fresh probe for each size: a sheet changed on a polished panel does not
        // reach the children made after it.
        QFrame probe;
        probe.setObjectName(QStringLiteral("probe"));
        stylePanel(&probe, px);
        if (px <= 9 || widestRow(&probe) <= room)
            return px;
    }
}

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
    QObject::connect(
        box->lineEdit(), &QLineEdit::textEdited, box, guarded([box](const QString &text) {
            const int found = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (found == box->currentIndex())
                return;
            QLineEdit *edit = box->lineEdit();
            const int cursor = edit->cursorPosition();
            box->setCurrentIndex(found);
            if (edit->text() != text)
                edit->setText(text);
            edit->setCursorPosition(cursor);
        }));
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

void readThenFill(const std::function<void(QStringList &)> &read,
                  const std::function<void(const QStringList &)> &fill)
{
    QStringList values;
    try {
        read(values);
    } catch (...) {
        fill(values);
        throw;
    }
    fill(values);
}

void setChoice(QComboBox *box, int index)
{
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

bool switchOn(const QString &text)
{
    return text == SettingsKeys::kOn;
}

void stylePanel(QFrame *panel, int pixelSize)
{
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAttribute(Qt::WA_StyledBackground, true);
    panel->setAutoFillBackground(true);
    // Under a style sheet the children do not inherit the panel's font, so the
    // font is part of the sheet.
    const QString family = panelFontFamily();
    // Colours of the skinned list window: graphite face, the playlist's green.
    panel->setStyleSheet(QStringLiteral(R"(
* { font-family: "%2"; font-size: %3px; }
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
QComboBox::drop-down {
    subcontrol-origin: padding; subcontrol-position: top right; width: 13px;
    border-left: 1px solid #3a3d41; background: #2c2f33;
}
QComboBox::down-arrow { image: url(:/schedule/images/arrow_down.xpm); }
QComboBox::down-arrow:disabled { image: url(:/schedule/images/arrow_down_off.xpm); }
QComboBox QAbstractItemView {
    color: rgb(109,216,106); background: #111213; selection-background-color: #3f7a3d;
    border: 1px solid #5a5e63;
}
QTimeEdit::up-button, QTimeEdit::down-button {
    width: 12px; background: #2c2f33; border-left: 1px solid #3a3d41;
}
QTimeEdit::up-button { subcontrol-position: top right; border-bottom: 1px solid #1c1d1f; }
QTimeEdit::down-button { subcontrol-position: bottom right; }
QTimeEdit::up-arrow { image: url(:/schedule/images/arrow_up.xpm); }
QTimeEdit::down-arrow { image: url(:/schedule/images/arrow_down.xpm); }
QTimeEdit::up-arrow:disabled { image: url(:/schedule/images/arrow_up_off.xpm); }
QTimeEdit::down-arrow:disabled { image: url(:/schedule/images/arrow_down_off.xpm); }
QTimeEdit::up-button:pressed, QTimeEdit::down-button:pressed { background: #1c1d1f; }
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
                             .arg(panel->objectName(), family, QString::number(pixelSize)));
}

} // namespace PanelControls
