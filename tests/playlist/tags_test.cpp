// Names from the tags of real audio files, the tag cache, and the background
// naming of long lists while they are edited.
#include "common/exedir.h"
#include "common/guard.h"
#include "playlist/tform_list.h"
#include "session/shownname.h"
#include "session/tagcache.h"
#include "session/tagreader.h"
#include "session/tlistbox.h"
#include "session/tnamefill.h"
#include "session/tplaylist.h"
#include "session/tservicecontrol.h"
#include "session/tsession.h"
#include "session/xspf.h"
#include "tests/playlist/fakehost.h"
#include "tests/support/fixtures.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <taglib/apetag.h>
#include <taglib/flacfile.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/textidentificationframe.h>
#include <taglib/vorbisfile.h>
#include <taglib/xiphcomment.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

TagLib::String str(const char *utf8)
{
    return TagLib::String(utf8, TagLib::String::UTF8);
}

void sox(const QString &path, const char *seconds = "0.2")
{
    ASSERT_EQ(fixtures::run(QStringLiteral("sox"),
                            {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("8000"),
                             path, QStringLiteral("synth"), QString::fromLatin1(seconds),
                             QStringLiteral("sine"), QStringLiteral("440")}),
              0);
}

// An MP3 with an ID3v2 tag of the given version; text frames in `encoding`.
void id3v2Mp3(const QString &path, int version, const char *artist, const char *title,
              TagLib::String::Type encoding = TagLib::String::UTF8, const char *album = nullptr,
              int milliseconds = 200)
{
    fixtures::makeMp3(path, milliseconds);
    TagLib::MPEG::File f(QFile::encodeName(path).constData(), false);
    TagLib::ID3v2::Tag *tag = f.ID3v2Tag(true);
    auto frame = [&](const char *id, const char *text) {
        if (!text)
            return;
        auto *fr = new TagLib::ID3v2::TextIdentificationFrame(id, encoding);
        // Raw bytes for a single-byte frame, so that the file holds them as given.
        fr->setText(encoding == TagLib::String::Latin1
                        ? TagLib::String(text, TagLib::String::Latin1)
                        : str(text));
        tag->addFrame(fr);
    };
    frame("TPE1", artist);
    frame("TIT2", title);
    frame("TALB", album);
    ASSERT_TRUE(f.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripNone,
                       version == 3 ? TagLib::ID3v2::v3 : TagLib::ID3v2::v4));
}

// The smallest MP4 TagLib accepts: a file type box and a movie header.
void emptyMp4(const QString &path)
{
    auto box = [](const char *type, const QByteArray &body) -> QByteArray {
        QByteArray b;
        const quint32 size = quint32(8 + body.size());
        b += char(size >> 24);
        b += char(size >> 16);
        b += char(size >> 8);
        b += char(size);
        return b + type + body;
    };
    QByteArray mvhd(100, '\0');
    mvhd[15] = char(0xE8); // time scale 1000
    mvhd[14] = char(0x03);
    fixtures::writeFile(path, box("ftyp", QByteArray("M4A \0\0\0\0M4A mp42isom", 20)) +
                                  box("moov", box("mvhd", mvhd)));
}

} // namespace

