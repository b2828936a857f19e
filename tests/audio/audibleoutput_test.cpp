#include "audio/taudibleoutput.h"
#include "audio/tmediaplayer.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A real PulseAudio with two null sinks on a socket of its own, for this process.
class SoundServer
{
public:
    SoundServer()
    {
        const QString socket = m_dir.filePath(QStringLiteral("native"));
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(
            QStringLiteral("pulseaudio"),
            {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
             QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--log-target=stderr"),
             QStringLiteral("--log-level=error"), QStringLiteral("-L"),
             QStringLiteral("module-null-sink sink_name=nullsink rate=44100 channels=2"),
             QStringLiteral("-L"),
             QStringLiteral("module-null-sink sink_name=othersink rate=44100 channels=2"),
             QStringLiteral("-L"),
             QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket});
        qputenv("PULSE_SERVER", (QStringLiteral("unix:") + socket).toUtf8());
        for (int i = 0; i < 100 && !pactl({QStringLiteral("info")}).ok; ++i)
            QTest::qWait(50);
        pactl({QStringLiteral("set-default-sink"), QStringLiteral("nullsink")});
    }
    ~SoundServer()
    {
        m_server.terminate();
        m_server.waitForFinished(5000);
        qunsetenv("PULSE_SERVER");
    }

    struct Result
    {
        bool ok;
        QString out;
    };
    Result pactl(const QStringList &args) const
    {
        QProcess p;
        p.start(QStringLiteral("pactl"), args);
        p.waitForFinished(10000);
        return {p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
                QString::fromUtf8(p.readAllStandardOutput())};
    }

    struct Sink
    {
        bool muted;
        int volume; // percent, first channel
        bool suspended;
        bool operator==(const Sink &) const = default;
    };
    void set(const QString &sink, Sink s) const
    {
        pactl({QStringLiteral("set-sink-mute"), sink,
               s.muted ? QStringLiteral("1") : QStringLiteral("0")});
        pactl({QStringLiteral("set-sink-volume"), sink,
               QString::number(s.volume) + QLatin1Char('%')});
        pactl({QStringLiteral("suspend-sink"), sink,
               s.suspended ? QStringLiteral("1") : QStringLiteral("0")});
    }
    Sink get(const QString &sink) const
    {
        Sink s{};
        s.muted = pactl({QStringLiteral("get-sink-mute"), sink}).out.contains(QLatin1String("yes"));
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral(R"(/\s*(\d+)%)"))
                .match(pactl({QStringLiteral("get-sink-volume"), sink}).out);
        s.volume = m.hasMatch() ? m.captured(1).toInt() : -1;
        for (const QString &line :
             pactl({QStringLiteral("list"), QStringLiteral("sinks"), QStringLiteral("short")})
                 .out.split(QLatin1Char('\n')))
            if (line.section(QLatin1Char('\t'), 1, 1) == sink)
                s.suspended = line.contains(QLatin1String("SUSPENDED"));
        return s;
    }

private:
    QTemporaryDir m_dir;
    QProcess m_server;
};

std::ostream &operator<<(std::ostream &os, const SoundServer::Sink &s)
{
    return os << (s.muted ? "muted " : "on ") << s.volume << "%"
              << (s.suspended ? " suspended" : "");
}

const QString kSink = QStringLiteral("nullsink");

// Waits until the server has answered all that was asked.
void settle(TAudibleOutput &output)
{
    QSignalSpy settled(&output, &TAudibleOutput::settled);
    ASSERT_TRUE(settled.wait(5000));
    // A put-back's last answers, and the suspend's second look, come just after.
    while (settled.wait(300)) {
    }
}

struct Case
{
    const char *name;
    SoundServer::Sink user;
    SoundServer::Sink alarm; // what the alarm makes of it, floor 50
    QStringList note;
};

TEST(AudibleOutput, MakesTheSinkAudibleForTheAlarmAndPutsBackWhatTheUserHad)
{
    const QString muted = QStringLiteral("The sound was muted; it is on for the alarm.");
    const QString suspended =
        QStringLiteral("The sound output was suspended; it is on for the alarm.");
    const Case cases[] = {
        {"muted", {true, 80, false}, {false, 80, false}, {muted}},
        {"at 0 %",
         {false, 0, false},
         {false, 50, false},
         {QStringLiteral("The sound was at 0 %; it is at 50 % for the alarm.")}},
        {"quiet",
         {false, 30, false},
         {false, 50, false},
         {QStringLiteral("The sound was at 30 %; it is at 50 % for the alarm.")}},
        {"suspended", {false, 70, true}, {false, 70, false}, {suspended}},
        {"all three",
         {true, 0, true},
         {false, 50, false},
         {muted, QStringLiteral("The sound was at 0 %; it is at 50 % for the alarm."), suspended}},
        {"audible", {false, 70, false}, {false, 70, false}, {}},
    };
    SoundServer server;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.set(kSink, c.user);
        TAudibleOutput output;
        QSignalSpy notes(&output, &TAudibleOutput::noteChanged);
        output.engage(50);
        settle(output);
        EXPECT_EQ(server.get(kSink), c.alarm);
        EXPECT_EQ(output.note(), c.note.join(QLatin1Char('\n')));
        EXPECT_EQ(notes.isEmpty(), c.note.isEmpty());

        // A re-ring after a snooze finds it as the alarm left it: nothing more.
        output.engage(50);
        settle(output);
        EXPECT_EQ(server.get(kSink), c.alarm);

        output.restore();
        if (!c.note.isEmpty())
            settle(output);
        EXPECT_EQ(server.get(kSink), c.user);
        EXPECT_TRUE(output.changes().isEmpty());
    }
}

