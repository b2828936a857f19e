#pragma once

#include <QString>
#include <QStringList>
#include <span>

// The audio types the player opens. One table feeds the folder scan of a drop,
// the desktop entry's MimeType= and MPRIS's SupportedMimeTypes, so the three
// never disagree.
struct AudioType {
    const char *extension; // lower case, without the dot
    const char *mimeType;
    const char *caps;      // the GStreamer caps a decoder must take to play it
};

std::span<const AudioType> audioTypes();

// True when the file name ends in one of the table's extensions (any case).
bool hasAudioExtension(const QString &fileName);

// Every MIME type of the table, once each, in table order.
QStringList audioMimeTypes();
