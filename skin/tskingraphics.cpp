#include "skin/tskingraphics.h"

#include "common/errors.h"
#include "common/logging.h"
#include "common/readfile.h"
#include "skin/bmpfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QIODevice>
#include <QSaveFile>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <unistd.h>

TSkinGraphics::TSkinGraphics() = default;
TSkinGraphics::~TSkinGraphics() = default;

TSkinGraphic &TSkinGraphics::Items(int index)
{
    if (index < 0 || index >= Count())
        throwListIndexError(index);
    return *m_items[size_t(index)];
}

const TSkinGraphic &TSkinGraphics::Items(int index) const
{
    if (index < 0 || index >= Count())
        throwListIndexError(index);
    return *m_items[size_t(index)];
}

int TSkinGraphics::Add(const TSkinGraphic &graphic)
{
    auto copy = std::make_unique<TSkinGraphic>();
    copy->Assign(graphic);
    m_items.push_back(std::move(copy));
    Changed();
    return Count() - 1;
}

void TSkinGraphics::Delete(int index)
{
    if (index < 0 || index >= Count())
        throwListIndexError(index);
    m_items.erase(m_items.begin() + index);
    Changed();
}

void TSkinGraphics::Clear()
{
    TSkinUpdateGuard update(*this);
    while (Count() > 0)
        Delete(0);
}

int TSkinGraphics::IndexOf(const QString &name) const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_items[size_t(i)]->Name().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void TSkinGraphics::Assign(const TSkinGraphics *other)
{
    if (!other) {
        Clear();
        return;
    }
    if (other == this)
        return;
    TSkinUpdateGuard update(*this);
    Clear();
    for (const auto &g : other->m_items)
        Add(*g);
}

namespace {

using namespace BmpFile;

constexpr qint64 kChunk = 64 * 1024;
// More than this for all pictures together is no skin: many entries that each
// pass the bound of one picture must not add up to hundreds of megabytes.
constexpr qint64 kMaxDecodedBytes = qint64(64) << 20;

[[noreturn]] void fail(const QString &what)
{
    failInvalidFormat(what);
}

// Reads from the device without ever allocating more than the device holds: a
// random-access device is checked against its size first, a sequential one is
// read in bounded chunks.
class StoreReader
{
public:
    explicit StoreReader(QIODevice &device) : m_device(device) {}

    // Bytes left, or -1 when the device cannot tell.
    qint64 remaining() const
    {
        if (m_device.isSequential())
            return -1;
        return std::max<qint64>(0, m_device.size() - m_device.pos());
    }

    bool fits(qint64 n) const
    {
        const qint64 left = remaining();
        return left < 0 || n <= left;
    }

    // Exactly n bytes,; false when the data ends.
    bool read(qint64 n, QByteArray &out)
    {
        out.clear();
        if (n < 0 || !fits(n))
            return false;
        while (out.size() < n) {
            const qint64 want = std::min<qint64>(kChunk, n - out.size());
            const qsizetype at = out.size();
            out.resize(at + qsizetype(want));
            qint64 got = m_device.read(out.data() + at, want);
            if (got == 0 && m_device.isSequential() && m_device.waitForReadyRead(1000))
                got = m_device.read(out.data() + at, want);
            if (got <= 0) {
                out.clear();
                return false;
            }
            out.resize(at + qsizetype(got));
        }
        return true;
    }

