#include "session/tagreader.h"

#include "common/pathcodec.h"
#include "common/windows1252.h"
#include "session/shownname.h"

#include <taglib/aifffile.h>
#include <taglib/apefile.h>
#include <taglib/apetag.h>
#include <taglib/asffile.h>
#include <taglib/fileref.h>
#include <taglib/flacfile.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/id3v2tag.h>
#include <taglib/infotag.h>
#include <taglib/mp4file.h>
#include <taglib/mpcfile.h>
#include <taglib/mpegfile.h>
#include <taglib/oggflacfile.h>
#include <taglib/opusfile.h>
#include <taglib/speexfile.h>
#include <taglib/tdebuglistener.h>
#include <taglib/tfilestream.h>
#include <taglib/trueaudiofile.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>
#include <taglib/wavpackfile.h>

#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kBlockSize = 128;
constexpr int kTitleOffset = 3;
constexpr int kArtistOffset = 33;
constexpr int kAlbumOffset = 63;
constexpr int kFieldWidth = 30;
constexpr int kArtistShort = 15;
constexpr int kTitleShort = 20;

// Length of the text at `offset` up to the first NUL of the block (or its end).
int lengthToNul(const QByteArray &block, int offset)
{
    const void *nul = memchr(block.constData() + offset, '\0', size_t(block.size() - offset));
    return nul ? int(static_cast<const char *>(nul) - block.constData()) - offset
               : int(block.size()) - offset;
}

// Text whose encoding is not stated: UTF-8 when it is valid UTF-8, else Windows-1252.
QString decodeUnmarked(QByteArrayView bytes)
{
    return isValidUtf8(bytes) ? QString::fromUtf8(bytes) : decodeWindows1252(bytes);
}

QString fieldText(const QByteArray &block, int offset)
{
    return decodeUnmarked(
        QByteArrayView(block).sliced(offset, std::min(lengthToNul(block, offset), kFieldWidth)));
}

// Frames marked Latin-1 are, in the files people have, often UTF-8 or the Western
// Windows code page; Latin-1 itself would turn its curly quotes into controls.
class Latin1Handler : public TagLib::ID3v2::Latin1StringHandler
{
public:
    TagLib::String parse(const TagLib::ByteVector &data) const override
    {
        const QByteArray utf8 = decodeUnmarked(QByteArrayView(data.data(), data.size())).toUtf8();
        return TagLib::String(utf8.constData(), TagLib::String::UTF8);
    }
};

// A damaged file is common in a music folder and not worth a line on the terminal.
class QuietListener : public TagLib::DebugListener
{
public:
    void printMessage(const TagLib::String &) override {}
};

void setUpTagLib()
{
    static std::once_flag once;
    std::call_once(once, [] {
        static Latin1Handler latin1;
        static QuietListener quiet;
        TagLib::ID3v2::Tag::setLatin1StringHandler(&latin1);
        TagLib::setDebugListener(&quiet);
    });
}

QString extensionOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot > slash + 1 ? path.mid(dot + 1).toLower() : QString();
}

// The file types by their extension, so that content sniffing (which reads more of
// the file) is left for names that say nothing.
std::unique_ptr<TagLib::File> openByExtension(TagLib::IOStream *s, const QString &ext)
{
    using namespace TagLib;
    constexpr auto fast = AudioProperties::Fast;
    constexpr bool props = true;
    ID3v2::FrameFactory *frames = ID3v2::FrameFactory::instance();
    auto is = [&ext](std::initializer_list<const char *> names) {
        for (const char *n : names)
            if (ext == QLatin1String(n))
                return true;
        return false;
    };
    if (is({"mp3", "mp2", "mpga"}))
        return std::make_unique<MPEG::File>(s, frames, props, fast);
    if (is({"flac"}))
        return std::make_unique<FLAC::File>(s, frames, props, fast);
    if (is({"ogg", "oga", "opus", "spx"})) {
        if (Ogg::Vorbis::File::isSupported(s))
            return std::make_unique<Ogg::Vorbis::File>(s, props, fast);
        if (Ogg::Opus::File::isSupported(s))
            return std::make_unique<Ogg::Opus::File>(s, props, fast);
        if (Ogg::FLAC::File::isSupported(s))
            return std::make_unique<Ogg::FLAC::File>(s, props, fast);
        if (Ogg::Speex::File::isSupported(s))
            return std::make_unique<Ogg::Speex::File>(s, props, fast);
        return nullptr;
    }
    if (is({"m4a", "m4b", "m4p", "mp4", "3g2"}))
        return std::make_unique<MP4::File>(s, props, fast);
    if (is({"wav"}))
        return std::make_unique<RIFF::WAV::File>(s, props, fast);
    if (is({"aif", "aiff", "aifc"}))
        return std::make_unique<RIFF::AIFF::File>(s, props, fast);
    if (is({"wma", "asf"}))
        return std::make_unique<ASF::File>(s, props, fast);
    if (is({"ape"}))
        return std::make_unique<APE::File>(s, props, fast);
    if (is({"wv"}))
        return std::make_unique<WavPack::File>(s, props, fast);
    if (is({"mpc"}))
        return std::make_unique<MPC::File>(s, props, fast);
    if (is({"tta"}))
        return std::make_unique<TrueAudio::File>(s, frames, props, fast);
    return nullptr;
}

