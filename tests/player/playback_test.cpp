#include "mainwindow_fixture.h"

#include "actions/tautoplayrun.h"

#include "skin/tskinbutton.h"
#include "skin/tskincheckbox.h"
#include "skin/tskinimagetext.h"
#include "skin/tskinslider.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <sys/stat.h>
#include <vector>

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
    // The recording of one second of the tone at 8000 Hz: every sample once, and
    // no 5-ms window between the first and the last sound below half its level.
    static void checkNoHole(const QByteArray &raw)
    {
        const auto *samples = reinterpret_cast<const int16_t *>(raw.constData());
        const qsizetype n = raw.size() / 2;
        EXPECT_NEAR(double(n), 8000.0, 80.0) << "every sample once";
        // 5-ms windows between the first and the last sound: none falls below half the
        // tone's level.
        const int window = 40;
        double full = 0;
        std::vector<double> rms;
        for (qsizetype w = 0; w + window <= n; w += window) {
            double sum = 0;
            for (int i = 0; i < window; ++i)
                sum += double(samples[w + i]) * samples[w + i];
            rms.push_back(std::sqrt(sum / window));
            full = std::max(full, rms.back());
        }
        ASSERT_GT(full, 1000.0);
        size_t first = 0, last = rms.size();
        while (first < last && rms[first] < full / 2)
            ++first;
        while (last > first && rms[last - 1] < full / 2)
            --last;
        int quiet = 0;
        for (size_t w = first; w < last; ++w)
            quiet += rms[w] < full / 2;
        EXPECT_EQ(quiet, 0) << "windows below half the level at the join";
    }
    QString playing() { return QFileInfo(device().FileName).fileName(); }
    // Lets the playing entry end and waits for what playback does then: the next
    // entry starts, or playback ends.
    void playOut()
    {
        ASSERT_TRUE(waitOpened());
        QSignalSpy started(&main().core(), &TPlaybackCore::entryStarted);
        QSignalSpy stopped(&main().core(), &TPlaybackCore::stopped);
        ASSERT_TRUE(QTest::qWaitFor([&] { return started.count() + stopped.count() > 0; }, 5000))
            << playing().toStdString();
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
    QSignalSpy joins(&device(), &TMediaPlayer::NextStarted);
    click(main().Button_play);
    playOut();
    EXPECT_EQ(joins.count(), 1) << "the second entry joined the first";
    EXPECT_EQ(playing(), QStringLiteral("t1.wav"));
    EXPECT_EQ(list().playlist().listbox_show().ItemIndex(), 1);
    EXPECT_TRUE(main().show_zt->isActive());
    EXPECT_EQ(main().core().queuedEntry(), -1) << "nothing follows the last entry";
    playOut();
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
    playOut();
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
        playOut();
        played.insert(playing());
    }
    EXPECT_EQ(played.size(), 5u);
    playOut();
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
    QSignalSpy joins(&device(), &TMediaPlayer::NextStarted);
    click(main().Button_play);
    EXPECT_EQ(playing(), QStringLiteral("t0.wav"));
    // Queued, not yet drawn: the pool moves when the entry is heard.
    EXPECT_EQ(main().core().queuedEntry(), 1);
    EXPECT_EQ(list().playlist().List2().Items(), (QStringList{QString(), shortFile(1)}));
    playOut();
    EXPECT_EQ(playing(), QStringLiteral("t1.wav"));
    EXPECT_EQ(list().playlist().List2().Items(), (QStringList{QString(), QString()}));
    playOut(); // used up: refilled, and t0 is drawn again
    EXPECT_EQ(playing(), QStringLiteral("t0.wav"));
    EXPECT_EQ(list().playlist().List2().Items(), (QStringList{QString(), shortFile(1)}));
    // Every advance joins, though these entries are shorter than what the pipeline
    // reads ahead: the one after each is queued as soon as it is taken.
    EXPECT_EQ(joins.count(), 2);
    EXPECT_TRUE(main().show_zt->isActive());
}

