#include "common/errors.h"
#include "playlist/tautoclosepanel.h"
#include "playlist/tautoplaypanel.h"
#include "schedule/settingskeys.h"
#include "schedule/tinifile.h"
#include "tests/support/fixtures.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using fixtures::readFile;
using fixtures::writeFile;

// Readable QString values in failure messages.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// An auto.ini in a folder of its own.
struct IniFixture
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("auto.ini"));
    TIniFile ini{path};

    IniFixture() = default;
    explicit IniFixture(const QByteArray &content) { writeFile(path, content); }
    QString text() const { return QString::fromUtf8(readFile(path)); }
};

constexpr int kMainVolume = 120;

std::vector<bool> weekdays(const TAutoPlayPanel &p)
{
    return {p.w0->isChecked(), p.w1->isChecked(), p.w2->isChecked(), p.w3->isChecked(),
            p.w4->isChecked(), p.w5->isChecked(), p.w6->isChecked(), p.w7->isChecked()};
}

// The five controls that only matter when playback stops after the play time.
std::vector<bool> stopOptionsEnabled(const TAutoPlayPanel &p)
{
    return {p.cb3->isEnabled(), p.sdbox->isEnabled(), p.noticeLabel->isEnabled(),
            p.et2->isEnabled(), p.secsLabel->isEnabled()};
}

const std::vector<bool> kAllOn(5, true), kAllOff(5, false);

// ---------------------------------------------------------------------------
// Auto Play

TEST(AutoPlayPanel, FreshInstallShowsBuiltInValuesAndTheMainVolume)
{
    IniFixture f; // no file
    TAutoPlayPanel p;
    p.Fill(TAutoPlayPanel::ReadSettings(f.ini, kMainVolume));
    EXPECT_EQ(p.DateTimePicker1->time(), QTime(7, 30));
    EXPECT_EQ(weekdays(p), std::vector<bool>(8, false));
    EXPECT_TRUE(p.rb1->isChecked());
    EXPECT_EQ(stopOptionsEnabled(p), kAllOn);
    EXPECT_EQ(p.et1->text(), QStringLiteral("30"));
    EXPECT_FALSE(p.cb3->isChecked());
    EXPECT_EQ(p.et2->text(), QStringLiteral("30"));
    EXPECT_EQ(p.et3->text(), QStringLiteral("0"));
    EXPECT_EQ(p.TrackBar1->value(), kMainVolume);
    EXPECT_EQ(p.Label6->text(), QStringLiteral("60%"));
    EXPECT_EQ(p.sdbox->currentIndex(), 0);
    EXPECT_EQ(p.sdbox->currentText(), QStringLiteral("Turn off"));
    EXPECT_EQ(p.et4->text(), QStringLiteral("9"));

    // OK right after: half past seven in the stored form, all seventeen keys, in order.
    p.WriteSettings(f.ini);
    EXPECT_EQ(f.text(),
              QStringLiteral("[auto]\r\ntime=07:30:00\r\nw0=0\r\nw1=0\r\nw2=0\r\nw3=0\r\n"
                             "w4=0\r\nw5=0\r\nw6=0\r\nw7=0\r\nalong=0\r\nshort=30\r\n"
                             "off=0\r\nofft=30\r\nvol1=120\r\nvolt=0\r\nmode=0\r\nsnooze=9\r\n"));
}

