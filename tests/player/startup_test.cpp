#include "mainwindow_fixture.h"

#include "actions/tautoplayrun.h"
#include "player/thelpwindow.h"
#include "skin/tskinbutton.h"
#include "skin/tskincheckbox.h"
#include "skin/tskinform.h"
#include "skin/tskinimagetext.h"
#include "skin/tskinslider.h"

#include "playlist/tautoclosepanel.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

TEST_F(MainWindowTest, FirstStartWithoutSettingsFile)
{
    start();
    TForm_main &w = main();
    EXPECT_FALSE(w.N8->isChecked());
    EXPECT_FALSE(w.Botton_CH->Checked());
    EXPECT_FALSE(w.N9->isChecked());
    EXPECT_FALSE(w.Botton_Rad->Checked());
    EXPECT_EQ(w.skinform->GraphicName(), QStringLiteral("maincopy.bmp"));
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(w.N20->isChecked());
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(w.show_time->Text(), QStringLiteral("00:00"));
    EXPECT_EQ(w.view_zt->Text(), QStringLiteral("3"));
    EXPECT_EQ(w.titleStrip(), QStringLiteral("No MP3 Playing..."));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ROVAZOZAVOZIRI"));
    EXPECT_EQ(w.pos(), QPoint(221, 131));
    EXPECT_EQ(w.size(), QSize(340, 59));
    EXPECT_TRUE(w.N28->isChecked());
    EXPECT_TRUE(w.N30->isChecked());
    EXPECT_FALSE(w.N29->isChecked() || w.N31->isChecked() || w.N32->isChecked() ||
                 w.N33->isChecked());
    EXPECT_TRUE(w.Timer1->isActive());
    const TAutoPlayRun &run = *w.autoPlayRun();
    EXPECT_FALSE(w.show_zt->isActive() || run.Timer3->isActive() || run.Timer4->isActive() ||
                 run.Timer5->isActive() || run.Timer2->isActive());
    EXPECT_FALSE(list().isVisible());
    // Reading alone writes nothing.
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("auto.ini"))));
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(u'\n').toStdString();
}

TEST_F(MainWindowTest, OnlyExactlyOneTurnsAPlayModeOn)
{
    const struct
    {
        const char *value;
        bool on;
    } cases[] = {{"1", true}, {"yes", false}, {"01", false}, {"", false}, {"0", false}};
    for (const auto &c : cases) {
        writeSetting(QStringLiteral("play"), QStringLiteral("rando"), QLatin1String(c.value));
        writeSetting(QStringLiteral("play"), QStringLiteral("loop"), QLatin1String(c.value));
        start();
        EXPECT_EQ(main().N9->isChecked(), c.on) << c.value;
        EXPECT_EQ(main().Botton_Rad->Checked(), c.on) << c.value;
        EXPECT_EQ(main().N8->isChecked(), c.on) << c.value;
        EXPECT_EQ(main().Botton_CH->Checked(), c.on) << c.value;
        m_list.reset();
        m_main.reset();
    }
}

TEST_F(MainWindowTest, VolumeIsTakenOverFromTheTopByteAndClamped)
{
    const struct
    {
        uint32_t word;
        int level;
        uint32_t written;
    } cases[] = {
        {0xE600E600u, 200, 0xC800C800u},
        {0x40004000u, 64, 0x40004000u},
        {0x00FF00FFu, 0, 0u}, // only the top byte counts
        {0xFFFFFFFFu, 200, 0xC800C800u},
    };
    for (const auto &c : cases) {
        MasterVolume::Set(c.word);
        start();
        EXPECT_EQ(main().vol->Position(), c.level);
        EXPECT_EQ(MasterVolume::Get(), c.written);
        EXPECT_EQ(main().show_time->Text(), QStringLiteral("00:00"));
        m_list.reset();
        m_main.reset();
    }
}

