#include "mainwindow_fixture.h"

#include "player/tstriplabel.h"
#include "skin/tskinbutton.h"
#include "skin/tskinform.h"
#include "skin/tskinimagetext.h"
#include "skin/tskinslider.h"

#include <QAction>
#include <QHelpEvent>
#include <QTimer>

TEST_F(MainWindowTest, StatusPollShowsPositionAndProgress)
{
    writeListIni({longFile(200)});
    start();
    TForm_main &w = main();
    click(w.Button_play);
    ASSERT_TRUE(waitOpened());
    device().Seek(50000);
    device().Play();
    w.show_ztTimer();
    EXPECT_EQ(w.view_zt->Text(), QStringLiteral("1"));
    EXPECT_EQ(w.filebar->Position(), 250);
    EXPECT_EQ(w.show_time->Text(), QStringLiteral("00:50"));
}

TEST_F(MainWindowTest, TitleStripReentersFromTheRightAfterLeavingTheLeft)
{
    start();
    TForm_main &w = main();
    ASSERT_EQ(w.messages_window->width(), 190);
    w.message_word->resize(85, w.message_word->height());
    w.message_word->setLeft(0);
    for (int tick = 1; tick <= 85; ++tick)
        w.Timer1Timer();
    EXPECT_EQ(w.message_word->left(), -85);
    w.Timer1Timer(); // the 86th
    EXPECT_EQ(w.message_word->left(), 190);
    w.Timer1Timer();
    EXPECT_EQ(w.message_word->left(), 189);
}

TEST_F(MainWindowTest, TitleStripRendersItsCaptionOncePerChange)
{
    start();
    TStripLabel *label = main().message_word;
    const int renders = label->renderCount();
    for (int tick = 0; tick < 500; ++tick)
        main().Timer1Timer();
    label->setCaption(label->caption());
    EXPECT_EQ(label->renderCount(), renders);
    label->setCaption(QStringLiteral("1. Another caption"));
    EXPECT_EQ(label->renderCount(), renders + 1);
    EXPECT_EQ(label->width(), label->fontMetrics().horizontalAdvance(label->caption()));
    // A new caption keeps the scrolled place.
    const int left = label->left();
    label->setCaption(QStringLiteral("2. Yet another"));
    EXPECT_EQ(label->left(), left);
}

TEST_F(MainWindowTest, SwitchModeGoesSmallAtTheTopRightAndBackInPlace)
{
    start();
    TForm_main &w = main();
    w.setScreenWidthSource([] { return 1024; });
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.message_word->setLeft(-40);

    w.N26->trigger();
    EXPECT_EQ(w.skinform->GraphicName(), QStringLiteral("maincopyMin.bmp"));
    EXPECT_EQ(w.pos(), QPoint(534, 0));
    EXPECT_EQ(w.size(), QSize(340, 30));
    EXPECT_TRUE(w.N20->isChecked());
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(w.message_word->left(), 0);
    EXPECT_EQ(w.Button_play->pos(), QPoint(24, 5));
    EXPECT_EQ(w.Botton_exit->pos(), QPoint(322, 8));
    EXPECT_EQ(w.messages_window->geometry().topLeft(), QPoint(143, 6));
    EXPECT_EQ(w.messages_window->width(), 66);

    click(w.other); // the button does the same, back to normal
    EXPECT_EQ(w.skinform->GraphicName(), QStringLiteral("maincopy.bmp"));
    EXPECT_EQ(w.pos(), QPoint(534, 0));
    EXPECT_EQ(w.size(), QSize(340, 59));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(w.Button_play->pos(), QPoint(25, 32));
    EXPECT_EQ(w.messages_window->geometry(), QRect(142, 32, 190, w.messages_window->height()));

    // A double click on the face switches too.
    QTest::mouseDClick(w.skinform, Qt::LeftButton, {}, QPoint(60, 8));
    EXPECT_EQ(w.skinform->GraphicName(), QStringLiteral("maincopyMin.bmp"));
}

TEST_F(MainWindowTest, TitleStripRestsWhileTheWindowCannotBeSeen)
{
    start();
    TForm_main &w = main();
    w.show();
    ASSERT_TRUE(w.Timer1->isActive());
    const struct
    {
        const char *what;
        void (QWidget::*leave)();
    } cases[] = {{"hidden", &QWidget::hide}, {"minimised", &QWidget::showMinimized}};
    for (const auto &c : cases) {
        (w.*c.leave)();
        QCoreApplication::processEvents();
        EXPECT_FALSE(w.Timer1->isActive()) << c.what;
        w.showNormal();
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.Timer1->isActive()) << c.what << ", shown again";
    }
    // The small mode changes the window's flags, which hides it for a moment.
    w.N26Click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.Timer1->isActive());
}

