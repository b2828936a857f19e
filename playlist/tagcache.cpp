#include "playlist/tagcache.h"

#include "common/logging.h"
#include "common/pathcodec.h"
#include "common/readfile.h"
#include "common/replacefile.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kMagic[] = "DLTAGS1\n";
constexpr qsizetype kMagicSize = 8;
// A cache beyond this is not ours, or damaged: it is not worth the memory.
constexpr qint64 kMaxFileSize = 512ll << 20;
// Above this many entries, those no playlist of this run used are dropped.
constexpr int kKeepUnused = 200000;

// Temporaries of runs that were killed while writing.
void removeStaleTemporaries(const QString &fileName)
{
    const QFileInfo info(fileName);
    const QString prefix = info.fileName() + QStringLiteral(".tmp-");
    QDir dir = info.absoluteDir();
    for (const QString &name :
         dir.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        bool ok = false;
        const qint64 pid = QStringView(name).mid(prefix.size()).toLongLong(&ok);
        if (ok && pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            dir.remove(name);
    }
}

quint16 checksumOf(QByteArrayView bytes)
{
    return qChecksum(bytes, Qt::ChecksumItuV41);
}

} // namespace

TTagCache::TTagCache(QString fileName)
    : m_fileName(fileName.isEmpty() ? defaultFileName() : std::move(fileName))
{
}

QString TTagCache::defaultFileName()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty())
        return QString();
    return base + QStringLiteral("/dawnlark/tags.cache");
}

void TTagCache::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    if (m_fileName.isEmpty())
        return;
    const QByteArray bytes = readOwnFile(encodePath(m_fileName), kMaxFileSize).bytes;
    if (bytes.size() < kMagicSize + 2 || !bytes.startsWith(kMagic))
        return;
    const QByteArrayView body =
        QByteArrayView(bytes).sliced(kMagicSize, bytes.size() - kMagicSize - 2);
    const auto *tail = reinterpret_cast<const uchar *>(bytes.constData() + bytes.size() - 2);
    if (checksumOf(body) != quint16(tail[0] << 8 | tail[1]))
        return;
    const QByteArray payload = body.toByteArray();
    QDataStream in(payload);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 count = 0;
    in >> count;
    QHash<QByteArray, Entry> entries;
    entries.reserve(qsizetype(std::min<quint32>(count, quint32(payload.size() / 24))));
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QByteArray path;
        Entry e;
        in >> path >> e.size >> e.mtimeNs >> e.text;
        entries.insert(path, std::move(e));
    }
    if (in.status() != QDataStream::Ok || !in.atEnd() || entries.size() > qsizetype(count))
        return;
    // Whatever was read before the load is newer than the file.
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        entries.insert(it.key(), it.value());
    m_entries = std::move(entries);
}

bool TTagCache::find(const QByteArray &path, qint64 size, qint64 mtimeNs, QString *tagText)
{
    const auto it = m_entries.find(path);
    if (it == m_entries.end() || it->size != size || it->mtimeNs != mtimeNs)
        return false;
    it->used = true;
    *tagText = it->text;
    return true;
}

void TTagCache::insert(const QByteArray &path, qint64 size, qint64 mtimeNs, const QString &tagText)
{
    Entry &e = m_entries[path];
    e.used = true;
    if (e.size == size && e.mtimeNs == mtimeNs && e.text == tagText && !e.text.isNull())
        return;
    e.size = size;
    e.mtimeNs = mtimeNs;
    e.text = tagText.isNull() ? QStringLiteral("") : tagText;
    m_dirty = true;
}

void TTagCache::save()
{
    if (!m_dirty || m_fileName.isEmpty())
        return;
    m_dirty = false;
    if (m_entries.size() > kKeepUnused)
        m_entries.removeIf([](const auto &it) { return !it.value().used; });

    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << quint32(m_entries.size());
        for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
            out << it.key() << it->size << it->mtimeNs << it->text;
    }
    const quint16 sum = checksumOf(payload);
    QByteArray bytes = QByteArray(kMagic, kMagicSize) + payload;
    bytes += char(sum >> 8);
    bytes += char(sum & 0xFF);

    const QString dir = QFileInfo(m_fileName).absolutePath();
    if (!QDir().mkpath(dir))
        return;
    // Leftovers of the writer before replaceFileAtomically, which named its
    // temporaries by the process id.
    removeStaleTemporaries(m_fileName);
    if (!replaceFileAtomically(encodePath(m_fileName), bytes, 0600))
        qCDebug(lcPlaylist) << "tag cache not written:" << strerror(errno);
}