TEST(AudibleOutput, LeavesASinkTheUserChangedDuringTheAlarm)
{
    SoundServer server;
    server.set(kSink, {true, 10, false});
    TAudibleOutput output;
    output.engage(50);
    settle(output);
    ASSERT_EQ(server.get(kSink), (SoundServer::Sink{false, 50, false}));
    server.set(kSink, {false, 35, false});
    output.restore();
    settle(output);
    EXPECT_EQ(server.get(kSink), (SoundServer::Sink{false, 35, false}));

    // Muted again by the user: that is theirs too.
    TAudibleOutput second;
    second.engage(50);
    settle(second);
    ASSERT_EQ(server.get(kSink), (SoundServer::Sink{false, 50, false}));
    server.pactl({QStringLiteral("set-sink-mute"), kSink, QStringLiteral("1")});
    second.restore();
    settle(second);
    EXPECT_EQ(server.get(kSink), (SoundServer::Sink{true, 50, false}));
}

TEST(AudibleOutput, FloorZeroLeavesTheSinkAlone)
{
    SoundServer server;
    server.set(kSink, {true, 0, true});
    TAudibleOutput output;
    output.engage(0);
    QTest::qWait(300);
    EXPECT_EQ(server.get(kSink), (SoundServer::Sink{true, 0, true}));
    EXPECT_TRUE(output.changes().isEmpty());
}

TEST(AudibleOutput, TheSinkOfOurStreamIsTheOneMadeAudible)
{
    SoundServer server;
    server.set(kSink, {true, 0, false});
    server.set(QStringLiteral("othersink"), {true, 0, false});
    // The server routes this process's stream to the sink that is not the default.
    qputenv("DAWNLARK_AUDIO_SINK", "pulsesink device=othersink");
    TMediaPlayer player;
    player.FileName = QLatin1String(TMediaPlayer::kAlarmTone);
    player.Open();
    player.Play();
    qunsetenv("DAWNLARK_AUDIO_SINK");
    TAudibleOutput output;
    output.engage(50);
    settle(output);
    EXPECT_EQ(server.get(QStringLiteral("othersink")), (SoundServer::Sink{false, 50, false}));
    EXPECT_EQ(server.get(kSink), (SoundServer::Sink{true, 0, false}));
    player.Close();
    output.restore();
    settle(output);
    EXPECT_EQ(server.get(QStringLiteral("othersink")), (SoundServer::Sink{true, 0, false}));
}

TEST(AudibleOutput, TheEndOfTheProcessPutsBackBeforeItGoes)
{
    SoundServer server;
    server.set(kSink, {true, 5, true});
    auto output = std::make_unique<TAudibleOutput>();
    output->engage(40);
    settle(*output);
    ASSERT_EQ(server.get(kSink), (SoundServer::Sink{false, 40, false}));
    // Exit: the put-back is asked for and the process goes at once.
    output->restore();
    output.reset();
    EXPECT_EQ(server.get(kSink), (SoundServer::Sink{true, 5, true}));
}

TEST(AudibleOutput, APlayerThatTakesOverPutsBackWhatTheFirstChanged)
{
    SoundServer server;
    server.set(kSink, {true, 20, false});
    TAudibleOutput first;
    first.engage(50);
    settle(first);
    const QString state = first.state();
    const QString note = first.note();
    first.forget();
    EXPECT_TRUE(first.changes().isEmpty());

    TAudibleOutput second;
    second.inherit(state);
    EXPECT_EQ(second.note(), note);
    second.engage(50);
    settle(second);
    ASSERT_EQ(server.get(kSink), (SoundServer::Sink{false, 50, false}));
    second.restore();
    settle(second);
    EXPECT_EQ(server.get(kSink), (SoundServer::Sink{true, 20, false}));

    // What does not read is left alone.
    TAudibleOutput third;
    third.inherit(QStringLiteral("[{\"sink\":\"nullsink\",\"volume\":[\"x\"]}]"));
    third.inherit(QStringLiteral("not json"));
    EXPECT_TRUE(third.changes().isEmpty());
}

TEST(AudibleOutput, WithoutASoundServerNothingChangesAndNothingWaits)
{
    QTemporaryDir dir;
    qputenv("PULSE_SERVER",
            (QStringLiteral("unix:") + dir.filePath(QStringLiteral("none"))).toUtf8());
    TAudibleOutput output;
    QElapsedTimer t;
    t.start();
    output.engage(50);
    EXPECT_LT(t.elapsed(), 100);
    settle(output);
    EXPECT_TRUE(output.changes().isEmpty());
    output.restore();
    output.restoreNow();
    qunsetenv("PULSE_SERVER");
}

} // namespace
