#include "player/tform3.h"

#include "actions/tpoweractions.h"
#include "common/guard.h"
#include "common/logging.h"
#include "schedule/settingskeys.h"
#include "session/tplayback.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace {
const QString kStandby = QStringLiteral("Standby");
const QString kHibernate = QStringLiteral("Hibernate");
const QString kTurnOff = QStringLiteral("Turn off");
const QString kShutdown = QStringLiteral("Shutdown");
// "Shutdown" is no item of the boxes, yet its name is shown as the others are.
[[maybe_unused]] constexpr const char *kShutdownName =
    QT_TRANSLATE_NOOP("TPowerAction", "Shutdown");

// The action's name as the user reads it; a name we do not know stays as it is.
QString shownAction(const QString &action)
{
    return QCoreApplication::translate(SettingsKeys::kPowerActionContext,
                                       action.toUtf8().constData());
}

QPushButton *makeButton(QWidget *parent, const QString &caption, int x)
{
    auto *b = new QPushButton(caption, parent);
    b->setGeometry(x, 32, 65, 22);
    // Tab moves between the two and Enter presses the one with the focus.
    b->setFocusPolicy(Qt::StrongFocus);
    b->setAutoDefault(true);
    return b;
}

} // namespace

TForm3::Action TForm3::actionOf(const QString &text)
{
    if (text == kStandby)
        return Action::Standby;
    if (text == kHibernate)
        return Action::Hibernate;
    if (text == kTurnOff)
        return Action::TurnOff;
    if (text == kShutdown)
        return Action::Shutdown;
    return Action::Other;
}

TForm3::TForm3(QWidget *owner, QWidget *mainWindow, TPlayback &playback, const QString &action,
               int warningSeconds, TPowerActions &power, Terminate terminate)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      m_mainWindow(mainWindow), m_playback(playback), m_power(power),
      m_terminate(std::move(terminate)), m_action(actionOf(action)),
      m_remaining(std::max(0, warningSeconds))
{
    // On X11 the stay-on-top hint is kept by the window manager; nothing has to be
    // re-asserted on repaint.
    setObjectName(QStringLiteral("Form3"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(302, 63);
    setWindowTitle(tr("Auto %1").arg(shownAction(action)));

    Label3 = new QLabel(this);
    Label3->move(21, 8);

    Button2 = makeButton(this, shownAction(action), 88);
    BitBtn1 = makeButton(this, tr("Cancel"), 168);
    // The dialog comes up while the user may be typing elsewhere: an Enter meant for
    // another window cancels rather than powering the machine off. Escape cancels too.
    BitBtn1->setDefault(true);
    BitBtn1->setFocus();

    switch (m_action) {
    case Action::Standby:
        m_prefix = tr("System will be standby in");
        break;
    case Action::Hibernate:
        m_prefix = tr("System will be hibernate in");
        break;
    default:
        m_prefix = tr("System will be shutdown in");
        break;
    }
    rebuildLine();

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, guarded([this] { Timer1Timer(); }));
    connect(Button2, &QPushButton::clicked, this, guarded([this] { Button2Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, guarded([this] { BitBtn1Click(); }));
    Timer1->start();
}

void TForm3::rebuildLine()
{
    // The phrase, then the seconds left: "System will be shutdown in 30 seconds...".
    Label3->setText(tr("%1 %2 seconds...").arg(m_prefix).arg(m_remaining));
    Label3->adjustSize();
}

void TForm3::Timer1Timer()
{
    if (m_remaining != 0) {
        --m_remaining;
        rebuildLine();
        return;
    }
    act(true);
}

void TForm3::Button2Click()
{
    act(false);
}

void TForm3::BitBtn1Click()
{
    reject();
}

void TForm3::done(int result)
{
    Timer1->stop();
    // What has been asked of logind is under way: the dialog goes when it answers.
    if (m_acting && result != QDialog::Accepted)
        return;
    QDialog::done(result);
}

void TForm3::stopPlayback()
{
    // The power action must not hang on a playback failure: the machine is to be
    // turned off whatever the player's state.
    try {
        m_playback.Stop();
    } catch (const std::exception &e) {
        qCWarning(lcActions) << "Stop before the power action failed:" << e.what();
    }
}

void TForm3::act(bool onExpiry)
{
    if (m_acting)
        return;
    Timer1->stop();
    m_acting = true;
    Button2->setEnabled(false);
    BitBtn1->setEnabled(false);
    stopPlayback();
    const auto finished = [this] { finish(); };
    // Standby and hibernation only when logind grants them.
    const auto ifGranted = [this, finished](auto ask, auto request) {
        (m_power.*ask)(this, [this, finished, request](bool granted) {
            if (granted)
                (m_power.*request)(false, this, finished);
            else
                finish();
        });
    };
    switch (m_action) {
    case Action::Standby:
        return ifGranted(&TPowerActions::CanSuspend, &TPowerActions::Suspend);
    case Action::Hibernate:
        return ifGranted(&TPowerActions::CanHibernate, &TPowerActions::Hibernate);
    case Action::Shutdown:
        if (!onExpiry)
            break;
        [[fallthrough]];
    case Action::TurnOff:
        return m_power.PowerOff(false, this, finished);
    case Action::Other:
        break;
    }
    finish();
}

void TForm3::finish()
{
    m_acting = false;
    m_terminate ? m_terminate() : QCoreApplication::exit(0);
    accept();
}

void TForm3::showEvent(QShowEvent *event)
{
    if (QWidget *main = m_mainWindow) {
        QRect r = frameGeometry();
        r.moveCenter(main->frameGeometry().center());
        move(r.topLeft());
    }
    QDialog::showEvent(event);
}
