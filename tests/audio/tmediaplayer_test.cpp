#include "audio/tmediaplayer.h"
#include "common/errors.h"
#include "common/pathcodec.h"
#include "tests/support/fixtures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <dirent.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// Read before any test can write it.
const uint32_t initialVolumeWord = MasterVolume::Get();

// Resident memory in bytes, from /proc/self/statm.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

int openDescriptors()
{
    int n = 0;
    if (DIR *d = opendir("/proc/self/fd")) {
        while (readdir(d))
            ++n;
        closedir(d);
    }
    return n;
}

const char kRealTimeSink[] = "fakesink sync=true";
const char kFastSink[] = "fakesink sync=false";

class AudioDevice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        useSink(kRealTimeSink);
        MasterVolume::Set(0xC800C800);
    }
    void TearDown() override { qunsetenv("DAWNLARK_AUDIO_SINK"); }

    static void useSink(const QByteArray &description)
    {
        qputenv("DAWNLARK_AUDIO_SINK", description);
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    QString wav(const QString &name, int ms, double amplitude = 0.5)
    {
        const QString p = path(name);
        fixtures::makeWav(p, ms, 440, amplitude);
        return p;
    }
    void open(const QString &file)
    {
        mp.FileName = file;
        mp.Open();
    }
    // Plays to the end and reports whether the completion notice came in time.
    bool playToEnd(int timeoutMs = 5000)
    {
        QSignalSpy done(&mp, &TMediaPlayer::OnNotify);
        mp.Play();
        return done.wait(timeoutMs);
    }

    QTemporaryDir dir;
    TMediaPlayer mp;
};

TEST_F(AudioDevice, PlaysToTheEndAndReadsStoppedAtItsLength)
{
    open(wav(QStringLiteral("one.wav"), 1000));
    EXPECT_TRUE(mp.Opened());
    EXPECT_EQ(mp.Mode(), TMediaPlayer::mpStopped);
    EXPECT_EQ(mp.Position(), 0);
    EXPECT_NEAR(mp.Length(), 1000, 2);

    QElapsedTimer clock;
    clock.start();
    QSignalSpy done(&mp, &TMediaPlayer::OnNotify);
    mp.Play();
    EXPECT_EQ(mp.Mode(), TMediaPlayer::mpPlaying);
    ASSERT_TRUE(done.wait(5000));
    EXPECT_GE(clock.elapsed(), 900) << "the sink plays in real time";
    EXPECT_EQ(done.count(), 1);
    EXPECT_EQ(mp.NotifyValue, TMediaPlayer::nvSuccessful);
    EXPECT_EQ(mp.Mode(), TMediaPlayer::mpStopped);
    EXPECT_EQ(mp.Position(), mp.Length());
    EXPECT_EQ(mp.ErrorMessage(), QStringLiteral("Unknown error code"));

    // Play at the end starts again from 0.
    mp.Play();
    EXPECT_EQ(mp.Mode(), TMediaPlayer::mpPlaying);
    QTest::qWait(200);
    EXPECT_LT(mp.Position(), 600);
    EXPECT_TRUE(done.wait(5000));
    EXPECT_EQ(mp.Position(), mp.Length());
}

TEST_F(AudioDevice, WithoutAutoRewindPlayAtTheEndCompletesAtOnce)
{
    useSink(kFastSink);
    open(wav(QStringLiteral("one.wav"), 1000));
    mp.AutoRewind = false;
    ASSERT_TRUE(playToEnd());
    ASSERT_TRUE(playToEnd(2000));
    EXPECT_EQ(mp.Mode(), TMediaPlayer::mpStopped);
    EXPECT_EQ(mp.Position(), mp.Length());
}

TEST_F(AudioDevice, PauseTogglesAndStopKeepsThePosition)
{
    open(wav(QStringLiteral("two.wav"), 2000));

    mp.Pause(); // stopped: nothing
    EXPECT_EQ(mp.Mode(), TMediaPlayer::mpStopped);

    mp.Play();
    QTest::qWait(400);
    mp.Pause();
    EXPECT_EQ(mp.Mode(), TMediaPlayer::mpPaused);
    const int32_t paused = mp.Position();
    EXPECT_GT(paused, 200);
    QTest::qWait(300);
    EXPECT_NEAR(mp.Position(), paused, 30) << "a paused device does not move";

    mp.Pause();
    EXPECT_EQ(mp.Mode(), TMediaPlayer::mpPlaying);
    QTest::qWait(300);
    EXPECT_GT(mp.Position(), paused + 150);

    mp.Stop();
    EXPECT_EQ(mp.Mode(), TMediaPlayer::mpStopped);
    const int32_t stopped = mp.Position();
    EXPECT_GT(stopped, paused);
    QTest::qWait(200);
    EXPECT_NEAR(mp.Position(), stopped, 30);

    // Resume of a stopped device falls back to Play, from where it stopped.
    mp.Resume();
    EXPECT_EQ(mp.Mode(), TMediaPlayer::mpPlaying);
    QTest::qWait(100);
    EXPECT_GE(mp.Position(), stopped - 30);
}

