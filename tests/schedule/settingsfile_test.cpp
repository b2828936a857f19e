#include "common/errors.h"
#include "schedule/autoplaysettings.h"
#include "schedule/convert.h"
#include "schedule/tinifile.h"
#include "tests/support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using fixtures::readFile;
using fixtures::writeFile;

namespace {

struct ReadCase
{
    const char *name;
    const char *content; // nullptr: no file at all
    const char *section;
    const char *key;
    const char *expected; // the default is "dflt"
};

const ReadCase kReadCases[] = {
    {"names ignore case", "[Auto]\r\nTIME=07:00:00\r\n", "auto", "Time", "07:00:00"},
    {"blanks around the value are dropped", "[auto]\r\n  short =  45 \t\r\n", "auto", "short",
     "45"},
    {"an empty value is a value", "[auto]\r\ntime=\r\n", "auto", "time", ""},
    {"missing key", "[auto]\r\nw0=1\r\n", "auto", "w1", "dflt"},
    {"missing section", "[auto]\r\nw0=1\r\n", "auto2", "w0", "dflt"},
    {"missing file", nullptr, "auto", "w0", "dflt"},
    {"first of duplicate keys", "[auto]\nw0=1\nw0=0\n", "auto", "w0", "1"},
    {"only the first of duplicate sections", "[auto]\nw0=1\n[play]\nloop=1\n[auto]\nw1=1\n", "auto",
     "w1", "dflt"},
    {"keys of another section do not leak", "[play]\nmode=2\n[auto2]\nrb=rb2\n", "auto2", "mode",
     "dflt"},
    {"key lines before any section are not in one", "mode=2\n[auto2]\n", "auto2", "mode", "dflt"},
    {"LF lines without a final break", "[play]\nloop=1\nrando=1", "play", "rando", "1"},
    {"a value may hold an equals sign", "[x]\nk=a=b\n", "x", "k", "a=b"},
    {"a UTF-8 byte order mark does not hide the first section", "\xEF\xBB\xBF[auto]\r\nw0=1\r\n",
     "auto", "w0", "1"},
};

class IniRead : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(IniRead, FindsTheValueOrTheDefault)
{
    const ReadCase &c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("auto.ini"));
    if (c.content)
        writeFile(path, c.content);
    const TIniFile ini(path);
    EXPECT_EQ(ini.ReadString(QString::fromLatin1(c.section), QString::fromLatin1(c.key),
                             QStringLiteral("dflt")),
              QString::fromUtf8(c.expected));
    // The pages' OK adds exactly the keys this says are missing; an empty value is there.
    EXPECT_EQ(ini.ValueExists(QString::fromLatin1(c.section), QString::fromLatin1(c.key)),
              qstrcmp(c.expected, "dflt") != 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, IniRead, ::testing::ValuesIn(kReadCases), [](const auto &testInfo) {
    std::string n = testInfo.param.name;
    for (char &ch : n)
        if (!isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
});

struct Write
{
    const char *section, *key, *value;
};

struct WriteCase
{
    const char *name;
    const char *before; // nullptr: no file
    std::vector<Write> writes;
    const char *after;
};

const WriteCase kWriteCases[] = {
    {"missing file is created",
     nullptr,
     {{"auto", "time", "07:30:00"}},
     "[auto]\r\ntime=07:30:00\r\n"},
    {"replace in place keeps every other byte",
     "; mine\r\n[play]\r\nloop = 0\r\nrando=1\r\n",
     {{"PLAY", "loop", "1"}},
     "; mine\r\n[play]\r\nloop=1\r\nrando=1\r\n"},
    {"new key goes after the last line of its section",
     "[auto]\r\ntime=07:30:00\r\n\r\n[play]\r\nloop=1\r\n",
     {{"auto", "w0", "1"}, {"auto", "w1", "0"}},
     "[auto]\r\ntime=07:30:00\r\nw0=1\r\nw1=0\r\n\r\n[play]\r\nloop=1\r\n"},
    {"new section at the end, after a blank line",
     "[play]\r\nloop=1",
     {{"auto2", "rb", "rb2"}},
     "[play]\r\nloop=1\r\n\r\n[auto2]\r\nrb=rb2\r\n"},
    {"LF file keeps its own breaks",
     "[play]\nloop=0\nrando=0\n",
     {{"play", "rando", "1"}, {"play", "new", "1"}, {"auto", "w0", "1"}},
     "[play]\nloop=0\nrando=1\nnew=1\n\n[auto]\nw0=1\n"},
    {"key of a later duplicate section lands in the first",
     "[auto]\nw0=1\n[auto]\nw1=1\n",
     {{"auto", "w1", "0"}},
     "[auto]\nw0=1\nw1=0\n[auto]\nw1=1\n"},
    {"line breaks inside a value stay on one line",
     "[x]\r\nk=1\r\nz=2\r\n",
     {{"x", "k", "a\r\nb\n[y]"}},
     "[x]\r\nk=a  b [y]\r\nz=2\r\n"},
    {"byte order mark kept",
     "\xEF\xBB\xBF[auto]\r\nw0=1\r\n",
     {{"auto", "w0", "0"}},
     "\xEF\xBB\xBF[auto]\r\nw0=0\r\n"},
};

class IniWrite : public ::testing::TestWithParam<WriteCase>
{
};

TEST_P(IniWrite, ProducesTheExpectedFile)
{
    const WriteCase &c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("auto.ini"));
    if (c.before)
        writeFile(path, c.before);
    TIniFile ini(path);
    for (const Write &w : c.writes)
        ini.WriteString(QString::fromLatin1(w.section), QString::fromLatin1(w.key),
                        QString::fromLatin1(w.value));
    EXPECT_EQ(readFile(path).toStdString(), std::string(c.after));
    // Whatever was written reads back (blanks aside).
    for (const Write &w : c.writes) {
        QString expected = QString::fromLatin1(w.value);
        expected.replace(u'\r', u' ').replace(u'\n', u' ');
        EXPECT_EQ(ini.ReadString(QString::fromLatin1(w.section), QString::fromLatin1(w.key), {}),
                  expected.trimmed());
    }
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("auto.ini")});
}

