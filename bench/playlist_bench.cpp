// Playlist editing at scale: refresh and add on 1,000 and 10,000 entries, load of a
// 10,000-line file, drops of 1,000 and 10,000 files onto an empty list and of
// 10,000 onto 10,000 entries. Files are made in a temporary folder; the refresh
// runs warm (the files in the page cache and their tags in the tag cache after the
// first pass). Refresh, add and load count until each entry carries its tag name; a drop
// until every entry is listed and list.ini written (the tag names follow).
#include "common/exedir.h"
#include "common/guard.h"
#include "playlist/tform_list.h"
#include "playlist/tplayerhost.h"
#include "session/playlistformats.h"
#include "session/tlistbox.h"
#include "session/tplaybackcore.h"
#include "session/tplaylist.h"
#include "session/tservicecontrol.h"
#include "session/tsession.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

class BenchHost : public TPlayerHost
{
public:
    QWidget window;
    QStringList choice;
    mutable TPlaybackCore core;

    QWidget *mainWindow() override { return &window; }
    TSkinEngine *skinEngine() override { return nullptr; }
    QStringList chooseFiles(const QString &, bool) override { return choice; }
};

struct Library
{
    QTemporaryDir dir;
    QStringList files;

    explicit Library(int count)
    {
        QByteArray tag("TAG");
        tag += QByteArray("Title").leftJustified(30, '\0') +
               QByteArray("Artist").leftJustified(30, '\0');
        tag = tag.leftJustified(128, '\0');
        const QByteArray body = QByteArray(2048, 'a') + tag;
        for (int i = 0; i < count; ++i) {
            const QString path = dir.filePath(QStringLiteral("track%1.mp3").arg(i));
            QFile f(path);
            f.open(QIODevice::WriteOnly);
            f.write(body);
            files << path;
        }
        overrideExeDirectory(dir.path());
    }
};

// Until the names read in the background are all in the list.
void waitForNames(TForm_list &form)
{
    while (form.playlist().namesPending())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Until the file work given (a Load, a Save, an intake) is done.
void settle(const TSession &session)
{
    while (session.intakeBusy())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The playlist window on a session of its own, which plays on the host's core.
struct BenchWindow
{
    explicit BenchWindow(BenchHost &host)
        : session(std::make_unique<TServiceControl>(QStringLiteral("/bin/true"),
                                                    QDBusConnection(QStringLiteral("none"))),
                  &host.core)
    {
        form = std::make_unique<TForm_list>(&host, session);
    }
    TForm_list *operator->() const { return form.get(); }
    TForm_list &operator*() const { return *form; }

    TSession session;
    std::unique_ptr<TForm_list> form;
};

void BM_Refresh(benchmark::State &state)
{
    Library lib(int(state.range(0)));
    BenchHost host;
    BenchWindow form(host);
    (void)form->playlist().replace(lib.files);
    form->bt4Click(); // warm the caches
    waitForNames(*form);
    for (auto _ : state) {
        form->bt4Click();
        waitForNames(*form);
    }
    if (form->playlist().listbox_show().Count() != lib.files.size() ||
        form->playlist().listbox_show().Strings(int(lib.files.size()) - 1) !=
            QStringLiteral("%1. Artist - Title").arg(lib.files.size()))
        state.SkipWithError("refresh lost entries or names");
}
BENCHMARK(BM_Refresh)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Add(benchmark::State &state)
{
    Library lib(int(state.range(0)));
    BenchHost host;
    BenchWindow form(host);
    host.choice = lib.files;
    form->N11Click(); // warm the caches
    waitForNames(*form);
    for (auto _ : state) {
        state.PauseTiming();
        form->playlist().clear();
        state.ResumeTiming();
        form->N11Click();
        waitForNames(*form);
    }
}
BENCHMARK(BM_Add)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State &state)
{
    Library lib(10000);
    BenchHost host;
    BenchWindow form(host);
    const QString file = lib.dir.filePath(QStringLiteral("saved.txt"));
    (void)form->playlist().replace(lib.files);
    form->setDialogRunner([&](QFileDialog *) { return file; });
    form->SaveSBtnClick();
    settle(form.session);
    for (auto _ : state) {
        form->LoadSBtnClick();
        settle(form.session);
        waitForNames(*form);
    }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

// A drop of N files onto a list of M entries, until all are listed and list.ini is
// written; the M entries name other files of the same folder.
void BM_Drop(benchmark::State &state)
{
    const int n = int(state.range(0)), m = int(state.range(1));
    Library lib(n + m);
    const QStringList before = lib.files.mid(n), dropped = lib.files.first(n);
    BenchHost host;
    BenchWindow form(host);
    for (auto _ : state) {
        state.PauseTiming();
        waitForNames(*form);
        form->playlist().clear();
        (void)form->playlist().append(before);
        waitForNames(*form);
        state.ResumeTiming();
        form->dropFiles(dropped);
        settle(form.session);
    }
    if (form->playlist().listbox_show().Count() != n + m)
        state.SkipWithError("drop lost entries");
}
BENCHMARK(BM_Drop)
    ->ArgNames({"files", "onto"})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({10000, 10000})
    ->Unit(benchmark::kMillisecond);

// The resident set's peak in MB since the last resetPeak(), from /proc.
double peakRssMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// Reading an XSPF file just under the size limit: time, and how far the resident
// set rises above where it stood (the entries themselves take some of it).
void BM_ReadXspf(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("big.xspf"));
    {
        // Written entry by entry, so that no list of it stays in the heap.
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<playlist xmlns=\"http://xspf.org/ns/0/\" version=\"1\">\n  <trackList>\n");
        const QByteArray folder = "file:///srv/music/" + QByteArray(120, 'f');
        for (int i = 0; i < 240000; ++i)
            out.write("    <track>\n      <location>" + folder + "/track%20" +
                      QByteArray::number(i) + ".mp3</location>\n      <title>Artist - Title " +
                      QByteArray::number(i) + "</title>\n    </track>\n");
        out.write("  </trackList>\n</playlist>\n");
    }
    const qint64 size = QFileInfo(file).size();
    double rise = 0;
    for (auto _ : state) {
        resetPeak();
        const double before = peakRssMb();
        const QStringList entries = readPlaylistAnyFormat(file);
        rise = std::max(rise, peakRssMb() - before);
        if (entries.size() != 240000)
            state.SkipWithError("entries lost");
    }
    state.counters["file_MB"] = double(size) / (1 << 20);
    state.counters["rss_rise_MB"] = rise;
}
BENCHMARK(BM_ReadXspf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A cache of its own, which the first pass of each row fills.
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    QApplication app(argc, argv);
    setErrorBoxPresenter([](const QString &m) { qWarning("%s", qPrintable(m)); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
