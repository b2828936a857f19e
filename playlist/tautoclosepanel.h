#pragma once

#include "playlist/tschedulepanel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class TIniFile;

// The Auto Close page of the playlist window (Panel2, 295 x 233, lowered bevel): the
// power action, the trigger (a time of day or a count-down) and the notice seconds.
// It moves the settings to and from section [auto2] of auto.ini; arming and the OK
// handler (SpeedButton3Click) are the playlist window's, the ticks the Auto Close
// timing's. CheckBox1 is never stored: it is off at every start.
//
// Number fields (suiEdit1, Edit1) are line edits that accept digits 0..600 from the
// keyboard but hold whatever text they were given, unchanged; readers convert the
// text with StrToInt, which fails with its message on a text that is no number.
class TAutoClosePanel : public TSchedulePanel
{
    Q_OBJECT
public:
    explicit TAutoClosePanel(QWidget *parent = nullptr);
    ~TAutoClosePanel() override;

    // The 5 keys of [auto2] in the order mode, rb, time, count, not, read without a
    // panel, each on its own, and checked as Fill converts them: mode with StrToInt
    // (outside 0..2 no item is chosen, no number: item 0), rb "rb1" chooses
    // RadioButton1 and any other text RadioButton2, time with StrToTime (no time:
    // 12:00:00), count and not as text, a text that is no number marked. Fill (the
    // base's) puts them into the controls; CheckBox1 is not touched.
    static TPanelSettings ReadSettings(const TIniFile &ini);

    // The OK's write of [auto2] in order: mode ("-1" when no item is chosen), rb
    // ("rb1"/"rb2"), time "HH:MM:SS", count and not as the text they hold. Only the
    // keys whose controls were set since the fill, and those the file lacks, are
    // written; see TSchedulePanel. Throws EIniFileException at the first key that
    // cannot be written.
    void WriteSettings(TIniFile &ini);

    // --- Controls ---
    QCheckBox *CheckBox1 = nullptr; // "Allows auto", off
    QComboBox *sdbox2 = nullptr;    // "Turn off", "Hibernate", "Standby"; typed text: index -1
    QRadioButton *RadioButton1 = nullptr; // "Specified time:" (chosen at creation)
    QTimeEdit *DateTimePicker2 = nullptr; // built-in 12:00:00
    QRadioButton *RadioButton2 = nullptr; // "Count down:"
    QLineEdit *suiEdit1 = nullptr;        // count-down minutes, built-in "30"
    QLabel *noticeLabel = nullptr;        // "Notice:"
    QLineEdit *Edit1 = nullptr;           // notice seconds, built-in "30"
    QPushButton *SpeedButton3 = nullptr;  // "OK"

protected:
    qsizetype fieldCount() const override;
    void fillField(qsizetype i, const QString &value) override;
    QString fieldKey(qsizetype i) const override;
    QWidget *fieldWidget(qsizetype i) const override;
    QString fieldValue(qsizetype i) const override;

private:
    void buildControls();
};
