#include "common/audiotypes.h"

namespace {
constexpr AudioType kTypes[] = {
    {"mp3", "audio/mpeg", "audio/mpeg, mpegversion=(int)1, layer=(int)3"},
    {"wav", "audio/x-wav", "audio/x-wav"},
    {"flac", "audio/flac", "audio/x-flac"},
    {"ogg", "audio/ogg", "application/ogg"},
    {"oga", "audio/ogg", "application/ogg"},
    {"opus", "audio/x-opus+ogg", "audio/x-opus"},
    {"m4a", "audio/mp4", "audio/mpeg, mpegversion=(int)4"},
    {"aac", "audio/aac", "audio/mpeg, mpegversion=(int)4"},
    {"wma", "audio/x-ms-wma", "audio/x-wma"},
};
} // namespace

std::span<const AudioType> audioTypes()
{
    return kTypes;
}

bool hasAudioExtension(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || fileName.indexOf(QLatin1Char('/'), dot) >= 0)
        return false;
    const QStringView ext = QStringView(fileName).mid(dot + 1);
    for (const AudioType &t : kTypes)
        if (ext.compare(QLatin1String(t.extension), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QStringList audioMimeTypes()
{
    QStringList out;
    for (const AudioType &t : kTypes) {
        const QString mime = QString::fromLatin1(t.mimeType);
        if (!out.contains(mime))
            out << mime;
    }
    return out;
}