TEST_F(AudioDevice, SeekLeavesTheDeviceStoppedThereAndPlayGoesOnFromThere)
{
    open(wav(QStringLiteral("two.wav"), 2000));
    mp.Seek(1500);
    EXPECT_EQ(mp.Mode(), TMediaPlayer::mpStopped);
    EXPECT_EQ(mp.Position(), 1500);
    QTest::qWait(200);
    EXPECT_EQ(mp.Position(), 1500);

    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(playToEnd());
    EXPECT_LT(clock.elapsed(), 1300) << "only the last half second was played";
    EXPECT_EQ(mp.Position(), mp.Length());

    // A seek while playing stops there too.
    mp.Play();
    QTest::qWait(200);
    mp.Seek(300);
    EXPECT_EQ(mp.Mode(), TMediaPlayer::mpStopped);
    QTest::qWait(200);
    EXPECT_EQ(mp.Position(), 300);

    // Out of range positions are clamped; at the end Play rewinds.
    mp.Seek(-5);
    EXPECT_EQ(mp.Position(), 0);
    mp.Seek(999999);
    EXPECT_EQ(mp.Position(), mp.Length());
    mp.Play();
    QTest::qWait(200);
    EXPECT_LT(mp.Position(), 600);
    mp.Rewind();
    EXPECT_EQ(mp.Mode(), TMediaPlayer::mpStopped);
    EXPECT_EQ(mp.Position(), 0);
}

TEST_F(AudioDevice, OperationsWithoutAnOpenDeviceFail)
{
    const std::pair<const char *, std::function<void(TMediaPlayer &)>> ops[] = {
        {"Play", [](TMediaPlayer &m) { m.Play(); }},
        {"Stop", [](TMediaPlayer &m) { m.Stop(); }},
        {"Pause", [](TMediaPlayer &m) { m.Pause(); }},
        {"PauseOnly", [](TMediaPlayer &m) { m.PauseOnly(); }},
        {"Resume", [](TMediaPlayer &m) { m.Resume(); }},
        {"Seek", [](TMediaPlayer &m) { m.Seek(100); }},
        {"Rewind", [](TMediaPlayer &m) { m.Rewind(); }},
        {"Length", [](TMediaPlayer &m) { (void)m.Length(); }},
    };
    // Never opened, and closed again after an open.
    const QString file = wav(QStringLiteral("one.wav"), 1000);
    for (bool afterClose : {false, true}) {
        if (afterClose) {
            open(file);
            mp.Close();
        }
        for (const auto &[name, op] : ops) {
            try {
                op(mp);
                ADD_FAILURE() << name << " did not throw";
            } catch (const EMCIDeviceError &e) {
                EXPECT_EQ(e.message(), QStringLiteral("No MCI device open")) << name;
            }
        }
        EXPECT_NO_THROW(mp.Close());
        EXPECT_FALSE(mp.Opened());
        EXPECT_EQ(mp.Mode(), TMediaPlayer::mpNotReady);
        EXPECT_EQ(mp.Position(), 0);
    }
}

TEST_F(AudioDevice, OpensMp3WavAndAwkwardPaths)
{
    useSink(kFastSink);
    QDir(dir.path()).mkpath(QStringLiteral("sub dir/Grüße"));
    const QString mp3 = path(QStringLiteral("tone.mp3"));
    fixtures::makeMp3(mp3, 1500, QStringLiteral("Title"), QStringLiteral("Artist"));
    const QString odd = path(QStringLiteral("sub dir/Grüße/a b#%20?.wav"));
    fixtures::makeWav(odd, 1500);
    for (const QString &file : {mp3, odd}) {
        SCOPED_TRACE(file.toStdString());
        ASSERT_NO_THROW(open(file));
        EXPECT_NEAR(mp.Length(), 1500, 60);
        EXPECT_TRUE(playToEnd());
    }
}

