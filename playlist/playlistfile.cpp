#include "playlist/playlistfile.h"

#include "common/errors.h"
#include "playlist/pathcodec.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

QStringList parsePlaylist(const QByteArray &bytes)
{
    QStringList lines;
    const char *p = bytes.constData();
    const char *end = p + bytes.size();
    const char *nul = static_cast<const char *>(memchr(p, '\0', size_t(bytes.size())));
    if (nul)
        end = nul;
    while (p < end) {
        const char *start = p;
        while (p < end && *p != '\r' && *p != '\n')
            ++p;
        lines << decodePath(QByteArray(start, p - start));
        if (p < end && *p == '\r')
            ++p;
        if (p < end && *p == '\n')
            ++p;
    }
    return lines;
}

QByteArray formatPlaylist(const QStringList &paths)
{
    QByteArray out;
    qsizetype size = 0;
    for (const QString &p : paths)
        size += p.size() + 2;
    out.reserve(size);
    for (const QString &p : paths) {
        out += encodePath(p);
        out += "\r\n";
    }
    return out;
}

QStringList readPlaylistFile(const QString &fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw EDawnlarkError(QStringLiteral("Cannot open file \"%1\". %2")
                                 .arg(QDir::toNativeSeparators(fileName), f.errorString()));
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw EDawnlarkError(QStringLiteral("Cannot open file \"%1\". %2")
                                 .arg(QDir::toNativeSeparators(fileName), f.errorString()));
    return parsePlaylist(bytes);
}

void writePlaylistFile(const QString &fileName, const QStringList &paths)
{
    QSaveFile f(fileName);
    const QByteArray bytes = formatPlaylist(paths);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2")
                                .arg(QDir::toNativeSeparators(fileName), f.errorString()));
}
