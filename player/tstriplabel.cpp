#include "player/tstriplabel.h"

#include "common/skinpalette.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
const QColor kStripText(skinpalette::kAccent);
}

TStripLabel::TStripLabel(QWidget *parent) : QWidget(parent)
{
    QFont font(QStringLiteral("Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    // The pixmap covers the whole label, so Qt never has to paint the strip below it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    render();
}

void TStripLabel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    render();
}

void TStripLabel::setLeft(int left)
{
    if (left != x())
        move(left, y());
}

void TStripLabel::render()
{
    ++m_renders;
    const QFontMetrics metrics(font());
    const QSize size(metrics.horizontalAdvance(m_caption), metrics.height());
    const qreal dpr = devicePixelRatioF();
    m_pixmap = QPixmap(QSize(qMax(1, size.width()), size.height()) * dpr);
    m_pixmap.setDevicePixelRatio(dpr);
    m_pixmap.fill(Qt::black);
    QPainter painter(&m_pixmap);
    painter.setFont(font());
    painter.setPen(kStripText);
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignLeft | Qt::AlignVCenter, m_caption);
    painter.end();
    resize(size);
    update();
}

void TStripLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixmap);
}