TEST_F(MainWindowTest, OnlyExactlyDashAutoAsFirstArgumentStartsTheRun)
{
    const struct
    {
        QStringList args;
        bool run;
    } cases[] = {
        {{QStringLiteral("Pebbleplay"), QStringLiteral("-auto")}, true},
        {{QStringLiteral("Pebbleplay"), QStringLiteral("-auto"), QStringLiteral("x")}, true},
        {{QStringLiteral("Pebbleplay"), QStringLiteral("-AUTO")}, false},
        {{QStringLiteral("Pebbleplay"), QStringLiteral("/auto")}, false},
        {{QStringLiteral("Pebbleplay"), QStringLiteral("x"), QStringLiteral("-auto")}, false},
        {{QStringLiteral("Pebbleplay")}, false},
    };
    for (const auto &c : cases) {
        start(c.args);
        EXPECT_EQ(main().autoPlayRun()->Timer3->isActive(), c.run)
            << c.args.join(u' ').toStdString();
        m_list.reset();
        m_main.reset();
    }
}

// Nobody is there to close a box at an alarm: a bad key of the pages' settings opens
// none at the start, and the alarm plays.
TEST_F(MainWindowTest, AlarmRunIsNotHeldUpByABadStartUpValue)
{
    writeListIni({longFile(5)});
    writeSetting(QStringLiteral("auto"), QStringLiteral("time"), QStringLiteral("07:30:00"));
    writeSetting(QStringLiteral("auto"), QStringLiteral("along"), QStringLiteral("1"));
    writeSetting(QStringLiteral("auto2"), QStringLiteral("mode"), QStringLiteral("x"));
    setErrorBoxPresenter([&](const QString &message) { m_errors << message; });
    start({QStringLiteral("Pebbleplay"), QStringLiteral("-auto")});
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return m_main && device().Mode() == TMediaPlayer::mpPlaying; }, 3000));
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(u'\n').toStdString();
}

TEST_F(MainWindowTest, MenuHasItsItemsShortcutsAndHiddenRows)
{
    start();
    TForm_main &w = main();
    EXPECT_FALSE(w.PopupMenu1.isBuilt()); // its items are there, the menu waits
    EXPECT_TRUE(w.N4->menu() == nullptr);
    // The visible top level, in order.
    QStringList top;
    for (QAction *a : w.PopupMenu1.ensure()->actions())
        if (a->isVisible())
            top << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(top, (QStringList{QStringLiteral("Open File(&O)"), QStringLiteral("-"),
                                QStringLiteral("Control(&C)"), QStringLiteral("Mute(&M)"),
                                QStringLiteral("Tools(&T)"), QStringLiteral("-"),
                                QStringLiteral("Stay On Top(&F)"), QStringLiteral("-"),
                                QStringLiteral("Switch Mode(&W)"), QStringLiteral("Exit(&X)"),
                                QStringLiteral("-"), QStringLiteral("Help(&H)")}));
    ASSERT_TRUE(w.N4->menu());
    EXPECT_EQ(w.N4->menu()->actions().size(), 13);
    EXPECT_TRUE(w.N4->menu()->actions().contains(w.N12));
    QStringList tools;
    for (QAction *a : w.N27->menu()->actions())
        if (a->isVisible())
            tools << a->text();
    EXPECT_EQ(tools, (QStringList{QStringLiteral("Auto Play Settings(&P)"),
                                  QStringLiteral("Auto Close Settings(&C)")}));
    EXPECT_FALSE(w.N22->isVisible());
    EXPECT_EQ(w.N13->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F9));
    EXPECT_EQ(w.N5->shortcut(), QKeySequence(Qt::Key_V));
    EXPECT_EQ(w.N23->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
    // The shortcuts belong to the window.
    EXPECT_TRUE(w.actions().contains(w.N8));
    EXPECT_EQ(w.N8->shortcutContext(), Qt::WindowShortcut);
}