TEST_F(PlaybackTest, MenuShuffleLeavesThePoolButTheDrawRefillsAStalePool)
{
    // The first entry lasts, so that the mode changes come before its end.
    writeListIni({longFile(2), shortFile(1), shortFile(2)});
    start();
    click(main().Button_play); // sequential: the long one
    main().N9->trigger();      // the menu does not fill the pool
    EXPECT_EQ(list().playlist().List2().Count(), 0);
    EXPECT_EQ(setting(QStringLiteral("play"), QStringLiteral("rando")), QStringLiteral("1"));
    main().setShuffleDraw([](int) { return 2; });
    playOut();
    EXPECT_EQ(playing(), QStringLiteral("t2.wav"));
    EXPECT_EQ(list().playlist().List2().Items(),
              (QStringList{longFile(2), shortFile(1), QString()}));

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

TEST_F(PlaybackTest, CancelledDialogPlaysNothing)
{
    start();
    main().N9->trigger(); // shuffle on: the cancel must not trip over the empty pool
    main().setFileChooser([](QWidget *, const QString &, bool) { return QStringList(); });
    click(main().Button_play);
    EXPECT_FALSE(device().Opened());
    EXPECT_FALSE(main().core().running());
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

TEST_F(PlaybackTest, AFileThatCannotBeOpenedIsNamedAndNotPlayed)
{
    const QString broken = m_dir.filePath(QStringLiteral("broken.mp3"));
    fixtures::writeFile(broken, "this is not audio");
    writeListIni({broken});
    start();
    click(main().Button_play);
    // The box comes when the open fails, and names the entry.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_errors.isEmpty(); }, 5000));
    ASSERT_EQ(m_errors.size(), 1);
    EXPECT_TRUE(
        m_errors[0].startsWith(QStringLiteral("Cannot play “1. broken” (%1): ").arg(broken)))
        << m_errors[0].toStdString();
    EXPECT_FALSE(device().Opened());
    EXPECT_FALSE(main().show_zt->isActive());
    // The title names what plays, and nothing does.
    EXPECT_EQ(main().titleStrip(), QStringLiteral("No MP3 Playing..."));
}

// A double click on an entry that does not open plays the one the advance would
// play after it; the box names the one passed over once that one plays.
TEST_F(PlaybackTest, ADoubleClickedEntryThatDoesNotOpenIsPassedOver)
{
    const QString broken = m_dir.filePath(QStringLiteral("broken.mp3"));
    fixtures::writeFile(broken, "this is not audio");
    writeListIni({shortFile(0), broken, longFile(20)});
    start();
    list().playlist().shownModel()->setItemIndex(1);
    list().listbox_showDblClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_errors.isEmpty(); }, 5000));
    EXPECT_EQ(playing(), QStringLiteral("long20.wav"));
    EXPECT_EQ(device().Mode(), TMediaPlayer::mpPlaying);
    EXPECT_EQ(list().playlist().current(), 2);
    ASSERT_EQ(m_errors.size(), 1);
    EXPECT_TRUE(
        m_errors[0].startsWith(QStringLiteral("Cannot play “2. broken” (%1): ").arg(broken)))
        << m_errors[0].toStdString();
}

// The main window's Open starts where the playlist window's Save put a list, and
// the folder it was used in is the next dialog's.
TEST_F(PlaybackTest, TheOpenDialogStartsInTheFolderTheLastDialogUsed)
{
    const QString saved = m_dir.filePath(QStringLiteral("saved"));
    ASSERT_TRUE(QDir().mkpath(saved));
    writeListIni({shortFile(0)});
    start();
    list().setDialogRunner(
        [&](QFileDialog *) -> QString { return saved + QStringLiteral("/mine.m3u8"); });
    list().SaveSBtn.ensure()->click();
    ASSERT_EQ(setting(QStringLiteral("dialogs"), QStringLiteral("folder")), saved)
        << m_errors.join(u'\n').toStdString();
    QString startedIn;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        startedIn = dialog->directory().absolutePath();
        dialog->selectFile(shortFile(1));
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog keeps its own protected
    });
    main().N2->trigger(); // Open Files
    EXPECT_EQ(startedIn, saved);
    EXPECT_EQ(playing(), QStringLiteral("t1.wav"));
    EXPECT_EQ(setting(QStringLiteral("dialogs"), QStringLiteral("folder")),
              QFileInfo(shortFile(1)).absolutePath());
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

