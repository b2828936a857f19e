#include "mainwindow_fixture.h"

#include "actions/tautoplayrun.h"

#include "skin/tskinbutton.h"
#include "skin/tskincheckbox.h"
#include "skin/tskinimagetext.h"
#include "skin/tskinslider.h"

#include <QAction>
#include <QTimer>
#include <set>

class PlaybackTest : public MainWindowTest
{
protected:
    QStringList shortFiles(int n)
    {
        QStringList out;
        for (int i = 0; i < n; ++i)
            out << shortFile(i);
        return out;
    }
    QString playing() { return QFileInfo(device().FileName).fileName(); }
    // Lets the playing file end, then runs the status poll once, as its next tick would.
    void playOutAndPoll()
    {
        ASSERT_TRUE(waitForEnd()) << playing().toStdString();
        guarded([this] { main().show_ztTimer(); })();
    }
    void expectFinished()
    {
        EXPECT_FALSE(main().show_zt->isActive());
        EXPECT_EQ(main().view_zt->Text(), QStringLiteral("3"));
        EXPECT_EQ(main().show_time->Text(), QStringLiteral("00:00"));
        EXPECT_EQ(main().filebar->Position(), 0);
        EXPECT_EQ(main().titleStrip(), QStringLiteral("No MP3 Playing..."));
        EXPECT_EQ(main().windowTitle(), QStringLiteral("No MP3 Playing..."));
    }
};

TEST_F(PlaybackTest, PlayStartsTheMarkedEntryAndStopCloses)
{
    writeListIni(shortFiles(3));
    start();
    list().playlist().shownModel()->setItemIndex(1);
    click(main().Button_play);
    EXPECT_EQ(playing(), QStringLiteral("t1.wav"));
    EXPECT_EQ(device().Mode(), TMediaPlayer::mpPlaying);
    EXPECT_TRUE(main().show_zt->isActive());
    EXPECT_EQ(main().titleStrip(), list().playlist().listbox_show().Strings(1));
    EXPECT_EQ(main().windowTitle(), main().titleStrip());
    // Sequential Play does not move the current entry the advance goes on from.
    EXPECT_EQ(list().playlist().ListBox_hide().ItemIndex(), 0);

    click(main().Button_stop);
    EXPECT_FALSE(device().Opened());
    EXPECT_FALSE(main().show_zt->isActive());
    EXPECT_EQ(main().view_zt->Text(), QStringLiteral("3"));
    EXPECT_EQ(main().titleStrip(), QStringLiteral("No MP3 Playing..."));
    EXPECT_EQ(main().windowTitle(), QStringLiteral("No MP3 Playing..."));
}

TEST_F(PlaybackTest, NextAndPreviousWrapAroundWithoutContinuousPlay)
{
    writeListIni(shortFiles(3));
    start();
    list().playlist().setCurrent(2);
    click(main().Button_next);
    EXPECT_EQ(playing(), QStringLiteral("t0.wav"));
    EXPECT_EQ(list().playlist().ListBox_hide().ItemIndex(), 0);
    EXPECT_EQ(list().playlist().listbox_show().ItemIndex(), 0);
    click(main().Button_Pev);
    EXPECT_EQ(playing(), QStringLiteral("t2.wav"));
    main().N6->trigger();
    EXPECT_EQ(playing(), QStringLiteral("t0.wav"));
    EXPECT_TRUE(main().show_zt->isActive());
}

TEST_F(PlaybackTest, EndOfTheLastEntryFinishesWithoutContinuousPlay)
{
    writeListIni(shortFiles(2));
    start();
    click(main().Button_play);
    playOutAndPoll();
    EXPECT_EQ(playing(), QStringLiteral("t1.wav"));
    EXPECT_EQ(list().playlist().listbox_show().ItemIndex(), 1);
    EXPECT_TRUE(main().show_zt->isActive());
    playOutAndPoll();
    expectFinished();
    // The device stays open on the last file.
    EXPECT_TRUE(device().Opened());
}

TEST_F(PlaybackTest, ContinuousPlayGoesOnWithTheFirstEntry)
{
    writeListIni(shortFiles(2));
    start();
    click(main().Botton_CH);
    EXPECT_TRUE(main().N8->isChecked());
    EXPECT_EQ(setting(QStringLiteral("play"), QStringLiteral("loop")), QStringLiteral("1"));
    list().playlist().makeCurrent(1);
    click(main().Button_play);
    playOutAndPoll();
    EXPECT_EQ(playing(), QStringLiteral("t0.wav"));
    EXPECT_EQ(device().Mode(), TMediaPlayer::mpPlaying);
}

