#include "actions/tsleepinhibitor.h"
#include "logindmock.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// logind's list of inhibitors: "what who why mode" for each.
QStringList inhibitors()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("ListInhibitors"));
    const QDBusMessage reply = QDBusConnection::systemBus().call(call, QDBus::Block, 5000);
    QStringList out;
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {QStringLiteral("error: ") + reply.errorMessage()};
    const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString what, who, why, mode;
        uint uid = 0, pid = 0;
        list.beginStructure();
        list >> what >> who >> why >> mode >> uid >> pid;
        list.endStructure();
        out << QStringList{what, who, why, mode}.join(QLatin1Char(' '));
    }
    list.endArray();
    return out;
}

TEST(SleepInhibitor, HeldUntilReleasedAndNeverLeftBehind)
{
    LogindMock logind;
    ASSERT_TRUE(logind.running());
    const QString ours = QStringLiteral("sleep:idle Dawnlark Player An alarm is ringing block");

    TSleepInhibitor inhibitor;
    inhibitor.hold();
    inhibitor.hold(); // one is enough
    EXPECT_FALSE(inhibitor.held()) << "the answer comes from the event loop";
    ASSERT_TRUE(QTest::qWaitFor([&] { return inhibitor.held(); }, 5000));
    EXPECT_EQ(inhibitors(), QStringList{ours});

    inhibitor.release();
    EXPECT_FALSE(inhibitor.held());
    EXPECT_TRUE(QTest::qWaitFor([] { return inhibitors().isEmpty(); }, 5000));

    // Let go before logind has answered: the answer's descriptor is closed at once.
    inhibitor.hold();
    inhibitor.release();
    QTest::qWait(500);
    EXPECT_FALSE(inhibitor.held());
    EXPECT_TRUE(QTest::qWaitFor([] { return inhibitors().isEmpty(); }, 5000));

    // Gone with its owner, as at exit.
    {
        TSleepInhibitor other;
        other.hold();
        ASSERT_TRUE(QTest::qWaitFor([&] { return other.held(); }, 5000));
    }
    EXPECT_TRUE(QTest::qWaitFor([] { return inhibitors().isEmpty(); }, 5000));
}

TEST(SleepInhibitor, WithoutLogindNothingIsHeldAndNothingWaits)
{
    LogindMock logind;
    logind.stopMock();
    TSleepInhibitor inhibitor;
    inhibitor.hold();
    QTest::qWait(300);
    EXPECT_FALSE(inhibitor.held());
    inhibitor.release();
}

} // namespace
