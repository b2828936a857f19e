#pragma once

#include <QString>

// Whether GStreamer as installed here can play the audio type that a file name's
// extension stands for: the extension is one of the table in common/audiotypes.h
// and some decoder or demuxer that playbin would pick takes the type's caps. The
// registry is asked once per program run, at the first call; a GStreamer that
// cannot start plays nothing.
bool playableAudioFile(const QString &fileName);
