#include "tests/skin/skinwidgettest.h"

#include "skin/tskinbutton.h"
#include "skin/tskinimagetext.h"

#include "common/errors.h"

#include <QTest>

using namespace skintest;

namespace {

// Rows of a picture: 'M' is a mask pixel (0x006600), anything else is not.
QImage rows(const QStringList &lines)
{
    return painted(int(lines[0].size()), int(lines.size()), [&](int x, int y) {
        return lines[y][x] == QLatin1Char('M') ? TColor(0x006600) : TColor(0x808080);
    });
}

} // namespace

TEST(SkinMaskScan, OneRectanglePerRunRowsTopToBottom)
{
    const struct
    {
        const char *what;
        QStringList picture;
        QList<QRect> rects;
    } cases[] = {
        {"no mask pixel",
         {QStringLiteral("..."), QStringLiteral("...")},
         {QRect(0, 0, 3, 1), QRect(0, 1, 3, 1)}},
        {"a row of mask pixels",
         {QStringLiteral(".M."), QStringLiteral("MMM"), QStringLiteral("M..")},
         {QRect(0, 0, 1, 1), QRect(2, 0, 1, 1), QRect(1, 2, 2, 1)}},
        {"all mask pixels", {QStringLiteral("MM"), QStringLiteral("MM")}, {}},
        {"a lone pixel in the last column",
         {QStringLiteral("MMMM."), QStringLiteral(".MMMM")},
         {QRect(4, 0, 1, 1), QRect(0, 1, 1, 1)}},
        {"two runs in a row",
         {QStringLiteral("..MM.M...")},
         {QRect(0, 0, 2, 1), QRect(4, 0, 1, 1), QRect(6, 0, 3, 1)}},
        {"one pixel", {QStringLiteral(".")}, {QRect(0, 0, 1, 1)}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TSkinForm::ScanMask(rows(c.picture), 0x006600), c.rects) << c.what;
    // clNone matches no pixel, and the offset shifts every rectangle.
    EXPECT_EQ(TSkinForm::ScanMask(rows({QStringLiteral("M.")}), clNone),
              (QList<QRect>{QRect(0, 0, 2, 1)}));
    EXPECT_EQ(TSkinForm::ScanMask(rows({QStringLiteral("M.")}), 0x006600, QPoint(3, 4)),
              (QList<QRect>{QRect(4, 4, 1, 1)}));
}

class SkinFormTest : public SkinWindow
{
};

TEST_F(SkinFormTest, TakesThePictureSizeAndShapesTheWindow)
{
    add(engine.Graphics(), QStringLiteral("shaped.bmp"),
        rows({QStringLiteral("M..M"), QStringLiteral("...."), QStringLiteral("MMMM")}));
    EXPECT_EQ(form->geometry(), QRect(0, 0, 120, 60));
    EXPECT_EQ(window->size(), QSize(120, 60));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window->mask().isEmpty()); // no mask colour yet

    form->SetMaskColor(0x006600);
    form->SetGraphicName(QStringLiteral("shaped.bmp"));
    EXPECT_EQ(window->size(), QSize(4, 3));
    const QList<QRect> expected{QRect(1, 0, 2, 1), QRect(0, 1, 4, 1)};
    EXPECT_EQ(form->ShapeRects(), expected);
    EXPECT_EQ(window->mask(), QRegion(1, 0, 2, 1) + QRegion(0, 1, 4, 1));

    form->SetBounds(7, 7, 300, 300); // forced back to the picture
    EXPECT_EQ(form->geometry(), QRect(0, 0, 4, 3));

    // A picture made only of mask pixels gives no shape, not an invisible window.
    add(engine.Graphics(), QStringLiteral("void.bmp"), rows({QStringLiteral("MM")}));
    form->SetGraphicName(QStringLiteral("void.bmp"));
    EXPECT_TRUE(form->ShapeRects().isEmpty());
    EXPECT_TRUE(window->mask().isEmpty());
}

