#include "audio/tmediaplayer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Peak (0..1) of each quarter second of 16-bit stereo samples at 44.1 kHz.
std::vector<double> quarterPeaks(const QByteArray &raw)
{
    const auto *s = reinterpret_cast<const int16_t *>(raw.constData());
    const qsizetype n = raw.size() / 2;
    const qsizetype window = 44100 / 4 * 2;
    std::vector<double> peaks;
    for (qsizetype i = 0; i + window <= n; i += window) {
        int peak = 0;
        for (qsizetype j = i; j < i + window; ++j)
            peak = std::max(peak, std::abs(int(s[j])));
        peaks.push_back(peak / 32768.0);
    }
    return peaks;
}

TEST(AlarmTone, BeepsEndlesslyAtTheMasterVolume)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("tone.raw"));
    qputenv("DAWNLARK_AUDIO_SINK",
            QByteArrayLiteral("audioconvert ! audioresample ! "
                              "audio/x-raw,format=S16LE,channels=2,rate=44100 ! "
                              "filesink sync=true location=") +
                QFile::encodeName(out));
    MasterVolume::Set(0x80008000); // half of full scale

    TMediaPlayer player;
    player.FileName = QLatin1String(TMediaPlayer::kAlarmTone);
    player.Open();
    EXPECT_EQ(player.Length(), 0) << "an endless tone has no length";
    player.Play();
    QThread::msleep(1600);
    EXPECT_EQ(player.Mode(), TMediaPlayer::mpPlaying);
    EXPECT_GE(player.Position(), 1000);
    player.Close();
    qunsetenv("DAWNLARK_AUDIO_SINK");

    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::vector<double> peaks = quarterPeaks(f.readAll());
    ASSERT_GE(peaks.size(), 5u);
    // 0.5 s of 880 Hz at 0.8 x the gain, 0.5 s of silence, again.
    for (size_t i : {0u, 1u, 4u})
        EXPECT_NEAR(peaks[i], 0.8 * 0x8000 / 65535.0, 0.03) << "quarter " << i;
    for (size_t i : {2u, 3u})
        EXPECT_LT(peaks[i], 0.01) << "quarter " << i;
}

} // namespace