TEST_F(PlaybackTest, ShufflePassPlaysEveryEntryOnceThenFinishes)
{
    writeListIni(shortFiles(5));
    start();
    main().N9->trigger();
    ASSERT_TRUE(main().Botton_Rad->Checked());
    std::set<QString> played;
    click(main().Button_play);
    played.insert(playing());
    for (int i = 0; i < 4; ++i) {
        playOutAndPoll();
        played.insert(playing());
    }
    EXPECT_EQ(played.size(), 5u);
    playOutAndPoll();
    expectFinished();
}

TEST_F(PlaybackTest, ShuffleWithContinuousPlayRefillsTheUsedUpPool)
{
    writeListIni(shortFiles(2));
    start();
    main().N9->trigger();
    main().N8->trigger();
    // The draw always lands on the first entry still in the pool.
    main().setShuffleDraw([](int) { return 0; });
    click(main().Button_play);
    EXPECT_EQ(playing(), QStringLiteral("t0.wav"));
    playOutAndPoll();
    EXPECT_EQ(playing(), QStringLiteral("t1.wav"));
    playOutAndPoll(); // used up: refilled, and t0 is drawn again
    EXPECT_EQ(playing(), QStringLiteral("t0.wav"));
    EXPECT_TRUE(main().show_zt->isActive());
}

TEST_F(PlaybackTest, MenuShuffleLeavesThePoolButTheDrawRefillsAStalePool)
{
    writeListIni(shortFiles(3));
    start();
    click(main().Button_play); // sequential: t0
    main().N9->trigger();      // the menu does not fill the pool
    EXPECT_EQ(list().playlist().List2().Count(), 0);
    EXPECT_EQ(setting(QStringLiteral("play"), QStringLiteral("rando")), QStringLiteral("1"));
    main().setShuffleDraw([](int) { return 2; });
    playOutAndPoll();
    EXPECT_EQ(playing(), QStringLiteral("t2.wav"));
    EXPECT_EQ(list().playlist().List2().Items(), (QStringList{shortFile(0), shortFile(1), QString()}));

    // The button refills the pool on its way on.
    click(main().Botton_Rad); // off
    EXPECT_FALSE(main().N9->isChecked());
    for (int k = 0; k < list().playlist().count(); ++k)
        list().playlist().markDrawn(k);
    click(main().Botton_Rad); // on
    EXPECT_EQ(list().playlist().List2().Items(), list().playlist().ListBox_hide().Items());
}

TEST_F(PlaybackTest, PlayOnAnEmptyPlaylistAsksForOneFile)
{
    start();
    QString askedTitle;
    bool askedMultiple = true;
    main().setFileChooser([&](QWidget *, const QString &title, bool multiple) {
        askedTitle = title;
        askedMultiple = multiple;
        return QStringList{shortFile(3)};
    });
    click(main().Button_play);
    EXPECT_EQ(askedTitle, QStringLiteral("Open file"));
    EXPECT_FALSE(askedMultiple);
    EXPECT_EQ(list().playlist().ListBox_hide().Items(), QStringList{shortFile(3)});
    EXPECT_EQ(list().playlist().listbox_show().Strings(0), QStringLiteral("1. t3"));
    EXPECT_EQ(playing(), QStringLiteral("t3.wav"));
    EXPECT_EQ(main().windowTitle(), QStringLiteral("1. t3"));
    EXPECT_TRUE(main().show_zt->isActive());
    EXPECT_EQ(fixtures::readFile(m_dir.filePath(QStringLiteral("list.ini"))),
              shortFile(3).toLocal8Bit() + "\r\n");
}

TEST_F(PlaybackTest, CancelledDialogPlaysNothingAndThePollIdles)
{
    start();
    main().N9->trigger(); // shuffle on: the cancel must not trip over the empty pool
    main().setFileChooser([](QWidget *, const QString &, bool) { return QStringList(); });
    click(main().Button_play);
    EXPECT_FALSE(device().Opened());
    EXPECT_TRUE(main().show_zt->isActive());
    main().show_ztTimer();
    EXPECT_EQ(main().titleStrip(), QStringLiteral("No MP3 Playing..."));
    EXPECT_EQ(main().view_zt->Text(), QStringLiteral("3"));
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(u'\n').toStdString();
}