    bool readInt32(qint32 &v)
    {
        QByteArray b;
        if (!read(4, b))
            return false;
        v = qFromLittleEndian<qint32>(b.constData());
        return true;
    }

private:
    QIODevice &m_device;
};

// A BMP file of the store, its headers checked, not yet decoded.
QByteArray readBmpFile(StoreReader &reader, int entry)
{
    QByteArray header;
    if (!reader.read(kFileHeaderSize, header))
        fail(QCoreApplication::translate("TSkinGraphics", "entry %1 ends inside its bitmap.")
                 .arg(entry));
    if (header[0] != 'B' || header[1] != 'M')
        fail(QCoreApplication::translate("TSkinGraphics", "entry %1 does not hold a BMP bitmap.")
                 .arg(entry));
    const qint64 fileSize = qFromLittleEndian<quint32>(header.constData() + 2);
    if (fileSize < kFileHeaderSize + kInfoHeaderSize)
        fail(QCoreApplication::translate("TSkinGraphics",
                                         "the bitmap of entry %1 is too small to be one.")
                 .arg(entry));
    QByteArray rest;
    if (!reader.read(fileSize - kFileHeaderSize, rest))
        fail(QCoreApplication::translate("TSkinGraphics",
                                         "the bitmap of entry %1 runs past the end of the data.")
                 .arg(entry));
    QByteArray bmp = header + rest;
    checkBmp(bmp, entry);
    return bmp;
}

void put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void writeAll(QIODevice &stream, const QByteArray &bytes)
{
    if (stream.write(bytes) != bytes.size())
        throw EDawnlarkError(QCoreApplication::translate("TSkinGraphics", "Stream write error: %1")
                                 .arg(stream.errorString()));
}

} // namespace

// The bytes of a store compiled into the program, which cannot change. Its plain
// pictures are decoded when first drawn, so that those of windows never shown (the
// playlist window's face and tabs in an alarm run) cost no memory. The bytes are
// kept until the event loop next runs: the pictures a window takes while it is
// built come from the read that loaded the store, and a picture first drawn later
// reads the store once more. GUI thread only, like the widgets that draw them.
class DeferredSource : public std::enable_shared_from_this<DeferredSource>
{
public:
    static std::shared_ptr<DeferredSource> create(const QString &path, const QByteArray &bytes)
    {
        auto source = std::make_shared<DeferredSource>(path, bytes);
        source->releaseSoon();
        return source;
    }
    DeferredSource(QString path, QByteArray bytes)
        : m_path(std::move(path)), m_bytes(std::move(bytes))
    {
    }

    QByteArray bytes()
    {
        if (m_bytes.isEmpty()) {
            QFile file(m_path);
            if (file.open(QIODevice::ReadOnly))
                m_bytes = file.readAll();
            releaseSoon();
        }
        return m_bytes;
    }
    const QString &path() const { return m_path; }

private:
    void releaseSoon()
    {
        if (m_releaseQueued || !QCoreApplication::instance())
            return;
        m_releaseQueued = true;
        QTimer::singleShot(0, QCoreApplication::instance(), [weak = weak_from_this()] {
            if (const auto source = weak.lock()) {
                source->m_bytes.clear();
                source->m_releaseQueued = false;
            }
        });
    }

    QString m_path;
    QByteArray m_bytes;
    bool m_releaseQueued = false;
};

namespace {

std::function<QImage()> deferredBmp(const std::shared_ptr<DeferredSource> &source, qint64 at,
                                    qint64 size)
{
    return [source, at, size] {
        const QByteArray store = source->bytes();
        QByteArray bmp;
        if (at >= 0 && at + size <= store.size())
            bmp = QByteArray::fromRawData(store.constData() + at, qsizetype(size));
        try {
            if (bmp.size() != size)
                fail(
                    QCoreApplication::translate("TSkinGraphics", "the bitmap is no longer there."));
            checkBmp(bmp, 0);
        } catch (const EInvalidFormat &e) {
            qCWarning(lcSkin) << source->path() << "at" << at << e.message();
            return QImage();
        }
        return readPlainBmp(bmp);
    };
}

} // namespace

void TSkinGraphics::LoadFromStream(QIODevice &stream)
{
    load(stream, nullptr);
}

void TSkinGraphics::load(QIODevice &stream, const std::shared_ptr<DeferredSource> &source)
{
    Clear();
    try {
        loadEntries(stream, source);
    } catch (...) {
        Clear();
        throw;
    }
}

