#include "actions/tautoclosetiming.h"
#include "actions/tpoweractions.h"
#include "listfixture.h"
#include "logindmock.h"
#include "player/tform3.h"
#include "playlist/tautoclosepanel.h"
#include "schedule/tautoclosestate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One bus per process: Qt keeps its first system bus connection.
LogindMock *mock = nullptr;

class PowerActions : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        mock = new LogindMock(QStringLiteral(R"({"CanSuspend": "no"})"));
    }
    static void TearDownTestSuite()
    {
        delete mock;
        mock = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(mock->running()) << "logind mock did not start";
        mock->clearLog();
    }

    // Lets a dialog run out its warning of 0 seconds: the first tick acts, and the
    // player ends once logind has answered.
    void expire(const QString &action)
    {
        int terminated = 0;
        TForm3 form(nullptr, &host.window, host.player, action, 0, TPowerActions::system(),
                    [&] { ++terminated; });
        form.Timer1Timer();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return terminated == 1; }, 2 * TPowerActions::callTimeoutMs));
        EXPECT_EQ(terminated, 1);
    }

    // The answer of CanSuspend or CanHibernate, served by the event loop.
    static bool can(void (TPowerActions::*ask)(QObject *, TPowerActions::Answer))
    {
        QObject context;
        int answers = 0;
        bool granted = true;
        (TPowerActions::system().*ask)(&context, [&](bool g) {
            ++answers;
            granted = g;
        });
        EXPECT_EQ(answers, 0) << "the answer comes from the event loop";
        EXPECT_TRUE(QTest::qWaitFor([&] { return answers > 0; }, 2 * TPowerActions::callTimeoutMs));
        return granted;
    }

    FakeHost host;
};

TEST_F(PowerActions, ExpiredTurnOffAsksLogindToPowerOff)
{
    expire(QStringLiteral("Turn off"));
    EXPECT_EQ(mock->calls(), QStringList{QStringLiteral("PowerOff False")});
}

TEST_F(PowerActions, RefusedSuspendIsNotRequested)
{
    expire(QStringLiteral("Standby"));
    EXPECT_EQ(mock->calls(), QStringList{QStringLiteral("CanSuspend")});
}

TEST_F(PowerActions, GrantedHibernateIsRequested)
{
    expire(QStringLiteral("Hibernate"));
    EXPECT_EQ(mock->calls(),
              (QStringList{QStringLiteral("CanHibernate"), QStringLiteral("Hibernate False")}));
}

// logind is asked without waiting: the window answers meanwhile, the dialog's
// buttons are off and a close does not undo what was asked; it goes with the answer.
TEST_F(PowerActions, TheDialogActsOnLogindsAnswerWithoutWaitingForIt)
{
    int terminated = 0;
    TForm3 form(nullptr, &host.window, host.player, QStringLiteral("Hibernate"), 0,
                TPowerActions::system(), [&] { ++terminated; });
    form.show();
    form.Timer1Timer();
    EXPECT_TRUE(form.acting());
    EXPECT_EQ(terminated, 0);
    EXPECT_FALSE(form.Button2->isEnabled() || form.BitBtn1->isEnabled());
    form.reject();
    EXPECT_TRUE(form.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return terminated == 1; }, 2 * TPowerActions::callTimeoutMs));
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(mock->calls(),
              (QStringList{QStringLiteral("CanHibernate"), QStringLiteral("Hibernate False")}));
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("Stop")});
}

// A dialog that is gone before logind answers hears nothing of it.
TEST_F(PowerActions, NoAnswerReachesAContextThatHasGone)
{
    int answers = 0;
    {
        QObject context;
        TPowerActions::system().CanHibernate(&context, [&](bool) { ++answers; });
    }
    QTest::qWait(300);
    EXPECT_EQ(answers, 0);
}

TEST_F(PowerActions, ZeroMinuteCountDownWithNoNoticePowersOff)
{
    ListFixture f;
    TForm_list &list = f.make();
    int terminated = 0;
    TAutoCloseTiming timing(*f.session);
    timing.setWarning(
        dialogWarning(&list, f.host, TPowerActions::system(), [&] { ++terminated; }, {}));
    list.Panel2.ensure()->sdbox2->setCurrentIndex(0);
    list.Panel2.ensure()->Edit1->setText(QStringLiteral("0"));
    list.autoClose().setTrigger(false, QTime(0, 0), 0);
    list.autoClose().arm();
    // The real dialog, modal, with its own one-second timer.
    timing.Timer1Timer();
    EXPECT_EQ(terminated, 1);
    EXPECT_EQ(f.host.calls, QStringList{QStringLiteral("Stop")});
    EXPECT_EQ(mock->calls(), QStringList{QStringLiteral("PowerOff False")});
}

// Last: it takes logind off the bus.
TEST_F(PowerActions, WithoutLogindTheRequestsFailQuietlyAndQuickly)
{
    mock->stopMock();
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(can(&TPowerActions::CanSuspend));
    EXPECT_FALSE(can(&TPowerActions::CanHibernate));
    expire(QStringLiteral("Turn off"));
    EXPECT_LT(t.elapsed(), TPowerActions::callTimeoutMs);
}

} // namespace