INSTANTIATE_TEST_SUITE_P(Cases, IniWrite, ::testing::ValuesIn(kWriteCases),
                         [](const auto &testInfo) {
                             std::string n = testInfo.param.name;
                             for (char &ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

// Runs the helper that writes as the user nobody; returns its exit code.
int writeAsNobody(const QString &path, QByteArray *out)
{
    QProcess p;
    p.start(QStringLiteral(INI_WRITE_HELPER),
            {path, QStringLiteral("auto"), QStringLiteral("w0"), QStringLiteral("1")});
    if (!p.waitForFinished(20000))
        return -1;
    *out = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// A write the platform refuses fails with the path in the message and leaves the
// old file exactly as it was. The write runs in a child without root's rights,
// because root would write anyway.
TEST(IniWriteRefused, FailsAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QByteArray old = "[auto]\r\nw0=0\r\nw1=1\r\n";

    struct Setup
    {
        const char *name;
        mode_t dirMode, fileMode;
    };
    for (const Setup &s : {Setup{"folder not writable", 0555, 0644},
                           Setup{"file read-only in a writable folder", 0777, 0444}}) {
        SCOPED_TRACE(s.name);
        const QString sub = dir.filePath(QString::fromLatin1(s.name).replace(u' ', u'_'));
        ASSERT_TRUE(QDir().mkpath(sub));
        const QString path = sub + QStringLiteral("/auto.ini");
        writeFile(path, old);
        ASSERT_EQ(chmod(QFile::encodeName(path).constData(), s.fileMode), 0);
        ASSERT_EQ(chmod(QFile::encodeName(sub).constData(), s.dirMode), 0);

        QByteArray out;
        EXPECT_EQ(writeAsNobody(path, &out), 1) << out.constData();
        EXPECT_EQ(QString::fromUtf8(out), QStringLiteral("Unable to write to ") + path);
        EXPECT_EQ(readFile(path), old);
        EXPECT_EQ(QDir(sub).entryList(QDir::Files), QStringList{QStringLiteral("auto.ini")});
        chmod(QFile::encodeName(sub).constData(), 0755);
    }
}

TEST(IniWriteRefused, MissingFolderFails)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gone/auto.ini"));
    TIniFile ini(path);
    try {
        ini.WriteString(QStringLiteral("auto"), QStringLiteral("w0"), QStringLiteral("1"));
        FAIL() << "no exception";
    } catch (const EIniFileException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unable to write to ") + path);
    }
}

// A named pipe in the file's place would block the open until a writer comes (and
// with it the wake service's start), a folder cannot be read at all: both read as
// a missing file and are never replaced by a write.
TEST(IniSpecialFiles, ReadAsMissingAndRefuseTheWrite)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe/auto.ini"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("pipe"))));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("folder/auto.ini"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString &path : {fifo, folder}) {
        SCOPED_TRACE(path.toStdString());
        auto read = std::async(std::launch::async, [path] {
            return TIniFile(path).ReadString(QStringLiteral("auto"), QStringLiteral("w0"),
                                             QStringLiteral("dflt"));
        });
        if (read.wait_for(std::chrono::seconds(3)) != std::future_status::ready) {
            ADD_FAILURE() << "the read blocks";
            ::close(::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK));
        }
        EXPECT_EQ(read.get(), QStringLiteral("dflt"));
        try {
            TIniFile(path).WriteString(QStringLiteral("auto"), QStringLiteral("w0"),
                                       QStringLiteral("1"));
            ADD_FAILURE() << "written";
        } catch (const EIniFileException &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Unable to write to ") + path);
        }
        QFileInfo after(path);
        EXPECT_FALSE(after.isFile());
        EXPECT_TRUE(after.exists());
    }
}

