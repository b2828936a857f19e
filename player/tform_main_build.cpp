#include "player/tform_main.h"

#include "actions/tautoclosetiming.h"
#include "actions/tautoplayrun.h"
#include "actions/tscheduledactions.h"
#include "audio/tmediaplayer.h"
#include "common/guard.h"
#include "common/skinpalette.h"
#include "data/skinstore.h"
#include "player/mainlayout.h"
#include "player/mainmenu.h"
#include "player/tform3.h"
#include "player/thelpwindow.h"
#include "player/timetext.h"
#include "player/tmaindisplays.h"
#include "player/tstriplabel.h"
#include "player/twindowmodes.h"
#include "playlist/tform_list.h"
#include "schedule/dialogfolder.h"
#include "session/tplaybackcore.h"
#include "session/tplaylist.h"
#include "session/tsession.h"
#include "skin/tskinbutton.h"
#include "skin/tskincheckbox.h"
#include "skin/tskinengine.h"
#include "skin/tskinform.h"
#include "skin/tskinimagetext.h"
#include "skin/tskinslider.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <functional>
#include <stdexcept>

// The main window's construction: its controls, its wiring to the session's core
// and the runs, and its open dialog.

QStringList TForm_main::openDialog(QWidget *parent, const QString &title, bool multiple)
{
    QFileDialog dialog(parent, title);
    dialog.setNameFilters({TForm_main::tr("*.mp3 (*.mp3)"), TForm_main::tr("*.wav (*.wav)"),
                           TForm_main::tr("*.* (*)")});
    dialog.setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setSizeGripEnabled(true);
    if (const QString folder = dialogStartFolder(); !folder.isEmpty())
        dialog.setDirectory(folder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    keepDialogFolder(dialog.selectedFiles().constFirst());
    return dialog.selectedFiles();
}
void TForm_main::buildControls()
{
    SkinEngine1 = new TSkinEngine(this);
    loadDeliveredSkin(*SkinEngine1);

    skinform = new TSkinForm(this);
    skinform->setObjectName(QStringLiteral("skinform"));
    skinform->BeginLoad();
    skinform->SetMaskColor(ColorFromRgb(skinpalette::kWindowMask));
    skinform->SetEngine(SkinEngine1);
    skinform->SetGraphicName(QLatin1String(kNormalFace));

    messages_window = new QWidget(this);
    QPalette black = messages_window->palette();
    black.setColor(QPalette::Window, Qt::black);
    messages_window->setPalette(black);
    messages_window->setAutoFillBackground(true);
    message_word = new TStripLabel(messages_window);
    message_word->setObjectName(QStringLiteral("message_word"));
    message_word->setCaption(TMainDisplays::noTrack());
    messages_window->resize(190, message_word->height());

    const auto controls = mainControlTable();
    if (const QStringList problems = checkSkinControls(controls, SkinEngine1->Graphics());
        !problems.isEmpty())
        throw std::logic_error(problems.join(QLatin1String("; ")).toStdString());
    buildSkinControls(this, skinform, controls);

    // The page shows the level as 0 to 100 while it moves; a screen reader hears that.
    vol->SetSpokenPercent(true);

    // Never filled, and below the visible face: hidden, so that no screen reader
    // finds them showing outside the window.
    Label1 = new QLabel(tr("KBPS:"), skinform);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(150, 70);
    Label1->hide();
    Label2 = new QLabel(tr("KHz:"), skinform);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(220, 70);
    Label2->hide();

    skinform->Loaded();

    connect(skinform, &TSkinForm::OnDblClick, this, guarded([this] { N26Click(); }));
}

void TForm_main::attachFormList(TForm_list *formList, TScheduledActions &actions)
{
    Q_ASSERT(!m_list && formList);
    if (m_list)
        return;
    m_list = formList;
    m_actions = &actions;
    formList->attachAutoPlayRun(actions.autoPlay());
    connect(&actions.autoPlay(), &TAutoPlayRun::alarmStateChanged, this,
            [this] { showAlarmCommands(); });
    actions.autoCloseTiming().setWarning([this](const QString &action, int warningSeconds) {
        showPowerOffWarning(action, warningSeconds);
    });
}

void TForm_main::showPowerOffWarning(const QString &action, int warningSeconds)
{
    // Owned by the playlist window, whose page set it up; centred on this one.
    auto *dialog = new TForm3(m_list, this, *m_core, action, warningSeconds, m_actions->power());
    dialog->exec();
    dialog->deleteLater();
}

// --- Following playback ---

void TForm_main::followCore()
{
    TPlaybackCore &core = *m_core;
    core.setEmptyPlayHandler([this] { openplayfile(); });
    // The face shows what the session holds.
    show_time->SetText(m_session.timeDisplay());
    connect(&m_session, &TSession::timeDisplayChanged, show_time, &TSkinImageText::SetText);
    aclose->SetChecked(m_session.autoCloseIndicator());
    connect(&m_session, &TSession::autoCloseIndicatorChanged, aclose, &TSkinCheckBox::SetChecked);
    connect(&core, &TPlaybackCore::modesChanged, this, [this] {
        N8->setChecked(m_core->continuous());
        Botton_CH->SetChecked(m_core->continuous());
        N9->setChecked(m_core->shuffle());
        Botton_Rad->SetChecked(m_core->shuffle());
    });
    connect(&core, &TPlaybackCore::volumeChanged, this,
            [this](int level) { vol->SetPosition(level); });
    connect(&core, &TPlaybackCore::muteChanged, this, [this](bool on) {
        N13->setChecked(on);
        checkvol->SetChecked(on);
    });
}