TEST(AutoPlayPanel, FillTakesEveryKeyAndOkWritesOnlyWhatWasSet)
{
    // Keys in a shuffled order and other case, with other sections around.
    const QByteArray stored(
        "[play]\r\nloop=1\r\n[AUTO]\r\nMode=2\r\nvolt=5\r\nSnooze=15\r\nvol1=150\r\nofft="
        "45\r\noff=1\r\n"
        "short=90\r\nalong=0\r\nw7=1\r\nw6=0\r\nw5=yes\r\nw4=1\r\nw3=0\r\nw2=1\r\nw1=1\r\n"
        "w0=0\r\ntime=06:05:04\r\n[auto2]\r\nrb=rb2\r\n");
    IniFixture f(stored);
    TAutoPlayPanel p;
    p.Fill(TAutoPlayPanel::ReadSettings(f.ini, kMainVolume));
    EXPECT_EQ(p.DateTimePicker1->time(), QTime(6, 5, 4));
    EXPECT_EQ(weekdays(p), (std::vector<bool>{false, true, true, false, true, false, false, true}));
    EXPECT_TRUE(p.rb1->isChecked());
    EXPECT_EQ(p.et1->text(), QStringLiteral("90"));
    EXPECT_TRUE(p.cb3->isChecked());
    EXPECT_EQ(p.et2->text(), QStringLiteral("45"));
    EXPECT_EQ(p.TrackBar1->value(), 150);
    EXPECT_EQ(p.Label6->text(), QStringLiteral("75%"));
    EXPECT_EQ(p.et3->text(), QStringLiteral("5"));
    EXPECT_EQ(p.sdbox->currentIndex(), 2);
    EXPECT_EQ(p.et4->text(), QStringLiteral("15"));

    // Into a file that lacks them every key goes, in order; a second panel filled
    // from it writes the same bytes.
    IniFixture out;
    p.WriteSettings(out.ini);
    EXPECT_EQ(out.text(),
              QStringLiteral("[auto]\r\ntime=06:05:04\r\nw0=0\r\nw1=1\r\nw2=1\r\nw3=0\r\n"
                             "w4=1\r\nw5=0\r\nw6=0\r\nw7=1\r\nalong=0\r\nshort=90\r\n"
                             "off=1\r\nofft=45\r\nvol1=150\r\nvolt=5\r\nmode=2\r\nsnooze=15\r\n"));
    TAutoPlayPanel again;
    again.Fill(TAutoPlayPanel::ReadSettings(out.ini, 0));
    IniFixture out2;
    again.WriteSettings(out2.ini);
    EXPECT_EQ(out2.text(), out.text());

    // An OK with nothing set leaves every byte as it was, even "w5=yes" and "Mode".
    p.WriteSettings(f.ini);
    EXPECT_EQ(readFile(f.path), stored);
    // What is set is written where it stands, and only that.
    p.w6->setChecked(true);
    p.DateTimePicker1->setTime(QTime(6, 5, 5));
    p.WriteSettings(f.ini);
    QByteArray expected = stored;
    expected.replace("w6=0", "w6=1").replace("time=06:05:04", "time=06:05:05");
    EXPECT_EQ(readFile(f.path), expected);
    // A key the file has lost since the fill is written again, from what is shown.
    writeFile(f.path, "[auto]\r\nw0=0\r\n");
    p.WriteSettings(f.ini);
    EXPECT_TRUE(f.text().startsWith(QStringLiteral("[auto]\r\nw0=0\r\ntime=06:05:05\r\nw1=1\r\n")))
        << f.text().toStdString();
    EXPECT_TRUE(f.text().endsWith(QStringLiteral("mode=2\r\nsnooze=15\r\n")));
}

TEST(AutoPlayPanel, VolumeIsClampedAndShownAsPercent)
{
    struct Case
    {
        const char *vol1; // nullptr: key missing
        int slider;
        const char *label;
        const char *stored; // after an OK with the slider left alone
    };
    for (const Case &c :
         {Case{"150", 150, "75%", "150"}, Case{"1", 1, "0%", "1"}, Case{"200", 200, "100%", "200"},
          Case{"250", 200, "100%", "250"}, Case{"-7", 0, "0%", "-7"}, Case{" 33 ", 33, "16%", "33"},
          Case{nullptr, kMainVolume, "60%", "120"}}) {
        SCOPED_TRACE(c.vol1 ? c.vol1 : "(missing)");
        IniFixture f(c.vol1 ? QByteArray(QByteArray("[auto]\r\nvol1=") + c.vol1 + "\r\n")
                            : QByteArray("[auto]\r\n"));
        TAutoPlayPanel p;
        p.Fill(TAutoPlayPanel::ReadSettings(f.ini, kMainVolume));
        EXPECT_EQ(p.TrackBar1->value(), c.slider);
        EXPECT_EQ(p.Label6->text(), QString::fromLatin1(c.label));
        p.WriteSettings(f.ini);
        EXPECT_EQ(f.ini.ReadString(QStringLiteral("auto"), QStringLiteral("vol1"), {}),
                  QString::fromLatin1(c.stored));
    }
}

TEST(AutoPlayPanel, SliderMovesUpdateThePercentLabel)
{
    TAutoPlayPanel p;
    EXPECT_EQ(p.Label6->text(), QStringLiteral("0%"));
    for (const auto &[pos, label] : {std::pair{199, "99%"}, {3, "1%"}, {200, "100%"}, {0, "0%"}}) {
        p.TrackBar1->setValue(pos);
        EXPECT_EQ(p.Label6->text(), QString::fromLatin1(label));
    }
}

TEST(AutoPlayPanel, SwitchesAreOnOnlyForTheTextOne)
{
    for (const auto &[text, on] : {std::pair{"1", true},
                                   {" 1", true},
                                   {"yes", false},
                                   {"0", false},
                                   {"2", false},
                                   {"", false},
                                   {"01", false}}) {
        SCOPED_TRACE(text);
        IniFixture f(QByteArray(QByteArray("[auto]\r\nw0=") + text + "\r\nalong=" + text +
                                "\r\noff=" + text + "\r\n"));
        TAutoPlayPanel p;
        p.Fill(TAutoPlayPanel::ReadSettings(f.ini, kMainVolume));
        EXPECT_EQ(p.w0->isChecked(), on);
        EXPECT_EQ(p.cb3->isChecked(), on);
        EXPECT_EQ(p.rb2->isChecked(), on);
        EXPECT_EQ(p.rb1->isChecked(), !on);
        EXPECT_EQ(stopOptionsEnabled(p), on ? kAllOff : kAllOn);
        EXPECT_TRUE(p.et1->isEnabled());
    }
}