TEST_F(MainWindowTest, FaceHintTellsTheNextAlarmAsThePlaylistWindowDoes)
{
    writeSetting(QStringLiteral("auto"), QStringLiteral("time"), QStringLiteral("07:30:00"));
    start();
    TForm_main &w = main();
    QHelpEvent hint(QEvent::ToolTip, QPoint(5, 5), w.skinform->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(w.skinform, &hint);
    // No user manager on this test's bus: no alarm will ring, whatever is set.
    EXPECT_EQ(w.skinform->toolTip(), list().nextAlarmLine());
    EXPECT_EQ(w.skinform->toolTip(), QLatin1String(TServiceControl::kNoManagerLine));
    EXPECT_EQ(w.Button_play->toolTip(), QStringLiteral("Play"));
}

TEST_F(MainWindowTest, EachModeComesBackWhereItWasLeftWhileThatIsOnAScreen)
{
    const QString kept = m_dir.filePath(QStringLiteral("state/dawnlark/window.ini"));
    const auto restart = [this] {
        m_list.reset();
        m_main.reset(); // leaving writes what has not been written yet
        start();
        main().setScreenWidthSource([] { return 1024; });
        main().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main()));
    };
    // The first start: the built-in place.
    start();
    main().setScreenWidthSource([] { return 1024; });
    main().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main()));
    EXPECT_EQ(main().pos(), QPoint(221, 131));
    main().move(300, 200);
    restart();
    EXPECT_EQ(main().pos(), QPoint(300, 200));

    main().N26->trigger(); // the small mode's first place: the top right
    EXPECT_EQ(main().pos(), QPoint(534, 0));
    main().move(500, 20);
    QTRY_COMPARE_WITH_TIMEOUT(fixtures::readFile(kept),
                              QByteArray("normal=300,200\nsmall=500,20\n"),
                              3000); // written soon after a move, not only at the end
    restart();
    EXPECT_EQ(main().pos(), QPoint(300, 200)); // every start is in normal mode
    main().N26->trigger();
    EXPECT_EQ(main().pos(), QPoint(500, 20));
    // Back to normal where it is; that is no new normal place: the next start comes
    // up where the user left the normal mode, and the small place stays its own.
    main().N26->trigger();
    EXPECT_EQ(main().pos(), QPoint(500, 20));
    restart();
    EXPECT_EQ(main().pos(), QPoint(300, 200));
    EXPECT_EQ(fixtures::readFile(kept), QByteArray("normal=300,200\nsmall=500,20\n"));
    // A move after the switch back is the normal place.
    main().N26->trigger();
    main().N26->trigger();
    main().move(450, 300);
    restart();
    EXPECT_EQ(main().pos(), QPoint(450, 300));
    main().N26->trigger();
    EXPECT_EQ(main().pos(), QPoint(500, 20));

    // A place on a screen no longer there, or a file that means nothing, is passed over.
    const struct
    {
        const char *file;
        QPoint normal, small;
    } cases[] = {
        {"normal=5000,5000\nsmall=-1000,0\n", {221, 131}, {534, 0}},
        {"normal=-300,-40\nsmall=-290,-10\n", {221, 131}, {534, 0}}, // 40 x 19 px left
        {"normal=-270,-39\nsmall=1000,10\n", {-270, -39}, {534, 0}}, // 70 x 20 px left
        {"normal=x,1\nsmall\n\xff\xfe", {221, 131}, {534, 0}},
        {"", {221, 131}, {534, 0}},
    };
    for (const auto &c : cases) {
        m_list.reset();
        m_main.reset();
        fixtures::writeFile(kept, c.file);
        start();
        main().setScreenWidthSource([] { return 1024; });
        EXPECT_EQ(main().pos(), c.normal) << c.file;
        main().N26->trigger();
        EXPECT_EQ(main().pos(), c.small) << c.file;
    }

    // Without a display the window is on no screen the user sees: nothing is kept.
    TWindowPlaces::keepOffscreenPlaces(false);
    fixtures::writeFile(kept, "normal=5000,5000\n");
    restart();
    EXPECT_EQ(main().pos(), QPoint(221, 131));
    main().move(10, 10);
    m_list.reset();
    m_main.reset();
    EXPECT_EQ(fixtures::readFile(kept), "normal=5000,5000\n");
}
