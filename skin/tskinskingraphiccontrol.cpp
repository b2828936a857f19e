#include "skin/tskinskingraphiccontrol.h"

#include "skin/tskinform.h"
#include "skin/tskingraphic.h"

#include "common/errors.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace {

QWidget *checkedSkinForm(QWidget *parent)
{
    if (!qobject_cast<TSkinForm *>(parent))
        throw EDawnlarkError(QStringLiteral("控件必须放置在 TSkinForm 组件上面."));
    return parent;
}

} // namespace

TSkinSkinGraphicControl::TSkinSkinGraphicControl(QWidget *parent)
    : QWidget(checkedSkinForm(parent)), m_form(qobject_cast<TSkinForm *>(parent))
{
    // The face holds the window picture beneath, so the window never needs to
    // paint under a control.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    m_clipRect.SetOnChange([this](TSkinPersistent *) { clipRectChanged(); });
}

TSkinSkinGraphicControl::~TSkinSkinGraphicControl() = default;

void TSkinSkinGraphicControl::SetParent(QWidget *parent)
{
    checkedSkinForm(parent);
    if (parent == m_form)
        return;
    const bool shown = !isHidden();
    setParent(parent);
    m_form = qobject_cast<TSkinForm *>(parent);
    setVisible(shown);
    m_backgroundKey = -1;
}

void TSkinSkinGraphicControl::SetGraphicName(const QString &name)
{
    if (name == m_graphicName)
        return;
    m_graphicName = name;
    UpdateGraphic(true);
}

void TSkinSkinGraphicControl::SetMaskColor(TColor color)
{
    if (color == m_maskColor)
        return;
    m_maskColor = color;
    Redraw();
}

void TSkinSkinGraphicControl::UpdateGraphic(bool reset)
{
    m_graphic = lookUp(m_graphicName);
    if (!m_graphic.isNull() && reset)
        m_clipRect.SetClipRect(0, 0, m_graphic.width(), m_graphic.height());
    graphicUpdated();
}

void TSkinSkinGraphicControl::SetCursorTracking(bool on)
{
    if (on == m_cursorTracking)
        return;
    m_cursorTracking = on;
    if (!on)
        QWidget::setCursor(m_ownCursor);
    else
        unsetCursor();
}

void TSkinSkinGraphicControl::SetCursor(const QCursor &cursor)
{
    m_ownCursor = cursor;
    if (!m_cursorTracking)
        QWidget::setCursor(cursor);
}

void TSkinSkinGraphicControl::trackCursor(bool overOpaque)
{
    if (!m_cursorTracking)
        return;
    if (overOpaque)
        QWidget::setCursor(m_ownCursor);
    else
        unsetCursor();
}

void TSkinSkinGraphicControl::defaultCursor()
{
    if (m_cursorTracking)
        unsetCursor();
}

bool TSkinSkinGraphicControl::loading() const
{
    return m_form && m_form->IsLoading();
}

QImage TSkinSkinGraphicControl::lookUp(const QString &name) const
{
    if (!m_form)
        return {};
    const TSkinGraphic *graphic = m_form->FindGraphic(name);
    return graphic ? graphic->Bitmap() : QImage();
}

void TSkinSkinGraphicControl::SetBounds(int left, int top, int width, int height)
{
    setGeometry(QRect(QPoint(left, top), forcedSize(QSize(width, height))));
}

void TSkinSkinGraphicControl::Fit()
{
    if (loading())
        return;
    const QSize before = size();
    SetBounds(x(), y(), width(), height());
    if (size() == before)
        update();
}

void TSkinSkinGraphicControl::Redraw()
{
    if (loading())
        return;
    update();
}

QImage TSkinSkinGraphicControl::Background() const
{
    const qint64 key = m_form ? m_form->FaceKey() : 0;
    if (key != m_backgroundKey || geometry() != m_backgroundRect || m_background.isNull()) {
        if (m_form) {
            m_background = m_form->FaceImage(geometry());
        } else {
            m_background = QImage(size(), QImage::Format_RGB32);
            m_background.fill(palette().color(QPalette::Window));
        }
        m_backgroundKey = key;
        m_backgroundRect = geometry();
    }
    return m_background;
}

void TSkinSkinGraphicControl::MaskedCopy(QImage &target, const QPoint &to, const QImage &source,
                                         const QRect &from, TColor mask)
{
    // Clip the copy to both pictures: frames may name pixels outside their bitmap.
    const int c0 = std::max({0, -from.x(), -to.x()});
    const int c1 = std::min({from.width(), source.width() - from.x(), target.width() - to.x()});
    const int r0 = std::max({0, -from.y(), -to.y()});
    const int r1 = std::min({from.height(), source.height() - from.y(), target.height() - to.y()});
    if (c0 >= c1 || r0 >= r1)
        return;
    const QImage in = source.format() == QImage::Format_RGB32
                          ? source
                          : source.convertToFormat(QImage::Format_RGB32);
    if (target.format() != QImage::Format_RGB32)
        target = target.convertToFormat(QImage::Format_RGB32);
    for (int r = r0; r < r1; ++r) {
        const auto *src = reinterpret_cast<const QRgb *>(in.constScanLine(from.y() + r)) + from.x();
        auto *dst = reinterpret_cast<QRgb *>(target.scanLine(to.y() + r)) + to.x();
        for (int c = c0; c < c1; ++c) {
            if (mask == clNone || ColorFromRgb(src[c]) != mask)
                dst[c] = src[c] | 0xFF000000u;
        }
    }
}

void TSkinSkinGraphicControl::paintEvent(QPaintEvent *event)
{
    QImage face = Background();
    paintFace(face);
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), face, event->rect());
    painter.setClipRect(event->rect());
    paintOver(painter);
}

void TSkinSkinGraphicControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit OnDblClick();
    mousePressEvent(event);
}

void TSkinSkinGraphicControl::checkedChanged()
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    changed.checkStateMixed = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}