TEST_F(SkinFormTest, SwitchingThePictureRefreshesWindowAndControls)
{
    add(engine.Graphics(), QStringLiteral("btn.bmp"), strip(5, 9, 9));
    add(engine.Graphics(), QStringLiteral("compact.bmp"), solid(340, 30, kFace));
    auto *button = new TSkinButton(form);
    button->SetGraphicName(QStringLiteral("btn.bmp"));
    ASSERT_EQ(button->size(), QSize(9, 9));

    // The store changes behind the controls' back (no change reported), so only a
    // refresh of the form makes them see it.
    engine.Graphics().Items(1).SetBitmap(solid(60, 11, 0x0000FF));
    form->SetGraphicName(QStringLiteral("compact.bmp"));
    EXPECT_EQ(window->size(), QSize(340, 30));
    EXPECT_EQ(shown(button, 1, 1), 0x0000FFu);
    // The refresh keeps the button's clip rectangle: still 45 x 9, so 9 x 9.
    EXPECT_EQ(button->size(), QSize(9, 9));
    EXPECT_EQ(button->ClipRect().Rect(), QRect(0, 0, 45, 9));
}

TEST_F(SkinFormTest, SameNameDoesNothingButOtherLetterCaseRefreshes)
{
    engine.Graphics().Items(0).SetBitmap(solid(50, 40, kFace)); // not reported
    form->SetGraphicName(QStringLiteral("face.bmp"));
    EXPECT_EQ(window->size(), QSize(120, 60));
    form->SetGraphicName(QStringLiteral("FACE.BMP"));
    EXPECT_EQ(window->size(), QSize(50, 40));
}

TEST_F(SkinFormTest, FollowsStoreChangesAndLosesTheEngineSafely)
{
    engine.Graphics().Delete(0); // reported: the form finds nothing now
    EXPECT_FALSE(form->HasGraphic());
    add(engine.Graphics(), QStringLiteral("face.bmp"), solid(30, 20, 0x0000FF));
    EXPECT_EQ(window->size(), QSize(30, 20));
    EXPECT_EQ(shown(form, 5, 5), 0x0000FFu);

    auto other = std::make_unique<TSkinEngine>();
    add(other->Graphics(), QStringLiteral("face.bmp"), solid(10, 10, 0x00FF00));
    form->SetEngine(other.get());
    EXPECT_EQ(engine.LinkCount(), 0);
    EXPECT_EQ(window->size(), QSize(10, 10));
    other.reset();
    EXPECT_EQ(form->Engine(), nullptr);
    EXPECT_EQ(form->FindGraphic(QStringLiteral("face.bmp")), nullptr);
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->HasGraphic());
}

TEST(SkinFormLifetime, AWindowOwningEngineAndFormIsDestroyedCleanly)
{
    // As the main window holds them: the engine is created first, so it is also
    // destroyed first, while the form and its controls still stand.
    auto window = std::make_unique<QWidget>();
    auto *engine = new TSkinEngine(window.get());
    add(engine->Graphics(), QStringLiteral("face.bmp"), solid(20, 10, 0x006600));
    add(engine->Graphics(), QStringLiteral("b.bmp"), strip(5, 4, 4));
    auto *form = new TSkinForm(window.get());
    form->SetEngine(engine);
    form->SetMaskColor(0x006600);
    form->SetGraphicName(QStringLiteral("face.bmp"));
    (new TSkinButton(form))->SetGraphicName(QStringLiteral("b.bmp"));
    window->show();
    window.reset();
    QCoreApplication::processEvents();
}

TEST_F(SkinFormTest, HoverRepaintsOnlyTheControl)
{
    add(engine.Graphics(), QStringLiteral("b.bmp"), strip(5, 10, 10));
    auto *button = new TSkinButton(form);
    button->SetBounds(20, 20, 0, 0);
    button->SetGraphicName(QStringLiteral("b.bmp"));
    button->show();
    struct Counter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } formPaints, buttonPaints;
    form->installEventFilter(&formPaints);
    button->installEventFilter(&buttonPaints);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->repaint();
    ASSERT_GT(formPaints.paints, 0);
    formPaints.paints = buttonPaints.paints = 0;

    hover(button, {5, 5});
    QCoreApplication::processEvents();
    EXPECT_GT(buttonPaints.paints, 0);
    EXPECT_EQ(formPaints.paints, 0);
}

