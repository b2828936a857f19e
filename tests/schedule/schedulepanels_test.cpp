#include "common/errors.h"
#include "schedule/settingskeys.h"
#include "schedule/tautoclosepanel.h"
#include "schedule/tautoplaypanel.h"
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

TEST(AutoPlayPanel, FillTakesEveryKeyAndOkWritesThemBackInOrder)
{
    // Keys in a shuffled order and other case, with other sections around: the OK
    // rewrites them in place, so the file keeps its order but every value is ours.
    IniFixture f("[play]\r\nloop=1\r\n[AUTO]\r\nMode=2\r\nvolt=5\r\nSnooze=15\r\nvol1=150\r\nofft="
                 "45\r\noff=1\r\n"
                 "short=90\r\nalong=0\r\nw7=1\r\nw6=0\r\nw5=yes\r\nw4=1\r\nw3=0\r\nw2=1\r\nw1=1\r\n"
                 "w0=0\r\ntime=06:05:04\r\n[auto2]\r\nrb=rb2\r\n");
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

    // A second panel filled from what the first wrote writes the same bytes.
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

    p.WriteSettings(f.ini);
    EXPECT_TRUE(
        f.text().startsWith(QStringLiteral("[play]\r\nloop=1\r\n[AUTO]\r\nmode=2\r\nvolt=5\r\n")));
    EXPECT_TRUE(
        f.text().endsWith(QStringLiteral("w0=0\r\ntime=06:05:04\r\n[auto2]\r\nrb=rb2\r\n")));
}

