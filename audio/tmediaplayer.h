#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

// The player's one audio device: a GStreamer playbin behind the operations the
// player needs. States: closed -> Open -> open (stopped, playing or paused) -> Close.
// Every operation that needs an open device throws EMCIDeviceError
// "No MCI device open" when none is open, and sends nothing.
class TMediaPlayer : public QObject
{
    Q_OBJECT
public:
    // Mode() values.
    enum TMPModes : int {
        mpNotReady = 0,
        mpStopped = 1,
        mpPlaying = 2,
        mpRecording = 3,
        mpSeeking = 4,
        mpPaused = 5,
        mpOpen = 6
    };

    explicit TMediaPlayer(QObject *parent = nullptr);
    ~TMediaPlayer() override;

    QString FileName;       // the path Open opens
    bool AutoRewind = true; // Play at the end of the file starts again from 0

    // Closes an open device first, then opens FileName and prerolls it, waiting
    // until it is ready or has failed. A file that cannot be played throws
    // EMCIDeviceError with GStreamer's own text and leaves the device closed.
    void Open();
    // Closes the device; does nothing when none is open.
    void Close();
    // Starts playing from the current position (from 0 when AutoRewind and the
    // position is at the end); returns at once. OnNotify follows when it completes.
    void Play();
    // Stops where it is (the position stays); leaves the device stopped.
    void Stop();
    // Playing -> PauseOnly; paused -> Resume; any other mode: nothing.
    void Pause();
    void PauseOnly();
    // Resumes a paused device; falls back to Play when it cannot.
    void Resume();
    // Moves to ms and leaves the device stopped there.
    void Seek(int32_t ms);
    // Seeks to 0 and leaves the device stopped.
    void Rewind();

    bool Opened() const;
    // Milliseconds; Position reads 0 and Mode mpNotReady while nothing is open.
    int32_t Position() const;
    int32_t Length() const; // needs an open device
    int Mode() const;
    // Text of the last failure, "Unknown error code" when there is none.
    QString ErrorMessage() const;

signals:
    // A Play has completed (the file played to its end).
    void OnNotify();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The player's volume word: both channels at level x 256 (bits 0-15 left, 16-31
// right, 0 silent, 0xFFFF full). It is the loudness of everything TMediaPlayer plays
// in this process, devices opened later included. It reads 0xFFFFFFFF until written.
namespace MasterVolume {
uint32_t Get();
void Set(uint32_t word);
} // namespace MasterVolume
