#include "player/tform3.h"
#include "tests/actions/fakes.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct Dialog
{
    FakeHost host;
    FakePower power;
    int terminated = 0;
    TForm3 form;
    Dialog(const QString &action, int seconds)
        : form(nullptr, &host.window, host.player, action, seconds, power, [this] { ++terminated; })
    {
    }
};

struct Wording
{
    const char *action;
    const char *title;
    const char *line;
    TForm3::Action kind;
};

TEST(TForm3, TitleButtonAndLineFollowTheAction)
{
    const Wording cases[] = {
        {"Turn off", "Auto Turn off", "System will be shutdown in 30 seconds...",
         TForm3::Action::TurnOff},
        {"Hibernate", "Auto Hibernate", "System will be hibernate in 30 seconds...",
         TForm3::Action::Hibernate},
        {"Standby", "Auto Standby", "System will be standby in 30 seconds...",
         TForm3::Action::Standby},
        {"Shutdown", "Auto Shutdown", "System will be shutdown in 30 seconds...",
         TForm3::Action::Shutdown},
        {"", "Auto ", "System will be shutdown in 30 seconds...", TForm3::Action::Other},
        {"standby", "Auto standby", "System will be shutdown in 30 seconds...",
         TForm3::Action::Other},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.action);
        Dialog d(QString::fromUtf8(c.action), 30);
        EXPECT_EQ(d.form.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(d.form.Button2->text(), QString::fromUtf8(c.action));
        EXPECT_EQ(d.form.Label3->text(), QString::fromUtf8(c.line));
        EXPECT_EQ(d.form.action(), c.kind);
        EXPECT_EQ(d.form.remainingSeconds(), 30);
    }
}