TEST(Tags, EachKindOfTagGivesItsName)
{
    QTemporaryDir dir;
    auto p = [&](const char *name) { return dir.filePath(QString::fromUtf8(name)); };
    struct Case
    {
        QString path;
        const char *expected;
    };
    std::vector<Case> cases;

    cases.push_back({p("v23.mp3"), "7. Ab - Morning Song"});
    id3v2Mp3(cases.back().path, 3, "Ab", "Morning Song");
    // Beyond the block's short-field limits: those apply to an ID3v1 block only.
    cases.push_back({p("v24.mp3"), "7. The Artist With A Long Name - A Title Longer Than Twenty"});
    id3v2Mp3(cases.back().path, 4, "The Artist With A Long Name", "A Title Longer Than Twenty");
    cases.push_back({p("latin1.mp3"), "7. O\u2019Connor - \u201cLive\u201d"});
    id3v2Mp3(cases.back().path, 3,
             "O\x92"
             "Connor",
             "\x93Live\x94", TagLib::String::Latin1);
    cases.push_back({p("utf8-in-latin1.mp3"), "7. Bj\u00f6rk - Caf\u00e9"});
    id3v2Mp3(cases.back().path, 3, "Bj\xc3\xb6rk", "Caf\xc3\xa9", TagLib::String::Latin1);
    // A title and no artist: the title alone.
    cases.push_back({p("titleonly.mp3"), "7. Just A Title"});
    id3v2Mp3(cases.back().path, 4, nullptr, "Just A Title");
    // A richer tag without a title leaves the ID3v1 block to name the file.
    cases.push_back({p("artistonly.mp3"), "7. Old - Block"});
    id3v2Mp3(cases.back().path, 4, "Rich Artist", nullptr);
    fixtures::appendId3v1(cases.back().path, "Block", "Old");
    // An ID3v2 tag wins over an ID3v1 block.
    cases.push_back({p("both.mp3"), "7. New - Tag"});
    id3v2Mp3(cases.back().path, 3, "New", "Tag");
    fixtures::appendId3v1(cases.back().path, "Block", "Old");

    // An APE tag, before the ID3v1 block or at the very end.
    for (int withBlock : {0, 1}) {
        cases.push_back({p(withBlock ? "ape-v1.mp3" : "ape.mp3"), "7. Ape Artist - Ape Title"});
        fixtures::makeMp3(cases.back().path, 200);
        TagLib::MPEG::File f(QFile::encodeName(cases.back().path).constData(), false);
        f.APETag(true)->setArtist(str("Ape Artist"));
        f.APETag(true)->setTitle(str("Ape Title"));
        if (withBlock) {
            f.ID3v1Tag(true)->setArtist(str("Old"));
            f.ID3v1Tag(true)->setTitle(str("Block"));
        }
        ASSERT_TRUE(f.save(TagLib::MPEG::File::APE | (withBlock ? TagLib::MPEG::File::ID3v1 : 0),
                           TagLib::File::StripNone));
    }

    cases.push_back({p("id3v1.mp3"), "7. ABC - Song"});
    fixtures::makeMp3(cases.back().path, 200, QStringLiteral("Song"), QStringLiteral("ABC"));

    cases.push_back({p("vorbis.ogg"), "7. Vorbis Artist - \u00c9t\u00e9"});
    sox(cases.back().path);
    {
        TagLib::Ogg::Vorbis::File f(QFile::encodeName(cases.back().path).constData(), false);
        f.tag()->setArtist(str("Vorbis Artist"));
        f.tag()->setTitle(str("\xc3\x89t\xc3\xa9"));
        ASSERT_TRUE(f.save());
    }
    cases.push_back({p("song.flac"), "7. Flac Artist - Flac Title"});
    sox(cases.back().path);
    {
        TagLib::FLAC::File f(QFile::encodeName(cases.back().path).constData(), false);
        f.xiphComment(true)->setArtist(str("Flac Artist"));
        f.xiphComment(true)->setTitle(str("Flac Title"));
        ASSERT_TRUE(f.save());
    }
    cases.push_back({p("untagged.flac"), "7. untagged"});
    sox(cases.back().path);

    cases.push_back({p("tune.m4a"), "7. Mp4 Artist - Mp4 Title"});
    emptyMp4(cases.back().path);
    {
        TagLib::MP4::File f(QFile::encodeName(cases.back().path).constData(), false);
        ASSERT_TRUE(f.isValid());
        f.tag()->setArtist(str("Mp4 Artist"));
        f.tag()->setTitle(str("Mp4 Title"));
        ASSERT_TRUE(f.save());
    }

    // Its last 128 bytes pass the field tests but do not start with "TAG".
    cases.push_back({p("Field Recording.wav"), "7. Field Recording"});
    fixtures::makeWav(cases.back().path, 200);
    {
        QByteArray notATag = "XYZ" + QByteArray("Song").leftJustified(30, '\0') +
                             QByteArray("ABC").leftJustified(30, '\0');
        QFile f(cases.back().path);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(notATag.leftJustified(128, '\0'));
    }

    for (const Case &c : cases)
        EXPECT_EQ(ShownName(7, c.path, QString()), QString::fromUtf8(c.expected))
            << c.path.toStdString();
}

