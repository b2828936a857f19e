#include "player/tstriplabel.h"

#include "common/skinpalette.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPainter>

namespace {
const QColor kStripText(skinpalette::kAccent);

// A screen reader reads the strip as a label: its caption is its name.
class StripLabelAccessible : public QAccessibleWidget
{
public:
    explicit StripLabelAccessible(TStripLabel *l) : QAccessibleWidget(l, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<TStripLabel *>(object())->caption()
                                      : QAccessibleWidget::text(t);
    }
    // The label is as wide as its caption and scrolls through the strip, so most
    // of the time part of it lies beyond the strip, and in the small face beyond
    // the window too: what a screen reader is told is the part that is drawn.
    QRect rect() const override
    {
        const QWidget *w = widget();
        QRect seen(w->mapToGlobal(QPoint()), w->size());
        for (const QWidget *p = w->parentWidget(); p;
             p = p->isWindow() ? nullptr : p->parentWidget())
            seen &= QRect(p->mapToGlobal(QPoint()), p->size());
        return seen.isEmpty() ? QRect() : seen;
    }
    // Between leaving on the left and coming back on the right nothing of it shows.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (!s.invisible && rect().isEmpty())
            s.offscreen = true;
        return s;
    }
    QStringList actionNames() const override { return {}; }
};

QAccessibleInterface *stripLabelAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("TStripLabel"))
        if (auto *l = qobject_cast<TStripLabel *>(object))
            return new StripLabelAccessible(l);
    return nullptr;
}
} // namespace

TStripLabel::TStripLabel(QWidget *parent) : QWidget(parent)
{
    QFont font(QStringLiteral("Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    // The pixmap covers the whole label, so Qt never has to paint the strip below it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    render();
    // Qt asks the factory only once an assistive technology listens.
    static const bool accessible = (QAccessible::installFactory(stripLabelAccessible), true);
    Q_UNUSED(accessible);
}

void TStripLabel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    render();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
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