TEST(TForm3, LayoutAndWindowFlags)
{
    Dialog d(QStringLiteral("Turn off"), 5);
    EXPECT_EQ(d.form.size(), QSize(302, 63));
    EXPECT_EQ(d.form.Label3->pos(), QPoint(21, 8));
    EXPECT_EQ(d.form.Button2->geometry(), QRect(88, 32, 65, 22));
    EXPECT_EQ(d.form.BitBtn1->geometry(), QRect(168, 32, 65, 22));
    EXPECT_EQ(d.form.BitBtn1->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(d.form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(d.form.Timer1->isActive());
    EXPECT_EQ(d.form.Timer1->interval(), 1000);
}

TEST(TForm3, CentredOnTheMainWindow)
{
    Dialog d(QStringLiteral("Turn off"), 5);
    d.host.window.setGeometry(400, 300, 275, 116);
    d.host.window.show();
    d.form.show();
    EXPECT_EQ(d.form.frameGeometry().center(), d.host.window.frameGeometry().center());
    d.form.reject();
}

TEST(TForm3, CountsDownThenActsOnTheTickAfterZero)
{
    Dialog d(QStringLiteral("Turn off"), 30);
    for (int i = 0; i < 30; ++i)
        d.form.Timer1Timer();
    EXPECT_EQ(d.form.Label3->text(), QStringLiteral("System will be shutdown in 0 seconds..."));
    EXPECT_EQ(d.form.remainingSeconds(), 0);
    EXPECT_TRUE(d.host.calls.isEmpty());
    EXPECT_TRUE(d.power.calls.isEmpty());
    EXPECT_EQ(d.terminated, 0);

    d.form.Timer1Timer();
    EXPECT_FALSE(d.form.Timer1->isActive());
    EXPECT_EQ(d.host.calls, QStringList{QStringLiteral("Stop")});
    EXPECT_EQ(d.power.calls, QStringList{QStringLiteral("PowerOff 0")});
    EXPECT_EQ(d.terminated, 1);
}

TEST(TForm3, NegativeWarningActsOnTheFirstTick)
{
    Dialog d(QStringLiteral("Turn off"), -5);
    EXPECT_EQ(d.form.Label3->text(), QStringLiteral("System will be shutdown in 0 seconds..."));
    d.form.Timer1Timer();
    EXPECT_EQ(d.terminated, 1);
}

struct Outcome
{
    const char *action;
    bool granted;
    bool button;       // the action button instead of expiry
    const char *power; // the requests in order, comma-separated
};

TEST(TForm3, PowerActionByCaptionOnExpiryAndOnTheButton)
{
    const Outcome cases[] = {
        {"Turn off", true, false, "PowerOff 0"},
        {"Turn off", true, true, "PowerOff 0"},
        {"Shutdown", true, false, "PowerOff 0"},
        {"Shutdown", true, true, ""},
        {"Standby", true, false, "CanSuspend,Suspend 0"},
        {"Standby", false, true, "CanSuspend"},
        {"Hibernate", true, true, "CanHibernate,Hibernate 0"},
        {"Hibernate", false, false, "CanHibernate"},
        {"", true, false, ""},
        {"Reboot", true, true, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.action) + (c.button ? " button" : " expiry") +
                     (c.granted ? "" : " refused"));
        Dialog d(QString::fromUtf8(c.action), 0);
        d.power.canSuspend = d.power.canHibernate = c.granted;
        if (c.button)
            d.form.Button2->click();
        else
            d.form.Timer1Timer();
        EXPECT_EQ(d.power.calls.join(QLatin1Char(',')), QString::fromUtf8(c.power));
        EXPECT_EQ(d.host.calls, QStringList{QStringLiteral("Stop")});
        EXPECT_EQ(d.terminated, 1);
        EXPECT_FALSE(d.form.Timer1->isActive());
    }
}

TEST(TForm3, PowerOffGoesAheadWhenStopFails)
{
    FakeHost host;
    host.player.onStop = [] { throw std::runtime_error("device gone"); };
    FakePower power;
    int terminated = 0;
    TForm3 form(nullptr, &host.window, host.player, QStringLiteral("Turn off"), 0, power,
                [&] { ++terminated; });
    form.Timer1Timer();
    EXPECT_EQ(power.calls, QStringList{QStringLiteral("PowerOff 0")});
    EXPECT_EQ(terminated, 1);
}

TEST(TForm3, CancelAndCloseOnlyStopTheCountDown)
{
    for (bool byTitleBar : {false, true}) {
        SCOPED_TRACE(byTitleBar ? "title bar" : "Cancel");
        Dialog d(QStringLiteral("Turn off"), 10);
        d.form.show();
        if (byTitleBar)
            d.form.close();
        else
            d.form.BitBtn1->click();
        EXPECT_FALSE(d.form.isVisible());
        EXPECT_FALSE(d.form.Timer1->isActive());
        EXPECT_TRUE(d.host.calls.isEmpty());
        EXPECT_TRUE(d.power.calls.isEmpty());
        EXPECT_EQ(d.terminated, 0);
    }
}

TEST(TForm3, EnterAndEscapeWorkTheButtons)
{
    struct Keys
    {
        const char *what;
        std::vector<Qt::Key> keys;
        bool acts;
    };
    const Keys cases[] = {
        {"Enter at once cancels", {Qt::Key_Return}, false},
        {"Escape cancels", {Qt::Key_Escape}, false},
        {"Tab to the action, Escape still cancels", {Qt::Key_Tab, Qt::Key_Escape}, false},
        {"Tab to the action and Enter acts", {Qt::Key_Tab, Qt::Key_Enter}, true},
        {"Tab round to Cancel and Enter cancels",
         {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return},
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Dialog d(QStringLiteral("Turn off"), 10);
        d.form.show();
        ASSERT_EQ(d.form.focusWidget(), d.form.BitBtn1);
        for (Qt::Key key : c.keys)
            QTest::keyClick(d.form.focusWidget(), key);
        EXPECT_FALSE(d.form.isVisible());
        EXPECT_FALSE(d.form.Timer1->isActive());
        EXPECT_EQ(d.power.calls,
                  c.acts ? QStringList{QStringLiteral("PowerOff 0")} : QStringList());
        EXPECT_EQ(d.terminated, c.acts ? 1 : 0);
    }
}

TEST(TForm3, RealTimerDrivesTheModalLoop)
{
    // One real second: the dialog's own timer reaches the action inside exec().
    Dialog d(QStringLiteral("Standby"), 0);
    d.form.exec();
    EXPECT_EQ(d.power.calls,
              (QStringList{QStringLiteral("CanSuspend"), QStringLiteral("Suspend 0")}));
    EXPECT_EQ(d.terminated, 1);
}

} // namespace