// Growth of the peak resident size while f runs, in bytes.
qint64 peakGrowth(const std::function<void()> &f)
{
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    f();
    getrusage(RUSAGE_SELF, &after);
    return qint64(after.ru_maxrss - before.ru_maxrss) * 1024;
}

TEST(IniLargeFile, ReadsAndWritesInMemoryOfTheFilesOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("auto.ini"));
    qint64 size = 0;
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[other]\r\n");
        QByteArray chunk;
        for (int i = 0; i < 64 * 1024; ++i)
            chunk += "k" + QByteArray::number(i % 1000) + "=v\r\n";
        while (f.size() < 50 * 1024 * 1024)
            f.write(chunk);
        f.write("[auto]\r\nw0=1\r\n");
        size = f.size();
    }
    TIniFile ini(path);
    QString value;
    EXPECT_LT(peakGrowth([&] {
                  value = ini.ReadString(QStringLiteral("auto"), QStringLiteral("w0"), {});
              }),
              2 * size);
    EXPECT_EQ(value, QStringLiteral("1"));
    EXPECT_LT(peakGrowth([&] {
                  ini.WriteString(QStringLiteral("auto"), QStringLiteral("w1"),
                                  QStringLiteral("1"));
              }),
              3 * size);
    EXPECT_EQ(QFileInfo(path).size(), size + 6);
    EXPECT_EQ(ini.ReadString(QStringLiteral("auto"), QStringLiteral("w1"), {}),
              QStringLiteral("1"));
}

// In a folder others may write to, a link somebody else made must not turn our
// write into one over the file it points to; our own links are followed, also
// when the file they lead to does not exist yet.
TEST(IniLinks, OnlyLinksTheWriterMayTrustAreFollowed)
{
    QTemporaryDir dir;
    fixtures::makeSharedFolder(dir.filePath(QStringLiteral("shared")));
    const QString mine = dir.filePath(QStringLiteral("mine.ini"));
    writeFile(mine, "[auto]\r\nw0=0\r\n");
    const QString own = dir.filePath(QStringLiteral("shared/own.ini"));
    fixtures::makeLink("../mine.ini", own);
    TIniFile(own).WriteString(QStringLiteral("auto"), QStringLiteral("w0"), QStringLiteral("1"));
    EXPECT_EQ(readFile(mine), QByteArray("[auto]\r\nw0=1\r\n"));
    EXPECT_TRUE(QFileInfo(own).isSymLink());

    const QString dangling = dir.filePath(QStringLiteral("shared/new.ini"));
    fixtures::makeLink("../made.ini", dangling);
    TIniFile(dangling).WriteString(QStringLiteral("auto"), QStringLiteral("w0"),
                                   QStringLiteral("1"));
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("made.ini"))), QByteArray("[auto]\r\nw0=1\r\n"));
    EXPECT_EQ(QDir::current().entryList({QStringLiteral("*made.ini*")}), QStringList());

    if (geteuid() != 0)
        GTEST_SKIP() << "a link of another user needs root to make";
    const QString planted = dir.filePath(QStringLiteral("shared/auto.ini"));
    fixtures::makeLink("../mine.ini", planted, true);
    try {
        TIniFile(planted).WriteString(QStringLiteral("auto"), QStringLiteral("w0"),
                                      QStringLiteral("2"));
        ADD_FAILURE() << "written through the link";
    } catch (const EIniFileException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unable to write to ") + planted);
    }
    EXPECT_EQ(readFile(mine), QByteArray("[auto]\r\nw0=1\r\n"));
    EXPECT_TRUE(QFileInfo(planted).isSymLink());
}

// --- Text conversions ------------------------------------------------------

TEST(Convert, StrToIntAcceptsDecimalText)
{
    const std::pair<const char *, int> good[] = {
        {"42", 42},
        {" 7 ", 7},
        {"-3", -3},
        {"+5", 5},
        {"0007", 7},
        {"000000000000042", 42},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"\t9\r\n", 9},
        {"-000", 0},
    };
    for (const auto &[text, value] : good)
        EXPECT_EQ(StrToInt(QString::fromLatin1(text)), value) << text;
}