TEST(AutoPlayPanel, ChoosingPlayOrPlayAllTheTimeEnablesTheStopOptions)
{
    TAutoPlayPanel p;
    p.show();
    QTest::mouseClick(p.rb2, Qt::LeftButton);
    EXPECT_TRUE(p.rb2->isChecked());
    EXPECT_EQ(stopOptionsEnabled(p), kAllOff);
    EXPECT_TRUE(p.et1->isEnabled());
    QTest::mouseClick(p.rb1, Qt::LeftButton);
    EXPECT_TRUE(p.rb1->isChecked());
    EXPECT_EQ(stopOptionsEnabled(p), kAllOn);

    // along=1 at start-up disables them; OK stores along=1 and the fields as they are.
    IniFixture f("[auto]\r\nalong=1\r\n");
    p.Fill(TAutoPlayPanel::ReadSettings(f.ini, kMainVolume));
    EXPECT_EQ(stopOptionsEnabled(p), kAllOff);
    p.WriteSettings(f.ini);
    EXPECT_EQ(f.ini.ReadString(QStringLiteral("auto"), QStringLiteral("along"), {}),
              QStringLiteral("1"));
}

TEST(AutoPlayPanel, ModeOutsideTheListChoosesNothing)
{
    for (const auto &[mode, index] :
         {std::pair{"0", 0}, {"1", 1}, {"2", 2}, {"5", -1}, {"-1", -1}}) {
        SCOPED_TRACE(mode);
        IniFixture f(QByteArray(QByteArray("[auto]\r\nmode=") + mode + "\r\n"));
        TAutoPlayPanel p;
        p.Fill(TAutoPlayPanel::ReadSettings(f.ini, kMainVolume));
        EXPECT_EQ(p.sdbox->currentIndex(), index);
        EXPECT_TRUE(p.problemOf(15).isEmpty());
    }
}

TEST(AutoPlayPanel, NumberFieldsKeepTheStoredTextExactly)
{
    // A text that is no number, or out of range, is shown and stored as it was:
    // the readers that convert it report it then, and nothing replaces it unseen.
    IniFixture f("[auto]\r\nshort=abc\r\nofft=700\r\nvolt=12345678\r\n");
    TAutoPlayPanel p;
    p.Fill(TAutoPlayPanel::ReadSettings(f.ini, kMainVolume));
    EXPECT_EQ(p.et1->text(), QStringLiteral("abc"));
    EXPECT_EQ(p.et2->text(), QStringLiteral("700"));
    EXPECT_EQ(p.et3->text(), QStringLiteral("12345678"));
    p.WriteSettings(f.ini);
    EXPECT_TRUE(f.text().contains(QStringLiteral("short=abc\r\n")));
    EXPECT_TRUE(f.text().contains(QStringLiteral("offt=700\r\n")));
    EXPECT_TRUE(f.text().contains(QStringLiteral("volt=12345678\r\n")));
}

TEST(AutoPlayPanel, NumberFieldsTakeOnlyDigitsFromTheKeyboard)
{
    TAutoPlayPanel p;
    p.show();
    p.et1->clear();
    QTest::keyClicks(p.et1, QStringLiteral("a1-2.x5 9"));
    EXPECT_EQ(p.et1->text(), QStringLiteral("125"));
}