// The album and the length, which the files other players read carry beside the
// name: from each kind of tag, and the length also from a file without one (but an
// MP3 with no tag that TagLib reads).
TEST(Tags, AlbumAndLengthComeWithTheName)
{
    QTemporaryDir dir;
    auto p = [&](const char *name) { return dir.filePath(QString::fromUtf8(name)); };
    struct Case
    {
        QString path;
        const char *album;
        qint64 lengthMs; // -1: not known
    };
    std::vector<Case> cases;
    cases.push_back({p("v24.mp3"), "Dr. Feelgood", 1500});
    id3v2Mp3(cases.back().path, 4, "A", "T", TagLib::String::UTF8, "Dr. Feelgood", 1500);
    // An MP3 with an ID3v1 block alone is read without TagLib, which would scan it:
    // the album from the block, the length not known.
    cases.push_back({p("id3v1.mp3"), "Old Album", -1});
    fixtures::makeMp3(cases.back().path, 1500);
    {
        QByteArray block = "TAG" + QByteArray("Song").leftJustified(30, '\0') +
                           QByteArray("ABC").leftJustified(30, '\0') +
                           QByteArray("Old Album").leftJustified(30, ' ');
        QFile f(cases.back().path);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(block.leftJustified(128, '\0'));
    }
    cases.push_back({p("vorbis.ogg"), "\u00c9t\u00e9 \u2019", 1000});
    sox(cases.back().path, "1");
    {
        TagLib::Ogg::Vorbis::File f(QFile::encodeName(cases.back().path).constData(), false);
        f.tag()->setTitle(str("T"));
        f.tag()->setAlbum(str("\xc3\x89t\xc3\xa9 \xe2\x80\x99"));
        ASSERT_TRUE(f.save());
    }
    cases.push_back({p("untagged.flac"), "", 1000});
    sox(cases.back().path, "1");
    cases.push_back({p("plain.wav"), "", 700});
    fixtures::makeWav(cases.back().path, 700);
    // Not audio, whatever its name says: no length, and no long search for one.
    cases.push_back({p("text.mp3"), "", -1});
    fixtures::writeFile(cases.back().path, QByteArray(4096, 'x'));

    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const TTagRead r = readTags(c.path);
        EXPECT_EQ(r.album, QString::fromUtf8(c.album));
        if (c.lengthMs < 0)
            EXPECT_EQ(r.lengthMs, -1);
        else // an encoder's padding aside
            EXPECT_NEAR(double(r.lengthMs), double(c.lengthMs), 80.0);
    }
}

class TagFill : public ::testing::Test
{
protected:
    void SetUp() override
    {
        overrideExeDirectory(dir.path());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("cache"))));
        setErrorBoxPresenter([](const QString &m) { ADD_FAILURE() << m.toStdString(); });
    }
    void TearDown() override
    {
        form.reset();
        setErrorBoxPresenter(nullptr);
    }

    // `count` files named f<i>.mp3 whose ID3v1 block names them "A<i> - T<i>".
    QStringList library(int count, const QString &prefix = QStringLiteral("f"))
    {
        QStringList paths;
        for (int i = 0; i < count; ++i) {
            const QString path = dir.filePath(prefix + QString::number(i) + QStringLiteral(".mp3"));
            fixtures::writeFile(path, QByteArray(256, 'a'));
            fixtures::appendId3v1(path, "T" + QByteArray::number(i), "A" + QByteArray::number(i));
            paths << path;
        }
        return paths;
    }

    void writeList(const QStringList &paths)
    {
        QByteArray bytes;
        for (const QString &p : paths)
            bytes += QFile::encodeName(p) + "\r\n";
        fixtures::writeFile(dir.filePath(QStringLiteral("list.ini")), bytes);
    }

    TForm_list &open()
    {
        auto service = std::make_unique<TServiceControl>(
            QStringLiteral("/bin/true"), QDBusConnection(QStringLiteral("no-such-bus")));
        form.reset();
        session = std::make_unique<TSession>(std::move(service), &host.player);
        form = std::make_unique<TForm_list>(&host, *session);
        form->start();
        return *form;
    }

    void waitForNames() { QTRY_VERIFY_WITH_TIMEOUT(!form->playlist().namesPending(), 20000); }

    // Every entry carries the name the rule gives its own path at its own place.
    void expectNamesMatchPaths()
    {
        const QStringList &paths = form->playlist().ListBox_hide().Items();
        ASSERT_EQ(form->playlist().listbox_show().Count(), paths.size());
        for (qsizetype i = 0; i < paths.size(); ++i)
            ASSERT_EQ(form->playlist().listbox_show().Strings(int(i)),
                      ShownName(int(i) + 1, paths.at(i), QString()))
                << "entry " << i;
    }

    static QString cacheFile() { return TTagCache::defaultFileName(); }

    QTemporaryDir dir;
    FakeHost host;
    std::unique_ptr<TSession> session;
    std::unique_ptr<TForm_list> form;
};

