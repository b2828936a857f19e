#pragma once

#include "actions/tpoweractions.h"
#include "common/errors.h"
#include "playlist/tplayerhost.h"
#include "session/tplayback.h"

#include <QStringList>
#include <QWidget>
#include <functional>

// Playback as the scheduled actions see it, recording what they ask of it in the
// host's list of calls.
class FakePlayback : public TPlayback
{
public:
    QStringList &calls;
    int vol = 100;
    std::function<void()> onPlay; // may throw, as a failed Open does
    std::function<void()> onStop;
    QStringList unplayable;             // paths whose start fails as Open would
    std::function<QString(int)> pathOf; // entry k's path (the playlist's)
    bool shuffleOn = false;
    bool alarm = false;
    bool passingOver = false;
    bool mute = false;
    // The level heard: the last glide's end once asked for, else the slider's.
    int glideTo = -1;
    QStringList glides; // "to from from in ms ms", in order
    bool open = false;  // a start succeeded and no Stop came since

    explicit FakePlayback(QStringList &record) : calls(record) {}

    void Play() override
    {
        calls << QStringLiteral("Play");
        if (onPlay)
            onPlay();
    }
    void Stop() override
    {
        if (onStop)
            onStop();
        calls << QStringLiteral("Stop");
        open = false;
        emit stopped();
    }
    void startEntryAt(int k, int32_t ms) override
    {
        calls << QStringLiteral("from %1 ms").arg(ms);
        startEntry(k);
    }
    void startEntry(int k) override { startFile(pathOf ? pathOf(k) : QString::number(k), {}); }
    void startFile(const QString &path, const QString &name) override
    {
        calls << QStringLiteral("start ") + path;
        if (unplayable.contains(path))
            throw EMCIDeviceError(QStringLiteral("Resource not found."));
        open = true;
        emit entryStarted(-1, name);
    }
    bool active() const override { return open; }
    QString entryName() const override { return {}; }
    bool shuffle() const override { return shuffleOn; }
    int volume() const override { return vol; }
    void setVolume(int level) override
    {
        vol = qBound(0, level, 200);
        glideTo = -1;
    }
    void glideVolume(int level, int ms) override
    {
        glides << QStringLiteral("%1 from %2 in %3 ms").arg(level).arg(vol).arg(ms);
        glideTo = qBound(0, level, 200);
    }
    bool muted() const override { return mute; }
    void setMuted(bool on) override
    {
        mute = on;
        glideTo = -1;
    }
    void setAlarmSounding(bool on) override { alarm = on; }
    void setPassingOver(bool on) override { passingOver = on; }
    // The pass-over is the core's: this records where it was asked to start and,
    // when nothing is to open, says so at once as the core does.
    bool nothingOpensAfter = false;
    void passOverFrom(int failed, const QString &reason) override
    {
        calls << QStringLiteral("pass over after %1").arg(failed);
        if (nothingOpensAfter)
            emit nothingOpens(reason);
    }
};

// The main window as the scheduled actions see it, recording what they ask of it,
// with the playback the session plays through.
class FakeHost : public TPlayerHost
{
public:
    QWidget window;
    QStringList calls; // "Play", "Stop" in order
    FakePlayback player{calls};

    QWidget *mainWindow() override { return &window; }
    TSkinEngine *skinEngine() override { return nullptr; }
    QStringList chooseFiles(const QString &, bool) override
    {
        calls << QStringLiteral("chooseFiles");
        return {};
    }
};

// Power actions that only record what was asked, and answer at once.
class FakePower : public TPowerActions
{
public:
    QStringList calls;
    bool canSuspend = true;
    bool canHibernate = true;

    void CanSuspend(QObject *, Answer answer) override
    {
        calls << QStringLiteral("CanSuspend");
        answer(canSuspend);
    }
    void CanHibernate(QObject *, Answer answer) override
    {
        calls << QStringLiteral("CanHibernate");
        answer(canHibernate);
    }
    void Suspend(bool i, QObject *, Done done) override
    {
        calls << QStringLiteral("Suspend ") + QString::number(i);
        done();
    }
    void Hibernate(bool i, QObject *, Done done) override
    {
        calls << QStringLiteral("Hibernate ") + QString::number(i);
        done();
    }
    void PowerOff(bool i, QObject *, Done done) override
    {
        calls << QStringLiteral("PowerOff ") + QString::number(i);
        done();
    }
};
