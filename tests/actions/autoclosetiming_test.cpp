#include "actions/tautoclosetiming.h"
#include "listfixture.h"

#include "common/errors.h"
#include "playlist/tautoclosepanel.h"
#include "schedule/tautoclosestate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <gtest/gtest.h>

namespace {

struct Timing : ListFixture
{
    FakePower power;
    int terminated = 0;
    std::unique_ptr<TAutoCloseTiming> timing;
    QDateTime clock = QDateTime(QDate(2024, 3, 10), QTime(11, 59, 50));
    // What each dialog showed; the test then cancels it unless told otherwise.
    QStringList dialogs;
    std::function<void(TForm3 &)> onDialog = [](TForm3 &d) { d.BitBtn1->click(); };

    Timing()
    {
        make();
        timing = std::make_unique<TAutoCloseTiming>(*session);
        timing->setClock([this] { return clock; });
        timing->setWarning(dialogWarning(
            list.get(), host, power, [this] { ++terminated; },
            [this](TForm3 &d) {
                dialogs << d.windowTitle() + QLatin1Char('|') + d.Label3->text();
                onDialog(d);
            }));
    }

    void armCountDown(int minutes)
    {
        TAutoCloseState &s = list->autoClose();
        s.setTrigger(false, s.target(), minutes * 60);
        s.arm();
        timing->markArmed();
    }
    void armAt(QTime target)
    {
        TAutoCloseState &s = list->autoClose();
        s.setTrigger(true, target, s.total());
        s.arm();
        timing->markArmed();
    }
    void tick(int lateSeconds = 0)
    {
        clock = clock.addSecs(1 + lateSeconds);
        timing->Timer1Timer();
    }
};

TEST(AutoCloseTiming, CountDownOf30MinutesShowsMinutesLeftAndEndsOnTick1801)
{
    Timing t;
    t.list->Panel2.ensure()->Edit1->setText(QStringLiteral("30"));
    t.list->Panel2.ensure()->sdbox2->setCurrentIndex(0);
    t.armCountDown(30);
    for (int tick = 1; tick <= 1800; ++tick) {
        t.tick();
        const int shown = t.list->Panel2.ensure()->suiEdit1->text().toInt();
        if (tick <= 60) {
            ASSERT_EQ(shown, 30) << "tick " << tick;
        }
        if (tick == 61) {
            EXPECT_EQ(shown, 29);
        }
        if (tick > 1740) {
            ASSERT_EQ(shown, 1) << "tick " << tick;
        }
        ASSERT_EQ(t.session->autoCloseIndicator(), tick % 2 == 1) << "blinks every tick";
    }
    EXPECT_TRUE(t.dialogs.isEmpty());
    t.tick();
    EXPECT_EQ(t.dialogs, QStringList{QStringLiteral(
                             "Auto Turn off|System will be shutdown in 30 seconds...")});
    EXPECT_EQ(t.list->autoClose().notice(), QStringLiteral("30"));
    EXPECT_FALSE(t.list->Timer1->isActive());
    EXPECT_FALSE(t.list->Panel2.ensure()->CheckBox1->isChecked());
    EXPECT_EQ(t.list->Panel2.ensure()->suiEdit1->text(), QStringLiteral("1"));
}

TEST(AutoCloseTiming, CountDownOfZeroMinutesEndsOnTheFirstTick)
{
    Timing t;
    t.armCountDown(0);
    t.tick();
    EXPECT_EQ(t.dialogs.size(), 1);
}

TEST(AutoCloseTiming, IndicatorAfterACancelledDialogInBothModes)
{
    {
        Timing t; // count-down: set checked, then the tick's own flip clears it
        t.armCountDown(0);
        t.tick();
        ASSERT_EQ(t.dialogs.size(), 1);
        EXPECT_FALSE(t.session->autoCloseIndicator());
        EXPECT_EQ(t.terminated, 0);
        EXPECT_TRUE(t.host.calls.isEmpty()) << "cancel leaves playback alone";
    }
    {
        Timing t; // specified time: the flip came first, the end routine sets it
        t.armAt(QTime(11, 59, 52));
        t.tick();
        EXPECT_TRUE(t.session->autoCloseIndicator());
        t.tick();
        ASSERT_EQ(t.dialogs.size(), 1);
        EXPECT_TRUE(t.session->autoCloseIndicator());
        EXPECT_FALSE(t.list->Timer1->isActive());
        EXPECT_FALSE(t.list->Panel2.ensure()->CheckBox1->isChecked());
    }
}

TEST(AutoCloseTiming, SpecifiedTimeFiresOnceEvenWhenTheTickComesLate)
{
    Timing t;
    t.armAt(QTime(12, 0, 0));
    for (int i = 0; i < 8; ++i)
        t.tick(); // 11:59:58
    EXPECT_TRUE(t.dialogs.isEmpty());
    t.tick(3); // 12:00:02: the target second was skipped
    EXPECT_EQ(t.dialogs.size(), 1);
    t.list->Timer1->start();
    t.tick();
    EXPECT_EQ(t.dialogs.size(), 1) << "no second end for the same target";
}

TEST(AutoCloseTiming, ArmingByTheOkButtonStartsTheSpanThere)
{
    Timing t;
    TAutoClosePanel &p = *t.list->Panel2.ensure();
    p.CheckBox1->setChecked(true);
    p.RadioButton1->setChecked(true);
    p.DateTimePicker2->setTime(QTime(12, 0, 0));
    t.clock = QDateTime(QDate(2024, 3, 10), QTime(11, 59, 58));
    p.SpeedButton3->click();
    ASSERT_TRUE(t.list->Timer1->isActive());
    t.tick(2); // the first tick is late and skips 12:00:00
    EXPECT_EQ(t.dialogs.size(), 1);
}

TEST(AutoCloseTiming, BadNoticeSecondsDisarmWithoutADialog)
{
    Timing t;
    t.list->Panel2.ensure()->Edit1->setText(QStringLiteral("x"));
    t.list->Panel2.ensure()->CheckBox1->setChecked(true);
    t.armCountDown(0);
    try {
        t.tick();
        ADD_FAILURE() << "no error";
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("'x' is not a valid integer value"));
    }
    EXPECT_TRUE(t.dialogs.isEmpty());
    EXPECT_FALSE(t.list->Timer1->isActive());
    EXPECT_FALSE(t.list->Panel2.ensure()->CheckBox1->isChecked());
}

