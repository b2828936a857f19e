// The playlist formats users trade between players, and the files of a dropped folder.
#include "common/errors.h"
#include "common/pathcodec.h"
#include "session/folderscan.h"
#include "session/playlistformats.h"
#include "session/xspf.h"
#include "tests/support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string_view>
#include <unistd.h>

// Paths as their bytes in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '{';
    for (const QString &s : list)
        *os << " \"" << encodePath(s).toStdString() << '"';
    *os << " }";
}
QT_END_NAMESPACE

namespace {

// A file named by bytes that need not be UTF-8.
void writeRaw(const QString &path, const QByteArray &bytes)
{
    FILE *f = fopen(encodePath(path).constData(), "wb");
    ASSERT_TRUE(f);
    fwrite(bytes.constData(), 1, size_t(bytes.size()), f);
    fclose(f);
}

class PlaylistFormats : public ::testing::Test
{
protected:
    // The playlist lies in a folder with spaces; relative entries start there.
    QString folder() const { return dir.filePath(QStringLiteral("My Lists")); }
    QString inFolder(const char *name) const
    {
        return folder() + QLatin1Char('/') + QString::fromUtf8(name);
    }
    QStringList read(const char *name, const QByteArray &bytes)
    {
        QDir().mkpath(folder());
        const QString file = inFolder(name);
        fixtures::writeFile(file, bytes);
        return readPlaylistAnyFormat(file);
    }
    // QTemporaryDir cannot remove names that are not UTF-8.
    void TearDown() override
    {
        fixtures::run(QStringLiteral("rm"), {QStringLiteral("-rf"), dir.path()});
    }

