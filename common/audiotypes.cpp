#include "common/audiotypes.h"

namespace {
constexpr AudioType kTypes[] = {
    {"mp3", "audio/mpeg;audio/mp3;audio/x-mp3;audio/x-mpeg;audio/x-mpg",
     "audio/mpeg, mpegversion=(int)1, layer=(int)3"},
    {"wav", "audio/x-wav;audio/wav;audio/vnd.wave", "audio/x-wav"},
    {"flac", "audio/flac;audio/x-flac", "audio/x-flac"},
    {"ogg",
     "audio/ogg;audio/x-ogg;audio/x-vorbis+ogg;audio/vorbis;audio/x-vorbis;audio/x-flac+ogg;"
     "audio/x-oggflac;audio/x-speex+ogg;application/ogg",
     "application/ogg"},
    {"oga",
     "audio/ogg;audio/x-ogg;audio/x-vorbis+ogg;audio/vorbis;audio/x-vorbis;audio/x-flac+ogg;"
     "audio/x-oggflac;audio/x-speex+ogg;application/ogg",
     "application/ogg"},
    {"opus", "audio/x-opus+ogg;audio/ogg;audio/x-ogg", "audio/x-opus"},
    {"m4a", "audio/mp4;audio/m4a;audio/x-m4a", "audio/mpeg, mpegversion=(int)4"},
    {"aac", "audio/aac;audio/x-aac", "audio/mpeg, mpegversion=(int)4"},
    {"wma", "audio/x-ms-wma;audio/wma", "audio/x-wma"},
};

// As the playlist formats read them; HLS streams share the .m3u8 type.
constexpr PlaylistType kPlaylistTypes[] = {
    {"m3u", "audio/x-mpegurl;audio/mpegurl;application/m3u;audio/m3u;audio/x-m3u;"
            "audio/x-mp3-playlist;application/vnd.apple.mpegurl"},
    {"m3u8", "audio/x-mpegurl;audio/mpegurl;application/m3u;audio/m3u;audio/x-m3u;"
             "audio/x-mp3-playlist;application/vnd.apple.mpegurl"},
    {"pls", "audio/x-scpls;audio/scpls;application/pls"},
    {"xspf", "application/xspf+xml;application/x-xspf+xml"},
};

void addTypes(QStringList &out, const char *types)
{
    for (const QString &mime : QString::fromLatin1(types).split(QLatin1Char(';'))) {
        if (!out.contains(mime))
            out << mime;
    }
}
} // namespace

std::span<const AudioType> audioTypes()
{
    return kTypes;
}

std::span<const PlaylistType> playlistTypes()
{
    return kPlaylistTypes;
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

QStringList openedMimeTypes()
{
    QStringList out;
    for (const AudioType &t : kTypes)
        addTypes(out, t.mimeTypes);
    for (const PlaylistType &t : kPlaylistTypes)
        addTypes(out, t.mimeTypes);
    return out;
}
