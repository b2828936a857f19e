#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTimeEdit;
class QWidget;
class TIniFile;

// Pieces shared by the two schedule panels.
namespace PanelControls {

// A number field: digits `bottom`..600 from the keyboard (a number above 600 cannot be
// typed or pasted), any text from code, kept as is. A typed number below `bottom`
// becomes `bottom` when the field is left.
QLineEdit *numberField(QWidget *parent, const QString &name, const QString &text, int bottom = 0);

// Takes the text in the field as leaving it would: a number below its range becomes
// the lowest. Any other text stays as it is.
void finishNumberField(QLineEdit *field);

// Marks a control whose stored value is bad: the page's warning colour on its edge,
// and `problem` as its tooltip and its accessible description. An empty problem
// takes the mark off.
void markField(QWidget *field, const QString &problem);

// The power-action drop-down: the three actions, editable. A typed text that is
// not exactly one of the items leaves no item chosen (index -1) but stays shown.
QComboBox *actionBox(QWidget *parent, const QString &name);
// The power action a box stands for: the one of its items that is shown, by its
// name in the code ("Turn off", ...), whatever language the item is shown in; a
// typed text that is no item stays as typed.
QString chosenAction(const QComboBox *box);
// Shows `action` (a name in the code, or a text once typed) in the box.
void showAction(QComboBox *box, const QString &action);

// A time field in the locale's time format, with seconds ("HH:mm:ss", "h:mm:ss AP").
QTimeEdit *timeField(QWidget *parent, const QString &name, int hour, int minute);

// A plain or bold caption.
QLabel *caption(QWidget *parent, const QString &text, bool bold = false);

// Puts `index` into the box: 0..count-1 chooses that item, anything else none.
void setChoice(QComboBox *box, int index);

// One control of a row: its width and the gap after it. Width 0 is as wide as its
// text needs; kHeading is the width of the widest heading of the panel, so that the
// fields after the headings line up. A null widget is an empty space.
inline constexpr int kHeading = -1;
struct RowItem
{
    QWidget *widget;
    int width = 0;
    int gap = 4;
};

// A line of controls of height 20, placed left to right from (x, y).
struct Row
{
    int x;
    int y;
    std::vector<RowItem> items;
};

// Places the rows and returns the right edge of the widest. Natural widths are
// measured with the panel's style applied.
int placeRows(const std::vector<Row> &rows);

// Names each field of the rows (line edit, time field, drop-down, slider) for
// screen readers by what stands just before it in its row: a caption with text
// becomes its label (QLabel::setBuddy); a radio button or check box, which the
// field belongs to, lends it its text. Other fields are left to the caller.
void nameFields(const std::vector<Row> &rows);

// The family of the panels' text: a narrow sans-serif where one is installed.
QString panelFontFamily();

// The largest text size from 11 down to 9 pixels in which the panel's widest row
// fits into `room` pixels, so that no caption is cut off whatever font the desktop
// provides. `widestRow` makes that row's controls in the probe it is given, places
// them with placeRows and returns its right edge.
int panelPixelSize(const std::function<int(QFrame *probe)> &widestRow, int room);

// The dark face, green text and lowered edge shared by both pages, with the text in
// the given size. Set it before the controls are made or before they are first
// shown: children polished under one sheet do not follow a later change of it.
void stylePanel(QFrame *panel, int pixelSize);

// A switch key as a check: on exactly when the text is "1".
bool switchOn(const QString &text);

} // namespace PanelControls
