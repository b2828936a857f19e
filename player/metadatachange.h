#pragma once

#include <QVariantMap>

// An MPRIS Metadata map whose length is an estimate (a VBR MP3 without a Xing
// header) moves a little at every look; announcing each move would send the whole
// map once a second. `now` takes the announced length back when the length is all
// that changed and it moved by less than a second; a length that becomes known or
// goes is announced at once.
void holdLengthJitter(const QVariantMap &announced, QVariantMap &now);