TEST_F(PlaybackTest, OpenFilesReplacesThePlaylistAndPlaysTheFirst)
{
    writeListIni(shortFiles(2));
    start();
    QString askedTitle;
    main().setFileChooser([&](QWidget *, const QString &title, bool multiple) {
        askedTitle = title;
        EXPECT_TRUE(multiple);
        return QStringList{shortFile(4), shortFile(3), shortFile(2)};
    });
    main().N2->trigger();
    EXPECT_EQ(askedTitle, QStringLiteral("Open file(s)"));
    EXPECT_EQ(list().playlist().ListBox_hide().Items(),
              (QStringList{shortFile(4), shortFile(3), shortFile(2)}));
    EXPECT_EQ(
        list().playlist().listbox_show().Items(),
        (QStringList{QStringLiteral("1. t4"), QStringLiteral("2. t3"), QStringLiteral("3. t2")}));
    EXPECT_EQ(playing(), QStringLiteral("t4.wav"));

    // Cancelled with entries in the list: plays the marked entry.
    click(main().Button_stop);
    main().setFileChooser([](QWidget *, const QString &, bool) { return QStringList(); });
    list().playlist().shownModel()->setItemIndex(2);
    main().N2->trigger();
    EXPECT_EQ(playing(), QStringLiteral("t2.wav"));
}

TEST_F(PlaybackTest, OpeningANameWithALineBreakRefusesItAndOpensTheRest)
{
    start();
    const QString broken = m_dir.filePath(QStringLiteral("two\nlines.wav"));
    QStringList answer{broken};
    main().setFileChooser([&](QWidget *, const QString &, bool) { return answer; });
    click(main().Button_play); // Open File
    EXPECT_EQ(list().playlist().ListBox_hide().Count(), 0);
    EXPECT_FALSE(device().Opened());
    answer = {shortFile(1), broken, shortFile(2)};
    main().N2->trigger(); // Open Files
    EXPECT_EQ(list().playlist().ListBox_hide().Items(), (QStringList{shortFile(1), shortFile(2)}));
    EXPECT_EQ(playing(), QStringLiteral("t1.wav"));
    ASSERT_EQ(m_errors.size(), 2);
    for (const QString &error : m_errors)
        EXPECT_TRUE(error.endsWith(m_dir.filePath(QStringLiteral("two\\nlines.wav"))))
            << error.toStdString();
}

TEST_F(PlaybackTest, PauseFollowsTheDeviceAndFailsWithoutAnOpenFile)
{
    writeListIni({longFile(20)});
    start();
    click(main().Button_play);
    main().show_ztTimer();
    EXPECT_EQ(main().view_zt->Text(), QStringLiteral("1"));
    click(main().Button_puase);
    EXPECT_EQ(device().Mode(), TMediaPlayer::mpPaused);
    main().show_ztTimer();
    EXPECT_EQ(main().view_zt->Text(), QStringLiteral("2"));
    click(main().Button_puase);
    EXPECT_EQ(device().Mode(), TMediaPlayer::mpPlaying);
    click(main().Button_stop);
    EXPECT_EQ(main().view_zt->Text(), QStringLiteral("3"));
    click(main().Button_puase);
    EXPECT_EQ(m_errors, QStringList{QStringLiteral("No MCI device open")});
}

TEST_F(PlaybackTest, AFileThatCannotBeOpenedIsReportedAndNotPlayed)
{
    const QString broken = m_dir.filePath(QStringLiteral("broken.mp3"));
    fixtures::writeFile(broken, "this is not audio");
    writeListIni({broken});
    start();
    click(main().Button_play);
    ASSERT_EQ(m_errors.size(), 1);
    EXPECT_FALSE(device().Opened());
    EXPECT_FALSE(main().show_zt->isActive());
    // The title already names the entry.
    EXPECT_EQ(main().windowTitle(), list().playlist().listbox_show().Strings(0));
}