// A mode whose write fails is not taken: the core, the menu's mark and the button
// keep what auto.ini keeps, whichever control was used.
TEST_F(PlaybackTest, APlayModeThatCannotBeWrittenStaysAsItWas)
{
    writeSetting(QStringLiteral("play"), QStringLiteral("loop"), QStringLiteral("1"));
    start();
    const QString ini = m_dir.filePath(QStringLiteral("auto.ini"));
    // A pipe in its place is never written.
    ASSERT_TRUE(QFile::remove(ini));
    ASSERT_EQ(mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
    TForm_main &w = main();
    const auto modes = [&] {
        return QList<bool>{w.core().continuous(), w.N8->isChecked(), w.Botton_CH->Checked(),
                           w.core().shuffle(),    w.N9->isChecked(), w.Botton_Rad->Checked()};
    };
    const QList<bool> before{true, true, true, false, false, false};
    ASSERT_EQ(modes(), before);
    const std::pair<const char *, std::function<void()>> toggles[] = {
        {"N8", [&] { w.N8->trigger(); }},
        {"Botton_CH", [&] { click(w.Botton_CH); }},
        {"N9", [&] { w.N9->trigger(); }},
        {"Botton_Rad", [&] { click(w.Botton_Rad); }},
    };
    for (const auto &[name, toggle] : toggles) {
        m_errors.clear();
        toggle();
        EXPECT_EQ(m_errors, QStringList{QStringLiteral("Unable to write to ") + ini}) << name;
        EXPECT_EQ(modes(), before) << name;
    }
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
        const char *error; // what the one error box names after "Cannot play ", or ""
    } cases[] = {
        {"alarm goes on with the next that opens", alarm, false, "t2.wav", false, ""},
        // The alarm goes on past the end of the list, continuous play off.
        {"alarm goes round the list", alarm, false, "first.wav", false, ""},
        {"by hand it is passed over and reported", byHand, false, "t2.wav", false,
         "“2” (%1): Resource"},
        {"a stopped alarm plays on by hand", alarmThenStopAndPlay, false, "t2.wav", false,
         "“2” (%1): Resource"},
        {"alarm tone when nothing opens", alarm, true, "tone", false, "): Resource"},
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
        ASSERT_TRUE(waitOpened());
        if (qstrcmp(c.after, "tone") == 0)
            QFile::remove(first); // the whole list is gone now
        playOut();

        const QString after = QString::fromLatin1(c.after);
        if (after.isEmpty()) {
            EXPECT_NE(device().Mode(), TMediaPlayer::mpPlaying);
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
            EXPECT_TRUE(m_errors[0].startsWith(QStringLiteral("Cannot play ")));
            EXPECT_TRUE(m_errors[0].contains(QString::fromUtf8(c.error).arg(missing)))
                << m_errors[0].toStdString();
        } else {
            EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(u'\n').toStdString();
        }
        m_list.reset();
        m_main.reset();
    }
}

// Every start goes one way: a file chosen for Play on an empty list after an alarm
// run is music again, not the alarm's stream.
// A short entry is taken before it is heard, and so is the one after it: when
// that one cannot be played, the short one still plays to its end, and the entry
// after the failed one follows it.
TEST_F(PlaybackTest, AnEntryThatFailsAfterAShortOneIsPassedOverAfterIt)
{
    const QString missing = m_dir.filePath(QStringLiteral("missing.wav"));
    writeListIni({shortFile(0), shortFile(1), missing, shortFile(2)});
    start();
    QSignalSpy started(&main().core(), &TPlaybackCore::entryStarted);
    click(main().Button_play);
    ASSERT_TRUE(QTest::qWaitFor([&] { return playing() == QLatin1String("t2.wav"); }, 10000));
    ASSERT_TRUE(waitOpened());
    QStringList heard;
    for (const QList<QVariant> &args : started)
        heard << args.at(1).toString();
    EXPECT_EQ(heard, (QStringList{QStringLiteral("1. t0"), QStringLiteral("2. t1"),
                                  QStringLiteral("4. t2")}));
    EXPECT_EQ(list().playlist().current(), 3);
    ASSERT_EQ(m_errors.size(), 1) << m_errors.join(u'\n').toStdString();
    EXPECT_TRUE(
        m_errors[0].startsWith(QStringLiteral("Cannot play “3” (%1): Resource").arg(missing)))
        << m_errors[0].toStdString();
}