// "Play N mins" takes 1 to 600, also when OK is clicked with the typing cursor
// still in the field: a click on OK does not take the focus.
TEST(AutoPlayPanel, PlayMinutesTakeOneTo600)
{
    IniFixture f("[auto]\r\nshort=30\r\n");
    TAutoPlayPanel p;
    p.Fill(TAutoPlayPanel::ReadSettings(f.ini, kMainVolume));
    p.show();
    p.et1->setFocus();
    const struct
    {
        const char *typed;
        const char *shown; // what the field holds once typed
        const char *stored;
    } cases[] = {{"0", "0", "1"},       {"00", "00", "1"},   {"1", "1", "1"},
                 {"600", "600", "600"}, {"601", "60", "60"}, {"6001", "600", "600"},
                 {"700", "70", "70"},   {"999", "99", "99"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        p.et1->clear();
        QTest::keyClicks(p.et1, QLatin1String(c.typed));
        EXPECT_EQ(p.et1->text(), QLatin1String(c.shown));
        p.WriteSettings(f.ini);
        EXPECT_EQ(f.ini.ReadString(QStringLiteral("auto"), QStringLiteral("short"), {}),
                  QLatin1String(c.stored));
        EXPECT_EQ(p.et1->text(), QLatin1String(c.stored));
    }
    // Leaving the field by Return takes 0 as 1 as well; a pasted 601 is refused.
    p.et1->clear();
    QTest::keyClicks(p.et1, QStringLiteral("0"));
    QTest::keyClick(p.et1, Qt::Key_Return);
    EXPECT_EQ(p.et1->text(), QStringLiteral("1"));
    p.et1->clear();
    p.et1->insert(QStringLiteral("601"));
    EXPECT_EQ(p.et1->text(), QString());
    // The other number fields take 0, and nothing above 600 either.
    for (QLineEdit *e : {p.et2, p.et3}) {
        e->clear();
        QTest::keyClicks(e, QStringLiteral("0"));
        QTest::keyClick(e, Qt::Key_Return);
        EXPECT_EQ(e->text(), QStringLiteral("0"));
        e->clear();
        QTest::keyClicks(e, QStringLiteral("601"));
        EXPECT_EQ(e->text(), QStringLiteral("60"));
    }
}

// What each control of the Auto Play page shows, in key order, as text.
QStringList shownValues(const TAutoPlayPanel &p)
{
    QStringList v{p.DateTimePicker1->time().toString(QStringLiteral("HH:mm:ss"))};
    for (bool on : weekdays(p))
        v << QString::number(on);
    v << QString::number(p.rb2->isChecked()) << p.et1->text() << QString::number(p.cb3->isChecked())
      << p.et2->text() << QString::number(p.TrackBar1->value()) << p.et3->text()
      << QString::number(p.sdbox->currentIndex()) << p.et4->text();
    return v;
}

// The page's controls that stand for a key, in key order.
QList<QWidget *> keyControls(const TAutoPlayPanel &p)
{
    return {p.DateTimePicker1,
            p.w0,
            p.w1,
            p.w2,
            p.w3,
            p.w4,
            p.w5,
            p.w6,
            p.w7,
            p.rb2,
            p.et1,
            p.cb3,
            p.et2,
            p.TrackBar1,
            p.et3,
            p.sdbox,
            p.et4};
}

// Each key bad in turn, in a file whose other keys are all set away from their
// defaults: the page shows every other key, marks the bad one with its problem,
// and an OK leaves the file as it was until that control is set.
TEST(AutoPlayPanel, ABadKeyIsMarkedAndKeptWhileTheOthersAreShownAndKept)
{
    const QByteArray good("[auto]\r\ntime=06:05:04\r\nw0=1\r\nw1=0\r\nw2=1\r\nw3=0\r\nw4=0\r\n"
                          "w5=1\r\nw6=0\r\nw7=1\r\nalong=1\r\nshort=5\r\noff=1\r\nofft=45\r\n"
                          "vol1=200\r\nvolt=3\r\nmode=2\r\nsnooze=15\r\n");
    struct Case
    {
        int index; // of the key in write order
        const char *line, *bad;
        const char *shown; // what its control shows
        const char *message;
        std::function<void(TAutoPlayPanel &)> set;
        const char *written; // the line that the set control writes
    };
    const Case cases[] = {
        {0, "time=06:05:04", "time=25:00", "07:30:00", "'25:00' is not a valid time",
         [](TAutoPlayPanel &p) { p.DateTimePicker1->setTime(QTime(8, 15)); }, "time=08:15:00"},
        {13, "vol1=200", "vol1=loud", "120", "'loud' is not a valid integer value",
         [](TAutoPlayPanel &p) { p.TrackBar1->setValue(90); }, "vol1=90"},
        {15, "mode=2", "mode=two", "0", "'two' is not a valid integer value",
         [](TAutoPlayPanel &p) { p.sdbox->setCurrentIndex(1); }, "mode=1"},
        {10, "short=5", "short=abc", "abc", "'abc' is not a valid integer value",
         [](TAutoPlayPanel &p) {
             p.et1->selectAll();
             QTest::keyClicks(p.et1, QStringLiteral("45"));
         },
         "short=45"},
        {12, "offt=45", "offt=", "", "'' is not a valid integer value",
         [](TAutoPlayPanel &p) { p.et2->setText(QStringLiteral("9")); }, "offt=9"},
        {14, "volt=3", "volt=1.5", "1.5", "'1.5' is not a valid integer value",
         [](TAutoPlayPanel &p) { p.et3->setText(QStringLiteral("2")); }, "volt=2"},
        {16, "snooze=15", "snooze=x", "x", "'x' is not a valid integer value",
         [](TAutoPlayPanel &p) { p.et4->setText(QStringLiteral("5")); }, "snooze=5"},
    };
    IniFixture reference(good);
    TAutoPlayPanel goodPage;
    goodPage.Fill(TAutoPlayPanel::ReadSettings(reference.ini, kMainVolume));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bad);
        QByteArray content = good;
        content.replace(c.line, c.bad);
        IniFixture f(content);
        TAutoPlayPanel p;
        p.show();
        p.Fill(TAutoPlayPanel::ReadSettings(f.ini, kMainVolume));

        QStringList expected = shownValues(goodPage);
        expected[c.index] = QString::fromLatin1(c.shown);
        EXPECT_EQ(shownValues(p), expected);
        const QList<QWidget *> controls = keyControls(p);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const QString problem = i == c.index ? QString::fromLatin1(c.message) : QString();
            EXPECT_EQ(p.problemOf(i), problem) << i;
            EXPECT_EQ(controls[i]->property("bad").toBool(), !problem.isEmpty()) << i;
            EXPECT_EQ(controls[i]->toolTip(), problem) << i;
            EXPECT_EQ(
                QAccessible::queryAccessibleInterface(controls[i])->text(QAccessible::Description),
                problem)
                << i;
        }

        // OK with nothing set: not a byte changes, the bad text included.
        p.WriteSettings(f.ini);
        EXPECT_EQ(readFile(f.path), content);
        // Another key set is written alone; the bad one stays.
        p.w3->setChecked(true);
        p.WriteSettings(f.ini);
        QByteArray after = content;
        after.replace("w3=0", "w3=1");
        EXPECT_EQ(readFile(f.path), after);
        // Once its control is set, the mark goes and the OK writes it.
        c.set(p);
        EXPECT_TRUE(p.problemOf(c.index).isEmpty());
        EXPECT_FALSE(controls[c.index]->property("bad").toBool());
        EXPECT_TRUE(controls[c.index]->toolTip().isEmpty());
        p.WriteSettings(f.ini);
        after.replace(c.bad, c.written);
        EXPECT_EQ(readFile(f.path), after);
    }
}

