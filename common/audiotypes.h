#pragma once

#include <QString>
#include <QStringList>
#include <span>

// The audio types the player opens. One table feeds the folder scan of a drop,
// the desktop entry's MimeType= and MPRIS's SupportedMimeTypes, so the three
// never disagree.
//
// The desktop types a file by its name's glob and by its content, and offers an
// application for whatever it found: so each extension carries every type that
// shared-mime-info gives it (".ogg" is audio/ogg, audio/x-vorbis+ogg, ...), each
// with the aliases older databases and other programs still use. Its video types
// (video/ogg) are left out: the player would play only their sound. The Ogg
// container's own type, application/ogg, is what the content of an Ogg file whose
// streams the database cannot tell is typed as; other players claim it too.
struct AudioType
{
    const char *extension; // lower case, without the dot
    const char *mimeTypes; // ";"-separated, the database's own name first
    const char *caps;      // the GStreamer caps a decoder must take to play it
};

// The playlist files the player reads, dropped or given on its command line.
struct PlaylistType
{
    const char *extension;
    const char *mimeTypes;
};
std::span<const PlaylistType> playlistTypes();

std::span<const AudioType> audioTypes();

// True when the file name ends in one of the table's extensions (any case).
bool hasAudioExtension(const QString &fileName);

// Every MIME type of both tables, once each, in table order: what the player opens.
QStringList openedMimeTypes();