void TSkinGraphics::loadEntries(QIODevice &stream, const std::shared_ptr<DeferredSource> &source)
{
    StoreReader reader(stream);
    QByteArray magic;
    if (!reader.read(4, magic) || qFromLittleEndian<quint32>(magic.constData()) != kMagic)
        throw EInvalidFormat(QCoreApplication::translate("TSkinGraphics", "Invalid file format."));
    qint32 count = 0;
    if (!reader.readInt32(count))
        fail(QCoreApplication::translate("TSkinGraphics", "the count of graphics is missing."));
    // The count is not trusted for any allocation: each entry is read from what
    // is really there, so a huge count simply runs into the end of the data.
    qint64 decoded = 0;
    for (qint32 i = 0; i < count; ++i) {
        const int entry = i + 1;
        qint32 nameLength = 0;
        if (!reader.readInt32(nameLength))
            fail(QCoreApplication::translate("TSkinGraphics", "entry %1 of %2 is missing.")
                     .arg(entry)
                     .arg(count));
        TSkinGraphic graphic;
        if (nameLength > 0) {
            QByteArray name;
            if (!reader.read(nameLength, name))
                fail(QCoreApplication::translate(
                         "TSkinGraphics", "the name of entry %1 runs past the end of the data.")
                         .arg(entry));
            graphic.SetName(QString::fromLatin1(name));
        }
        QByteArray flag;
        if (!reader.read(1, flag))
            fail(QCoreApplication::translate("TSkinGraphics", "entry %1 ends after its name.")
                     .arg(entry));
        if (flag[0] == 0) {
            const qint64 at = stream.pos();
            const QByteArray bmp = readBmpFile(reader, entry);
            decoded += decodedBytes(bmp);
            if (decoded > kMaxDecodedBytes)
                fail(QCoreApplication::translate(
                         "TSkinGraphics", "the graphics up to entry %1 take more than %2 MiB.")
                         .arg(entry)
                         .arg(kMaxDecodedBytes >> 20));
            if (source && isPlainBmp(bmp))
                graphic.SetDeferredBitmap(deferredBmp(source, at, bmp.size()));
            else
                graphic.SetBitmap(decodeBmp(bmp, entry));
        }
        Add(graphic);
    }
}

void TSkinGraphics::SaveToStream(QIODevice &stream) const
{
    writeAll(stream, SaveToBytes());
}

QByteArray TSkinGraphics::SaveToBytes() const
{
    QByteArray out;
    put32(out, kMagic);
    put32(out, quint32(Count()));
    for (const auto &g : m_items) {
        const QByteArray name = g->Name().toLatin1();
        put32(out, quint32(name.size()));
        out.append(name);
        if (g->IsEmpty()) {
            out.append('\1');
        } else {
            out.append('\0');
            out.append(bmpFile(g->Bitmap()));
        }
    }
    return out;
}

void TSkinGraphics::LoadFromBytes(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    LoadFromStream(buffer);
}

void TSkinGraphics::LoadFromFile(const QString &path)
{
    if (!path.startsWith(u':')) {
        // A store on the disk is streamed, from a regular file only.
        FileContent refused;
        const int fd = openRegularFile(QFile::encodeName(path), &refused.status, &refused.error);
        QFile file;
        if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            if (fd >= 0)
                ::close(fd);
            throw EDawnlarkError(
                QCoreApplication::translate("TSkinGraphics", "Cannot open file \"%1\". %2")
                    .arg(path, fd < 0 ? refused.reason() : file.errorString()));
        }
        TSkinUpdateGuard update(*this);
        load(file, nullptr);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EDawnlarkError(
            QCoreApplication::translate("TSkinGraphics", "Cannot open file \"%1\". %2")
                .arg(path, file.errorString()));
    TSkinUpdateGuard update(*this);
    const auto source = DeferredSource::create(path, file.readAll());
    QBuffer buffer;
    buffer.setData(source->bytes());
    buffer.open(QIODevice::ReadOnly);
    load(buffer, source);
}

void TSkinGraphics::SaveToFile(const QString &path) const
{
    // Written aside and renamed, so a failed save never leaves half a store.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EFCreateError(
            QCoreApplication::translate("TSkinGraphics", "Cannot create file \"%1\". %2")
                .arg(path, file.errorString()));
    const QByteArray bytes = SaveToBytes();
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw EFCreateError(
            QCoreApplication::translate("TSkinGraphics", "Cannot create file \"%1\". %2")
                .arg(path, file.errorString()));
}

void TSkinGraphics::WritePropertyData(QIODevice &stream) const
{
    SaveToStream(stream);
}

void TSkinGraphics::ReadPropertyData(QIODevice &stream)
{
    TSkinUpdateGuard update(*this);
    Clear();
    LoadFromStream(stream);
}