TEST_F(MainWindowTest, StayOnTopTogglesAndKeepsThePlace)
{
    start();
    main().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main()));
    main().move(300, 200);
    main().N20->trigger();
    EXPECT_TRUE(main().N20->isChecked());
    EXPECT_TRUE(main().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(main().pos(), QPoint(300, 200));
    main().N20->trigger();
    EXPECT_FALSE(main().N20->isChecked());
    EXPECT_FALSE(main().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(main().pos(), QPoint(300, 200));
    EXPECT_EQ(main().size(), QSize(340, 59));
}

TEST_F(MainWindowTest, ExitWhilePlayingClosesTheDeviceFirst)
{
    writeListIni({longFile(20)});
    start();
    click(main().Button_play);
    ASSERT_EQ(device().Mode(), TMediaPlayer::mpPlaying);
    main().N23->trigger();
    EXPECT_FALSE(device().Opened());
    EXPECT_EQ(m_quits, 1);
}

TEST_F(MainWindowTest, MinimizeTakesBothShownWindowsDownAndLeavesAHiddenOneHidden)
{
    start();
    main().show();
    click(main().Botton_min);
    EXPECT_TRUE(main().isMinimized());
    EXPECT_FALSE(list().isVisible());

    main().showNormal();
    main().N18->trigger();
    click(main().Botton_min);
    EXPECT_TRUE(main().isMinimized());
    EXPECT_TRUE(list().isMinimized());
}

class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

// No help file beside the program is looked for: the manual is the program's own.
TEST_F(MainWindowTest, HelpOpensOurManualAndNoFileAndReportsNothing)
{
    start();
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    main().Help1->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_EQ(recorder.urls.size(), 0);
    auto *help = main().findChild<THelpWindow *>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(m_errors.isEmpty());
}

TEST_F(MainWindowTest, MenuItemsShowThePlaylistWindowOnTheirPage)
{
    start();
    main().N18->trigger();
    EXPECT_TRUE(list().isVisible());
    EXPECT_TRUE(list().list->Checked());
    main().Autoclose1->trigger();
    EXPECT_TRUE(list().aclose->Checked());
    EXPECT_TRUE(list().Panel2.ensure()->isVisible());
    main().Autoplay1->trigger();
    EXPECT_TRUE(list().about->Checked());
    // The Auto Close indicator only opens the page; a click leaves it as it was.
    list().listClick();
    const bool before = main().aclose->Checked();
    QTest::mouseClick(main().aclose, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(main().aclose->Checked(), before);
    EXPECT_TRUE(list().aclose->Checked());
}

TEST_F(MainWindowTest, FilesDroppedOnTheWindowJoinThePlaylistInOrder)
{
    writeListIni({shortFile(0)});
    start();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(shortFile(2)), QUrl::fromLocalFile(shortFile(1))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&main(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&main(), &drop);
    settle();
    EXPECT_EQ(list().playlist().ListBox_hide().Items(),
              (QStringList{shortFile(0), shortFile(2), shortFile(1)}));
    EXPECT_EQ(list().playlist().listbox_show().Count(), 3);
    // Dropping does not touch playback.
    EXPECT_FALSE(device().Opened());
    EXPECT_FALSE(main().show_zt->isActive());
}

#include "startup_test.moc"

// The alarm's own Stop and Snooze are in the menu exactly while they mean something.
TEST_F(MainWindowTest, AlarmCommandsInTheMenuWhileTheAlarmSoundsOrIsSnoozed)
{
    writeListIni({longFile(30)});
    writeSetting(QStringLiteral("auto"), QStringLiteral("time"), QStringLiteral("07:30:00"));
    writeSetting(QStringLiteral("auto"), QStringLiteral("along"), QStringLiteral("1"));
    start({QStringLiteral("Pebbleplay"), QStringLiteral("-auto")});
    TForm_main &w = main();
    EXPECT_FALSE(w.AlarmStop->isVisible() || w.AlarmSnooze->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return device().Mode() == TMediaPlayer::mpPlaying; }, 3000));
    EXPECT_TRUE(device().alarmOutput());
    EXPECT_TRUE(w.AlarmStop->isVisible() && w.AlarmSnooze->isVisible() && w.AlarmSep->isVisible());

    w.AlarmSnooze->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.AlarmSnooze->isVisible(); }, 2000));
    EXPECT_NE(device().Mode(), TMediaPlayer::mpPlaying);
    EXPECT_TRUE(w.AlarmStop->isVisible());

    w.AlarmStop->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.AlarmStop->isVisible(); }, 2000));
    EXPECT_FALSE(w.AlarmSnooze->isVisible() || w.AlarmSep->isVisible());

    // Plain playback afterwards is music, and offers no alarm commands.
    w.N15->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return device().Mode() == TMediaPlayer::mpPlaying; }, 3000));
    EXPECT_FALSE(device().alarmOutput());
    EXPECT_FALSE(w.AlarmStop->isVisible());
}
