#include "tests/skin/skinwidgettest.h"

#include "skin/tskinbutton.h"
#include "skin/tskincheckbox.h"

#include <QPainter>
#include <QSignalSpy>

using namespace skintest;

namespace {

constexpr TColor kMask = 0xF0F0F0;

class SkinButtonTest : public SkinWindow
{
protected:
    void SetUp() override
    {
        SkinWindow::SetUp();
        // Five 20 x 18 frames; the top-left pixel of each is mask colour (a
        // rounded corner).
        QImage frames = strip(5, 20, 18);
        for (int k = 0; k < 5; ++k)
            frames.setPixel(k * 20, 0, RgbFromColor(kMask));
        add(engine.Graphics(), QStringLiteral("next.bmp"), frames);
        button = new TSkinButton(form);
        button->SetBounds(30, 10, 64, 64);
        button->SetGraphicName(QStringLiteral("next.bmp"));
        button->SetMaskColor(kMask);
        button->show();
    }

    TSkinButton *button = nullptr;
};

} // namespace

TEST_F(SkinButtonTest, SizeComesFromTheStripAndFramesFromTheirOffsets)
{
    EXPECT_EQ(button->geometry(), QRect(30, 10, 20, 18));
    button->SetBounds(30, 10, 5, 5);
    EXPECT_EQ(button->size(), QSize(20, 18));
    EXPECT_EQ(shown(button, 5, 5), frameColor(0));
    // The mask-colour corner shows the window picture beneath.
    EXPECT_EQ(shown(button, 0, 0), kFace);

    hover(button, {5, 5}); // frame 4, from x = 80
    EXPECT_EQ(button->FrameIndex(), 4);
    EXPECT_EQ(shown(button, 5, 5), frameColor(4));
    hover(button, {0, 0}); // the corner does not count as over the button
    EXPECT_EQ(shown(button, 5, 5), frameColor(0));

    // Frames: disabled 2, disabled and down 3.
    button->setEnabled(false);
    EXPECT_EQ(shown(button, 5, 5), frameColor(2));
    button->SetDown(true);
    EXPECT_EQ(shown(button, 5, 5), frameColor(3));
}

TEST_F(SkinButtonTest, PressMoveReleaseRules)
{
    enum Step
    {
        Hover,
        Press,
        DragOff,
        DragBack,
        Release,
        PressCorner
    };
    const struct
    {
        const char *what;
        TSkinButtonStyle style;
        QList<Step> steps;
        int clicks;
        bool down;
        int frame; // at the end
    } cases[] = {
        // Every accepted press flips Down, also for a push button, which shows it
        // only when disabled.
        {"click", bsButton, {Hover, Press, Release}, 1, true, 4},
        {"click without a move first", bsButton, {Press, Release}, 1, true, 4},
        {"off and back before release",
         bsButton,
         {Hover, Press, DragOff, DragBack, Release},
         0,
         true,
         0},
        {"press on a mask pixel", bsButton, {PressCorner, Release}, 0, false, 0},
        {"switch click stays down", bsSwitch, {Hover, Press, Release}, 1, true, 1},
        {"switch twice comes up", bsSwitch, {Hover, Press, Release, Press, Release}, 2, false, 4},
        {"switch cancelled", bsSwitch, {Hover, Press, DragOff, Release}, 0, false, 0},
    };
    for (const auto &c : cases) {
        button->SetStyle(c.style);
        button->SetDown(false);
        QSignalSpy clicks(button, &TSkinButton::OnClick);
        for (Step step : c.steps) {
            switch (step) {
            case Hover:
                hover(button, {5, 5});
                break;
            case Press:
                press(button, {5, 5});
                EXPECT_EQ(button->FrameIndex(), 1) << c.what;
                break;
            case DragOff:
                drag(button, {40, 5});
                break;
            case DragBack:
                drag(button, {5, 5});
                break;
            case Release:
                release(button, {5, 5});
                break;
            case PressCorner:
                press(button, {0, 0});
                EXPECT_FALSE(button->Pressing()) << c.what;
                break;
            }
        }
        EXPECT_EQ(clicks.count(), c.clicks) << c.what;
        EXPECT_EQ(button->Down(), c.down) << c.what;
        EXPECT_EQ(button->FrameIndex(), c.frame) << c.what;
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(button, &leave);
    }
}

TEST_F(SkinButtonTest, MouseEventsComeBeforeTheClick)
{
    QStringList order;
    QObject::connect(button, &TSkinButton::OnMouseDown, [&] { order << QStringLiteral("down"); });
    QObject::connect(button, &TSkinButton::OnMouseUp, [&] { order << QStringLiteral("up"); });
    QObject::connect(button, &TSkinButton::OnClick, [&] { order << QStringLiteral("click"); });
    press(button, {5, 5});
    release(button, {5, 5});
    EXPECT_EQ(order,
              (QStringList{QStringLiteral("down"), QStringLiteral("up"), QStringLiteral("click")}));
}

TEST_F(SkinButtonTest, WithoutAGraphicShowsTheBackgroundAndStillClicks)
{
    button->SetGraphicName(QStringLiteral("missing.bmp"));
    button->SetMaskColor(clNone);
    EXPECT_EQ(button->size(), QSize(20, 18)); // keeps the size it had
    EXPECT_EQ(shown(button, 5, 5), kFace);
    QSignalSpy clicks(button, &TSkinButton::OnClick);
    press(button, {5, 5});
    release(button, {5, 5});
    EXPECT_EQ(clicks.count(), 1);
}