TEST_F(TagFill, EvenAShortListShowsFileNamesAtOnceAndTagNamesSoonAfter)
{
    // No tag is read before the window answers again: a slow disk never holds it up.
    const QStringList paths = library(3);
    writeList(paths);
    TForm_list &f = open();
    EXPECT_TRUE(f.playlist().namesPending());
    EXPECT_EQ(
        f.playlist().listbox_show().Items(),
        (QStringList{QStringLiteral("1. f0"), QStringLiteral("2. f1"), QStringLiteral("3. f2")}));
    host.nextChoice = library(1, QStringLiteral("g"));
    f.N11Click();
    EXPECT_EQ(f.playlist().listbox_show().Strings(3), QStringLiteral("4. g0"));
    waitForNames();
    expectNamesMatchPaths();
    EXPECT_EQ(f.playlist().listbox_show().Strings(0), QStringLiteral("1. A0 - T0"));
    EXPECT_EQ(f.playlist().listbox_show().Strings(3), QStringLiteral("4. A0 - T0"));
}

TEST_F(TagFill, EditsDuringTheFillNeverNameTheWrongEntry)
{
    const QStringList paths = library(3000);
    const QStringList more = library(300, QStringLiteral("g"));
    writeList(paths);
    TForm_list &f = open();
    QTest::qWait(1);
    // Add many (named in the background too), delete the first entry, move the current one.
    host.nextChoice = more;
    f.N11Click();
    f.playlist().shownModel()->ClearSelection();
    f.playlist().shownModel()->setSelected(0, true);
    f.N3Click();
    QTest::qWait(1);
    f.playlist().shownModel()->setItemIndex(5);
    f.playlist().move(5, 1);
    f.playlist().write();
    f.bt4Click();
    // The main window's Open Files: both lists emptied and filled anew, no refresh,
    // while the refresh's names are still being read.
    const QStringList reopened = QStringList(paths.mid(100, 30)) + more.mid(0, 10);
    f.playlist().clear();
    EXPECT_TRUE(f.playlist().append(reopened).isEmpty());
    waitForNames();
    expectNamesMatchPaths();
    EXPECT_EQ(f.playlist().ListBox_hide().Items(), reopened);
}

TEST_F(TagFill, TheCacheIsKeyedBySizeAndNanosecondTime)
{
    const QStringList paths = library(60);
    writeList(paths);
    open();
    waitForNames();
    form.reset(); // saves the cache
    ASSERT_TRUE(QFile::exists(cacheFile()));

    // The same bytes' length and time: the cache answers, the file is not read,
    // for a short list as for the whole one.
    const QString edited = paths.at(50);
    struct stat before;
    ASSERT_EQ(stat(QFile::encodeName(edited).constData(), &before), 0);
    fixtures::writeFile(edited, QByteArray(256, 'a'));
    fixtures::appendId3v1(edited, "NEW", "A50");
    auto setTime = [&](long nsec) {
        timespec times[2] = {before.st_atim, before.st_mtim};
        times[1].tv_nsec = nsec;
        ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(edited).constData(), times, 0), 0);
    };
    setTime(before.st_mtim.tv_nsec);
    open();
    waitForNames();
    EXPECT_EQ(form->playlist().listbox_show().Strings(50), QStringLiteral("51. A50 - T50"));
    writeList(paths.mid(50, 3));
    open();
    waitForNames();
    EXPECT_EQ(form->playlist().listbox_show().Strings(0), QStringLiteral("1. A50 - T50"));

    // One nanosecond later: read again.
    setTime((before.st_mtim.tv_nsec + 1) % 1000000000);
    form->bt4Click();
    waitForNames();
    EXPECT_EQ(form->playlist().listbox_show().Strings(0), QStringLiteral("1. A50 - NEW"));
}

