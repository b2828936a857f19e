#include "actions/tform3.h"

#include "actions/tpoweractions.h"
#include "common/guard.h"
#include "common/logging.h"
#include "playlist/tplayerhost.h"
#include "schedule/convert.h"
#include "schedule/settingskeys.h"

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
    b->setFocusPolicy(Qt::NoFocus);
    // No default button: Enter must not power the machine off.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

} // namespace

TForm3::TForm3(QWidget *owner, TPlayerHost &host, const QString &action, int warningSeconds,
               TPowerActions &power, Terminate terminate)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      m_host(host), m_power(power), m_terminate(std::move(terminate))
{
    // On X11 the stay-on-top hint is kept by the window manager; nothing has to be
    // re-asserted on repaint.
    setObjectName(QStringLiteral("Form3"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(302, 63);
    setWindowTitle(tr("Auto %1").arg(shownAction(action)));

    Label1 = new QLabel(this);
    Label1->hide();
    Label2 = new QLabel(this);
    Label2->hide();
    Label3 = new QLabel(this);
    Label3->move(21, 8);

    Button2 = makeButton(this, shownAction(action), 88);
    BitBtn1 = makeButton(this, tr("Cancel"), 168);

    if (action == kStandby)
        Label2->setText(tr("System will be standby in"));
    else if (action == kHibernate)
        Label2->setText(tr("System will be hibernate in"));
    else
        Label2->setText(tr("System will be shutdown in"));
    Label1->setText(QString::number(std::max(0, warningSeconds)));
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
    Label3->setText(tr("%1 %2 seconds...").arg(Label2->text(), Label1->text()));
    Label3->adjustSize();
}

void TForm3::Timer1Timer()
{
    if (Label1->text() != QLatin1String("0")) {
        Label1->setText(QString::number(StrToInt(Label1->text()) - 1));
        rebuildLine();
        return;
    }
    Timer1->stop();
    stopPlayback();
    powerAction(true);
    m_terminate ? m_terminate() : QCoreApplication::exit(0);
    accept();
}

void TForm3::Button2Click()
{
    Timer1->stop();
    stopPlayback();
    powerAction(false);
    m_terminate ? m_terminate() : QCoreApplication::exit(0);
    accept();
}

void TForm3::BitBtn1Click()
{
    reject();
}

void TForm3::done(int result)
{
    Timer1->stop();
    QDialog::done(result);
}

void TForm3::stopPlayback()
{
    // The power action must not hang on a playback failure: the machine is to be
    // turned off whatever the player's state.
    try {
        m_host.Stop();
    } catch (const std::exception &e) {
        qCWarning(lcActions) << "Stop before the power action failed:" << e.what();
    }
}

void TForm3::powerAction(bool onExpiry)
{
    const QString action = Button2->text();
    if (action == kStandby) {
        if (m_power.CanSuspend())
            m_power.Suspend(false);
    } else if (action == kHibernate) {
        if (m_power.CanHibernate())
            m_power.Hibernate(false);
    } else if (action == kTurnOff || (onExpiry && action == kShutdown)) {
        m_power.PowerOff(false);
    }
}

void TForm3::showEvent(QShowEvent *event)
{
    if (QWidget *main = m_host.mainWindow()) {
        QRect r = frameGeometry();
        r.moveCenter(main->frameGeometry().center());
        move(r.topLeft());
    }
    QDialog::showEvent(event);
}
