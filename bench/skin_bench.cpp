// The skin at the sizes the player uses: loading a store of 28 pictures the size
// of the delivered one, the outline scan of the largest face (317 x 300), a full
// refresh of a window with a dozen controls, and one hover repaint of a button;
// then the delivered store itself: its load and the outline scans of its three faces.
#include "common/skinpalette.h"
#include "data/skinstore.h"
#include "skin/tskinbutton.h"
#include "skin/tskinengine.h"
#include "skin/tskinform.h"
#include "skin/tskingraphics.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr TColor kMask = ColorFromRgb(skinpalette::kWindowMask);

// A face with rounded corners in the mask colour and some texture.
QImage face(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(RgbFromColor(kMask));
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 64));
    p.drawRoundedRect(QRect(0, 0, w, h), 8, 8);
    for (int x = 10; x < w - 10; x += 7)
        p.fillRect(x, h / 2, 3, 3, QColor(skinpalette::kAccent));
    return image;
}

TSkinGraphics &deliveredSized(TSkinGraphics &store)
{
    const QSize sizes[] = {{340, 59}, {45, 9},   {45, 9},   {60, 9},    {66, 8},  {95, 20},
                           {100, 18}, {100, 18}, {95, 20},  {95, 20},   {95, 20}, {21, 13},
                           {84, 13},  {20, 6},   {90, 16},  {317, 300}, {95, 20}, {60, 11},
                           {60, 11},  {60, 11},  {45, 9},   {340, 30},  {60, 10}, {60, 11},
                           {336, 26}, {336, 26}, {336, 26}, {336, 26}};
    int i = 0;
    for (const QSize &s : sizes)
        store.Add(TSkinGraphic(QStringLiteral("g%1.bmp").arg(i++), face(s.width(), s.height())));
    return store;
}

void BM_LoadStore(benchmark::State &state)
{
    TSkinGraphics source;
    const QByteArray bytes = deliveredSized(source).SaveToBytes();
    TSkinGraphics store;
    for (auto _ : state)
        store.LoadFromBytes(bytes);
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_LoadStore)->Unit(benchmark::kMillisecond);

void BM_MaskScanListFace(benchmark::State &state)
{
    const QImage image = face(317, 300);
    for (auto _ : state)
        benchmark::DoNotOptimize(TSkinForm::ScanMask(image, kMask));
}
BENCHMARK(BM_MaskScanListFace)->Unit(benchmark::kMicrosecond);

struct Window
{
    TSkinEngine engine;
    QWidget window;
    TSkinForm *form;
    QList<TSkinButton *> buttons;

    Window()
    {
        engine.Graphics().Add(TSkinGraphic(QStringLiteral("face.bmp"), face(340, 59)));
        engine.Graphics().Add(TSkinGraphic(QStringLiteral("b.bmp"), face(100, 18)));
        form = new TSkinForm(&window);
        form->SetEngine(&engine);
        form->SetMaskColor(kMask);
        form->SetGraphicName(QStringLiteral("face.bmp"));
        for (int i = 0; i < 12; ++i) {
            auto *b = new TSkinButton(form);
            b->SetBounds(20 * i + 5, 20, 0, 0);
            b->SetGraphicName(QStringLiteral("b.bmp"));
            buttons << b;
        }
        window.show();
        QCoreApplication::processEvents();
    }
};

void BM_RefreshWindow(benchmark::State &state)
{
    Window w;
    for (auto _ : state) {
        w.form->RefreshSkin();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_RefreshWindow)->Unit(benchmark::kMicrosecond);

void BM_HoverRepaint(benchmark::State &state)
{
    Window w;
    TSkinButton *b = w.buttons.first();
    bool on = false;
    for (auto _ : state) {
        on = !on;
        QMouseEvent move(QEvent::MouseMove, QPointF(on ? 10 : 40, 5), QPointF(0, 0), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(b, &move);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_HoverRepaint)->Unit(benchmark::kMicrosecond);

void BM_LoadDeliveredStore(benchmark::State &state)
{
    const QByteArray bytes = deliveredSkinStore();
    TSkinGraphics store;
    for (auto _ : state)
        store.LoadFromBytes(bytes);
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_LoadDeliveredStore)->Unit(benchmark::kMillisecond);

// The three window faces of the delivered store: normal, small, playlist.
void BM_MaskScanDelivered(benchmark::State &state)
{
    static const char *const kFaces[] = {"maincopy.bmp", "maincopyMin.bmp", "main_list.bmp"};
    const char *name = kFaces[state.range(0)];
    TSkinGraphics store;
    loadDeliveredSkin(store);
    const int index = store.IndexOf(QLatin1String(name));
    if (index < 0) {
        state.SkipWithError("face missing from the delivered store");
        return;
    }
    const QImage image = store.Items(index).Bitmap();
    qsizetype rects = 0;
    for (auto _ : state)
        rects = TSkinForm::ScanMask(image, kMask).size();
    state.SetLabel(name);
    state.counters["rects"] = double(rects);
}
BENCHMARK(BM_MaskScanDelivered)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
