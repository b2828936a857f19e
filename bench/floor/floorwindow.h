#pragma once
// The toolkit's part of the floors: a frameless 340 x 59 shaped window with a label
// that scrolls one pixel every 50 ms, moved as a plain QLabel. onFirstPaint runs
// once, at the face's first paint.
#include <QLabel>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <functional>

class FloorFace : public QWidget
{
public:
    explicit FloorFace(std::function<void()> onFirstPaint = {})
        : QWidget(nullptr, Qt::FramelessWindowHint), m_onFirstPaint(std::move(onFirstPaint))
    {
        setFixedSize(340, 59);
        QRegion shape(QRect(2, 0, 336, 59));
        shape += QRect(0, 2, 340, 55);
        setMask(shape);
        move(221, 131);

        m_strip.setGeometry(142, 32, 190, 14);
        m_strip.setAutoFillBackground(true);
        QPalette pal = m_strip.palette();
        pal.setColor(QPalette::Window, Qt::black);
        pal.setColor(QPalette::WindowText, QColor(102, 204, 102));
        m_strip.setPalette(pal);
        m_label.setPalette(pal);
        m_label.adjustSize();

        QObject::connect(&m_scroll, &QTimer::timeout, this, [this] {
            int x = m_label.x() - 1;
            if (x < -m_label.width())
                x = m_strip.width();
            m_label.move(x, 0);
        });
        m_scroll.start(50);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(40, 42, 46));
        if (m_onFirstPaint) {
            m_onFirstPaint();
            m_onFirstPaint = nullptr;
        }
    }

private:
    std::function<void()> m_onFirstPaint;
    QWidget m_strip{this};
    QLabel m_label{QStringLiteral("1. A title that scrolls along the strip"), &m_strip};
    QTimer m_scroll;
};
