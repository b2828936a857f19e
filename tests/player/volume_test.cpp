#include "mainwindow_fixture.h"

#include "skin/tskinbutton.h"
#include "skin/tskincheckbox.h"
#include "skin/tskinimagetext.h"
#include "skin/tskinslider.h"

#include <QAction>
#include <QMouseEvent>
#include <QTimer>

namespace {
void sendMouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButtons held,
               Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent event(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}
} // namespace

TEST_F(MainWindowTest, VolumeUpAndDownStopAtTheEndsAndLeaveTheDisplays)
{
    start();
    TForm_main &w = main();
    w.setTitleStrip(QStringLiteral("1. Song"));
    const struct
    {
        int from;
        QAction *TForm_main::*item;
        int to;
        uint32_t word;
    } cases[] = {
        {198, &TForm_main::N11, 200, 0xC800C800u},
        {200, &TForm_main::N11, 200, 0x12341234u}, // at the top: nothing is written
        {3, &TForm_main::N12, 0, 0u},
        {0, &TForm_main::N12, 0, 0x12341234u},
        {100, &TForm_main::N12, 95, 0x5F005F00u},
    };
    for (const auto &c : cases) {
        w.vol->SetPosition(c.from);
        w.session().setTimeDisplay(QStringLiteral("01:23")); // what show_time shows
        MasterVolume::Set(0x12341234u);
        (w.*c.item)->trigger();
        EXPECT_EQ(w.vol->Position(), c.to) << c.from;
        EXPECT_EQ(MasterVolume::Get(), c.word) << c.from;
        EXPECT_EQ(w.show_time->Text(), QStringLiteral("01:23")) << c.from;
        EXPECT_EQ(w.titleStrip(), QStringLiteral("1. Song"));
        EXPECT_EQ(w.savedDisplayText(), QStringLiteral("1. Song"));
    }
}

TEST_F(MainWindowTest, DraggingTheVolumeShowsTheLevelThenTheTimeComesBack)
{
    start();
    TForm_main &w = main();
    w.vol->SetPosition(0);
    w.session().setTimeDisplay(QStringLiteral("00:07")); // what show_time shows
    const QPoint thumb = w.vol->ThumbRect().center();
    sendMouse(w.vol, QEvent::MouseButtonPress, thumb, Qt::LeftButton);
    EXPECT_TRUE(w.sliderHeld());
    sendMouse(w.vol, QEvent::MouseMove, thumb + QPoint(25, 0), Qt::LeftButton);
    EXPECT_EQ(w.vol->Position(), 102);
    EXPECT_EQ(MasterVolume::Get(), 0x66006600u);
    EXPECT_EQ(w.show_time->Text(), QStringLiteral("51"));
    // The status poll leaves the display alone while the slider is held.
    sendMouse(w.vol, QEvent::MouseButtonRelease, thumb + QPoint(25, 0), Qt::NoButton);
    EXPECT_FALSE(w.sliderHeld());
    EXPECT_EQ(w.show_time->Text(), QStringLiteral("00:07"));
    // Set from code, the level shows the same way: 101 is 50.
    w.vol->SetPosition(101);
    EXPECT_EQ(w.show_time->Text(), QStringLiteral("50"));
}

TEST_F(MainWindowTest, MuteByBoxAndMenuStayInStepAndALevelChangeIsHeard)
{
    start();
    TForm_main &w = main();
    w.vol->SetPosition(100);

    click(w.checkvol);
    EXPECT_TRUE(w.checkvol->Checked());
    EXPECT_TRUE(w.N13->isChecked());
    EXPECT_EQ(MasterVolume::Get(), 0u);

    w.N11->trigger(); // heard again at the new level, the marks stay
    EXPECT_EQ(MasterVolume::Get(), 0x69006900u);
    EXPECT_TRUE(w.checkvol->Checked());
    EXPECT_TRUE(w.N13->isChecked());

    click(w.checkvol);
    EXPECT_FALSE(w.checkvol->Checked());
    EXPECT_FALSE(w.N13->isChecked());
    EXPECT_EQ(MasterVolume::Get(), 0x69006900u);

    w.N13->trigger();
    EXPECT_TRUE(w.N13->isChecked());
    EXPECT_TRUE(w.checkvol->Checked());
    EXPECT_EQ(MasterVolume::Get(), 0u);
    click(w.checkvol);
    EXPECT_FALSE(w.N13->isChecked());
    EXPECT_EQ(MasterVolume::Get(), 0x69006900u);
    w.N13->trigger();
    w.N13->trigger();
    EXPECT_FALSE(w.checkvol->Checked());
    EXPECT_EQ(MasterVolume::Get(), 0x69006900u);
}