TEST(Convert, StrToIntRejectsWithTheStandardMessage)
{
    for (const char *text : {"", " ", "abc", "1.5", "12a", "- 3", "2147483648", "-2147483649",
                             "99999999999999999999", "1 2", "+-3", "0x10"}) {
        try {
            StrToInt(QString::fromLatin1(text));
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError &e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("'%1' is not a valid integer value").arg(QLatin1String(text)));
        }
    }
}

TEST(Convert, StrToTimeReadsTheStoredAndTheUsualForms)
{
    const std::pair<const char *, QTime> good[] = {
        {"12:00:00", QTime(12, 0)},
        {"7:30", QTime(7, 30)},
        {"07:30:05", QTime(7, 30, 5)},
        {"7:30 PM", QTime(19, 30)},
        {"7:30pm", QTime(19, 30)},
        {"12:00 AM", QTime(0, 0)},
        {"12:15:30 PM", QTime(12, 15, 30)},
        {"23:59:59", QTime(23, 59, 59)},
        {" 0:00 ", QTime(0, 0)},
        {"\t07:30:00\r\n", QTime(7, 30)},
        {"1:05 am", QTime(1, 5)},
    };
    for (const auto &[text, time] : good)
        EXPECT_EQ(StrToTime(QString::fromLatin1(text)), time) << text;
}

TEST(Convert, StrToTimeRejectsWithTheStandardMessage)
{
    for (const char *text :
         {"", "noon", "7", "25:00", "7:60", "7:30:60", "13:00 PM", "0:30 AM", "07:30:00 XM", "7:3",
          "123:00", "7:305", "7:30:5", "7:30 P", "7:30:"}) {
        try {
            StrToTime(QString::fromLatin1(text));
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError &e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("'%1' is not a valid time").arg(QLatin1String(text)));
        }
    }
}

TEST(Convert, TimeToStrIsTheStoredFormAndReadsBack)
{
    for (const QTime t : {QTime(7, 5, 3), QTime(0, 0), QTime(23, 59, 59), QTime(12, 0)}) {
        const QString s = TimeToStr(t);
        EXPECT_EQ(s.size(), 8) << s.toStdString();
        EXPECT_EQ(StrToTime(s), t);
    }
    EXPECT_EQ(TimeToStr(QTime(7, 5, 3)), QStringLiteral("07:05:03"));
}

} // namespace

namespace {
TIniFile iniWith(const QTemporaryDir &dir, const QByteArray &content)
{
    const QString path = dir.filePath(QStringLiteral("auto.ini"));
    writeFile(path, content);
    return TIniFile(path);
}

QStringList problemKeys(const QList<TSettingsProblem> &problems)
{
    QStringList keys;
    for (const TSettingsProblem &p : problems)
        keys << p.key;
    return keys;
}
} // namespace

// Each key is read on its own: one that does not convert takes its default and is
// named, the others keep what the file says.
TEST(TypedSettings, AutoPlayTakesEachKeyOnItsOwn)
{
    QTemporaryDir dir;
    const TAutoPlaySettings s = TAutoPlaySettings::read(
        iniWith(dir, "[auto]\r\ntime=06:45:00\r\nw0=1\r\nw3=yes\r\nalong=1\r\nshort=abc\r\n"
                     "off=1\r\nofft=12\r\nvol1=150\r\nvolt=\r\nmode=2\r\nsnooze=99\r\n"));
    EXPECT_TRUE(s.scheduled);
    EXPECT_EQ(s.time, QTime(6, 45));
    EXPECT_EQ(s.weekdays,
              (std::array<bool, 8>{true, false, false, false, false, false, false, false}))
        << "a switch is on only as \"1\"";
    EXPECT_TRUE(s.along);
    EXPECT_EQ(s.shortMinutes, 30);
    EXPECT_TRUE(s.off);
    EXPECT_EQ(s.offt, 12);
    EXPECT_EQ(s.vol1, 150);
    EXPECT_EQ(s.volt, 0);
    EXPECT_EQ(s.mode, 2);
    EXPECT_EQ(s.snoozeMinutes, 60);
    EXPECT_EQ(problemKeys(s.problems),
              (QStringList{QStringLiteral("short"), QStringLiteral("volt")}));
    EXPECT_EQ(s.problemOf(SettingsKeys::kShort),
              QStringLiteral("'abc' is not a valid integer value"));
    EXPECT_EQ(s.problemOf(SettingsKeys::kOfft), QString());

    // No time is no Auto Play, and no problem; a time that does not read is one.
    const struct
    {
        QByteArray content;
        bool scheduled;
        QStringList problems;
    } times[] = {
        {"", false, {}},
        {"[auto]\r\ntime=\r\n", false, {}},
        {"[auto]\r\ntime=half past six\r\n", true, {QStringLiteral("time")}},
    };
    for (const auto &c : times) {
        SCOPED_TRACE(c.content.constData());
        const TAutoPlaySettings t = TAutoPlaySettings::read(iniWith(dir, c.content));
        EXPECT_EQ(t.scheduled, c.scheduled);
        EXPECT_EQ(t.time, QTime(7, 30));
        EXPECT_EQ(problemKeys(t.problems), c.problems);
        EXPECT_EQ(t.snoozeMinutes, 9);
    }
}