TEST_F(SkinFormTest, WithoutAGraphicDrawsThePlaceholderAndKeepsItsSize)
{
    form->SetGraphicName(QStringLiteral("missing.bmp"));
    EXPECT_EQ(window->size(), QSize(120, 60)); // the size stays as it was
    form->SetBounds(0, 0, 300, 200);
    form->Fit();
    EXPECT_EQ(window->size(), QSize(300, 200));
    const TColor windowColor = ColorFromRgb(form->palette().color(QPalette::Window).rgb());
    const TColor textColor = ColorFromRgb(form->palette().color(QPalette::WindowText).rgb());
    EXPECT_EQ(shown(form, 150, 100), windowColor);
    // The dotted outline: dots and gaps along the edge.
    QList<TColor> edge;
    for (int x = 0; x < 6; ++x)
        edge << shown(form, x, 199);
    EXPECT_TRUE(edge.contains(textColor));
    EXPECT_TRUE(edge.contains(windowColor));
}

TEST_F(SkinFormTest, LoadingDefersTheRefresh)
{
    add(engine.Graphics(), QStringLiteral("other.bmp"), solid(16, 8, kFace));
    form->BeginLoad();
    form->SetGraphicName(QStringLiteral("other.bmp"));
    EXPECT_EQ(window->size(), QSize(120, 60));
    form->Loaded();
    EXPECT_EQ(window->size(), QSize(16, 8));
}

TEST_F(SkinFormTest, FaceDragMovesTheWindowOnlyWhenOn)
{
    window->move(100, 100);
    const QPoint start = window->pos();
    int downs = 0;
    QObject::connect(form, &TSkinForm::OnMouseDown, [&] { ++downs; });

    const QPoint g = form->mapToGlobal(QPoint(10, 10));
    mouse(form, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, g);
    mouse(form, QEvent::MouseMove, {30, 15}, Qt::LeftButton, g + QPoint(20, 5));
    mouse(form, QEvent::MouseButtonRelease, {30, 15}, Qt::LeftButton, g + QPoint(20, 5));
    EXPECT_EQ(window->pos(), start + QPoint(20, 5));
    EXPECT_EQ(downs, 1);

    form->SetFormDrag(false);
    const QPoint g2 = form->mapToGlobal(QPoint(10, 10));
    mouse(form, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, g2);
    mouse(form, QEvent::MouseMove, {30, 15}, Qt::LeftButton, g2 + QPoint(20, 5));
    EXPECT_EQ(window->pos(), start + QPoint(20, 5));
    EXPECT_EQ(downs, 2);

    // The bitmap text drags the window like the face does.
    auto *text = new TSkinImageText(form);
    text->SetBounds(40, 40, 20, 10);
    const QPoint g3 = text->mapToGlobal(QPoint(1, 1));
    mouse(text, QEvent::MouseButtonPress, {1, 1}, Qt::LeftButton, g3);
    mouse(text, QEvent::MouseMove, {1, 1}, Qt::LeftButton, g3 - QPoint(7, 7));
    EXPECT_EQ(window->pos(), start + QPoint(13, -2));
}

TEST(SkinParents, WrongParentsAreRefusedWithTheirMessages)
{
    QWidget window;
    auto *child = new QWidget(&window);
    try {
        TSkinForm form(child);
        ADD_FAILURE();
    } catch (const EDawnlarkError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("TSkinSkin needs to be placed on a form."));
    }
    try {
        TSkinButton button(child);
        ADD_FAILURE();
    } catch (const EDawnlarkError &e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("控件必须放置在 TSkinForm 组件上面."));
    }
    EXPECT_TRUE(child->children().isEmpty());

    auto *form = new TSkinForm(&window);
    auto *button = new TSkinButton(form);
    EXPECT_THROW(button->SetParent(child), EDawnlarkError);
    EXPECT_EQ(button->SkinForm(), form);
}