// The mark is seen: the bad control's edge turns to the warning colour, and back.
TEST(SchedulePanels, ABadControlIsMarkedInThePagesLook)
{
    const auto warningPixels = [](QWidget *w) {
        const QImage img = w->grab().toImage();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                n += c.red() > 200 && c.green() < 130 && c.blue() < 110;
            }
        return n;
    };
    IniFixture f("[auto]\r\ntime=noon\r\nvol1=x\r\nmode=x\r\nshort=x\r\n"
                 "[auto2]\r\nmode=x\r\ntime=x\r\ncount=x\r\n");
    TAutoPlayPanel play;
    play.Fill(TAutoPlayPanel::ReadSettings(f.ini, kMainVolume));
    TAutoClosePanel close;
    close.Fill(TAutoClosePanel::ReadSettings(f.ini));
    play.show();
    close.show();
    if (const QByteArray dir = qgetenv("DAWNLARK_RENDER_DIR"); !dir.isEmpty())
        for (QFrame *page : {static_cast<QFrame *>(&play), static_cast<QFrame *>(&close)})
            page->grab().save(QString::fromLocal8Bit(dir) + u'/' + page->objectName() +
                              QStringLiteral("_marked.png"));
    const QList<QWidget *> marked{
        play.DateTimePicker1, play.TrackBar1,        play.sdbox,    play.et1,
        close.sdbox2,         close.DateTimePicker2, close.suiEdit1};
    for (QWidget *w : marked) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_GT(warningPixels(w), w->width() / 2);
    }
    EXPECT_EQ(warningPixels(play.et2), 0);
    EXPECT_EQ(warningPixels(close.Edit1), 0);
    play.DateTimePicker1->setTime(QTime(6, 0));
    play.TrackBar1->setValue(3);
    close.suiEdit1->setText(QStringLiteral("5"));
    for (QWidget *w : QList<QWidget *>{play.DateTimePicker1, play.TrackBar1, close.suiEdit1})
        EXPECT_EQ(warningPixels(w), 0) << w->objectName().toStdString();
}

TEST(AutoPlayPanel, TimeFieldAcceptsTheOtherTextForms)
{
    IniFixture f("[auto]\r\ntime=7:15 PM\r\n");
    TAutoPlayPanel p;
    p.Fill(TAutoPlayPanel::ReadSettings(f.ini, kMainVolume));
    EXPECT_EQ(p.DateTimePicker1->time(), QTime(19, 15));
    // Kept in its own form until the time is set, then written in the stored form.
    p.WriteSettings(f.ini);
    EXPECT_EQ(f.ini.ReadString(QStringLiteral("auto"), QStringLiteral("time"), {}),
              QStringLiteral("7:15 PM"));
    p.DateTimePicker1->setTime(QTime(19, 16));
    p.WriteSettings(f.ini);
    EXPECT_EQ(f.ini.ReadString(QStringLiteral("auto"), QStringLiteral("time"), {}),
              QStringLiteral("19:16:00"));
}

TEST(AutoPlayPanel, AFailedWriteStopsAtThatKey)
{
    // The file is a folder: nothing can be written, and the first key reports it.
    IniFixture f;
    ASSERT_TRUE(QDir().mkdir(f.path));
    TAutoPlayPanel p;
    try {
        p.WriteSettings(f.ini);
        FAIL() << "no exception";
    } catch (const EIniFileException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unable to write to ") + f.path);
    }
}

// ---------------------------------------------------------------------------
// The power-action drop-downs of both panels

