#pragma once

#include <QString>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTimeEdit;
class QWidget;
class TIniFile;

// Pieces shared by the two schedule panels.
namespace PanelControls {

// A number field: digits 0..600 from the keyboard, any text from code, kept as is.
QLineEdit *numberField(QWidget *parent, const QString &name, const QString &text);

// The power-action drop-down: the three actions, editable. A typed text that is
// not exactly one of the items leaves no item chosen (index -1) but stays shown.
QComboBox *actionBox(QWidget *parent, const QString &name);

// A time field "HH:mm:ss".
QTimeEdit *timeField(QWidget *parent, const QString &name, int hour, int minute);

// A plain or bold caption.
QLabel *caption(QWidget *parent, const QString &text, bool bold = false);

// Puts `index` into the box: 0..count-1 chooses that item, anything else none.
void setChoice(QComboBox *box, int index);

// The dark face, green text and lowered edge shared by both pages.
void stylePanel(QFrame *panel);

// A switch key as a check: on exactly when the text is "1".
bool switchOn(const QString &text);

} // namespace PanelControls
