#include "skin/tskinform.h"

#include "skin/tskinaccessible.h"
#include "skin/tskingraphic.h"
#include "skin/tskinskingraphiccontrol.h"

#include "common/errors.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

namespace {

QWidget *checkedForm(QWidget *parentForm)
{
    if (!parentForm || !parentForm->isWindow())
        throw EDawnlarkError(QCoreApplication::translate(
            "TSkinGraphics", "TSkinSkin needs to be placed on a form."));
    return parentForm;
}

// The scan reads every pixel of a large picture; show that the program is busy.
class BusyCursor
{
public:
    BusyCursor()
    {
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            m_set = true;
        }
    }
    ~BusyCursor()
    {
        if (m_set)
            QGuiApplication::restoreOverrideCursor();
    }

private:
    bool m_set = false;
};

} // namespace

TSkinForm::TSkinForm(QWidget *parentForm) : QWidget(checkedForm(parentForm))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_link.SetOnChange([this](TSkinSharedComponent *) { RefreshSkin(); });
    // The engine goes first when both belong to a window that is being destroyed;
    // the form and its controls keep only shared copies of bitmaps, so the refresh
    // can wait for the event loop, where it is dropped if the form goes too.
    m_link.SetOnRemove([this](TSkinSharedComponent *) {
        m_engine = nullptr;
        QMetaObject::invokeMethod(this, &TSkinForm::RefreshSkin, Qt::QueuedConnection);
    });
    setGeometry(0, 0, 300, 200);
    attach(parentForm);
    installSkinAccessibility();
}

TSkinForm::~TSkinForm()
{
    if (m_engine)
        m_engine->UnRegisterChanges(&m_link);
    if (m_shapeApplied && m_parentForm && parentWidget() == m_parentForm)
        m_parentForm->clearMask();
}

void TSkinForm::attach(QWidget *parentForm)
{
    if (!parentForm->windowFlags().testFlag(Qt::FramelessWindowHint))
        parentForm->setWindowFlags(parentForm->windowFlags() | Qt::FramelessWindowHint);
    m_parentForm = parentForm;
}

void TSkinForm::SetParent(QWidget *parentForm)
{
    checkedForm(parentForm);
    if (parentForm == m_parentForm)
        return;
    if (m_shapeApplied && m_parentForm)
        m_parentForm->clearMask();
    m_shapeApplied = false;
    const bool shown = !isHidden();
    setParent(parentForm);
    attach(parentForm);
    setVisible(shown);
    applyShape();
    Fit();
}

void TSkinForm::SetGraphicName(const QString &name)
{
    if (name == m_graphicName)
        return;
    m_graphicName = name;
    RefreshSkin();
}

void TSkinForm::SetMaskColor(TColor color)
{
    if (color == m_maskColor)
        return;
    m_maskColor = color;
    RefreshSkin();
}

void TSkinForm::SetEngine(TSkinEngine *engine)
{
    if (m_engine)
        m_engine->UnRegisterChanges(&m_link);
    m_engine = engine;
    if (engine)
        engine->RegisterChanges(&m_link);
    RefreshSkin();
}

TSkinGraphic *TSkinForm::FindGraphic(const QString &name) const
{
    if (!m_engine)
        return nullptr;
    const int index = m_engine->Graphics().IndexOf(name);
    return index < 0 ? nullptr : &m_engine->Graphics().Items(index);
}

void TSkinForm::SetBounds(int, int, int width, int height)
{
    if (HasGraphic()) {
        width = m_bitmap.width();
        height = m_bitmap.height();
    }
    setGeometry(0, 0, width, height);
}

void TSkinForm::Loaded()
{
    m_loading = false;
    RefreshSkin();
}

void TSkinForm::RefreshSkin()
{
    if (m_loading)
        return;
    RebuildShape();
    for (TSkinSkinGraphicControl *control : SkinnedControls())
        control->UpdateGraphic(false);
    Fit();
}