TEST(ActionBox, TypedTextLeavesNoItemChosenButStaysShown)
{
    TAutoPlayPanel play;
    TAutoClosePanel close;
    for (QComboBox *box : {play.sdbox, close.sdbox2}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->window()->show();
        EXPECT_EQ(box->count(), 3);
        EXPECT_EQ(box->itemText(1), QStringLiteral("Hibernate"));
        box->setCurrentIndex(1);
        QLineEdit *edit = box->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Standb"));
        EXPECT_EQ(box->currentIndex(), -1);
        EXPECT_EQ(box->currentText(), QStringLiteral("Standb"));
        QTest::keyClicks(edit, QStringLiteral("y"));
        EXPECT_EQ(box->currentIndex(), 2);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(box->currentIndex(), -1);
        EXPECT_EQ(box->currentText(), QStringLiteral("Standb"));
        EXPECT_EQ(box->count(), 3); // nothing typed becomes an item
    }
    IniFixture f;
    play.WriteSettings(f.ini);
    close.WriteSettings(f.ini);
    EXPECT_EQ(f.ini.ReadString(QStringLiteral("auto"), QStringLiteral("mode"), {}),
              QStringLiteral("-1"));
    EXPECT_EQ(f.ini.ReadString(QStringLiteral("auto2"), QStringLiteral("mode"), {}),
              QStringLiteral("-1"));
}

// ---------------------------------------------------------------------------
// Auto Close

TEST(AutoClosePanel, FreshInstallShowsBuiltInValues)
{
    IniFixture f;
    TAutoClosePanel p;
    p.Fill(TAutoClosePanel::ReadSettings(f.ini));
    EXPECT_FALSE(p.CheckBox1->isChecked());
    EXPECT_EQ(p.sdbox2->currentIndex(), 0);
    EXPECT_TRUE(p.RadioButton1->isChecked());
    EXPECT_FALSE(p.RadioButton2->isChecked());
    EXPECT_EQ(p.DateTimePicker2->time(), QTime(12, 0));
    EXPECT_EQ(p.suiEdit1->text(), QStringLiteral("30"));
    EXPECT_EQ(p.Edit1->text(), QStringLiteral("30"));
    p.WriteSettings(f.ini);
    EXPECT_EQ(
        f.text(),
        QStringLiteral("[auto2]\r\nmode=0\r\nrb=rb1\r\ntime=12:00:00\r\ncount=30\r\nnot=30\r\n"));
}

