// Every file the player writes, written by a process that is killed at random
// moments: the target always holds a whole version, and no temporary is left in
// its folder once the next write has run.
#include "session/playlistformats.h"
#include "tests/support/fixtures.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QString writeLoop()
{
    return qEnvironmentVariable("DAWNLARK_BIN_DIR") + QStringLiteral("/../tests/writeloop");
}

QStringList othersIn(const QString &folder, const QString &target)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot);
    names.removeAll(target);
    return names;
}

TEST(KilledWrites, LeaveNoTemporaryBehind)
{
    struct Case
    {
        const char *kind;
        const char *name;
    };
    const Case cases[] = {
        {"save", "Saved list.m3u8"}, // Save List As
        {"list", "list.ini"},
        {"ini", "auto.ini"},
        {"cache", "tags.sqlite"},
    };
    constexpr int kKills = 25;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        QTemporaryDir dir;
        const QString name = QString::fromLatin1(c.name);
        const QString target = dir.filePath(name);
        int seen = 0; // temporaries found right after a kill
        for (int k = 0; k < kKills; ++k) {
            QProcess p;
            p.start(writeLoop(), {QString::fromLatin1(c.kind), target});
            ASSERT_TRUE(p.waitForReadyRead(10000)) << p.errorString().toStdString();
            // Somewhere inside one of the first writes.
            QThread::usleep(QRandomGenerator::global()->bounded(1000u, 40000u));
            p.kill();
            ASSERT_TRUE(p.waitForFinished(5000));
            seen += int(othersIn(dir.path(), name).size());
        }
        RecordProperty(std::string(c.kind) + "_left_after_kills", seen);

        // The target is whole: the next write reads it and goes on.
        QProcess once;
        once.start(writeLoop(), {QString::fromLatin1(c.kind), target, QStringLiteral("once")});
        ASSERT_TRUE(once.waitForFinished(20000));
        EXPECT_EQ(once.exitCode(), 0) << once.readAllStandardError().toStdString();
        EXPECT_EQ(othersIn(dir.path(), name).join(u' ').toStdString(), "");
        if (QLatin1String(c.kind) == QLatin1String("save")) {
            EXPECT_EQ(readPlaylistAnyFormat(target).size(), 20000);
        }
    }
}

} // namespace
