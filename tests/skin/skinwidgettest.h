#pragma once

#include "skin/tskinengine.h"
#include "skin/tskinform.h"
#include "tests/skin/skintestutil.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace skintest {

// A top-level window with a skinned form on it and an engine holding `face`
// (a plain picture) under the name "face.bmp".
class SkinWindow : public ::testing::Test
{
protected:
    static constexpr TColor kFace = 0x202020;

    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        form = new TSkinForm(window.get());
        add(engine.Graphics(), QStringLiteral("face.bmp"), solid(120, 60, kFace));
        form->SetEngine(&engine);
        form->SetGraphicName(QStringLiteral("face.bmp"));
        window->show();
    }

    void TearDown() override { window.reset(); }

    // Pixel of what the widget shows, as 0x00BBGGRR.
    static TColor shown(QWidget *w, int x, int y)
    {
        return PixelColor(w->grab().toImage().convertToFormat(QImage::Format_RGB32), x, y);
    }

    // Mouse events sent straight to the widget, as Qt's grab delivers them while a
    // button is held (also at points outside the widget).
    static void mouse(QWidget *w, QEvent::Type type, QPoint pos,
                      Qt::MouseButton button = Qt::LeftButton, QPoint global = {-1, -1})
    {
        Qt::MouseButtons buttons = Qt::NoButton;
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove)
            buttons = button;
        if (type == QEvent::MouseMove && button == Qt::NoButton)
            buttons = Qt::NoButton;
        const QPoint g = global == QPoint(-1, -1) ? w->mapToGlobal(pos) : global;
        QMouseEvent event(type, QPointF(pos), QPointF(g),
                          type == QEvent::MouseMove ? Qt::NoButton : button, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(w, &event);
    }
    static void press(QWidget *w, QPoint p) { mouse(w, QEvent::MouseButtonPress, p); }
    static void release(QWidget *w, QPoint p) { mouse(w, QEvent::MouseButtonRelease, p); }
    static void hover(QWidget *w, QPoint p) { mouse(w, QEvent::MouseMove, p, Qt::NoButton); }
    static void drag(QWidget *w, QPoint p) { mouse(w, QEvent::MouseMove, p); }

    TSkinEngine engine;
    std::unique_ptr<QWidget> window;
    TSkinForm *form = nullptr;
};

// A strip of `frames` frames of w x h, frame k filled with frameColor(k).
inline TColor frameColor(int k)
{
    return TColor(0x102030 + 0x101010 * k);
}

inline QImage strip(int frames, int w, int h)
{
    return painted(frames * w, h, [=](int x, int) { return frameColor(x / w); });
}

} // namespace skintest