TEST(AutoClosePanel, FillAndOkFromATable)
{
    struct Case
    {
        const char *content;
        int mode;
        bool specifiedTime;
        QTime time;
        const char *count, *notice;
        const char *written; // the section after an OK with nothing set
    };
    const Case cases[] = {
        {"[auto2]\r\nmode=1\r\nrb=rb2\r\ntime=23:45:00\r\ncount=90\r\nnot=10\r\n", 1, false,
         QTime(23, 45), "90", "10", "mode=1\r\nrb=rb2\r\ntime=23:45:00\r\ncount=90\r\nnot=10\r\n"},
        // Keys the file lacks are added, from what the page shows.
        {"[auto2]\r\nrb=x\r\n", 0, false, QTime(12, 0), "30", "30",
         "rb=x\r\nmode=0\r\ntime=12:00:00\r\ncount=30\r\nnot=30\r\n"},
        {"[auto2]\r\nrb=RB1\r\n", 0, false, QTime(12, 0), "30", "30", nullptr},
        {"[auto2]\r\nrb=\r\n", 0, false, QTime(12, 0), "30", "30", nullptr},
        {"[AUTO2]\r\nRB=rb1\r\nMODE=7\r\nTIME=9:05 PM\r\n", -1, true, QTime(21, 5), "30", "30",
         "RB=rb1\r\nMODE=7\r\nTIME=9:05 PM\r\ncount=30\r\nnot=30\r\n"},
        {"[auto2]\r\ncount=\r\nnot=abc\r\n", 0, true, QTime(12, 0), "", "abc",
         "count=\r\nnot=abc\r\nmode=0\r\nrb=rb1\r\ntime=12:00:00\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.content);
        IniFixture f(c.content);
        TAutoClosePanel p;
        p.CheckBox1->setChecked(true);
        p.Fill(TAutoClosePanel::ReadSettings(f.ini));
        EXPECT_TRUE(p.CheckBox1->isChecked()); // not the fill's business
        EXPECT_EQ(p.sdbox2->currentIndex(), c.mode);
        EXPECT_EQ(p.RadioButton1->isChecked(), c.specifiedTime);
        EXPECT_EQ(p.RadioButton2->isChecked(), !c.specifiedTime);
        EXPECT_EQ(p.DateTimePicker2->time(), c.time);
        EXPECT_EQ(p.suiEdit1->text(), QString::fromLatin1(c.count));
        EXPECT_EQ(p.Edit1->text(), QString::fromLatin1(c.notice));
        if (!c.written)
            continue;
        p.WriteSettings(f.ini);
        const QString text = f.text();
        const QString body = text.mid(text.indexOf(u'\n') + 1);
        EXPECT_EQ(body, QString::fromLatin1(c.written));
    }
}

// Each key bad in turn, the others set away from their defaults: shown, marked,
// kept until set, as on the Auto Play page.
TEST(AutoClosePanel, ABadKeyIsMarkedAndKeptWhileTheOthersAreShownAndKept)
{
    const QByteArray good("[auto2]\r\nmode=1\r\nrb=rb2\r\ntime=23:45:00\r\ncount=90\r\nnot=10\r\n");
    const auto shown = [](const TAutoClosePanel &p) {
        return QStringList{QString::number(p.sdbox2->currentIndex()),
                           QString::number(p.RadioButton1->isChecked()),
                           p.DateTimePicker2->time().toString(QStringLiteral("HH:mm:ss")),
                           p.suiEdit1->text(), p.Edit1->text()};
    };
    struct Case
    {
        int index;
        const char *line, *bad, *shown, *message;
        std::function<void(TAutoClosePanel &)> set;
        const char *written;
    };
    const Case cases[] = {
        {0, "mode=1", "mode=off", "0", "'off' is not a valid integer value",
         [](TAutoClosePanel &p) { p.sdbox2->setCurrentIndex(2); }, "mode=2"},
        // An empty time is converted too, unlike the Auto Play time.
        {2, "time=23:45:00", "time=", "12:00:00", "'' is not a valid time",
         [](TAutoClosePanel &p) { p.DateTimePicker2->setTime(QTime(22, 0)); }, "time=22:00:00"},
        {3, "count=90", "count=ten", "ten", "'ten' is not a valid integer value",
         [](TAutoClosePanel &p) { p.suiEdit1->setText(QStringLiteral("10")); }, "count=10"},
        {4, "not=10", "not=", "", "'' is not a valid integer value",
         [](TAutoClosePanel &p) { QTest::keyClicks(p.Edit1, QStringLiteral("7")); }, "not=7"},
    };
    const QList<QWidget *(*)(const TAutoClosePanel &)> controls{
        [](const TAutoClosePanel &p) -> QWidget * { return p.sdbox2; },
        [](const TAutoClosePanel &p) -> QWidget * { return p.RadioButton1; },
        [](const TAutoClosePanel &p) -> QWidget * { return p.DateTimePicker2; },
        [](const TAutoClosePanel &p) -> QWidget * { return p.suiEdit1; },
        [](const TAutoClosePanel &p) -> QWidget * { return p.Edit1; }};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bad);
        QByteArray content = good;
        content.replace(c.line, c.bad);
        IniFixture f(content);
        TAutoClosePanel p;
        p.show();
        p.Fill(TAutoClosePanel::ReadSettings(f.ini));
        QStringList expected{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("23:45:00"),
                             QStringLiteral("90"), QStringLiteral("10")};
        expected[c.index] = QString::fromLatin1(c.shown);
        EXPECT_EQ(shown(p), expected);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const QString problem = i == c.index ? QString::fromLatin1(c.message) : QString();
            EXPECT_EQ(p.problemOf(i), problem) << i;
            EXPECT_EQ(controls[i](p)->toolTip(), problem) << i;
            EXPECT_EQ(controls[i](p)->accessibleDescription(), problem) << i;
        }
        p.WriteSettings(f.ini);
        EXPECT_EQ(readFile(f.path), content);
        p.RadioButton1->setChecked(true);
        p.WriteSettings(f.ini);
        QByteArray after = content;
        after.replace("rb=rb2", "rb=rb1");
        EXPECT_EQ(readFile(f.path), after);
        c.set(p);
        EXPECT_TRUE(p.problemOf(c.index).isEmpty());
        EXPECT_TRUE(controls[c.index](p)->toolTip().isEmpty());
        p.WriteSettings(f.ini);
        after.replace(c.bad, c.written);
        EXPECT_EQ(readFile(f.path), after);
    }
}

// ---------------------------------------------------------------------------
// Looks: both pages sit on the list window's dark face with its green text.

TEST(SchedulePanels, RenderDarkWithGreenText)
{
    TAutoPlayPanel play;
    TAutoClosePanel close;
    play.rb2->setChecked(true);
    play.rb2Click();
    for (QFrame *panel : {static_cast<QFrame *>(&play), static_cast<QFrame *>(&close)}) {
        SCOPED_TRACE(panel->objectName().toStdString());
        EXPECT_EQ(panel->size(), QSize(295, 233));
        panel->show();
        // Every control lies inside the bevel and no caption is cut off.
        const QRect inside = panel->rect().adjusted(1, 1, -1, -1);
        for (QWidget *w : panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!w->isVisible())
                continue;
            SCOPED_TRACE(w->metaObject()->className());
            EXPECT_TRUE(inside.contains(w->geometry())) << w->objectName().toStdString();
            if (qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w)) {
                EXPECT_GE(w->width(), w->sizeHint().width())
                    << w->property("text").toString().toStdString();
            }
        }
        const QImage img = panel->grab().toImage();
        if (const QByteArray dir = qgetenv("DAWNLARK_RENDER_DIR"); !dir.isEmpty())
            img.save(QString::fromLocal8Bit(dir) + u'/' + panel->objectName() +
                     QStringLiteral(".png"));
        const QColor face = img.pixelColor(150, 195);
        EXPECT_LT(face.lightness(), 80);
        int green = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                green += c.green() > 150 && c.red() < 140 && c.blue() < 140;
            }
        EXPECT_GT(green, 200);
    }
}