// A library's store, then a start with a few of its files: only their rows are
// read, and the memory it takes does not follow the store's size. Rows of files
// that are gone, and rows no list named for long, leave the store.
TEST(TagStore, AShortListReadsOnlyItsOwnRows)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tags.sqlite"));
    // Not there yet, as on a disk that is not plugged in.
    const QString folder = dir.filePath(QStringLiteral("music"));
    constexpr int kRows = 30000;
    auto pathOf = [&](int i) {
        return QFile::encodeName(folder + QStringLiteral("/%1 Some Long Song Name.mp3").arg(i));
    };
    {
        TTagCache cache(file);
        for (int i = 0; i < kRows; ++i)
            cache.insert(pathOf(i), i, 1000 + i, QStringLiteral("Artist %1 - Title %1").arg(i));
        cache.save();
        EXPECT_EQ(cache.count(), kRows);
    }
    ASSERT_GT(QFileInfo(file).size(), 3 << 20);

    sqlite3_memory_highwater(1);
    const sqlite3_int64 used = sqlite3_memory_used();
    {
        TTagCache cache(file);
        cache.load();
        QString text;
        for (int i : {7, 15000, 29999}) {
            ASSERT_TRUE(cache.find(pathOf(i), i, 1000 + i, &text)) << i;
            EXPECT_EQ(text, QStringLiteral("Artist %1 - Title %1").arg(i));
        }
        EXPECT_FALSE(cache.find(pathOf(8), 8, 1, &text)); // changed since
        EXPECT_EQ(cache.rowsRead(), 4);
        EXPECT_LT(sqlite3_memory_highwater(0) - used, 1 << 20);
    }

    // The disk is back with the file of row 1 alone. Rows 1 and 2 were named
    // lately, the rest half a year ago.
    ASSERT_TRUE(QDir().mkpath(folder));
    fixtures::writeFile(QFile::decodeName(pathOf(1)), "x");
    {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
        const QByteArray age =
            "UPDATE tags SET seen = seen - " + QByteArray::number(TTagCache::kForgetDays + 1) +
            " WHERE path NOT IN (x'" + pathOf(1).toHex() + "', x'" + pathOf(2).toHex() + "')";
        EXPECT_EQ(sqlite3_exec(db, age.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    // Each start looks at a slice of the store, from where the last one stopped: a
    // few dozen starts have been round it all.
    for (int run = 0; run < 80; ++run) {
        TTagCache cache(file);
        cache.load();
        cache.save();
    }
    TTagCache cache(file);
    EXPECT_EQ(cache.count(), 1);
    QString text;
    EXPECT_TRUE(cache.find(pathOf(1), 1, 1001, &text));
}

TEST_F(TagFill, ADamagedCacheIsRebuiltWithoutAWord)
{
    const QStringList paths = library(100);
    writeList(paths);
    open();
    waitForNames();
    form.reset();
    const QByteArray good = fixtures::readFile(cacheFile());
    const int rows = TTagCache().count();
    ASSERT_EQ(rows, 100);

    QByteArray header = good;
    header[3] = char(header[3] ^ 0x20);
    QByteArray page = good;
    page.replace(4096, 512, QByteArray(512, '\xff')); // the list's first page
    QByteArray text = good; // one letter of one tag, which the page checks miss
    const qsizetype at = text.indexOf("A42 - T42");
    ASSERT_GT(at, 0);
    text[at + 1] = '7';
    QTemporaryDir other;
    const QString foreignFile = other.filePath(QStringLiteral("other.db"));
    {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(foreignFile).constData(), &db), SQLITE_OK);
        sqlite3_exec(db, "CREATE TABLE tags(path BLOB, text TEXT)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    const QByteArray damages[] = {
        header, good.left(good.size() / 2), page,
        text,   QByteArray(5000, '\xff'),   fixtures::readFile(foreignFile)};
    for (const QByteArray &damaged : damages) {
        SCOPED_TRACE(&damaged - damages);
        QFile::remove(cacheFile() + QStringLiteral(".damaged"));
        fixtures::writeFile(cacheFile(), damaged);
        open();
        waitForNames();
        expectNamesMatchPaths();
        form.reset();
        EXPECT_TRUE(QFile::exists(cacheFile() + QStringLiteral(".damaged")));
        // Rows found before the damage showed are read again by the next start.
        open();
        waitForNames();
        form.reset();
        EXPECT_EQ(TTagCache().count(), rows);
    }
    // An empty file is a new store.
    fixtures::writeFile(cacheFile(), QByteArray());
    open();
    waitForNames();
    form.reset();
    EXPECT_EQ(TTagCache().count(), rows);
    // Not a file at all: the names are read, nothing is kept.
    QFile::remove(cacheFile());
    ASSERT_TRUE(QDir().mkpath(cacheFile()));
    open();
    waitForNames();
    expectNamesMatchPaths();
}

// A saved XSPF or M3U holds the fields and lengths of the tags behind the shown
// names, whether they were read just now or come from the store in a later run.
TEST_F(TagFill, ASavedListCarriesTheTagsBehindItsNames)
{
    const QString tagged = dir.filePath(QStringLiteral("song.mp3"));
    id3v2Mp3(tagged, 4,
             "M\xc3\xb6tley Cr\xc3\xbc"
             "e",
             "Gr\xc3\xb6\xc3\x9f"
             "e & \xc3\x84rger",
             TagLib::String::UTF8, "Dr. Feelgood", 1500);
    const QString plain = dir.filePath(QStringLiteral("take 7.wav"));
    fixtures::makeWav(plain, 2600);
    const QString gone = dir.filePath(QStringLiteral("gone.mp3"));
    writeList({tagged, plain, gone});
    QByteArray first;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        TForm_list &f = open();
        waitForNames();
        ASSERT_EQ(f.playlist().listbox_show().Strings(0),
                  QStringLiteral("1. M\u00f6tley Cr\u00fce - Gr\u00f6\u00dfe & \u00c4rger"));
        const QString xspf = dir.filePath(QStringLiteral("mine.xspf"));
        const QString m3u = dir.filePath(QStringLiteral("mine.m3u"));
        for (const QString &file : {xspf, m3u}) {
            f.setDialogRunner([&](QFileDialog *) { return file; });
            f.SaveSBtnClick();
        }
        // Written off the window's thread.
        QTRY_VERIFY_WITH_TIMEOUT(!session->intakeBusy(), 20000);
        QString error;
        QList<TTrackInfo> tracks;
        EXPECT_EQ(parseXspf(fixtures::readFile(xspf), dir.path(), &error, &tracks),
                  (QStringList{tagged, plain, gone}));
        ASSERT_EQ(tracks.size(), 3);
        EXPECT_EQ(tracks[0].artist, QStringLiteral("M\u00f6tley Cr\u00fce"));
        EXPECT_EQ(tracks[0].title, QStringLiteral("Gr\u00f6\u00dfe & \u00c4rger"));
        EXPECT_EQ(tracks[0].album, QStringLiteral("Dr. Feelgood"));
        EXPECT_NEAR(double(tracks[0].lengthMs), 1500.0, 80.0);
        EXPECT_EQ(tracks[1], (TTrackInfo{{}, QStringLiteral("take 7"), {}, 2600}));
        EXPECT_EQ(tracks[2], (TTrackInfo{{}, QStringLiteral("gone"), {}, -1}));
        EXPECT_EQ(fixtures::readFile(m3u), "#EXTM3U\n#EXTINF:2,M\xc3\xb6tley Cr\xc3\xbc"
                                           "e - Gr\xc3\xb6\xc3\x9f"
                                           "e & "
                                           "\xc3\x84rger\n" +
                                               QFile::encodeName(tagged) + "\n#EXTINF:3,take 7\n" +
                                               QFile::encodeName(plain) + "\n#EXTINF:-1,gone\n" +
                                               QFile::encodeName(gone) + "\n");
        if (run == 0)
            first = fixtures::readFile(xspf);
        else
            EXPECT_EQ(fixtures::readFile(xspf), first);
        form.reset();
    }
}

