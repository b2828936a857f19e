// The main window's recurring work: the 50-ms scroll of the title strip with its
// repaint, the once-a-second status poll while a file plays, and the window's
// start-up. Run by hand: build/bench/player_bench (offscreen, fakesink).
#include "audio/tmediaplayer.h"
#include "common/exedir.h"
#include "player/tform_main.h"
#include "player/tstriplabel.h"
#include "session/tsession.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
QTemporaryDir *folder = nullptr;
} // namespace

static void BM_TitleStripTick(benchmark::State &state)
{
    TSession session;
    TForm_main w(session);
    w.show();
    QCoreApplication::processEvents();
    w.setTitleStrip(QStringLiteral("12. Some Artist - A Title Long Enough"));
    const int renders = w.message_word->renderCount();
    for (auto _ : state) {
        w.Timer1Timer();
        w.messages_window->repaint();
    }
    // The caption is drawn once; every tick only moves its picture.
    state.counters["renders"] = w.message_word->renderCount() - renders;
}
BENCHMARK(BM_TitleStripTick)->Unit(benchmark::kMicrosecond);

static void BM_StatusPollPlaying(benchmark::State &state)
{
    const QString file = folder->filePath(QStringLiteral("long.wav"));
    QProcess::execute(QStringLiteral("sox"),
                      {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("8000"),
                       QStringLiteral("-c"), QStringLiteral("1"), file, QStringLiteral("synth"),
                       QStringLiteral("600"), QStringLiteral("sine"), QStringLiteral("440")});
    TSession session;
    TForm_main w(session);
    w.core().device().FileName = file;
    w.core().device().Open();
    w.core().device().Play();
    for (auto _ : state)
        w.show_ztTimer();
    w.core().device().Close();
}
BENCHMARK(BM_StatusPollPlaying)->Unit(benchmark::kMicrosecond);

static void BM_MainWindowStartUp(benchmark::State &state)
{
    for (auto _ : state) {
        TSession session;
        TForm_main w(session);
        benchmark::DoNotOptimize(w.vol);
    }
}
BENCHMARK(BM_MainWindowStartUp)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("DAWNLARK_AUDIO_SINK"))
        qputenv("DAWNLARK_AUDIO_SINK", "fakesink sync=true");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    folder = &dir;
    overrideExeDirectory(dir.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