// In the playlist window the pages are polished with the rest of the window while
// still hidden, long before they are first shown; they must look and lie exactly as
// a page shown straight away.
void expectSameWhenPolishedHidden(const std::function<QFrame *(QWidget *parent)> &make)
{
    const std::unique_ptr<QFrame> freshPage(make(nullptr));
    QFrame &fresh = *freshPage;
    fresh.show();
    QWidget window;
    QFrame *hosted = make(&window);
    hosted->hide();
    window.show();
    ASSERT_TRUE(hosted->testAttribute(Qt::WA_WState_Polished));
    hosted->show();
    for (QWidget *w : fresh.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w->objectName().isEmpty())
            continue;
        auto *twin = hosted->findChild<QWidget *>(w->objectName(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(twin, nullptr) << w->objectName().toStdString();
        EXPECT_EQ(twin->geometry(), w->geometry()) << w->objectName().toStdString();
    }
    // A grabbed window and a grabbed child differ only in the format of the image.
    const auto picture = [](QWidget &w) {
        return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(picture(*hosted), picture(fresh));
}

TEST(SchedulePanels, PolishedWhileHiddenLookTheSameWhenShown)
{
    expectSameWhenPolishedHidden([](QWidget *parent) { return new TAutoPlayPanel(parent); });
    expectSameWhenPolishedHidden([](QWidget *parent) { return new TAutoClosePanel(parent); });
}

// The panel's own controls in the order Tab reaches them, each with the name a
// screen reader gives it (on Linux a drop-down's name is its current text).
QList<std::pair<QString, QString>> tabChain(QFrame &panel)
{
    QList<std::pair<QString, QString>> chain;
    for (QWidget *w = panel.nextInFocusChain(); w != &panel; w = w->nextInFocusChain())
        if (w->parentWidget() == &panel && (w->focusPolicy() & Qt::TabFocus))
            chain.append({w->objectName(),
                          QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name)});
    return chain;
}

TEST(SchedulePanels, TabGoesDownEachPageAndEveryControlHasAName)
{
    using P = std::pair<QString, QString>;
    const auto p = [](const char *name, const char *spoken) {
        return P(QString::fromLatin1(name), QString::fromLatin1(spoken));
    };
    TAutoPlayPanel play;
    play.show();
    EXPECT_EQ(tabChain(play), (QList<P>{p("DateTimePicker1", "PlayTime"),
                                        p("w0", "All"),
                                        p("w2", "Mon"),
                                        p("w3", "Tues"),
                                        p("w4", "Wed"),
                                        p("w5", "Thurs"),
                                        p("w6", "Fri"),
                                        p("w7", "Sat"),
                                        p("w1", "Sun"),
                                        p("rb1", "Play"),
                                        p("et1", "Play"),
                                        p("rb2", "Play all the time"),
                                        p("cb3", "Auto"),
                                        p("sdbox", "Turn off"),
                                        p("et2", "Notice:"),
                                        p("et3", "Perform fade in effect first "),
                                        p("TrackBar1", "Volume"),
                                        p("et4", "Snooze:"),
                                        p("SpeedButton2", "TEST"),
                                        p("SpeedButton1", "OK")}));
    TAutoClosePanel close;
    close.show();
    EXPECT_EQ(
        tabChain(close),
        (QList<P>{p("CheckBox1", "Allows auto"), p("sdbox2", "Turn off"),
                  p("RadioButton1", "Specified time:"), p("DateTimePicker2", "Specified time:"),
                  p("RadioButton2", "Count down:"), p("suiEdit1", "Count down:"),
                  p("Edit1", "Notice:"), p("SpeedButton3", "OK")}));
}

} // namespace

// auto.ini keeps one form whatever the locale the user reads the pages in.
TEST(AutoPlayPanel, SettingsKeepTheirFormInEveryLocale)
{
    const QLocale before;
    for (const QLocale &locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::Arabic, QLocale::Egypt)}) {
        QLocale::setDefault(locale);
        IniFixture f("[auto]\r\ntime=06:05:04\r\nw0=1\r\nshort=90\r\n");
        TAutoPlayPanel p;
        p.Fill(TAutoPlayPanel::ReadSettings(f.ini, kMainVolume));
        EXPECT_EQ(p.DateTimePicker1->time(), QTime(6, 5, 4)) << locale.name().toStdString();
        IniFixture out;
        p.WriteSettings(out.ini);
        EXPECT_TRUE(out.text().startsWith(QStringLiteral("[auto]\r\ntime=06:05:04\r\nw0=1\r\n")))
            << out.text().toStdString();
        EXPECT_TRUE(out.text().contains(QStringLiteral("\r\nshort=90\r\n")));
    }
    QLocale::setDefault(before);
}