// The store of the version before, which kept the names alone, is emptied and
// filled again: its rows are not taken for the new ones, nor is it set aside.
TEST_F(TagFill, AStoreOfTheVersionBeforeIsFilledAnew)
{
    const QStringList paths = library(3);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(cacheFile()).absolutePath()));
    {
        struct stat st;
        ASSERT_EQ(stat(QFile::encodeName(paths[0]).constData(), &st), 0);
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(cacheFile()).constData(), &db), SQLITE_OK);
        const QByteArray old =
            "CREATE TABLE tags(path BLOB PRIMARY KEY NOT NULL, size INTEGER NOT NULL,"
            " mtime INTEGER NOT NULL, text TEXT NOT NULL, seen INTEGER NOT NULL,"
            " sum INTEGER NOT NULL) WITHOUT ROWID;"
            "CREATE TABLE meta(key TEXT PRIMARY KEY NOT NULL, value BLOB) WITHOUT ROWID;"
            "PRAGMA application_id=1145852999; PRAGMA user_version=1;"
            "INSERT INTO tags VALUES(x'" +
            QFile::encodeName(paths[0]).toHex() + "', " + QByteArray::number(qint64(st.st_size)) +
            ", " + QByteArray::number(qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec) +
            ", 'Stale - Name', 0, 0);";
        EXPECT_EQ(sqlite3_exec(db, old.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    writeList(paths);
    open();
    waitForNames();
    EXPECT_EQ(form->playlist().listbox_show().Strings(0), QStringLiteral("1. A0 - T0"));
    form.reset();
    EXPECT_FALSE(QFile::exists(cacheFile() + QStringLiteral(".damaged")));
    EXPECT_EQ(TTagCache().count(), 3);
}