    QTemporaryDir dir;
};

TEST_F(PlaylistFormats, EachFileGivesItsEntries)
{
    QDir().mkpath(folder());
    // More steps up than the folder lies deep.
    const QByteArray up = QByteArray("../").repeated(12);
    const auto etc = [](const char *name) {
        return QString::fromLatin1(QByteArray("/etc/") + name);
    };
    // A file whose name is Latin-1 bytes exists: its .m3u line keeps those bytes.
    const QByteArray latin1Name = "caf\xe9.mp3";
    const QString existingLatin1 = decodePath(encodePath(folder()) + "/" + latin1Name);
    writeRaw(existingLatin1, "x");

    struct Case
    {
        const char *file;
        QByteArray bytes;
        QStringList expected;
    } cases[] = {
        {"extinf.m3u",
         "#EXTM3U\n#EXTINF:123,Artist - Title\nsub/a.mp3\n#EXTINF:-1,B\n../b.mp3\n/abs/c.mp3\n",
         {inFolder("sub/a.mp3"), dir.filePath(QStringLiteral("b.mp3")),
          QStringLiteral("/abs/c.mp3")}},
        {"names.m3u8",
         "\xEF\xBB\xBF#EXTM3U\n#EXTINF:-1,\xc3\x89t\xc3\xa9\n\xc3\x89t\xc3\xa9 \xe2\x99\xab.flac\n",
         {inFolder("\xc3\x89t\xc3\xa9 \xe2\x99\xab.flac")}},
        // CR LF and Windows-1252 bytes that name no file: 0x92 is an apostrophe, 0xE9 é.
        {"windows.m3u",
         "#EXTM3U\r\nO\x92"
         "Connor caf\xe9.mp3\r\n" +
             latin1Name + "\r\n",
         {inFolder("O\u2019Connor caf\u00e9.mp3"), existingLatin1}},
        {"uris.m3u",
         "file:///music/My%20Song.mp3\nfile://localhost/music/b%C3%A9.ogg\nhttp://radio/x\nfile://"
         "host/y.mp3\n",
         {QStringLiteral("/music/My Song.mp3"), QStringLiteral("/music/b\u00e9.ogg")}},
        {"out-of-order.pls",
         "[playlist]\r\nNumberOfEntries=3\r\nFile3=/m/c.mp3\r\nTitle3=C\r\nFile1=rel/a.mp3\r\n"
         "file2=file:///m/b%20b.mp3\r\nLength1=-1\r\nVersion=2\r\n",
         {inFolder("rel/a.mp3"), QStringLiteral("/m/b b.mp3"), QStringLiteral("/m/c.mp3")}},
        {"empty.m3u", "#EXTM3U\n\n", {}},
        // Any other extension is one path a line, as list.ini, unless it starts #EXTM3U.
        {"plain.txt",
         "#not a comment\r\n\r\nrel.mp3",
         {inFolder("#not a comment"), QString(), inFolder("rel.mp3")}},
        {"other.lst", "#EXTM3U\n#EXTINF:-1,x\nrel.mp3\n", {inFolder("rel.mp3")}},
        // ".." above the root stays at the root, in every format.
        {"up.m3u8",
         "#EXTM3U\n" + up + "etc/passwd\nfile:///../../etc/group\n",
         {etc("passwd"), etc("group")}},
        {"up.m3u",
         "/../etc/passwd\nsub/../../" + up + "etc/group\n",
         {etc("passwd"), etc("group")}},
        {"up.pls",
         "[playlist]\nFile1=" + up + "etc/passwd\nFile2=file://localhost/a/../../../etc/group\n",
         {etc("passwd"), etc("group")}},
        {"up.txt", up + "etc/passwd\r\n/../../etc/group\r\n", {etc("passwd"), etc("group")}},
        {"up.xspf",
         "<playlist><trackList><track><location>" + up +
             "etc/passwd</location></track><track><location>file:///../etc/group</location>"
             "</track></trackList></playlist>",
         {etc("passwd"), etc("group")}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(read(c.file, c.bytes), c.expected) << c.file;
}

TEST_F(PlaylistFormats, SaveThenLoadGivesTheSameListInEveryFormat)
{
    const QStringList paths{QStringLiteral("/m/a b.mp3"), QStringLiteral("/m/\u00c9t\u00e9.flac"),
                            decodePath("/m/raw-\xff.mp3"), QStringLiteral("/m/missing.wav")};
    const QStringList names{QStringLiteral("1. ABC - Song"), QStringLiteral("2. \u00c9t\u00e9"),
                            QStringLiteral("3. raw-"), QStringLiteral("4")};
    QDir().mkpath(folder());
    for (const char *name : {"l.m3u8", "l.pls", "l.txt"}) {
        writePlaylistAs(inFolder(name), paths, names);
        // A .pls is read as an .m3u: bytes that are not UTF-8 and name no file are
        // Windows-1252 text.
        if (name == std::string_view("l.pls"))
            continue;
        const QString file = inFolder(name);
        EXPECT_EQ(readPlaylistAnyFormat(file), paths) << name;
    }
    // An .m3u and a .pls keep a path's own bytes when they name a file.
    const QStringList existing{dir.filePath(QStringLiteral("ok.mp3")),
                               decodePath(encodePath(dir.path()) + "/raw-\xff.mp3")};
    for (const QString &p : existing)
        writeRaw(p, "x");
    for (const char *name : {"e.m3u", "e.pls"}) {
        writePlaylistAs(inFolder(name), existing, {});
        EXPECT_EQ(readPlaylistAnyFormat(inFolder(name)), existing) << name;
    }

    EXPECT_EQ(fixtures::readFile(inFolder("l.m3u8")),
              QByteArray("#EXTM3U\n#EXTINF:-1,ABC - Song\n/m/a b.mp3\n"
                         "#EXTINF:-1,\xc3\x89t\xc3\xa9\n/m/\xc3\x89t\xc3\xa9.flac\n"
                         "#EXTINF:-1,raw-\n/m/raw-\xff.mp3\n#EXTINF:-1,missing\n/m/missing.wav\n"));
    EXPECT_EQ(fixtures::readFile(inFolder("l.pls")),
              QByteArray("[playlist]\nFile1=/m/a b.mp3\nTitle1=ABC - Song\nLength1=-1\n"
                         "File2=/m/\xc3\x89t\xc3\xa9.flac\nTitle2=\xc3\x89t\xc3\xa9\nLength2=-1\n"
                         "File3=/m/raw-\xff.mp3\nTitle3=raw-\nLength3=-1\n"
                         "File4=/m/missing.wav\nTitle4=missing\nLength4=-1\n"
                         "NumberOfEntries=4\nVersion=2\n"));
    EXPECT_EQ(
        fixtures::readFile(inFolder("l.txt")),
        QByteArray(
            "/m/a b.mp3\r\n/m/\xc3\x89t\xc3\xa9.flac\r\n/m/raw-\xff.mp3\r\n/m/missing.wav\r\n"));
}

TEST_F(PlaylistFormats, XspfAsAudaciousWritesItAndAsPeopleDo)
{
    struct Case
    {
        const char *file;
        QByteArray bytes;
        QStringList expected;
    } cases[] = {
        // Audacious's export: the namespace, file URIs with escapes, metadata around.
        {"audacious.xspf",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<playlist version=\"1\" xmlns=\"http://xspf.org/ns/0/\">\n"
         "<title>Mix</title>\n<trackList>\n"
         "<track><location>file:///music/My%20Song.mp3</location><title>My Song</title>"
         "<duration>1000</duration></track>\n"
         "<track><title>x</title><location>file://localhost/music/b%C3%A9%26c.ogg</location>"
         "</track>\n"
         "<track><location>file:///music/raw-%FF.mp3</location></track>\n"
         "</trackList></playlist>\n",
         {QStringLiteral("/music/My Song.mp3"), QStringLiteral("/music/b\u00e9&c.ogg"),
          decodePath("/music/raw-\xff.mp3")}},
        // No namespace, relative references from the playlist's folder, entities, a
        // stream first and a local copy second, a remote host, an extension's own
        // location, a track without one.
        {"hand.xspf",
         "<playlist><trackList>"
         "<track><location>sub/a%20b.mp3</location></track>"
         "<track><location> ../c&amp;d.mp3 </location></track>"
         "<track><location>http://radio/x</location><location>/abs/e.mp3</location></track>"
         "<track><location>file://host/f.mp3</location></track>"
         "<track><extension application=\"x\"><location>/no.mp3</location></extension></track>"
         "<track><title>nothing</title></track>"
         "<track><location>file:/short/g.mp3</location></track>"
         "</trackList><location>/outside.mp3</location></playlist>",
         {inFolder("sub/a b.mp3"), dir.filePath(QStringLiteral("c&d.mp3")),
          QStringLiteral("/abs/e.mp3"), QStringLiteral("/short/g.mp3")}},
        {"empty.XSPF",
         "<?xml version=\"1.0\"?><playlist version=\"1\"><trackList/></playlist>",
         {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(read(c.file, c.bytes), c.expected) << c.file;
    EXPECT_TRUE(isPlaylistFileName(QStringLiteral("/x/Mix.XSPF")));

    // Not well-formed: an error that names the file, the line and the fault.
    for (const char *bytes : {"<playlist><trackList><track><location>/a.mp3</location>\n<track>",
                              "not xml at all", "/music/a.mp3\n/music/b.mp3\n"}) {
        try {
            read("broken.xspf", bytes);
            ADD_FAILURE() << bytes;
        } catch (const EDawnlarkError &e) {
            EXPECT_TRUE(e.message().startsWith(QLatin1String("Cannot read \"") +
                                               inFolder("broken.xspf") +
                                               QLatin1String("\": not an XSPF playlist (line ")))
                << e.message().toStdString();
        }
    }
}

TEST_F(PlaylistFormats, XspfSavedAndLoadedBack)
{
    const QStringList paths{QStringLiteral("/m/a b&c <1>.mp3"),
                            QStringLiteral("/m/\u00c9t\u00e9#?.flac"),
                            decodePath("/m/raw-\xff%.mp3"), QStringLiteral("/m/missing.wav")};
    const QStringList names{QStringLiteral("1. ABC & \"Song\" <x>"),
                            QStringLiteral("2. \u00c9t\u00e9\x01"), QStringLiteral("3. raw-"),
                            QStringLiteral("4")};
    QDir().mkpath(folder());
    writePlaylistAs(inFolder("l.xspf"), paths, names);
    EXPECT_EQ(readPlaylistAnyFormat(inFolder("l.xspf")), paths);
    EXPECT_EQ(fixtures::readFile(inFolder("l.xspf")).toStdString(),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<playlist xmlns=\"http://xspf.org/ns/0/\" version=\"1\">\n"
                         "  <trackList>\n"
                         "    <track>\n"
                         "      <location>file:///m/a%20b%26c%20%3C1%3E.mp3</location>\n"
                         "      <title>ABC &amp; &quot;Song&quot; &lt;x&gt;</title>\n"
                         "    </track>\n"
                         "    <track>\n"
                         "      <location>file:///m/%C3%89t%C3%A9%23%3F.flac</location>\n"
                         "      <title>\xc3\x89t\xc3\xa9 </title>\n"
                         "    </track>\n"
                         "    <track>\n"
                         "      <location>file:///m/raw-%FF%25.mp3</location>\n"
                         "      <title>raw-</title>\n"
                         "    </track>\n"
                         "    <track>\n"
                         "      <location>file:///m/missing.wav</location>\n"
                         "      <title>missing</title>\n"
                         "    </track>\n"
                         "  </trackList>\n"
                         "</playlist>\n")
                  .toStdString());
}

// Other players show an XSPF track by its own fields, and an M3U or PLS entry with
// its length: the tags behind each shown name go there, and an XSPF gives them back.
TEST_F(PlaylistFormats, TagFieldsAndLengthsGoIntoTheFilesOthersRead)
{
    auto track = [](const char *artist, const char *title, const char *album, qint64 ms) {
        return TTrackInfo{QString::fromUtf8(artist), QString::fromUtf8(title),
                          QString::fromUtf8(album), ms};
    };
    const struct
    {
        const char *name; // the shown name
        TTrackInfo tags;  // what the tags behind it gave
        TTrackInfo readBack;
        QByteArray xspf;   // the track's fields as written
        QByteArray extinf; // the M3U's line for it
    } cases[] = {
        {"1. M\u00f6tley Cr\u00fce - Gr\u00f6\u00dfe & \u00c4rger",
         track("M\u00f6tley Cr\u00fce", "Gr\u00f6\u00dfe & \u00c4rger", "Dr. <Feelgood>", 215499),
         track("M\u00f6tley Cr\u00fce", "Gr\u00f6\u00dfe & \u00c4rger", "Dr. <Feelgood>", 215499),
         "<title>Gr\xc3\xb6\xc3\x9f"
         "e &amp; \xc3\x84rger</title>\n"
         "      <creator>M\xc3\xb6tley Cr\xc3\xbc"
         "e</creator>\n"
         "      <album>Dr. &lt;Feelgood&gt;</album>\n"
         "      <duration>215499</duration>\n",
         "#EXTINF:215,M\xc3\xb6tley Cr\xc3\xbc"
         "e - Gr\xc3\xb6\xc3\x9f"
         "e & \xc3\x84rger\n"},
        // A title without an artist or album, and a length under half a second.
        {"2. Solo", track("", "Solo", "", 400), track("", "Solo", "", 400),
         "<title>Solo</title>\n      <duration>400</duration>\n", "#EXTINF:0,Solo\n"},
        // No tags: the name without its number, and the length a file has anyway.
        {"3. take 7", track("", "", "", 61000), track("", "take 7", "", 61000),
         "<title>take 7</title>\n      <duration>61000</duration>\n", "#EXTINF:61,take 7\n"},
        // Nothing known but the name; a field's line break stays out of an M3U line.
        {"4. A - B\nC", TTrackInfo{}, track("", "A - B C", "", -1),
         "<title>A - B C</title>\n    </track>", "#EXTINF:-1,A - B C\n"},
    };
    QStringList paths, names;
    QList<TTrackInfo> tags, readBack;
    for (const auto &c : cases) {
        paths << QStringLiteral("/m/%1.mp3").arg(paths.size());
        names << QString::fromUtf8(c.name);
        tags << c.tags;
        readBack << c.readBack;
    }
    QString error;
    const QByteArray xspf = formatPlaylistAs(PlaylistFormat::Xspf, paths, names, tags, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QList<TTrackInfo> fields;
    EXPECT_EQ(parseXspf(xspf, QStringLiteral("/"), &error, &fields), paths);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    const QByteArray m3u = formatPlaylistAs(PlaylistFormat::M3u8, paths, names, tags);
    const QByteArray pls = formatPlaylistAs(PlaylistFormat::Pls, paths, names, tags);
    for (qsizetype i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(fields.value(i), readBack.at(i));
        EXPECT_TRUE(xspf.contains(cases[i].xspf)) << xspf.toStdString();
        EXPECT_TRUE(m3u.contains(QByteArray(cases[i].extinf + encodePath(paths.at(i)))))
            << m3u.toStdString();
        const QByteArray length = cases[i].extinf.mid(8, cases[i].extinf.indexOf(',') - 8);
        EXPECT_TRUE(
            pls.contains(QByteArray("Length" + QByteArray::number(i + 1) + "=" + length + "\n")));
    }

    // Written by another player: the first of each field, around the location or
    // inside other elements, blanks trimmed; a duration that is no number is unknown.
    const QByteArray theirs =
        "<playlist xmlns=\"http://xspf.org/ns/0/\"><trackList>"
        "<track><title> T </title><location>/a.mp3</location><creator>C</creator>"
        "<creator>second</creator><album>L</album><duration>x</duration></track>"
        "<track><location>/b.mp3</location><duration>1500</duration>"
        "<extension application=\"y\"><title>not it</title></extension></track>"
        "</trackList></playlist>";
    EXPECT_EQ(parseXspf(theirs, QStringLiteral("/"), &error, &fields),
              (QStringList{QStringLiteral("/a.mp3"), QStringLiteral("/b.mp3")}));
    EXPECT_EQ(fields, (QList<TTrackInfo>{track("C", "T", "L", -1), track("", "", "", 1500)}));
}

TEST_F(PlaylistFormats, NamesAndTagsThatAreNotUnicodeAreSavedReadablyInEveryFormat)
{
    // A file named in Latin-1, a tag with a lone surrogate, and an entry after them.
    QDir().mkpath(folder());
    const QString latin1 = decodePath(encodePath(folder()) + "/caf\xe9.mp3");
    writeRaw(latin1, "x");
    const QStringList paths{latin1, inFolder("tag.mp3"), inFolder("after.mp3")};
    for (const QString &p : paths.sliced(1))
        writeRaw(p, "x");
    const QStringList names{QStringLiteral("1. ") + decodePath("caf\xe9"),
                            QStringLiteral("2. A - T") + QChar(0xD800) + QStringLiteral("g"),
                            QStringLiteral("3. after")};
    const struct
    {
        const char *file;
        QByteArray titles; // how the first two names are written
    } cases[] = {
        {"n.m3u", "#EXTINF:-1,caf\xc3\xa9\n"},    {"n.m3u8", "#EXTINF:-1,A - T\xef\xbf\xbdg\n"},
        {"n.pls", "Title1=caf\xc3\xa9\n"},        {"n.xspf", "<title>A - T\xef\xbf\xbdg</title>"},
        {"n.xspf", "<title>caf\xc3\xa9</title>"}, {"n.txt", ""},
    };
    for (const auto &c : cases) {
        writePlaylistAs(inFolder(c.file), paths, names);
        EXPECT_EQ(readPlaylistAnyFormat(inFolder(c.file)), paths) << c.file;
        EXPECT_TRUE(fixtures::readFile(inFolder(c.file)).contains(c.titles)) << c.file;
    }

    // Whatever the names, the XSPF writer gives a well-formed document or nothing.
    QString error;
    TTrackInfo bad;
    bad.album = QString(QChar(0xDC00));
    EXPECT_EQ(formatXspf(paths, {TTrackInfo{}, bad}, &error), QByteArray());
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(PlaylistFormats, XspfThatIsNotUtf8NamesTheLineOfTheByte)
{
    const QByteArray head = "<?xml version=\"1.0\"?>\n<playlist><trackList>\n";
    const QByteArray track = "<track><location>/a.mp3</location></track>\n";
    // Past the first block of text the reader takes, and a character cut by its end.
    QByteArray far = head;
    while (far.size() < 65000)
        far += track;
    const qsizetype farLines = far.count('\n') + 1;
    QByteArray cut = far + "<!--";
    cut += QByteArray((1 << 16) - 1 - cut.size(), 'x') + "\xe2\x99\xab--></trackList></playlist>";
    const struct
    {
        QByteArray bytes;
        qsizetype line; // 0: no fault
    } cases[] = {
        {head + track + "<track><location>/caf\xe9.mp3</location></track>\n</trackList></playlist>",
         4},
        {head + track + "</trackList></playlist>\n\n<!-- \xff -->\n", 6},
        {head + track + "</trackList></playlist><!-- \xe2\x99", 4},
        {cut, 0},
        {far + "<track><location>/\xed\xa0\x80.mp3</location></track></trackList></playlist>",
         farLines},
        // Another declared encoding is the reader's to decode.
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><playlist><trackList><track>"
         "<location>/caf\xe9.mp3</location></track></trackList></playlist>",
         0},
    };
    for (const auto &c : cases) {
        try {
            const QStringList entries = read("bad.xspf", c.bytes);
            EXPECT_EQ(c.line, 0) << c.line;
            EXPECT_FALSE(entries.isEmpty());
        } catch (const EDawnlarkError &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("(line %1: ").arg(c.line)))
                << c.line << " " << e.message().toStdString();
        }
    }
    EXPECT_EQ(read("latin1.xspf", cases[std::size(cases) - 1].bytes),
              QStringList{QStringLiteral("/caf\u00e9.mp3")});
}

TEST_F(PlaylistFormats, APlaylistLargerThanTheLimitIsRefused)
{
    QDir().mkpath(folder());
    for (const char *name : {"big.m3u", "big.m3u8", "big.pls", "big.xspf", "big.txt"}) {
        const QString file = inFolder(name);
        fixtures::writeFile(file, "");
        // Sparse: the size costs no disk.
        ASSERT_EQ(truncate(encodePath(file).constData(), kMaxPlaylistFileBytes + 1), 0);
        try {
            readPlaylistAnyFormat(file);
            ADD_FAILURE() << name;
        } catch (const EDawnlarkError &e) {
            EXPECT_TRUE(e.message().contains(QLatin1String("larger than a playlist can be")))
                << e.message().toStdString();
        }
    }
    const QString file = inFolder("limit.txt");
    fixtures::writeFile(file, "/a.mp3\r\n");
    ASSERT_EQ(truncate(encodePath(file).constData(), kMaxPlaylistFileBytes), 0);
    EXPECT_EQ(readPlaylistAnyFormat(file), QStringList{QStringLiteral("/a.mp3")});
}

TEST(FolderScan, NaturalOrder)
{
    struct Case
    {
        const char *a, *b;
        int expected;
    } cases[] = {
        {"2.mp3", "10.mp3", -1}, {"Track 9", "track 10", -1}, {"a", "B", -1},    {"007", "7", -1},
        {"x1y2", "x1y10", -1},   {"abc", "abc", 0},           {"ab", "abc", -1}, {"10", "9a", 1},
    };
    for (const Case &c : cases) {
        const QString a = QString::fromUtf8(c.a), b = QString::fromUtf8(c.b);
        EXPECT_EQ(naturalCompare(a, b), c.expected) << c.a << " " << c.b;
        EXPECT_EQ(naturalCompare(b, a), -c.expected) << c.b << " " << c.a;
    }
}

TEST(FolderScan, TreeGivesItsAudioFilesInOrderOnce)
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("Music"));
    auto file = [&](const QString &rel) {
        QDir().mkpath(QFileInfo(root + QLatin1Char('/') + rel).path());
        fixtures::writeFile(root + QLatin1Char('/') + rel, "x");
    };
    for (int i = 1; i <= 10; ++i)
        file(QStringLiteral("Album/%1.mp3").arg(i));
    file(QStringLiteral("Album/cover.jpg"));
    file(QStringLiteral("Album/notes.txt"));
    file(QStringLiteral("b/Deep/x.FLAC"));
    file(QStringLiteral("a.ogg"));
    QDir().mkpath(root + QStringLiteral("/Empty"));
    QDir().mkpath(root + QStringLiteral("/folder.mp3")); // a folder with an audio name
    // A loop back to the top and a second way into Album are not walked again.
    ASSERT_EQ(symlink("..", QFile::encodeName(root + QStringLiteral("/b/Deep/up")).constData()), 0);
    ASSERT_EQ(symlink("Album", QFile::encodeName(root + QStringLiteral("/z-link")).constData()), 0);
    ASSERT_EQ(
        symlink("Album/1.mp3", QFile::encodeName(root + QStringLiteral("/one.mp3")).constData()),
        0);
    ASSERT_EQ(
        symlink("gone.mp3", QFile::encodeName(root + QStringLiteral("/dangling.mp3")).constData()),
        0);

    const auto audio = [](const QString &name) {
        return name.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive) ||
               name.endsWith(QLatin1String(".flac"), Qt::CaseInsensitive) ||
               name.endsWith(QLatin1String(".ogg"), Qt::CaseInsensitive);
    };
    QStringList expected{root + QStringLiteral("/a.ogg")};
    for (int i = 1; i <= 10; ++i)
        expected << root + QStringLiteral("/Album/%1.mp3").arg(i);
    expected << root + QStringLiteral("/b/Deep/x.FLAC") << root + QStringLiteral("/one.mp3");
    EXPECT_EQ(filesInFolder(root + QLatin1Char('/'), audio), expected);
    EXPECT_EQ(filesInFolder(root + QStringLiteral("/Empty"), audio), QStringList());
    EXPECT_EQ(filesInFolder(root + QStringLiteral("/no-such"), audio), QStringList());
}

} // namespace