TEST(AutoCloseTiming, AnActionChosenAfterTheOkStillCounts)
{
    Timing t;
    TAutoClosePanel &p = *t.list->Panel2.ensure();
    p.CheckBox1->setChecked(true);
    p.RadioButton2->setChecked(true);
    p.suiEdit1->setText(QStringLiteral("0"));
    p.Edit1->setText(QStringLiteral("0"));
    p.sdbox2->setCurrentIndex(0);
    p.SpeedButton3->click();
    p.sdbox2->setCurrentIndex(1);
    t.tick();
    EXPECT_EQ(t.dialogs, QStringList{QStringLiteral(
                             "Auto Hibernate|System will be hibernate in 0 seconds...")});
}

TEST(AutoCloseTiming, DialogTakesTheActionTextAndActs)
{
    Timing t;
    t.list->Panel2.ensure()->sdbox2->setCurrentIndex(2);
    t.list->Panel2.ensure()->Edit1->setText(QStringLiteral("0"));
    t.onDialog = [](TForm3 &d) { d.Timer1Timer(); };
    t.armCountDown(0);
    t.tick();
    EXPECT_EQ(t.dialogs,
              QStringList{QStringLiteral("Auto Standby|System will be standby in 0 seconds...")});
    EXPECT_EQ(t.power.calls,
              (QStringList{QStringLiteral("CanSuspend"), QStringLiteral("Suspend 0")}));
    EXPECT_EQ(t.host.calls, QStringList{QStringLiteral("Stop")});
    EXPECT_EQ(t.terminated, 1);
}

} // namespace