TEST_F(PlaybackTest, PlayOnAnEmptyListAfterAStoppedAlarmPlaysAsMusic)
{
    writeSetting(QStringLiteral("auto"), QStringLiteral("time"), QStringLiteral("07:30:00"));
    writeSetting(QStringLiteral("auto"), QStringLiteral("along"), QStringLiteral("1"));
    start({QStringLiteral("Pebbleplay"), QStringLiteral("-auto")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !main().autoPlayRun()->Timer3->isActive(); }, 3000));
    ASSERT_EQ(device().FileName, QLatin1String(TMediaPlayer::kAlarmTone));
    ASSERT_TRUE(device().alarmOutput());
    m_errors.clear(); // the empty list's reason for the tone
    click(main().Button_stop);

    main().setFileChooser(
        [](QWidget *, const QString &, bool) { return QStringList{shortFile(1)}; });
    click(main().Button_play);
    EXPECT_EQ(playing(), QStringLiteral("t1.wav"));
    EXPECT_EQ(device().Mode(), TMediaPlayer::mpPlaying);
    EXPECT_FALSE(device().alarmOutput()) << "media.role=alarm";
    EXPECT_EQ(main().windowTitle(), QStringLiteral("1. t1"));
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(u'\n').toStdString();
}

// One tone split into two files at a sample boundary plays as one: the second file
// is queued while the first plays and joins it without a hole, and the list, the
// title and what MPRIS reads move when it is heard.
// One second of a tone cut into parts at sample boundaries: two halves, and parts
// far shorter than what the pipeline reads ahead, which are read to their end
// before they are heard.
TEST_F(PlaybackTest, PartsOfAToneJoinWithoutAHole)
{
    const QString whole = m_dir.filePath(QStringLiteral("whole.wav"));
    const auto sox = [](const QStringList &args) {
        ASSERT_EQ(fixtures::run(QStringLiteral("sox"), args), 0) << args.join(u' ').toStdString();
    };
    sox({QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("8000"), QStringLiteral("-c"),
         QStringLiteral("1"), QStringLiteral("-b"), QStringLiteral("16"), whole,
         QStringLiteral("synth"), QStringLiteral("1"), QStringLiteral("sine"),
         QStringLiteral("440"), QStringLiteral("vol"), QStringLiteral("0.5")});
    const std::vector<int> cuts[] = {{3001}, {1601, 3203, 4807, 6400}};
    for (const std::vector<int> &at : cuts) {
        SCOPED_TRACE(at.size() + 1);
        QStringList parts;
        for (size_t i = 0; i <= at.size(); ++i) {
            const QString part =
                m_dir.filePath(QStringLiteral("p%1of%2.wav").arg(i).arg(at.size()));
            const int from = i == 0 ? 0 : at[i - 1];
            QStringList trim{whole, part, QStringLiteral("trim"), QStringLiteral("%1s").arg(from)};
            if (i < at.size())
                trim << QStringLiteral("%1s").arg(at[i] - from);
            sox(trim);
            parts << part;
        }
        const QString recording = m_dir.filePath(QStringLiteral("heard.raw"));
        qputenv("DAWNLARK_AUDIO_SINK",
                "audioconvert ! audioresample ! audio/x-raw,format=S16LE,channels=1,rate=8000 ! "
                "filesink location=" +
                    recording.toUtf8());
        writeListIni(parts);
        start();
        QSignalSpy joins(&device(), &TMediaPlayer::NextStarted);
        click(main().Button_play);
        EXPECT_EQ(main().core().queuedEntry(), 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !main().core().running(); }, 5000));
        EXPECT_EQ(joins.count(), qsizetype(at.size()));
        EXPECT_EQ(list().playlist().current(), int(at.size()));
        EXPECT_EQ(playing(), QFileInfo(parts.last()).fileName());
        m_list.reset();
        m_main.reset();
        checkNoHole(fixtures::readFile(recording));
    }
}

// The window never waits for an entry to open: a Stop or a Next while it opens
// wins, and the open that was given up reports nothing.
TEST_F(PlaybackTest, StopOrNextDuringASlowOpenWins)
{
    // Every buffer takes 1.5 s to reach the output: the open prerolls that late.
    qputenv("DAWNLARK_AUDIO_SINK", "identity sleep-time=1500000 ! fakesink sync=true");
    writeListIni(shortFiles(2));
    start();
    QSignalSpy started(&main().core(), &TPlaybackCore::entryStarted);
    const auto press = [](QWidget *control) {
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    };

    press(main().Button_play);
    EXPECT_TRUE(device().Opening()) << "Play returned before the entry opened";
    EXPECT_EQ(main().core().status(), TPlaybackCore::Status::Playing);
    press(main().Button_stop);
    EXPECT_FALSE(device().Opened());
    EXPECT_FALSE(main().core().running());
    QTest::qWait(2500);
    EXPECT_EQ(started.count(), 0) << "the open given up came to nothing";
    EXPECT_FALSE(device().Opened());

    press(main().Button_play);
    ASSERT_TRUE(device().Opening());
    press(main().Button_next);
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.count() > 0; }, 10000));
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(playing(), QStringLiteral("t1.wav"));
    EXPECT_EQ(main().titleStrip(), list().playlist().listbox_show().Strings(1));
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(u'\n').toStdString();
}