namespace {

class SkinCheckBoxTest : public SkinWindow
{
protected:
    void SetUp() override
    {
        SkinWindow::SetUp();
        add(engine.Graphics(), QStringLiteral("newCH.bmp"), strip(6, 10, 9));
        box = new TSkinCheckBox(form);
        box->SetBounds(5, 5, 100, 21);
        box->SetGraphicName(QStringLiteral("newCH.bmp"));
        box->show();
    }

    void click(QPoint p = {3, 3})
    {
        press(box, p);
        release(box, p);
    }

    TSkinCheckBox *box = nullptr;
};

} // namespace

TEST_F(SkinCheckBoxTest, ClicksCycleThroughTheStates)
{
    const struct
    {
        bool allowGrayed;
        QList<TSkinCheckBoxState> states;
    } cases[] = {
        {true, {vcGrayed, vcChecked, vcUnchecked, vcGrayed}},
        {false, {vcChecked, vcUnchecked, vcChecked}},
    };
    for (const auto &c : cases) {
        box->SetState(vcUnchecked);
        box->SetAllowGrayed(c.allowGrayed);
        QList<TSkinCheckBoxState> seen;
        QObject::connect(box, &TSkinCheckBox::OnClick, [&] { seen << box->State(); });
        for (qsizetype i = 0; i < c.states.size(); ++i)
            click();
        EXPECT_EQ(seen, c.states) << c.allowGrayed; // handlers see the new state
        box->disconnect();
    }
}

TEST_F(SkinCheckBoxTest, FramesFollowStateAndEnabled)
{
    QSignalSpy clicks(box, &TSkinCheckBox::OnClick);
    EXPECT_EQ(shown(box, 3, 3), frameColor(0));
    box->SetChecked(true); // from code: new picture, no click
    EXPECT_EQ(shown(box, 3, 3), frameColor(1));
    EXPECT_EQ(clicks.count(), 0);
    box->SetState(vcGrayed);
    EXPECT_EQ(shown(box, 3, 3), frameColor(2));
    EXPECT_FALSE(box->Checked());
    box->setEnabled(false);
    EXPECT_EQ(shown(box, 3, 3), frameColor(5));
    box->SetState(vcUnchecked);
    EXPECT_EQ(shown(box, 3, 3), frameColor(3));
}

TEST_F(SkinCheckBoxTest, OnlyAPressAndReleaseOnTheIndicatorToggles)
{
    box->SetCaption(QStringLiteral("Shuffle"));
    const QPoint indicator = box->IndicatorRect().center();
    const QPoint caption(40, indicator.y());
    QSignalSpy clicks(box, &TSkinCheckBox::OnClick);
    press(box, indicator);
    release(box, caption);
    click(caption);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(box->State(), vcUnchecked);
    click(indicator);
    EXPECT_EQ(clicks.count(), 1);

    // A mask-colour pixel of the indicator does not react.
    box->SetMaskColor(frameColor(1));
    click(indicator);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(SkinCheckBoxTest, SizeFromTheStripAndTheCaption)
{
    EXPECT_EQ(box->size(), QSize(10, 9));
    box->SetCaption(QStringLiteral("Mute  "));
    const QFontMetrics metrics(box->font());
    EXPECT_EQ(box->width(), 10 + 5 + metrics.horizontalAdvance(QStringLiteral("Mute  ")) + 4);
    EXPECT_EQ(box->height(), std::max(9, metrics.height() + 4));
    // The indicator stays centred at the left edge.
    EXPECT_EQ(box->IndicatorRect().size(), QSize(10, 9));
    box->SetCaption(QStringLiteral("   ")); // blank: no room for it
    EXPECT_EQ(box->size(), QSize(10, 9));
}

TEST_F(SkinCheckBoxTest, WithoutAGraphicNeverReacts)
{
    box->SetGraphicName(QStringLiteral("missing.bmp"));
    QSignalSpy clicks(box, &TSkinCheckBox::OnClick);
    click();
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(box->IndicatorRect().isEmpty());
}

// A face caption is the skin's to write: its writer gets the frame on show and
// paints in the indicator's coordinates; without a writer nothing is written.
TEST_F(SkinCheckBoxTest, TheSkinWritesTheFaceCaptionOverTheFrameShown)
{
    box->SetFaceCaption(QStringLiteral("LIST"));
    EXPECT_EQ(shown(box, 3, 3), frameColor(0));
    QList<std::pair<int, QString>> calls;
    engine.SetCaptionWriter([&](QPainter &painter, int frame, const QString &caption) {
        calls << std::pair{frame, caption};
        painter.fillRect(QRect(0, 0, 2, 2), Qt::red);
    });
    box->SetChecked(true);
    EXPECT_EQ(shown(box, 0, 0), 0x0000FFu);
    EXPECT_EQ(shown(box, 3, 3), frameColor(1));
    box->setEnabled(false);
    box->grab();
    ASSERT_FALSE(calls.isEmpty());
    EXPECT_EQ(calls.first(), std::pair(1, QStringLiteral("LIST")));
    EXPECT_EQ(calls.last(), std::pair(4, QStringLiteral("LIST")));
    calls.clear();
    box->SetFaceCaption({});
    box->grab();
    EXPECT_TRUE(calls.isEmpty());
}