// The richest tag of the file, never its ID3v1 block: that one is read by the
// block rule, whose tests need the raw bytes.
TagLib::Tag *richestTag(TagLib::File *f)
{
    using namespace TagLib;
    if (auto *m = dynamic_cast<MPEG::File *>(f))
        return m->hasID3v2Tag() ? static_cast<Tag *>(m->ID3v2Tag())
               : m->hasAPETag() ? m->APETag()
                                : nullptr;
    if (auto *m = dynamic_cast<FLAC::File *>(f))
        return m->hasXiphComment() ? static_cast<Tag *>(m->xiphComment())
               : m->hasID3v2Tag()  ? m->ID3v2Tag()
                                   : nullptr;
    if (auto *m = dynamic_cast<RIFF::WAV::File *>(f))
        return m->hasID3v2Tag()  ? static_cast<Tag *>(m->ID3v2Tag())
               : m->hasInfoTag() ? m->InfoTag()
                                 : nullptr;
    if (auto *m = dynamic_cast<APE::File *>(f))
        return m->hasAPETag() ? m->APETag() : nullptr;
    if (auto *m = dynamic_cast<WavPack::File *>(f))
        return m->hasAPETag() ? m->APETag() : nullptr;
    if (auto *m = dynamic_cast<MPC::File *>(f))
        return m->hasAPETag() ? m->APETag() : nullptr;
    if (auto *m = dynamic_cast<TrueAudio::File *>(f))
        return m->hasID3v2Tag() ? m->ID3v2Tag() : nullptr;
    return f->tag();
}

QString toQString(const TagLib::String &s)
{
    const std::string utf8 = s.to8Bit(true);
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The length, and artist, title and album from the richest tag; the tag's fields
// are all empty without a title. Takes the descriptor over.
void readRichTag(int fd, const QString &path, TTagRead &r)
{
    setUpTagLib();
    TagLib::FileStream stream(fd, true);
    if (!stream.isOpen()) {
        ::close(fd);
        return;
    }
    const QString ext = extensionOf(path);
    std::unique_ptr<TagLib::File> file = openByExtension(&stream, ext);
    TagLib::FileRef sniffed;
    TagLib::File *f = file.get();
    if (!f) {
        stream.seek(0);
        sniffed = TagLib::FileRef(&stream, true, TagLib::AudioProperties::Fast);
        f = sniffed.file();
    }
    if (!f || !f->isValid())
        return;
    if (const TagLib::AudioProperties *audio = f->audioProperties();
        audio && audio->lengthInMilliseconds() > 0)
        r.lengthMs = audio->lengthInMilliseconds();
    TagLib::Tag *tag = richestTag(f);
    if (!tag)
        return;
    r.title = trimControls(toQString(tag->title()));
    if (r.title.isEmpty())
        return;
    r.artist = trimControls(toQString(tag->artist()));
    r.album = trimControls(toQString(tag->album()));
    r.tagText = r.artist.isEmpty() ? r.title : r.artist + QStringLiteral(" - ") + r.title;
}

// An MP3 holds its ID3v2 tag at the start and an APE tag before its ID3v1 block or
// at its end; without either, TagLib would scan the file for a tag in vain, which
// costs more than the rest of a long list's reading. Its length alone is not worth
// that: such a file is listed with the length unknown.
bool worthTagLib(int fd, qint64 size, const QString &path, const QByteArray &lastBlock)
{
    const QString ext = extensionOf(path);
    if (ext != QLatin1String("mp3") && ext != QLatin1String("mp2") && ext != QLatin1String("mpga"))
        return true;
    unsigned char head[3];
    if (::pread(fd, head, 3, 0) == 3 && memcmp(head, "ID3", 3) == 0)
        return true;
    char footer[8];
    for (qint64 end : {size, size - (lastBlock.startsWith("TAG") ? kBlockSize : 0)})
        if (end >= 32 && ::pread(fd, footer, 8, end - 32) == 8 &&
            memcmp(footer, "APETAGEX", 8) == 0)
            return true;
    return false;
}

} // namespace

QString id3v1TagText(const QByteArray &b)
{
    if (b.size() != kBlockSize || !b.startsWith("TAG"))
        return QString();
    const QString artist = fieldText(b, kArtistOffset);
    if (artist.isEmpty() || lengthToNul(b, kArtistOffset) > kArtistShort ||
        lengthToNul(b, kTitleOffset) > kTitleShort)
        return QString();
    return artist + QStringLiteral(" - ") + fieldText(b, kTitleOffset);
}

TTagRead readTags(const QString &path)
{
    TTagRead r;
    const QByteArray native = encodePath(path);
    if (native.isEmpty() || native.contains('\0'))
        return r;
    // Non-blocking, so that a named pipe in the list cannot hang the reader.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return r;
    r.readable = true;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return r;
    }
    r.regular = true;
    r.size = st.st_size;
    r.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    QByteArray block;
    if (st.st_size >= kBlockSize) {
        block.resize(kBlockSize);
        if (::pread(fd, block.data(), kBlockSize, st.st_size - kBlockSize) != kBlockSize)
            block.clear();
    }
    if (worthTagLib(fd, st.st_size, path, block))
        readRichTag(fd, path, r);
    else
        ::close(fd);
    if (r.tagText.isEmpty()) {
        r.tagText = id3v1TagText(block);
        if (!r.tagText.isEmpty()) {
            r.artist = trimControls(fieldText(block, kArtistOffset));
            r.title = trimControls(fieldText(block, kTitleOffset));
            r.album = trimControls(fieldText(block, kAlbumOffset));
        }
    }
    return r;
}