void TSkinForm::RebuildShape()
{
    const TSkinGraphic *graphic = FindGraphic(m_graphicName);
    // A graphic without a bitmap has nothing to show or to size the window by:
    // it is treated as no graphic.
    m_bitmap = graphic ? graphic->Bitmap() : QImage();
    ++m_faceKey;
    m_shape.clear();
    if (HasGraphic() && m_maskColor != clNone) {
        BusyCursor busy;
        m_shape = ScanMask(m_bitmap, m_maskColor, pos());
    }
    applyShape();
    update();
}

QList<QRect> TSkinForm::ScanMask(const QImage &bitmap, TColor maskColor, QPoint offset)
{
    QList<QRect> rects;
    if (bitmap.isNull())
        return rects;
    const QImage image = bitmap.format() == QImage::Format_RGB32
                             ? bitmap
                             : bitmap.convertToFormat(QImage::Format_RGB32);
    const int w = image.width();
    const int h = image.height();
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        auto isMask = [&](int x) { return x <= w - 1 && ColorFromRgb(line[x]) == maskColor; };
        int x = 0;
        for (;;) {
            while (isMask(x))
                ++x;
            const int start = x;
            x = start + 1;
            while (x <= w - 1 && !isMask(x))
                ++x;
            const int end = x;
            if (start <= w - 1)
                rects.append(QRect(start + offset.x(), y + offset.y(), end - start, 1));
            if (end >= w - 1)
                break;
            x = end;
        }
    }
    return rects;
}

void TSkinForm::applyShape()
{
    if (!m_parentForm)
        return;
    if (m_shapeApplied) {
        m_parentForm->clearMask();
        m_shapeApplied = false;
    }
    if (m_shape.isEmpty())
        return;
    QRegion region;
    for (const QRect &r : std::as_const(m_shape))
        region += r;
    m_parentForm->setMask(region);
    m_shapeApplied = true;
}

void TSkinForm::Fit()
{
    const QRect before = rect();
    SetBounds(x(), y(), width(), height());
    if (m_parentForm)
        m_parentForm->resize(size());
    if (rect() == before)
        update();
}

QList<TSkinSkinGraphicControl *> TSkinForm::SkinnedControls() const
{
    QList<TSkinSkinGraphicControl *> controls;
    for (QObject *child : children()) {
        if (auto *control = qobject_cast<TSkinSkinGraphicControl *>(child))
            controls.append(control);
    }
    return controls;
}

void TSkinForm::drawFace(QPainter &painter, const QRect &area) const
{
    if (HasGraphic()) {
        if (!m_bitmap.rect().contains(area))
            painter.fillRect(area, palette().color(QPalette::Window));
        painter.drawImage(area.topLeft(), m_bitmap, area);
        return;
    }
    painter.fillRect(area, palette().color(QPalette::Window));
    QPen pen(palette().color(QPalette::WindowText));
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

QImage TSkinForm::FaceImage(const QRect &area) const
{
    QImage image(area.size(), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.translate(-area.topLeft());
    drawFace(painter, area);
    return image;
}

void TSkinForm::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Rectangle by rectangle of the shaped part: one blit of the bounding rectangle
    // through the window's mask is cut into many spans, and Qt hands many spans to a
    // pool of threads, each of which keeps its stack and heap for half a minute.
    for (const QRect &r : event->region())
        drawFace(painter, r);
}

void TSkinForm::resizeEvent(QResizeEvent *event)
{
    // The placeholder outlines the whole control, so its pixels depend on the size.
    if (!HasGraphic())
        ++m_faceKey;
    QWidget::resizeEvent(event);
}

void TSkinForm::mousePressEvent(QMouseEvent *event)
{
    emit OnMouseDown(event);
    if (event->button() == Qt::LeftButton && m_formDrag)
        m_drag.press(this, event);
}

void TSkinForm::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
    emit OnMouseMove(event);
}

void TSkinForm::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.release();
    emit OnMouseUp(event);
}

void TSkinForm::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit OnDblClick();
    emit OnMouseDown(event);
}
