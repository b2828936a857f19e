#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

// The sound server's sink that this process's alarm stream plays on, made audible
// while the alarm rings and put back afterwards as the user had it: unmuted, raised
// to a floor, resumed from a suspend. It speaks libpulse on the GLib loop that Qt's
// event loop runs (PipeWire serves the same API through pipewire-pulse), so nothing
// waits on the thread but restoreNow(). Without a sound server (or a GLib loop)
// nothing is changed. Each change, and each sink left alone, is logged.
class TAudibleOutput : public QObject
{
    Q_OBJECT
public:
    // What the alarm did to one sink, and what the user had there.
    struct Change
    {
        QString sink;           // the server's name of the sink
        bool muted = false;     // the user's mute
        QList<uint32_t> volume; // the user's volume per channel (65536 is 100 %)
        bool unmuted = false;
        bool raised = false;
        bool resumed = false;
        QList<uint32_t> alarmVolume; // what the alarm left it at
    };
    static constexpr int kRestoreWaitMs = 1000;

    explicit TAudibleOutput(QObject *parent = nullptr);
    // Puts back what is still changed, as restoreNow().
    ~TAudibleOutput() override;

    // Asks the server about the sink that this process's streams play on (the
    // default sink while none plays yet, and every sink one of them plays on from
    // then until restore()) and makes it audible: unmuted, at floorPercent (of the
    // sink's normal volume) when it is quieter, resumed when suspended. 0 leaves
    // the sinks alone. Returns at once; again later (a re-ring) it checks again
    // and keeps what the user had from the first time.
    virtual void engage(int floorPercent);
    // Puts back what engage() changed on each sink that is still as the alarm left
    // it; one the user has changed meanwhile stays as the user left it. Returns at once.
    virtual void restore();
    // As restore(), for the end of the process: waits until the server has done
    // it, at most kRestoreWaitMs.
    virtual void restoreNow();
    // What is to be put back, as text for another process's inherit().
    virtual QString state() const;
    // Forgets it all here, for another process to put back: nothing is restored.
    virtual void forget();
    // Takes over what another process changed, to be put back by restore().
    virtual void inherit(const QString &state);

    QList<Change> changes() const;
    // One line per kind of change made, for the alarm's notification; empty when
    // nothing was changed.
    QString note() const;

signals:
    void noteChanged(const QString &note);
    // The server has answered everything asked of it so far (or cannot be reached).
    void settled();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
