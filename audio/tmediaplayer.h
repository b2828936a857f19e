#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

// The player's one audio device: a GStreamer playbin behind the operations the
// player needs.
//
// States: closed -> Open -> open -> Close -> closed. While open the device is
// stopped, playing or paused (Mode). "Stopped" keeps the pipeline prerolled at
// its position, so positions can be read and set; a file that has played to its
// end is stopped with its position at its length.
//
// Every operation that needs an open device throws EMCIDeviceError
// "No MCI device open" when none is open, and does nothing else. Apart from
// Open, failures do not throw: they are kept for ErrorMessage. Errors that
// GStreamer reports while playing also land there and leave the device stopped.
// The calls and signals are the Qt thread's; what may wait on the file (opening,
// state changes, seeks, the teardown) runs on the pipeline's own thread, so that
// a slow disk never holds up the window. Open alone waits for it.
class TMediaPlayer : public QObject
{
    Q_OBJECT
public:
    // Mode() values.
    enum TMPModes : int
    {
        mpNotReady = 0,
        mpStopped = 1,
        mpPlaying = 2,
        mpRecording = 3,
        mpSeeking = 4,
        mpPaused = 5,
        mpOpen = 6
    };
    // How the last Play ended, read in OnNotify.
    enum TMPNotifyValues : int
    {
        nvSuccessful,
        nvSuperseded,
        nvAborted,
        nvFailure
    };

    explicit TMediaPlayer(QObject *parent = nullptr);
    // Readies the audio stack ahead of a first Open that must be quick (an alarm's).
    static void WarmUp();
    ~TMediaPlayer() override;

    QString FileName; // the path Open opens
    // A FileName that opens the built-in alarm tone instead of a file: an endless
    // beep through the same output and volume as every file (no end, no length).
    static constexpr const char *kAlarmTone = "dawnlark-alarm-tone";
    bool AutoRewind = true; // Play at the end of the file starts again from 0

    // Closes an open device, then opens FileName and prerolls it, waiting (at most
    // 5 s) until it is ready or has failed -> stopped at 0. A file that cannot be
    // played throws EMCIDeviceError with GStreamer's own text -> closed.
    // `next`, when given, is queued as by QueueNext from the start.
    void Open(const QString &next = {});
    // Open without waiting: -> opening (Mode mpOpen, Position 0, Length 0), then
    // OpenDone -> stopped at 0, or OpenFailed (GStreamer's text) -> closed. A Play
    // meanwhile -> Mode playing, heard once it has opened; Stop and Pause take that
    // back; Close drops the opening at once. The file is opened off the Qt thread:
    // a missing one comes as OpenFailed. What fails before it is touched (no
    // regular file, no output) throws, as Open.
    void OpenAsync(const QString &next = {});
    bool Opening() const;
    // Tears the pipeline down -> closed; does nothing when none is open.
    void Close();
    // Close for a device whose source may sit in a read that does not return (a
    // stalled network share): the pipeline goes down on a thread of its own.
    void Abandon();
    // Starts playing from the current position (from 0 when AutoRewind and the
    // position is at the end) -> playing; returns at once. At the end of the file
    // -> stopped at its length, then OnNotify (nvSuccessful).
    void Play();
    // Halts where it is -> stopped; the position stays.
    void Stop();
    // Playing -> PauseOnly; paused -> Resume; any other mode: nothing.
    void Pause();
    // Playing -> paused at the position; any other mode: nothing.
    void PauseOnly();
    // Paused -> playing; stopped -> Play (its fallback); playing: nothing.
    void Resume();
    // Moves to ms (clamped to 0..Length) -> stopped there, whatever the mode was.
    void Seek(int32_t ms);
    // Seek, then back to the mode of before: playing plays on from there, paused
    // stays paused there, stopped stays stopped.
    void SeekKeepingMode(int32_t ms);
    // Moves to 0 -> stopped; records no error.
    void Rewind();
    // The local file that plays on from the end of FileName, or of the last file the
    // pipeline has taken (NextAccepted), without a gap (empty: none). When it
    // starts, NextStarted comes and FileName, Position and Length are its own. A file
    // that cannot be played there is reported by NextFailed, and what plays and was
    // taken before it play on to their end (OnNotify). Forgotten by Open and Close;
    // ignored while a NextAccepted is on its way (its handlers queue anew).
    void QueueNext(const QString &path);

    bool Opened() const;
    // Milliseconds; Position reads 0 and Mode mpNotReady while nothing is open.
    int32_t Position() const;
    int32_t Length() const; // needs an open device
    int Mode() const;
    // Text of the last failure, "Unknown error code" when there is none. Every
    // command (Open, Close, Play, Stop, PauseOnly, Resume, Seek) that succeeds
    // clears it; the reads leave it alone.
    QString ErrorMessage() const;
    TMPNotifyValues NotifyValue = nvSuccessful;

    // The alarm's output, for the devices opened from now on (Open): the stream
    // carries media.role "alarm" instead of "music", and the device never stays on
    // a fake sink. While no real output answers (no sound server yet, or it went
    // away while playing) the device keeps its mode and position and opens the
    // output again every kOutputRetryMs; once one answers it goes on from where it
    // stood, playing if it was. After kToneAfterMs without a real output it opens
    // the alarm tone instead, and goes on retrying. Each change of output is logged.
    void setAlarmOutput(bool on);
    bool alarmOutput() const;
    // Whether the device currently plays into nothing while it waits for an output.
    bool waitingForOutput() const;
    static constexpr int kOutputRetryMs = 500;
    static constexpr int kToneAfterMs = 10 * 60 * 1000;

signals:
    // A Play has completed: the file played to its end (nvSuccessful), or
    // GStreamer failed while playing (nvFailure).
    void OnNotify();
    // OpenAsync has opened FileName (it plays now if Play came meanwhile).
    void OpenDone();
    // OpenAsync could not open FileName: GStreamer's text; closed.
    void OpenFailed(const QString &message);
    // The pipeline has taken the queued file: a QueueNext now is what follows it.
    void NextAccepted();
    // The first file taken has started where FileName ended; FileName is now its path.
    void NextStarted();
    // The last file taken cannot be played (GStreamer's text); nothing is queued now.
    void NextFailed(const QString &message);

private:
    void fail(const QString &message);
    // The device has just opened: its mode, length and output.
    // Closes what is open and runs `open` on FileName under the run's stream role;
    // a failure is kept as the last error and thrown on.
    void openWith(const std::function<void()> &open);
    void startOpened(const QString &next);
    // The output is gone with the sound at `at`: retry until one answers.
    void loseOutput(int32_t at);
    void reconnectOutput();

    struct Private;
    std::unique_ptr<Private> d;
};

// The player's volume word: both channels at level x 256 (bits 0-15 left, 16-31
// right, 0 silent, 0xFFFF full). It is the loudness of everything TMediaPlayer plays
// in this process, devices opened later included: the linear gain is the louder
// channel's level / 65535 (a pipeline has one volume). It reads 0xFFFFFFFF until
// written.
namespace MasterVolume {
uint32_t Get();
void Set(uint32_t word);
} // namespace MasterVolume