TEST(TypedSettings, AutoCloseTakesEachKeyOnItsOwn)
{
    QTemporaryDir dir;
    const TAutoCloseSettings empty = TAutoCloseSettings::read(iniWith(dir, ""));
    EXPECT_EQ(empty.mode, 0);
    EXPECT_EQ(empty.action(), QStringLiteral("Turn off"));
    EXPECT_TRUE(empty.specifiedTime);
    EXPECT_EQ(empty.time, QTime(12, 0));
    EXPECT_EQ(empty.countMinutes, 30);
    EXPECT_EQ(empty.noticeSeconds, 30);
    EXPECT_TRUE(empty.problems.isEmpty());

    const TAutoCloseSettings s = TAutoCloseSettings::read(
        iniWith(dir, "[auto2]\r\nmode=7\r\nrb=rb2\r\ntime=noon\r\ncount=45\r\nnot=x\r\n"));
    EXPECT_EQ(s.action(), QString()) << "an index outside the actions is none";
    EXPECT_FALSE(s.specifiedTime);
    EXPECT_EQ(s.time, QTime(12, 0));
    EXPECT_EQ(s.countMinutes, 45);
    EXPECT_EQ(s.noticeSeconds, 30);
    EXPECT_EQ(problemKeys(s.problems),
              (QStringList{QStringLiteral("time"), QStringLiteral("not")}));
}

// How each key stood is kept beside its value, and a write names its keys: the rest
// of the file stays byte for byte, and a number goes back as its text stood.
TEST(TypedSettings, KeepTheStoredTextsAndWriteOnlyTheKeysNamed)
{
    QTemporaryDir dir;
    const QByteArray before = "[auto]\r\ntime=06:45:00\r\nshort=abc\r\nofft= 012\r\nvol1=150\r\n";
    TIniFile ini = iniWith(dir, before);
    TAutoPlaySettings s = TAutoPlaySettings::read(ini);
    const auto stored = [&s](const SettingsKeys::Key &key) {
        for (size_t i = 0; i < SettingsKeys::kAutoPlayKeys.size(); ++i)
            if (SettingsKeys::kAutoPlayKeys[i].name == key.name)
                return std::pair{i, s.stored[i]};
        ADD_FAILURE() << "no such key";
        return std::pair{size_t(0), TStoredText{}};
    };
    EXPECT_FALSE(stored(SettingsKeys::kVolt).second.present);
    EXPECT_EQ(stored(SettingsKeys::kShort).second.text, QStringLiteral("abc"));
    EXPECT_EQ(stored(SettingsKeys::kShort).second.problem,
              QStringLiteral("'abc' is not a valid integer value"));
    EXPECT_EQ(stored(SettingsKeys::kOfft).second.text, QStringLiteral("012"));
    EXPECT_TRUE(stored(SettingsKeys::kOfft).second.converted());

    s.write(ini, [](size_t) { return false; });
    EXPECT_EQ(fixtures::readFile(ini.FileName()), before);
    QList<size_t> written;
    const size_t vol1 = stored(SettingsKeys::kVol1).first;
    const size_t offt = stored(SettingsKeys::kOfft).first;
    const size_t volt = stored(SettingsKeys::kVolt).first;
    s.vol1 = 80;
    s.write(
        ini, [&](size_t i) { return i == vol1 || i == offt || i == volt; },
        [&](size_t i) { written << i; });
    EXPECT_EQ(written, (QList<size_t>{offt, vol1, volt}));
    EXPECT_EQ(fixtures::readFile(ini.FileName()),
              "[auto]\r\ntime=06:45:00\r\nshort=abc\r\nofft=012\r\nvol1=80\r\nvolt=0\r\n");
}