namespace {

// A folder mirrored through bench/slowfs.py, where each open() and read() takes half
// a second, as on a sleeping disk or a share; the page cache is kept, so a second
// reader of the same part waits behind the first.
class SlowFolder
{
public:
    SlowFolder(const QString &script, const QString &source, const QString &mountPoint,
               const QStringList &more = {})
        : m_mount(mountPoint)
    {
        m_fs.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_fs.start(QStringLiteral("/usr/bin/python3"),
                   QStringList{script, source, mountPoint} + more);
        const auto isMount = [&] {
            struct stat in, above;
            return ::stat(QFile::encodeName(mountPoint).constData(), &in) == 0 &&
                   ::stat(QFile::encodeName(mountPoint + QStringLiteral("/..")).constData(),
                          &above) == 0 &&
                   in.st_dev != above.st_dev;
        };
        m_mounted = QTest::qWaitFor(
                        [&] { return m_fs.state() == QProcess::NotRunning || isMount(); }, 10000) &&
                    m_fs.state() != QProcess::NotRunning && isMount();
    }
    ~SlowFolder()
    {
        // A pipeline closed a moment ago may still be letting go of its file.
        const auto unmount = [&](const QString &how) {
            return QProcess::execute(QStringLiteral("fusermount3"), {how, m_mount}) == 0;
        };
        if (m_mounted && !QTest::qWaitFor([&] { return unmount(QStringLiteral("-u")); }, 5000))
            unmount(QStringLiteral("-uz"));
        if (!m_fs.waitForFinished(5000))
            m_fs.kill();
        m_fs.waitForFinished(2000);
    }
    bool mounted() const { return m_mounted; }

private:
    QString m_mount;
    QProcess m_fs;
    bool m_mounted = false;
};

} // namespace

// The window never waits on the file: a start, a Stop and a Next each return at
// once while the source is still in its slow open(), and what was asked last wins.
TEST_F(PlaybackTest, StopOrNextWhileASlowFileOpensWins)
{
    QTemporaryDir source, mount;
    for (const char *name : {"a.wav", "b.wav"})
        ASSERT_TRUE(QFile::copy(longFile(20), source.filePath(QLatin1String(name))));
    const QString script =
        qEnvironmentVariable("DAWNLARK_SOURCE_DIR") + QStringLiteral("/bench/slowfs.py");
    ASSERT_TRUE(QFile::exists(script)) << script.toStdString();
    SlowFolder slow(script, source.path(), mount.path());
    if (!slow.mounted())
        GTEST_SKIP() << "no FUSE mount here (needs /dev/fuse and fusermount3)";
    const QString a = mount.filePath(QStringLiteral("a.wav"));
    const QString b = mount.filePath(QStringLiteral("b.wav"));
    writeListIni({a, b});
    start();
    TPlaybackCore &core = main().core();
    QSignalSpy started(&core, &TPlaybackCore::entryStarted);
    QElapsedTimer clock;
    const auto quick = [&](const char *what, const std::function<void()> &command) {
        clock.start();
        command();
        // The open() alone takes 500 ms: a command that waited on it is well over.
        EXPECT_LT(clock.elapsed(), 250) << what << " waited on the file";
    };

    // Stop while the first entry opens: nothing plays, then or later.
    quick("Play", [&] { core.Play(); });
    quick("Stop", [&] { core.Stop(); });
    QTest::qWait(3000);
    EXPECT_EQ(started.count(), 0);
    EXPECT_EQ(core.status(), TPlaybackCore::Status::Stopped);
    EXPECT_FALSE(device().Opened());

    // Next while it opens: the second entry is the one heard, and the first never is.
    quick("Play", [&] { core.Play(); });
    quick("Next", [&] { core.Next(); });
    // What MPRIS and the displays read meanwhile does not wait on it either.
    QTest::qWait(100);
    quick("Position and Length", [&] {
        EXPECT_EQ(core.position(), 0);
        EXPECT_EQ(core.length(), 0);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.count() > 0; }, 10000));
    QTest::qWait(1000);
    ASSERT_EQ(started.count(), 1);
    EXPECT_EQ(started.at(0).at(0).toInt(), 1);
    EXPECT_EQ(device().FileName, b);
    EXPECT_EQ(device().Mode(), TMediaPlayer::mpPlaying);
    EXPECT_TRUE(waitForPosition(300));
    quick("Stop", [&] { core.Stop(); });
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
}