TEST_F(MainWindowTest, ReleasingTheBarSeeksAndPlaysOn)
{
    writeListIni({longFile(240)});
    start();
    TForm_main &w = main();
    click(w.Button_play);
    ASSERT_TRUE(waitOpened());
    ASSERT_EQ(device().Length(), 240000);
    click(w.Button_puase); // a paused file plays after the release
    ASSERT_EQ(device().Mode(), TMediaPlayer::mpPaused);

    const QPoint at(w.filebar->width() / 2, w.filebar->height() / 2);
    sendMouse(w.filebar, QEvent::MouseButtonPress, at, Qt::LeftButton);
    EXPECT_TRUE(w.sliderHeld());
    EXPECT_FALSE(w.show_zt->isActive());
    EXPECT_EQ(device().Mode(), TMediaPlayer::mpStopped);
    w.filebar->SetPosition(500);
    sendMouse(w.filebar, QEvent::MouseButtonRelease, at, Qt::NoButton);
    EXPECT_FALSE(w.sliderHeld());
    EXPECT_EQ(w.show_time->Text(), QStringLiteral("02:00"));
    EXPECT_EQ(device().Mode(), TMediaPlayer::mpPlaying);
    EXPECT_GE(device().Position(), 120000);
    EXPECT_LT(device().Position(), 121000);
    EXPECT_TRUE(w.show_zt->isActive());

    // Each move while held seeks to the bar's place.
    sendMouse(w.filebar, QEvent::MouseButtonPress, w.filebar->ThumbRect().center(), Qt::LeftButton);
    w.filebar->SetPosition(250);
    w.filebarMouseMove();
    EXPECT_EQ(w.show_time->Text(), QStringLiteral("01:00"));
    EXPECT_EQ(device().Mode(), TMediaPlayer::mpStopped);
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(u'\n').toStdString();
}

TEST_F(MainWindowTest, TheBarDoesNothingOnAnEmptyPlaylistAndFailsWithoutAFile)
{
    start();
    TForm_main &w = main();
    click(w.filebar);
    EXPECT_FALSE(w.sliderHeld());
    EXPECT_TRUE(m_errors.isEmpty());

    m_list.reset();
    m_main.reset();
    writeListIni({shortFile(0)});
    start();
    click(main().filebar); // entries, but nothing open
    EXPECT_EQ(m_errors, (QStringList{QStringLiteral("No MCI device open"),
                                     QStringLiteral("No MCI device open")}));
    EXPECT_FALSE(main().sliderHeld());
    EXPECT_FALSE(main().show_zt->isActive());
}

// The right button opens the menu, which takes the mouse so that its release
// never reaches the slider: neither it nor the middle one may work a slider.
TEST_F(MainWindowTest, OnlyTheLeftButtonWorksTheSliders)
{
    writeListIni({longFile(240)});
    start();
    TForm_main &w = main();
    click(w.Button_play);
    ASSERT_EQ(device().Mode(), TMediaPlayer::mpPlaying);
    w.vol->SetPosition(100);
    for (TSkinSlider *slider : {w.filebar, w.vol}) {
        for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            SCOPED_TRACE(slider == w.vol ? "vol" : "filebar");
            SCOPED_TRACE(button == Qt::RightButton ? "right" : "middle");
            const int before = slider->Position();
            const QPoint at(slider->width() / 4, slider->height() / 2);
            sendMouse(slider, QEvent::MouseButtonPress, at, button, button);
            EXPECT_FALSE(w.sliderHeld());
            EXPECT_EQ(device().Mode(), TMediaPlayer::mpPlaying);
            EXPECT_TRUE(w.show_zt->isActive());
            sendMouse(slider, QEvent::MouseMove, at + QPoint(20, 0), button);
            sendMouse(slider, QEvent::MouseButtonRelease, at, Qt::NoButton, button);
            EXPECT_EQ(slider->Position(), before);
            EXPECT_FALSE(w.sliderHeld());
            EXPECT_EQ(device().Mode(), TMediaPlayer::mpPlaying);
        }
    }
    EXPECT_EQ(MasterVolume::Get(), 0x64006400u);
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(u'\n').toStdString();
}

// A glide moves the level heard, not the slider, and Stop or a level set ends it
// at the slider's level.
TEST_F(MainWindowTest, AGlideMovesTheLevelHeardEvenlyAndLeavesTheSlider)
{
    writeListIni({longFile(30)});
    start();
    TForm_main &w = main();
    TPlaybackCore &core = w.core();
    w.vol->SetPosition(0);
    click(w.Button_play);
    ASSERT_TRUE(waitOpened());
    const auto heard = [] { return double(MasterVolume::Get() & 0xFFFF) / 256; };

    core.glideVolume(100, 1000);
    QTest::qWait(500);
    EXPECT_NEAR(heard(), 50, 12);
    EXPECT_EQ(w.vol->Position(), 0);
    EXPECT_EQ(core.volume(), 0);
    QTest::qWait(700);
    EXPECT_EQ(MasterVolume::Get(), 0x64006400u);

    // The level the glide ends at, as the word written for it.
    const struct
    {
        const char *end;
        uint32_t word;
    } ends[] = {{"a level set", 0x28002800u}, {"Stop", 0x0A000A00u}};
    for (const auto &[end, endWord] : ends) {
        SCOPED_TRACE(end);
        core.setVolume(10);
        if (qstrcmp(end, "Stop") == 0) {
            click(w.Button_play);
            ASSERT_TRUE(waitOpened());
        }
        core.glideVolume(200, 1000);
        QTest::qWait(300);
        ASSERT_GT(heard(), 20);
        if (qstrcmp(end, "Stop") == 0)
            click(w.Button_stop);
        else
            core.setVolume(40);
        const uint32_t word = MasterVolume::Get();
        QTest::qWait(200);
        EXPECT_EQ(MasterVolume::Get(), word) << "the glide is over";
        EXPECT_EQ(word, endWord);
    }
}
