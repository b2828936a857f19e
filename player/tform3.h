#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;
class QTimer;
class TPlayback;
class TPowerActions;

// The power-off dialog, the warning the Auto Close timing asks the windows for:
// names the coming action, counts the warning seconds down
// once a second, then stops playback, carries out the action and ends the player.
// Cancel (or closing the window) only stops the count-down. From the keyboard:
// Escape cancels; Cancel has the focus and is the default, so Enter cancels until
// Tab moves the focus to the action button, where Enter acts.
//
// Standby and Hibernate are carried out only when logind grants them; "Turn off"
// and, on expiry only, "Shutdown" power off; any other action text only stops
// playback and ends the player. The dialog does not wait for logind: once it acts
// its buttons are off and a close is refused, and it ends the player (and closes)
// when logind has answered.
class TForm3 : public QDialog
{
    Q_OBJECT
public:
    using Terminate = std::function<void()>;

    // The actions an action text names; Other for any text that names none.
    enum class Action
    {
        TurnOff,
        Hibernate,
        Standby,
        Shutdown,
        Other
    };
    static Action actionOf(const QString &text);

    // `action` is the current text of the Auto Close action list, `warningSeconds`
    // the seconds of warning (negative counts as 0). The count-down starts at once.
    // It is centred on `mainWindow` (none: where it is) and stops `playback` before
    // it acts. `terminate` ends the player; empty means QCoreApplication::exit(0).
    TForm3(QWidget *owner, QWidget *mainWindow, TPlayback &playback, const QString &action,
           int warningSeconds, TPowerActions &power, Terminate terminate = {});

    Action action() const { return m_action; }
    int remainingSeconds() const { return m_remaining; }
    // The action is under way: playback stopped, logind asked.
    bool acting() const { return m_acting; }

    QLabel *Label3;       // the message line
    QPushButton *Button2; // captioned with the action text; acts at once
    QPushButton *BitBtn1; // "Cancel"
    QTimer *Timer1;       // 1000 ms, the count-down

    void Timer1Timer();
    void Button2Click();
    void BitBtn1Click();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rebuildLine();
    // Stops the count-down and playback, then asks for the action; ends the player
    // when it has been asked.
    void act(bool onExpiry);
    void finish();
    void stopPlayback();

    QWidget *m_mainWindow;
    TPlayback &m_playback;
    TPowerActions &m_power;
    Terminate m_terminate;
    Action m_action;
    QString m_prefix;
    int m_remaining;
    bool m_acting = false;
};
