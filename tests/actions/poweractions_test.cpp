#include "actions/tautoclosetiming.h"
#include "actions/tform3.h"
#include "actions/tpoweractions.h"
#include "listfixture.h"
#include "logindmock.h"
#include "schedule/tautoclosepanel.h"
#include "schedule/tautoclosestate.h"

#include <QComboBox>
#include <QLineEdit>

#include <QElapsedTimer>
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

    // Lets a dialog run out its warning of 0 seconds: the first tick acts.
    void expire(const QString &action)
    {
        int terminated = 0;
        TForm3 form(nullptr, host, action, 0, TPowerActions::system(), [&] { ++terminated; });
        form.Timer1Timer();
        EXPECT_EQ(terminated, 1);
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

TEST_F(PowerActions, ZeroMinuteCountDownWithNoNoticePowersOff)
{
    ListFixture f;
    TForm_list &list = f.make();
    int terminated = 0;
    TAutoCloseTiming timing(list, f.host, TPowerActions::system(), [&] { ++terminated; });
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
    EXPECT_FALSE(TPowerActions::system().CanSuspend());
    EXPECT_FALSE(TPowerActions::system().CanHibernate());
    expire(QStringLiteral("Turn off"));
    EXPECT_LT(t.elapsed(), TPowerActions::callTimeoutMs);
}

} // namespace
