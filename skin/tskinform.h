#pragma once

#include "skin/tskinchangelink.h"
#include "skin/tskinengine.h"
#include "skin/tskintypes.h"
#include "skin/tskinwindowdrag.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class QPainter;
class TSkinGraphic;
class TSkinSkinGraphicControl;

// Turns its top-level parent window into a picture-shaped one. It is a child of
// the window (the "parent form") and covers its whole client area: the graphic
// is the face, its position is forced to (0, 0) and its size to the graphic's,
// and the window's size follows (Fit). Pixels of MaskColor lie outside the window
// (QWidget::setMask on the window). The skinned controls sit on it and look their
// graphics up through FindGraphic.
//
// Signals: OnMouseDown/OnMouseMove/OnMouseUp carry Qt's event (OnMouseDown is
// emitted before a drag starts); OnDblClick on a left double click.
class TSkinForm : public QWidget
{
    Q_OBJECT
public:
    // The parent must be a top-level widget; otherwise throws EDawnlarkError
    // "TSkinSkin needs to be placed on a form.". The window is made frameless.
    explicit TSkinForm(QWidget *parentForm);
    ~TSkinForm() override;

    // Same rule as the constructor, for moving it to another window.
    void SetParent(QWidget *parentForm);
    QWidget *ParentForm() const { return m_parentForm; }

    // Exact comparison (letter case counts); when different, store and RefreshSkin.
    const QString &GraphicName() const { return m_graphicName; }
    void SetGraphicName(const QString &name);

    // When different, store and RefreshSkin. clNone gives no shape.
    TColor MaskColor() const { return m_maskColor; }
    void SetMaskColor(TColor color);

    // A left press on the face drags the window (system move, or by the mouse
    // ourselves where the platform has none).
    bool FormDrag() const { return m_formDrag; }
    void SetFormDrag(bool on) { m_formDrag = on; }

    // Not owned. Setting it always unregisters from the old engine, registers with
    // the new one and refreshes, also when it is the same engine. When the engine
    // is destroyed the form drops it at once and refreshes from the event loop.
    TSkinEngine *Engine() const { return m_engine; }
    void SetEngine(TSkinEngine *engine);

    // Lookup used by the form and its controls: the engine store's IndexOf (letter
    // case ignored) and the graphic there; nullptr when absent or without engine.
    // The pointer is valid until the store next reports a change.
    TSkinGraphic *FindGraphic(const QString &name) const;
    // Bitmap of the current graphic (null when none).
    const QImage &CurrentBitmap() const { return m_bitmap; }
    bool HasGraphic() const { return !m_bitmap.isNull(); }

    // Position forced to (0, 0); with a current graphic the size is forced to its
    // bitmap's size, whatever was asked.
    void SetBounds(int left, int top, int width, int height);

    // While loading (between BeginLoad and Loaded) refreshes, fits and redraws of
    // the form and its controls wait; Loaded ends the load and runs RefreshSkin.
    // A form made in code is not loading unless BeginLoad is called.
    void BeginLoad() { m_loading = true; }
    void Loaded();
    bool IsLoading() const { return m_loading; }

    // RebuildShape, then each direct skinned child (in child order) updates its
    // graphic without resetting its clip rectangle, then Fit.
    void RefreshSkin();
    // Looks the graphic up again, scans the outline when a graphic is found and a
    // mask colour is set, and applies it to the window.
    void RebuildShape();
    // Re-applies the bounds, sets the window's size to the form's, repaints.
    void Fit();

    // The outline last computed: one rectangle of height 1 per horizontal run of
    // non-mask pixels, rows top to bottom, runs left to right. Empty: no shape.
    const QList<QRect> &ShapeRects() const { return m_shape; }
    // The mask scan itself.
    static QList<QRect> ScanMask(const QImage &bitmap, TColor maskColor, QPoint offset = {});

    // What the form draws at `area` (its own coordinates): the picture, or the
    // placeholder when there is no graphic. Skinned controls take their background
    // from it.
    QImage FaceImage(const QRect &area) const;
    // Changes whenever what FaceImage draws changes.
    qint64 FaceKey() const { return m_faceKey; }

    // The skinned controls on this form, in child order.
    QList<TSkinSkinGraphicControl *> SkinnedControls() const;

signals:
    void OnMouseDown(QMouseEvent *event);
    void OnMouseMove(QMouseEvent *event);
    void OnMouseUp(QMouseEvent *event);
    void OnDblClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyShape();
    void drawFace(QPainter &painter, const QRect &area) const;
    void attach(QWidget *parentForm);

    QString m_graphicName;
    TColor m_maskColor = clNone;
    bool m_formDrag = true;
    bool m_loading = false;
    QPointer<TSkinEngine> m_engine;
    QImage m_bitmap;
    QList<QRect> m_shape;
    bool m_shapeApplied = false;
    qint64 m_faceKey = 0;
    TSkinChangeLink m_link;
    QPointer<QWidget> m_parentForm;
    TSkinWindowDrag m_drag;
};
