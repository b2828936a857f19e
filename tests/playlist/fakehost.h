#pragma once

#include "playlist/tplayerhost.h"
#include "session/tplayback.h"
#include "session/tplaylist.h"

#include <QList>
#include <QStringList>
#include <QWidget>
#include <utility>

// Playback as the playlist window sees it: the entries it was asked to start.
class FakePlayback : public TPlayback
{
public:
    bool shuffleOn = false;
    QList<int> started;
    const TPlaylist *list = nullptr; // whose entries start: outside it, it throws
    QString openFile;                // what the device has open

    void Play() override {}
    void Stop() override {}
    void startEntry(int k) override
    {
        if (list)
            list->path(k);
        started << k;
    }
    void startFile(const QString &, const QString &) override {}
    void startEntryAt(int k, int32_t) override { startEntry(k); }
    bool active() const override { return !started.isEmpty(); }
    QString entryName() const override { return {}; }
    QString openFileName() const override { return openFile; }
    bool shuffle() const override { return shuffleOn; }
    int volume() const override { return 120; }
    void setVolume(int) override {}
    void glideVolume(int, int) override {}
    bool muted() const override { return false; }
    void setMuted(bool) override {}
    void setAlarmSounding(bool) override {}
    void setPassingOver(bool) override {}
    void passOverFrom(int, const QString &) override {}
};

// The main window as the playlist window sees it, recording what it is asked to do.
class FakeHost : public TPlayerHost
{
public:
    QWidget window;
    TSkinEngine *engine = nullptr;
    FakePlayback player;
    QStringList nextChoice;
    QStringList chooserTitles;

    QWidget *mainWindow() override { return &window; }
    TSkinEngine *skinEngine() override { return engine; }
    QStringList chooseFiles(const QString &title, bool multiple) override
    {
        chooserTitles << title + (multiple ? QStringLiteral(" [multi]") : QString());
        return std::exchange(nextChoice, {});
    }
};
