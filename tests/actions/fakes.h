#pragma once

#include "actions/tpoweractions.h"
#include "common/errors.h"
#include "playlist/tplayerhost.h"

#include <QStringList>
#include <QWidget>
#include <functional>

// The main window as the scheduled actions see it, recording what they ask of it.
class FakeHost : public TPlayerHost
{
public:
    QWidget window;
    QStringList calls; // "Play", "Stop" in order
    int vol = 100;
    QString display = QStringLiteral("00:00");
    QString saved;
    bool indicator = false;
    std::function<void()> onPlay; // may throw, as a failed Open does
    QStringList unplayable;       // paths whose start fails as Open would
    bool shuffle = false;

    QWidget *mainWindow() override { return &window; }
    TSkinEngine *skinEngine() override { return nullptr; }
    QString titleStrip() const override { return {}; }
    void setTitleStrip(const QString &) override {}
    bool shufflePlay() const override { return shuffle; }
    void startEntry(const QString &path, const QString &) override
    {
        calls << QStringLiteral("start ") + path;
        if (unplayable.contains(path))
            throw EMCIDeviceError(QStringLiteral("Resource not found."));
    }
    QStringList chooseFiles(const QString &, bool) override
    {
        calls << QStringLiteral("chooseFiles");
        return {};
    }
    void Play() override
    {
        calls << QStringLiteral("Play");
        if (onPlay)
            onPlay();
    }
    void Stop() override { calls << QStringLiteral("Stop"); }
    int volume() const override { return vol; }
    void setVolume(int level) override { vol = qBound(0, level, 200); }
    void setTimeDisplay(const QString &text) override { display = text; }
    QString savedDisplayText() const override { return saved; }
    bool autoCloseIndicator() const override { return indicator; }
    void setAutoCloseIndicator(bool checked) override { indicator = checked; }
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
