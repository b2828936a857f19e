#pragma once

#include <QString>

// What the playlist files of other players hold beside an entry's path, from the
// file's own tags. A title that is empty says the tags gave none, and the entry
// is known by its shown name alone.
struct TTrackInfo
{
    QString artist;
    QString title;
    QString album;
    qint64 lengthMs = -1; // -1: not known

    bool operator==(const TTrackInfo &) const = default;
};
