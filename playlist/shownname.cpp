#include "playlist/shownname.h"

#include "common/pathcodec.h"

#include <QStringDecoder>

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kBlockSize = 128;
constexpr int kTitleOffset = 3;
constexpr int kArtistOffset = 33;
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

QString fieldText(const QByteArray &block, int offset)
{
    const QByteArray raw = block.mid(offset, std::min(lengthToNul(block, offset), kFieldWidth));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(raw);
    if (utf8.hasError())
        return QString::fromLatin1(raw);
    return text;
}

// The last component of the path, minus its last four characters (code points, so
// that a character outside the BMP is never split).
QString nameWithoutExtension(const QString &path)
{
    QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    for (int cut = 0; cut < 4 && !name.isEmpty(); ++cut) {
        qsizetype len = name.size();
        if (len >= 2 && name.at(len - 1).isLowSurrogate() && name.at(len - 2).isHighSurrogate())
            name.chop(2);
        else
            name.chop(1);
    }
    return name;
}

} // namespace

TTagBlock readTagBlock(const QString &path)
{
    TTagBlock block;
    const QByteArray native = encodePath(path);
    if (native.isEmpty() || native.contains('\0'))
        return block;
    // Non-blocking, so that a named pipe in the list cannot hang the window.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return block;
    block.status = TTagBlock::NoTag;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= kBlockSize) {
        QByteArray bytes(kBlockSize, Qt::Uninitialized);
        if (::pread(fd, bytes.data(), kBlockSize, st.st_size - kBlockSize) == kBlockSize) {
            block.status = TTagBlock::Ok;
            block.bytes = bytes;
        }
    }
    ::close(fd);
    return block;
}

QString trimControls(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 0x20)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 0x20)
        --last;
    return text.mid(first, last - first);
}

QString shownNameFromBlock(int n, const QString &path, const TTagBlock &block)
{
    const QString number = QString::number(n) + QStringLiteral(". ");
    if (block.status == TTagBlock::Ok) {
        const QByteArray &b = block.bytes;
        const QString artist = fieldText(b, kArtistOffset);
        if (!artist.isEmpty() && lengthToNul(b, kArtistOffset) <= kArtistShort &&
            lengthToNul(b, kTitleOffset) <= kTitleShort)
            return trimControls(number + artist + QStringLiteral(" - ") +
                                fieldText(b, kTitleOffset));
    }
    return trimControls(number + nameWithoutExtension(path));
}

QString ShownName(int n, const QString &path, const QString &fallbackSuffix)
{
    const TTagBlock block = readTagBlock(path);
    if (block.status == TTagBlock::Unreadable)
        return QString::number(n) + fallbackSuffix;
    return shownNameFromBlock(n, path, block);
}

QString titleSuffix(const QString &titleStrip)
{
    const qsizetype dot = titleStrip.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return titleStrip.left(std::max<qsizetype>(0, titleStrip.size() - 1));
    return titleStrip.mid(dot);
}