// A read error in the middle of an entry (a bad sector) ends it: the box names it,
// and the entry after it plays, as after any entry that does not play.
TEST_F(PlaybackTest, AnEntryThatBreaksOffWhileItPlaysIsNamedAndTheNextPlays)
{
    QTemporaryDir source, mount;
    ASSERT_TRUE(QFile::copy(longFile(20), source.filePath(QStringLiteral("bad sector.wav"))));
    const QString script =
        qEnvironmentVariable("DAWNLARK_SOURCE_DIR") + QStringLiteral("/tests/e2e/stallfs.py");
    ASSERT_TRUE(QFile::exists(script)) << script.toStdString();
    SlowFolder failing(script, source.path(), mount.path(), {QStringLiteral("--eio")});
    if (!failing.mounted())
        GTEST_SKIP() << "no FUSE mount here (needs /dev/fuse and fusermount3)";
    const QString broken = mount.filePath(QStringLiteral("bad sector.wav"));
    writeListIni({broken, shortFile(1)});
    start();
    click(main().Button_play);
    ASSERT_EQ(device().FileName, broken);
    ASSERT_TRUE(waitForPosition(300)); // it played before it broke off
    ASSERT_TRUE(QTest::qWaitFor([&] { return playing() == QLatin1String("t1.wav"); }, 15000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_errors.isEmpty(); }, 5000));
    ASSERT_EQ(m_errors.size(), 1) << m_errors.join(u'\n').toStdString();
    EXPECT_TRUE(m_errors[0].startsWith(QStringLiteral("Cannot play “")));
    EXPECT_TRUE(m_errors[0].contains(QStringLiteral(" (%1): ").arg(broken)))
        << m_errors[0].toStdString();
    click(main().Button_stop);
}

// A playlist file or a folder on a slow disk, dropped or loaded:
// the window goes on at once, and the entries come in once they have been read.
TEST_F(PlaybackTest, ADropOfASlowPlaylistOrFolderDoesNotHoldTheWindow)
{
    QTemporaryDir source, mount;
    ASSERT_TRUE(QDir(source.path()).mkdir(QStringLiteral("album")));
    ASSERT_TRUE(QFile::copy(longFile(20), source.filePath(QStringLiteral("album/a.wav"))));
    ASSERT_TRUE(QFile::copy(longFile(20), source.filePath(QStringLiteral("album/b.wav"))));
    const QString script =
        qEnvironmentVariable("DAWNLARK_SOURCE_DIR") + QStringLiteral("/bench/slowfs.py");
    SlowFolder slow(script, source.path(), mount.path());
    if (!slow.mounted())
        GTEST_SKIP() << "no FUSE mount here (needs /dev/fuse and fusermount3)";
    const QString a = mount.filePath(QStringLiteral("album/a.wav"));
    const QString b = mount.filePath(QStringLiteral("album/b.wav"));
    fixtures::writeFile(source.filePath(QStringLiteral("mix.m3u")),
                        QFile::encodeName(b) + "\n" + QFile::encodeName(a) + "\n");
    start();
    QElapsedTimer clock;
    const auto quick = [&](const char *what, const std::function<void()> &command) {
        clock.start();
        command();
        // One open() and one read() of the playlist take a second.
        EXPECT_LT(clock.elapsed(), 250) << what << " waited on the file";
    };
    quick("a dropped playlist", [&] {
        guarded([&] { list().dropFiles({mount.filePath(QStringLiteral("mix.m3u"))}); })();
    });
    quick("a dropped folder",
          [&] { guarded([&] { list().dropFiles({mount.filePath(QStringLiteral("album"))}); })(); });
    EXPECT_EQ(list().playlist().count(), 0);
    settle();
    EXPECT_EQ(list().playlist().ListBox_hide().Items(), (QStringList{b, a, a, b}));

    // Load List From that disk.
    list().setDialogRunner(
        [&](QFileDialog *) { return mount.filePath(QStringLiteral("mix.m3u")); });
    quick("Load List From", [&] { guarded([&] { list().LoadSBtnClick(); })(); });
    EXPECT_EQ(list().playlist().count(), 4);
    settle();
    EXPECT_EQ(list().playlist().ListBox_hide().Items(), (QStringList{b, a}));
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
}