TEST(AutoPlayPanel, VolumeIsClampedAndShownAsPercent)
{
    struct Case
    {
        const char *vol1; // nullptr: key missing
        int slider;
        const char *label;
        const char *stored;
    };
    for (const Case &c :
         {Case{"150", 150, "75%", "150"}, Case{"1", 1, "0%", "1"}, Case{"200", 200, "100%", "200"},
          Case{"250", 200, "100%", "200"}, Case{"-7", 0, "0%", "0"}, Case{" 33 ", 33, "16%", "33"},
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

TEST(AutoPlayPanel, ModeOutsideTheListChoosesNothingAndOkStoresMinusOne)
{
    for (const auto &[mode, index, stored] : {std::tuple{"0", 0, "0"},
                                              {"1", 1, "1"},
                                              {"2", 2, "2"},
                                              {"5", -1, "-1"},
                                              {"-1", -1, "-1"},
                                              {"3", -1, "-1"}}) {
        SCOPED_TRACE(mode);
        IniFixture f(QByteArray(QByteArray("[auto]\r\nmode=") + mode + "\r\n"));
        TAutoPlayPanel p;
        p.Fill(TAutoPlayPanel::ReadSettings(f.ini, kMainVolume));
        EXPECT_EQ(p.sdbox->currentIndex(), index);
        p.WriteSettings(f.ini);
        EXPECT_EQ(f.ini.ReadString(QStringLiteral("auto"), QStringLiteral("mode"), {}),
                  QString::fromLatin1(stored));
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

// "Play N mins" is at least a minute: a 0 typed into it becomes 1 when it is left.
TEST(AutoPlayPanel, PlayMinutesTakeOneTo600)
{
    TAutoPlayPanel p;
    p.show();
    const struct
    {
        const char *typed;
        const char *kept;
    } cases[] = {{"0", "1"}, {"00", "1"}, {"1", "1"}, {"600", "600"}, {"6001", "600"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        p.et1->clear();
        QTest::keyClicks(p.et1, QLatin1String(c.typed));
        QTest::keyClick(p.et1, Qt::Key_Return);
        EXPECT_EQ(p.et1->text(), QLatin1String(c.kept));
    }
    // The other number fields still take 0.
    p.et3->clear();
    QTest::keyClicks(p.et3, QStringLiteral("0"));
    QTest::keyClick(p.et3, Qt::Key_Return);
    EXPECT_EQ(p.et3->text(), QStringLiteral("0"));
}

TEST(AutoPlayPanel, AValueThatDoesNotConvertStopsTheFillAtThatKey)
{
    struct Case
    {
        const char *name;
        const char *content;
        const char *message;
    };
    // Every key after the failing one is set in the file to a non-built-in value.
    const Case cases[] = {
        {"vol1", "[auto]\r\ntime=08:00:00\r\nofft=45\r\nvol1=loud\r\nvolt=9\r\nmode=2\r\n",
         "'loud' is not a valid integer value"},
        {"mode", "[auto]\r\nvol1=10\r\nmode=two\r\n", "'two' is not a valid integer value"},
        {"time", "[auto]\r\ntime=25:00\r\nw0=1\r\nalong=1\r\nshort=5\r\nvol1=10\r\nmode=2\r\n",
         "'25:00' is not a valid time"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        IniFixture f(c.content);
        TAutoPlayPanel p;
        try {
            p.Fill(TAutoPlayPanel::ReadSettings(f.ini, kMainVolume));
            ADD_FAILURE() << "no exception";
        } catch (const EConvertError &e) {
            EXPECT_EQ(e.message(), QString::fromLatin1(c.message));
        }
        const QString key = QString::fromLatin1(c.name);
        if (key == QLatin1String("vol1")) {
            EXPECT_EQ(p.DateTimePicker1->time(), QTime(8, 0)); // before: filled
            EXPECT_EQ(p.et2->text(), QStringLiteral("45"));
            EXPECT_EQ(p.TrackBar1->value(), 0); // the failing key itself keeps its built-in value
            EXPECT_EQ(p.et3->text(), QStringLiteral("0"));
            EXPECT_EQ(p.sdbox->currentIndex(), 0);
        } else if (key == QLatin1String("mode")) {
            EXPECT_EQ(p.TrackBar1->value(), 10);
            EXPECT_EQ(p.sdbox->currentIndex(), 0);
        } else {
            EXPECT_EQ(p.DateTimePicker1->time(), QTime(7, 30));
            EXPECT_FALSE(p.w0->isChecked());
            EXPECT_TRUE(p.rb1->isChecked());
            EXPECT_EQ(p.et1->text(), QStringLiteral("30"));
            EXPECT_EQ(p.TrackBar1->value(), 0);
            EXPECT_EQ(p.sdbox->currentIndex(), 0);
        }
    }
}

TEST(AutoPlayPanel, TimeFieldAcceptsTheOtherTextForms)
{
    IniFixture f("[auto]\r\ntime=7:15 PM\r\n");
    TAutoPlayPanel p;
    p.Fill(TAutoPlayPanel::ReadSettings(f.ini, kMainVolume));
    EXPECT_EQ(p.DateTimePicker1->time(), QTime(19, 15));
    p.WriteSettings(f.ini);
    EXPECT_EQ(f.ini.ReadString(QStringLiteral("auto"), QStringLiteral("time"), {}),
              QStringLiteral("19:15:00"));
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
        const char *written; // the section as OK writes it
    };
    const Case cases[] = {
        {"[auto2]\r\nmode=1\r\nrb=rb2\r\ntime=23:45:00\r\ncount=90\r\nnot=10\r\n", 1, false,
         QTime(23, 45), "90", "10", "mode=1\r\nrb=rb2\r\ntime=23:45:00\r\ncount=90\r\nnot=10\r\n"},
        {"[auto2]\r\nrb=x\r\n", 0, false, QTime(12, 0), "30", "30",
         "rb=rb2\r\nmode=0\r\ntime=12:00:00\r\ncount=30\r\nnot=30\r\n"},
        {"[auto2]\r\nrb=RB1\r\n", 0, false, QTime(12, 0), "30", "30", nullptr},
        {"[auto2]\r\nrb=\r\n", 0, false, QTime(12, 0), "30", "30", nullptr},
        {"[AUTO2]\r\nRB=rb1\r\nMODE=7\r\nTIME=9:05 PM\r\n", -1, true, QTime(21, 5), "30", "30",
         "rb=rb1\r\nmode=-1\r\ntime=21:05:00\r\ncount=30\r\nnot=30\r\n"},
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

TEST(AutoClosePanel, AValueThatDoesNotConvertStopsTheFillAtThatKey)
{
    {
        IniFixture f("[auto2]\r\nmode=off\r\nrb=rb2\r\ntime=01:00:00\r\ncount=5\r\nnot=5\r\n");
        TAutoClosePanel p;
        EXPECT_THROW(
            {
                try {
                    p.Fill(TAutoClosePanel::ReadSettings(f.ini));
                } catch (const EConvertError &e) {
                    EXPECT_EQ(e.message(), QStringLiteral("'off' is not a valid integer value"));
                    throw;
                }
            },
            EConvertError);
        EXPECT_TRUE(p.RadioButton1->isChecked());
        EXPECT_EQ(p.DateTimePicker2->time(), QTime(12, 0));
        EXPECT_EQ(p.suiEdit1->text(), QStringLiteral("30"));
    }
    {
        // An empty time is converted too, unlike the Auto Play time.
        IniFixture f("[auto2]\r\nmode=2\r\nrb=rb2\r\ntime=\r\ncount=5\r\nnot=5\r\n");
        TAutoClosePanel p;
        try {
            p.Fill(TAutoClosePanel::ReadSettings(f.ini));
            ADD_FAILURE() << "no exception";
        } catch (const EConvertError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("'' is not a valid time"));
        }
        EXPECT_EQ(p.sdbox2->currentIndex(), 2);
        EXPECT_TRUE(p.RadioButton2->isChecked());
        EXPECT_EQ(p.suiEdit1->text(), QStringLiteral("30"));
        EXPECT_EQ(p.Edit1->text(), QStringLiteral("30"));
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
