#pragma once

#include "playlist/tschedulepanel.h"
#include "schedule/autoplaysettings.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimeEdit;
class QTimer;
class TIniFile;

// The Auto Play page of the playlist window (Panel1, 295 x 233, lowered bevel): the
// alarm's time, weekdays, play time, power action, fade-in and target volume. It only
// edits the settings and moves them to and from section [auto] of auto.ini; the OK
// handler (write, restart the wake service, hide) is the playlist window's and the
// TEST handler belongs to the Auto Play run. Both connect to SpeedButton1/2.
//
// Number fields (et1, et2, et3, et4) are line edits that accept digits 0..600 from the
// keyboard (et1, the play minutes, 1..600) but hold whatever text the settings file
// gave them, unchanged, so that a stored value is never silently replaced; readers
// convert it with StrToInt.
class TAutoPlayPanel : public TSchedulePanel
{
    Q_OBJECT
public:
    explicit TAutoPlayPanel(QWidget *parent = nullptr);
    ~TAutoPlayPanel() override;

    // The 17 keys of [auto] read without a panel (TAutoPlaySettings::read, each on
    // its own, its problems logged), the target volume taking `mainVolume` where
    // the file has none or one that is no number.
    static TAutoPlaySettings ReadSettings(const TIniFile &ini, int mainVolume);
    // The controls take the settings: `time` only when the file has one that is a
    // time (else the field keeps what it shows, at first 07:30:00); the switches as
    // they read; along chooses rb2, else rb1 (enabling or disabling as the click
    // would); short/offt/volt/snooze go into the number fields as stored, a text
    // that is no number marked; the slider clamps vol1 to 0..200 and a mode outside
    // 0..2 leaves no item chosen. Each key that did not read is marked.
    void Fill(const TAutoPlaySettings &settings);

    // The OK's write of [auto] through settings(), in key order: time "HH:MM:SS",
    // w0..w7, along, short, off, offt, vol1, volt, mode ("-1" when no item is
    // chosen), snooze; the number fields as the text they hold, nothing validated.
    // Only the keys whose controls were set since the fill, and those the file
    // lacks, are written; see TSchedulePanel. Throws EIniFileException at the first
    // key that cannot be written.
    void WriteSettings(TIniFile &ini);

    // The line under the controls that says when the alarm rings next. The source
    // gives its text; it is asked at each showing of the page, at the start of each
    // minute while the page is shown, and at refreshNextAlarm().
    void setNextAlarmSource(std::function<QString()> source);
    void refreshNextAlarm();

    // "Play": enables cb3, sdbox, "Notice:", et2 and "secs".
    void rb1Click();
    // "Play all the time": disables those five. et1 stays enabled either way.
    void rb2Click();
    // The settings as the page holds them now, unsaved (for the TEST and the OK),
    // converted as TAutoPlaySettings::read converts the file: a number field's text
    // is its key's stored text, and one that holds no whole number takes the key's
    // default and is named in `problems`.
    TAutoPlaySettings settings() const;
    // The TEST button's caption: "STOP" while a test runs, "TEST" otherwise.
    void showTest(bool running);

    // Label6 := position div 2 followed by "%".
    void TrackBar1Change();

    // --- Controls (named as the playlist window and the Auto Play run use them) ---
    QTimeEdit *DateTimePicker1 = nullptr; // "PlayTime", built-in 07:30:00
    QCheckBox *w0 = nullptr;              // "All"
    QCheckBox *w1 = nullptr;              // "Sun"
    QCheckBox *w2 = nullptr;              // "Mon"
    QCheckBox *w3 = nullptr;              // "Tues"
    QCheckBox *w4 = nullptr;              // "Wed"
    QCheckBox *w5 = nullptr;              // "Thurs"
    QCheckBox *w6 = nullptr;              // "Fri"
    QCheckBox *w7 = nullptr;              // "Sat"
    QRadioButton *rb1 = nullptr;          // "Play" (chosen at creation)
    QLineEdit *et1 = nullptr;             // play minutes 1..600, built-in "30"
    QRadioButton *rb2 = nullptr;          // "Play all the time"
    QCheckBox *cb3 = nullptr;             // "Auto": power action after the play time
    QComboBox *sdbox = nullptr;          // "Turn off", "Hibernate", "Standby"; typed text: index -1
    QLabel *noticeLabel = nullptr;       // "Notice:"
    QLineEdit *et2 = nullptr;            // notice seconds, built-in "30"
    QLabel *secsLabel = nullptr;         // "secs"
    QLineEdit *et3 = nullptr;            // fade-in minutes, built-in "0"
    QSlider *TrackBar1 = nullptr;        // target volume 0..200, built-in 0
    QLabel *Label6 = nullptr;            // TrackBar1 as a percentage, built-in "0%"
    QLineEdit *et4 = nullptr;            // snooze minutes, built-in "9"
    QPushButton *SpeedButton2 = nullptr; // "TEST"
    QPushButton *SpeedButton1 = nullptr; // "OK"
    QLabel *nextAlarmLabel = nullptr;    // "Next alarm: ...", above Snooze, TEST and OK

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    qsizetype fieldCount() const override;
    QString fieldKey(qsizetype i) const override;
    QWidget *fieldWidget(qsizetype i) const override;

private:
    void buildControls();
    std::function<QString()> m_nextAlarmSource;
    QTimer *m_nextAlarmTimer = nullptr;
    void setStopOptionsEnabled(bool enabled);
};