TEST_F(PlaybackTest, PlayModeTogglesKeepTheirPairsAndTheSettingsInStep)
{
    start();
    main().show();
    QApplication::setActiveWindow(&main());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    QTest::keyClick(&main(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(main().N8->isChecked());
    EXPECT_TRUE(main().Botton_CH->Checked());
    EXPECT_EQ(setting(QStringLiteral("play"), QStringLiteral("loop")), QStringLiteral("1"));
    click(main().Botton_CH);
    EXPECT_FALSE(main().N8->isChecked());
    EXPECT_EQ(setting(QStringLiteral("play"), QStringLiteral("loop")), QStringLiteral("0"));
    QTest::keyClick(&main(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(main().Botton_Rad->Checked());
    EXPECT_EQ(setting(QStringLiteral("play"), QStringLiteral("rando")), QStringLiteral("1"));
    main().N9->trigger();
    EXPECT_FALSE(main().Botton_Rad->Checked());
    EXPECT_EQ(setting(QStringLiteral("play"), QStringLiteral("rando")), QStringLiteral("0"));
}

TEST_F(PlaybackTest, DeletingAnEntryRenumbersThePlayingTitle)
{
    writeListIni(shortFiles(3));
    start();
    list().playlist().shownModel()->setItemIndex(1);
    click(main().Button_play);
    ASSERT_EQ(main().titleStrip(), QStringLiteral("2. t1"));
    list().playlist().shownModel()->setSelected(0, true);
    list().N3Click();
    EXPECT_EQ(list().playlist().listbox_show().Items(),
              (QStringList{QStringLiteral("1. t1"), QStringLiteral("2. t2")}));
    EXPECT_EQ(main().titleStrip(), QStringLiteral("1. t1"));
    EXPECT_EQ(playing(), QStringLiteral("t1.wav"));
}

TEST_F(PlaybackTest, OpeningFilesKeepsBothListsInStepWhenListIniCannotBeWritten)
{
    start();
    QDir().mkpath(m_dir.filePath(QStringLiteral("list.ini"))); // a folder stands in its place
    QStringList answer{shortFile(0)};
    main().setFileChooser([&](QWidget *, const QString &, bool) { return answer; });
    click(main().Button_play); // Open File
    EXPECT_EQ(list().playlist().listbox_show().Items(), QStringList{QStringLiteral("1. t0")});
    answer = {shortFile(1), shortFile(2)};
    main().N2->trigger(); // Open Files
    ASSERT_EQ(m_errors.size(), 2);
    for (const QString &error : m_errors)
        EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot create file"))) << error.toStdString();
    EXPECT_EQ(list().playlist().ListBox_hide().Items(), answer);
    EXPECT_EQ(list().playlist().listbox_show().Items(),
              (QStringList{QStringLiteral("1. t1"), QStringLiteral("2. t2")}));
    EXPECT_FALSE(device().Opened());
}

TEST_F(PlaybackTest, AnAlarmRunPassesOverEntriesThatDoNotOpenAtTheAdvance)
{
    enum Start
    {
        byHand,
        alarm,
        alarmThenStopAndPlay
    };
    const struct
    {
        const char *name;
        Start how;
        bool loop;
        const char *after; // what plays after the first entry: a file, "tone" or ""
        bool finished;
        const char *error; // start of the one error box, or ""
    } cases[] = {
        {"alarm goes on with the next that opens", alarm, false, "t2.wav", false, ""},
        {"alarm ends with the list", alarm, false, "", true, ""},
        {"by hand the failure is reported", byHand, false, "", false, "Resource"},
        {"a stopped alarm plays on by hand", alarmThenStopAndPlay, false, "", false, "Resource"},
        {"alarm tone when nothing opens", alarm, true, "tone", false, "Resource"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString first = m_dir.filePath(QStringLiteral("first.wav"));
        QFile::remove(first);
        ASSERT_TRUE(QFile::copy(shortFile(0), first));
        const QString missing = m_dir.filePath(QStringLiteral("missing.wav"));
        QStringList entries{first, missing};
        if (qstrcmp(c.after, "t2.wav") == 0 || c.how != alarm)
            entries << shortFile(2);
        writeListIni(entries);
        writeSetting(QStringLiteral("play"), QStringLiteral("loop"),
                     QLatin1String(c.loop ? "1" : "0"));
        writeSetting(QStringLiteral("auto"), QStringLiteral("time"), QStringLiteral("07:30:00"));
        writeSetting(QStringLiteral("auto"), QStringLiteral("along"), QStringLiteral("1"));
        m_errors.clear();
        if (c.how == byHand) {
            start();
            click(main().Button_play);
        } else {
            start({QStringLiteral("Pebbleplay"), QStringLiteral("-auto")});
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return !main().autoPlayRun()->Timer3->isActive(); }, 3000));
            if (c.how == alarmThenStopAndPlay) {
                click(main().Button_stop);
                click(main().Button_play);
            }
        }
        ASSERT_EQ(device().FileName, first);
        if (qstrcmp(c.after, "tone") == 0)
            QFile::remove(first); // the whole list is gone now
        playOutAndPoll();

        const QString after = QString::fromLatin1(c.after);
        if (after.isEmpty()) {
            EXPECT_FALSE(device().Opened());
        } else if (after == QLatin1String("tone")) {
            EXPECT_EQ(device().FileName, QLatin1String(TMediaPlayer::kAlarmTone));
        } else {
            EXPECT_EQ(playing(), after);
        }
        if (!after.isEmpty()) {
            EXPECT_EQ(device().Mode(), TMediaPlayer::mpPlaying);
        }
        if (c.finished) {
            expectFinished();
        } else {
            EXPECT_TRUE(main().show_zt->isActive());
        }
        if (*c.error) {
            ASSERT_EQ(m_errors.size(), 1) << m_errors.join(u'\n').toStdString();
            EXPECT_TRUE(m_errors[0].startsWith(QLatin1String(c.error)))
                << m_errors[0].toStdString();
        } else {
            EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(u'\n').toStdString();
        }
        m_list.reset();
        m_main.reset();
    }
}