TEST_F(AudioDevice, FilesThatCannotBePlayedFailTheOpenWithGStreamersText)
{
    useSink(kFastSink);
    const QString shortText = path(QStringLiteral("note.mp3"));
    fixtures::writeFile(shortText, "not a sound\n");
    const QString text = path(QStringLiteral("notes.mp3"));
    fixtures::writeFile(text,
                        QByteArray("These are not the sounds you are looking for.\n").repeated(50));
    const QString empty = path(QStringLiteral("empty.wav"));
    fixtures::writeFile(empty, {});
    const QString folder = path(QStringLiteral("folder.mp3"));
    QDir().mkpath(folder);
    const QString garbage = path(QStringLiteral("noise.wav"));
    QByteArray bytes(64 * 1024, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7919 + i / 13) & 0xFF);
    fixtures::writeFile(garbage, bytes);

    const struct
    {
        QString file;
        QString message; // empty: any text will do
    } cases[] = {
        {shortText, QStringLiteral("Could not determine type of stream.")},
        {text, QStringLiteral("This appears to be a text file")},
        {path(QStringLiteral("missing.mp3")), QStringLiteral("Resource not found.")},
        {empty, QStringLiteral("Stream contains no data.")},
        {folder, {}},
        {garbage, {}},
    };
    const QString good = wav(QStringLiteral("one.wav"), 1000);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        open(good); // a failed open closes what was open before
        mp.FileName = c.file;
        try {
            mp.Open();
            ADD_FAILURE() << "opened";
        } catch (const EMCIDeviceError &e) {
            if (!c.message.isEmpty()) {
                EXPECT_EQ(e.message(), c.message);
            }
            EXPECT_FALSE(e.message().isEmpty());
            EXPECT_EQ(mp.ErrorMessage(), e.message());
        }
        EXPECT_FALSE(mp.Opened());
        EXPECT_EQ(mp.Mode(), TMediaPlayer::mpNotReady);
    }
}

// A named pipe would block the open until a writer comes and /dev/zero would
// never end; both must fail like any other file that cannot be played.
TEST_F(AudioDevice, PathsThatAreNoRegularFileFailTheOpenAtOnce)
{
    useSink(kFastSink);
    const QString fifo = path(QStringLiteral("pipe.mp3"));
    ASSERT_EQ(mkfifo(encodePath(fifo).constData(), 0600), 0);
    const QString folder = path(QStringLiteral("folder.wav"));
    QDir().mkpath(folder);
    const QString unreadable = wav(QStringLiteral("locked.wav"), 500);
    ::chmod(encodePath(unreadable).constData(), 0);
    QStringList cases{fifo, QStringLiteral("/dev/zero"), folder};
    if (geteuid() != 0) // root reads it all the same
        cases << unreadable;
    const QString good = wav(QStringLiteral("one.wav"), 500);
    for (const QString &file : cases) {
        SCOPED_TRACE(file.toStdString());
        open(good);
        mp.FileName = file;
        QElapsedTimer clock;
        clock.start();
        EXPECT_THROW(mp.Open(), EMCIDeviceError);
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_FALSE(mp.Opened());
        EXPECT_FALSE(mp.ErrorMessage().isEmpty());
        ASSERT_NO_THROW(open(good)); // and the device goes on working
        EXPECT_TRUE(playToEnd());
    }
}

// Every message GStreamer posts holds its element; one left behind keeps a
// whole pipeline, with its sockets and buffers, alive for good.
TEST_F(AudioDevice, OpeningAgainAndAgainLeaksNeitherDescriptorsNorMemory)
{
    useSink(kFastSink);
    const QString file = wav(QStringLiteral("short.wav"), 200);
    open(file);
    mp.Play();
    mp.Close();
    const int first = openDescriptors();
    [[maybe_unused]] const qint64 firstResident = residentBytes(); // unread under ASan
    for (int i = 0; i < 200; ++i) {
        open(file);
        if (i % 4 == 0) {
            EXPECT_TRUE(playToEnd(2000));
        }
        mp.Close();
    }
    EXPECT_LE(openDescriptors(), first + 3);
#ifndef __SANITIZE_ADDRESS__ // its quarantine of freed memory grows by design
    // A pipeline kept alive costs about 100 KB: 200 of them would be 20 MB.
    EXPECT_LT(residentBytes() - firstResident, 6 * 1024 * 1024);
#endif
}

