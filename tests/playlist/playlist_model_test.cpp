// The lists, the shown-name rule with its tag reader, and the playlist file format.
#include "common/errors.h"
#include "common/pathcodec.h"
#include "session/playlistfile.h"
#include "session/shownname.h"
#include "session/tlistbox.h"
#include "tests/support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString tagged(const QTemporaryDir &dir, const QString &name, const QByteArray &title,
               const QByteArray &artist, char pad = '\0')
{
    const QString path = dir.filePath(name);
    fixtures::writeFile(path, QByteArray(300, 'x'));
    fixtures::appendId3v1(path, title, artist, pad);
    return path;
}

} // namespace

TEST(TListBox, CurrentIndexStaysOnAnEntry)
{
    TListBox l;
    EXPECT_EQ(l.ItemIndex(), 0);
    l.setItemIndex(3); // outside: unchanged
    EXPECT_EQ(l.ItemIndex(), 0);
    l.AddStrings({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    l.setItemIndex(2);
    EXPECT_EQ(l.ItemIndex(), 2);
    l.setItemIndex(-1);
    l.setItemIndex(3);
    EXPECT_EQ(l.ItemIndex(), 2);
    l.Delete(2); // the index falls back onto the last entry
    EXPECT_EQ(l.ItemIndex(), 1);
    l.Assign({QStringLiteral("x"), QStringLiteral("y")});
    EXPECT_EQ(l.ItemIndex(), 0);
    l.setItemIndex(1);
    l.Clear();
    EXPECT_EQ(l.ItemIndex(), 0);
    EXPECT_EQ(l.Count(), 0);
}

TEST(TListBox, EntryOutsideTheListIsAListIndexError)
{
    TListBox l;
    try {
        l.Strings(0);
        FAIL() << "no error";
    } catch (const EStringListError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("List index out of bounds (0)"));
    }
    EXPECT_THROW(l.Delete(0), EStringListError);
}

TEST(TListBox, SelectionFollowsEditsAndDeleteTakesTheSelected)
{
    TListBox l;
    l.AddStrings(
        {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    l.setSelected(1, true);
    l.setSelected(3, true);
    l.Delete(0);
    EXPECT_TRUE(l.Selected(0)); // "b" moved up with its flag
    EXPECT_FALSE(l.Selected(1));
    l.InvertSelection();
    EXPECT_EQ(l.SelCount(), 1);
    EXPECT_TRUE(l.Selected(1));
    l.SelectAll();
    l.setSelected(0, false);
    l.DeleteSelected();
    EXPECT_EQ(l.Items(), QStringList{QStringLiteral("b")});
    EXPECT_EQ(l.SelCount(), 0);
}

TEST(TListBox, MoveTakesOutAndInserts)
{
    TListBox l;
    l.AddStrings(
        {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    l.Move(1, 3);
    EXPECT_EQ(l.Items().join(QString()), QStringLiteral("acdb"));
    l.Move(3, 0);
    EXPECT_EQ(l.Items().join(QString()), QStringLiteral("bacd"));
}

TEST(ShownName, TagFormAndItsLimits)
{
    QTemporaryDir dir;
    struct Case
    {
        const char *title;
        const char *artist;
        char pad;
        const char *expected;
    } cases[] = {
        {"Song", "ABC", '\0', "3. ABC - Song"},
        {"", "ABC", '\0', "3. ABC -"},
        {"Song", "0123456789ABCDE", '\0', "3. 0123456789ABCDE - Song"}, // 15: short
        {"Song", "0123456789ABCDEF", '\0', "3. Morning"},               // 16: too long
        {"01234567890123456789", "ABC", '\0', "3. ABC - 01234567890123456789"},
        {"012345678901234567890", "ABC", '\0', "3. Morning"},
        {"Song", "", '\0', "3. Morning"},
        {"Song", "ABC", ' ', "3. Morning"}, // blank padding reaches past the limits
    };
    for (const Case &c : cases) {
        const QString path = tagged(dir, QStringLiteral("Morning.mp3"), c.title, c.artist, c.pad);
        EXPECT_EQ(ShownName(3, path, QString()), QString::fromUtf8(c.expected))
            << c.title << " / " << c.artist;
        QFile::remove(path);
    }
}

TEST(ShownName, Id3v1TextIsUtf8OrWindows1252)
{
    QTemporaryDir dir;
    struct Case
    {
        const char *title;
        const char *artist;
        const char16_t *expected;
    } cases[] = {
        {"Caf\xc3\xa9", "Bj\xc3\xb6rk", u"1. Bj\u00f6rk - Caf\u00e9"}, // UTF-8
        {"Caf\xe9", "Bj\xf6rk", u"1. Bj\u00f6rk - Caf\u00e9"},         // single-byte
        {"\x93Hi\x94 \x80"
         "5",
         "O\x92"
         "Connor",
         u"1. O\u2019Connor - \u201cHi\u201d \u20ac5"},
    };
    for (const Case &c : cases) {
        const QString path = tagged(dir, QStringLiteral("a.mp3"), c.title, c.artist);
        EXPECT_EQ(ShownName(1, path, QString()), QString::fromUtf16(c.expected)) << c.artist;
        QFile::remove(path);
    }
}

TEST(ShownName, FileNameFormDropsTheExtension)
{
    QTemporaryDir dir;
    struct Case
    {
        const char *name;
        const char *expected;
    } cases[] = {{"Song.flac", "3. Song"},
                 {"a.b", "3. a"},
                 {"x.mp3", "3. x"},
                 {"two.dots.ogg", "3. two.dots"},
                 {"no extension", "3. no extension"},
                 {".hidden", "3. .hidden"}};
    for (const Case &c : cases) {
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        fixtures::writeFile(path, QByteArray(200, '\0')); // a block of NULs: no tag
        EXPECT_EQ(ShownName(3, path, QString()), QString::fromUtf8(c.expected)) << c.name;
    }
}

TEST(ShownName, FilesWithoutABlockGetTheFileNameForm)
{
    QTemporaryDir dir;
    const QString shortFile = dir.filePath(QStringLiteral("Short.mp3"));
    // Looks like a tag, but the file is shorter than a block.
    fixtures::writeFile(shortFile, QByteArray("TAGSong\0\0\0\0ABC", 15));
    EXPECT_EQ(ShownName(2, shortFile, QStringLiteral(". X")), QStringLiteral("2. Short"));

    const QString folder = dir.filePath(QStringLiteral("Albums.dir"));
    QDir().mkpath(folder);
    EXPECT_EQ(ShownName(2, folder, QStringLiteral(". X")), QStringLiteral("2. Albums"));
    EXPECT_EQ(ShownName(2, QStringLiteral("/dev/null"), QStringLiteral(". X")),
              QStringLiteral("2. null"));
    const QString fifo = dir.filePath(QStringLiteral("pipe.mp3"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(ShownName(2, fifo, QStringLiteral(". X")), QStringLiteral("2. pipe"));
}

TEST(ShownName, UnreadableFileGetsNumberAndSuffix)
{
    EXPECT_EQ(ShownName(4, QStringLiteral("/nonexistent/x.mp3"), QStringLiteral(". Song")),
              QStringLiteral("4. Song"));
    EXPECT_EQ(ShownName(4, QStringLiteral("/nonexistent/x.mp3"), QString()), QStringLiteral("4"));
    EXPECT_EQ(titleSuffix(QStringLiteral("2. Song")), QStringLiteral(". Song"));
    EXPECT_EQ(titleSuffix(QStringLiteral("No MP3 Playing...")), QStringLiteral("..."));
    EXPECT_EQ(titleSuffix(QStringLiteral("Song")), QStringLiteral("Son"));
    EXPECT_EQ(titleSuffix(QString()), QString());
}

TEST(PlaylistFile, WritesCrLfAfterEveryEntry)
{
    EXPECT_EQ(formatPlaylist({QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3")}),
              QByteArray("/m/a.mp3\r\n/m/b.mp3\r\n"));
    EXPECT_EQ(formatPlaylist({}), QByteArray());
}

TEST(PlaylistFile, ReadsEveryKindOfLineBreak)
{
    const QStringList ab{QStringLiteral("a"), QStringLiteral("b")};
    struct Case
    {
        QByteArray bytes;
        QStringList expected;
    } cases[] = {
        {"a\r\nb\r\n", ab},
        {"a\nb\n", ab},
        {"a\rb", ab},
        {"a\r\nb", ab},
        {"a\r\n\r\nb\r\n", {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {"a\n\rb", {QStringLiteral("a"), QString(), QStringLiteral("b")}}, // LF CR: two breaks
        {"\r\n", {QString()}},
        {"", {}},
        {QByteArray("a\r\nb\0c\r\n", 9), {QStringLiteral("a"), QStringLiteral("b")}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parsePlaylist(c.bytes), c.expected) << c.bytes.toHex().constData();
}

TEST(PlaylistFile, BytesSurviveASaveAndLoad)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("list.txt"));
    const QByteArray raw = QByteArray("/m/\xff\xfe-\xc3\xa9-\xed\xa0\x80-\xf0\x9f\x8e\xb5-\xc3") +
                           "\r\n" + QByteArray(5000, 'L') + "\r\n\r\n\xEF\xBB\xBF/m/bom.mp3\r\n";
    fixtures::writeFile(file, raw);
    const QStringList paths = readPlaylistFile(file);
    ASSERT_EQ(paths.size(), 4);
    EXPECT_EQ(paths[1].size(), 5000);
    writePlaylistFile(file, paths);
    EXPECT_EQ(fixtures::readFile(file), raw);
    EXPECT_EQ(encodePath(decodePath("\xc3\xa9")), QByteArray("\xc3\xa9"));
    EXPECT_EQ(decodePath("\xc3\xa9"), QStringLiteral("\u00e9"));
}

// A list.ini that is a link: ours is followed (also to a file not made yet, which
// is made where it points), one somebody else planted in a shared folder is not.
TEST(PlaylistFile, WritesThroughALinkOnlyWhenTheWriterMayTrustIt)
{
    QTemporaryDir dir;
    const QString shared = dir.filePath(QStringLiteral("shared"));
    fixtures::makeSharedFolder(shared);
    const QString mine = dir.filePath(QStringLiteral("mine.txt"));
    fixtures::writeFile(mine, "/m/old.mp3\r\n");
    const QString own = dir.filePath(QStringLiteral("shared/own.ini"));
    fixtures::makeLink("../mine.txt", own);
    writePlaylistFile(own, {QStringLiteral("/m/a.mp3")});
    EXPECT_EQ(fixtures::readFile(mine), QByteArray("/m/a.mp3\r\n"));
    EXPECT_TRUE(QFileInfo(own).isSymLink());

    const QString dangling = dir.filePath(QStringLiteral("shared/list.ini"));
    fixtures::makeLink("../made.txt", dangling);
    writePlaylistFile(dangling, {QStringLiteral("/m/b.mp3")});
    EXPECT_EQ(fixtures::readFile(dir.filePath(QStringLiteral("made.txt"))),
              QByteArray("/m/b.mp3\r\n"));

    if (geteuid() != 0)
        GTEST_SKIP() << "a link of another user needs root to make";
    const QString planted = dir.filePath(QStringLiteral("shared/planted.ini"));
    fixtures::makeLink("../mine.txt", planted, true);
    try {
        writePlaylistFile(planted, {QStringLiteral("/m/c.mp3")});
        ADD_FAILURE() << "written through the link";
    } catch (const EFCreateError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Cannot create file \"") + planted +
                                   QStringLiteral("\". Permission denied"));
    }
    EXPECT_EQ(fixtures::readFile(mine), QByteArray("/m/a.mp3\r\n"));
    EXPECT_EQ(QDir(shared).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

TEST(PlaylistFile, FailuresNameThePathAndReason)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("no/such/list.ini"));
    try {
        writePlaylistFile(target, {QStringLiteral("a")});
        FAIL() << "no error";
    } catch (const EFCreateError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Cannot create file \"") + target +
                                           QStringLiteral("\". ")))
            << e.message().toStdString();
        EXPECT_GT(e.message().size(), target.size() + 23);
    }
    EXPECT_THROW(readPlaylistFile(target), EDawnlarkError);

    // Neither a pipe without a writer nor an endless device holds up the read.
    const QString fifo = dir.filePath(QStringLiteral("pipe.txt"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &odd : {fifo, QStringLiteral("/dev/zero"), dir.path()}) {
        try {
            readPlaylistFile(odd);
            ADD_FAILURE() << "no error for " << odd.toStdString();
        } catch (const EDawnlarkError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Cannot open file \"") + odd +
                                       QStringLiteral("\". Not a regular file."));
        }
    }
}
