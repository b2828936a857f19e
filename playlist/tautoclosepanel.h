#pragma once

#include "playlist/tschedulepanel.h"
#include "schedule/autoplaysettings.h"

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

    // The 5 keys of [auto2] read without a panel (TAutoCloseSettings::read, each
    // on its own, its problems logged).
    static TAutoCloseSettings ReadSettings(const TIniFile &ini);
    // The controls take the settings: sdbox2 the item of mode (outside 0..2 none, no
    // number item 0), rb "rb1" RadioButton1 and any other text RadioButton2, the
    // time (no time: 12:00:00), count and not as stored, a text that is no number
    // marked. Each key that did not read is marked; CheckBox1 is not touched.
    void Fill(const TAutoCloseSettings &settings);
    // What the page holds now, unsaved; the numbers as their fields read.
    TAutoCloseSettings settings() const;

    // The OK's write of [auto2] through settings(), in order: mode ("-1" when no
    // item is chosen), rb ("rb1"/"rb2"), time "HH:MM:SS", count and not as the text
    // they hold. Only the keys whose controls were set since the fill, and those the
    // file lacks, are written; see TSchedulePanel. Throws EIniFileException at the
    // first key that cannot be written.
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
    QString fieldKey(qsizetype i) const override;
    QWidget *fieldWidget(qsizetype i) const override;

private:
    void buildControls();
};