TEST_F(AudioDevice, BadOrStuckOutputFailsTheOpen)
{
    const QString file = wav(QStringLiteral("one.wav"), 1000);
    useSink("nosuchelement ! fakesink");
    mp.FileName = file;
    try {
        mp.Open();
        ADD_FAILURE() << "opened";
    } catch (const EMCIDeviceError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("nosuchelement"))) << e.what();
    }
    EXPECT_FALSE(mp.Opened());

    // An output that never accepts data: the open gives up instead of hanging.
    useSink("valve drop=true ! fakesink");
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(mp.Open(), EMCIDeviceError);
    EXPECT_LT(clock.elapsed(), 8000);
    EXPECT_FALSE(mp.Opened());
}

TEST_F(AudioDevice, AnErrorWhilePlayingStopsTheDeviceWithoutThrowing)
{
    useSink("identity error-after=20 ! fakesink sync=false");
    open(wav(QStringLiteral("two.wav"), 2000));
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(mp.NotifyValue, TMediaPlayer::nvFailure);
    EXPECT_EQ(mp.Mode(), TMediaPlayer::mpStopped);
    EXPECT_NE(mp.ErrorMessage(), QStringLiteral("Unknown error code"));
    EXPECT_NO_THROW(mp.Play());
    EXPECT_EQ(mp.Mode(), TMediaPlayer::mpStopped);
    // The next file opens and plays normally.
    useSink(kFastSink);
    open(wav(QStringLiteral("one.wav"), 1000));
    EXPECT_TRUE(playToEnd());
    EXPECT_EQ(mp.NotifyValue, TMediaPlayer::nvSuccessful);
}

class MasterVolumeOutput : public AudioDevice
{
protected:
    // Plays `file` through a WAV recorder and returns the recorded peak.
    double recordedPeak(const QString &file, const std::function<void()> &afterOpen = {})
    {
        const QString out = path(QStringLiteral("out.wav"));
        QFile::remove(out);
        useSink("audioconvert ! wavenc ! filesink sync=false location=\"" + out.toUtf8() + '"');
        open(file);
        if (afterOpen)
            afterOpen();
        EXPECT_TRUE(playToEnd());
        mp.Close(); // the recorder finishes its header
        const fixtures::WavStats stats = fixtures::wavStats(out);
        EXPECT_NEAR(stats.seconds, 1.0, 0.05);
        return stats.peak;
    }
};

TEST_F(MasterVolumeOutput, TheWordIsTheLoudnessOfDevicesOpenedBeforeAndAfter)
{
    EXPECT_EQ(initialVolumeWord, 0xFFFFFFFFu);
    const QString tone = wav(QStringLiteral("tone.wav"), 1000, 0.8);

    MasterVolume::Set(0xFFFFFFFF);
    EXPECT_NEAR(recordedPeak(tone), 0.8, 0.01);

    // Written before the open: level 200 of the player's scale, then level 100.
    MasterVolume::Set(0xC800C800);
    EXPECT_EQ(MasterVolume::Get(), 0xC800C800u);
    const double top = recordedPeak(tone);
    EXPECT_NEAR(top, 0.8 * 51200 / 65535, 0.01);
    MasterVolume::Set(0x64006400);
    EXPECT_NEAR(recordedPeak(tone), top / 2, 0.01);

    // Written while the device is open, and the louder channel counts.
    MasterVolume::Set(0xFFFFFFFF);
    EXPECT_NEAR(recordedPeak(tone, [] { MasterVolume::Set(0x00006400); }), top / 2, 0.01);
    EXPECT_EQ(recordedPeak(tone, [] { MasterVolume::Set(0); }), 0.0);
    EXPECT_EQ(recordedPeak(tone), 0.0) << "0 stays in force for the next device";
}

} // namespace

// Paths are bytes: a name that is no UTF-8 must reach the device as it is on disk.
TEST_F(MasterVolumeOutput, AFileNamedWithBytesThatAreNoUtf8IsHeard)
{
    const QString plain = wav(QStringLiteral("plain.wav"), 1000);
    const QByteArray raw = QFile::encodeName(dir.path()) + "/caf\xE9.wav";
    ASSERT_EQ(std::rename(QFile::encodeName(plain).constData(), raw.constData()), 0);
    const QString named = decodePath(raw);
    ASSERT_EQ(encodePath(named), raw);
    EXPECT_GT(recordedPeak(named), 0.3);
}
