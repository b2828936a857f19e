#pragma once

#include "skin/tskincliprect.h"
#include "skin/tskinform.h"
#include "skin/tskintypes.h"

#include <QCursor>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

class QPainter;

class TSkinGraphic;

// Base of the skinned controls (button, check box, slider, bitmap text): a child
// widget of a TSkinForm that paints a face made of the form's picture beneath it
// (the background, cached until the form's picture or the control's geometry
// changes) with its own frames copied over it, leaving MaskColor pixels out.
//
// Signals shared by every skinned control, emitted from Qt's mouse events:
//   OnMouseDown(event)  first thing on a press, before the control reacts;
//   OnMouseMove(event)  on a move (the slider emits it after moving the thumb);
//   OnMouseUp(event)    on a release, before OnClick;
//   OnClick()           only where the control's own rules say a click completed;
//   OnDblClick()        on a double click.
// The tool tip (QWidget::setToolTip) is the control's hint.
//
// Place and size controls with SetBounds: it applies the size each control
// forces. Reparent only with SetParent (the parent must stay a TSkinForm).
class TSkinSkinGraphicControl : public QWidget
{
    Q_OBJECT
public:
    // The parent must be a TSkinForm; otherwise throws EDawnlarkError
    // "控件必须放置在 TSkinForm 组件上面.".
    explicit TSkinSkinGraphicControl(QWidget *parent);
    ~TSkinSkinGraphicControl() override;

    void SetParent(QWidget *parent);
    TSkinForm *SkinForm() const { return m_form; }

    // Outline colour at design time only; kept for completeness, never drawn.
    TColor DesignColor() const { return m_designColor; }
    void SetDesignColor(TColor c) { m_designColor = c; }

    // Shows the control's own cursor (SetCursor) only over its opaque pixels.
    bool CursorTracking() const { return m_cursorTracking; }
    void SetCursorTracking(bool on);
    // Remembers the control's own cursor and shows it.
    void SetCursor(const QCursor &cursor);

    // The graphic that holds the control's frames, and the part of it they fill.
    const QString &GraphicName() const { return m_graphicName; }
    // Exact comparison; when different, UpdateGraphic(true).
    void SetGraphicName(const QString &name);
    TSkinClipRect &ClipRect() { return m_clipRect; }
    const TSkinClipRect &ClipRect() const { return m_clipRect; }
    // Transparent colour of the frames; redraws when changed.
    TColor MaskColor() const { return m_maskColor; }
    void SetMaskColor(TColor color);
    bool HasGraphic() const { return !m_graphic.isNull(); }

    // Looks the graphic up by GraphicName through the form; when found and `reset`
    // is set, the clip rectangle becomes the whole bitmap; then the control's own
    // follow-up (graphicUpdated).
    void UpdateGraphic(bool reset);

    // Places the control; the size is adjusted to what the control forces.
    void SetBounds(int left, int top, int width, int height);
    // Re-applies the bounds; repaints when the size did not change. Waits while
    // the form is loading.
    void Fit();
    // Quick repaint of this control alone after a change of its own state, reusing
    // the cached background. Waits while the form is loading.
    void Redraw();

    // The background: the form's face under the control (cached).
    QImage Background() const;

protected:
    // The bitmap of the current graphic (null when none).
    const QImage &graphic() const { return m_graphic; }
    // After a lookup: Fit (buttons, check boxes); the slider and the bitmap text
    // redraw instead.
    virtual void graphicUpdated() { Fit(); }
    // After a change of a ClipRect field: as graphicUpdated.
    virtual void clipRectChanged() { Fit(); }
    // Size the control forces for an asked size (default: the asked size).
    virtual QSize forcedSize(const QSize &asked) const { return asked; }
    // Draws the control's frames onto `face`, which holds the background.
    virtual void paintFace(QImage &face) = 0;
    // Draws over the finished face, at the screen's own resolution, what must stay
    // sharp at any scale (text). The painter is in the control's coordinates.
    virtual void paintOver(QPainter &) {}
    // The engine of the control's skinned window (none when it has none).
    TSkinEngine *engine() const { return m_form ? m_form->Engine() : nullptr; }
    // Whether the control shows its own cursor at this point (cursor tracking).
    virtual bool hitsOpaque(const QPoint &) const { return true; }
    void trackCursor(bool overOpaque);
    // Tells a listening assistive technology that the control's checked state changed.
    void checkedChanged();
    void defaultCursor();
    bool loading() const;
    // The bitmap of the named graphic through the form (null when not found).
    QImage lookUp(const QString &name) const;

    // Copies `source` (the part `from`) onto `target` at `to`; pixels equal to
    // `mask` are not drawn (clNone: all are).
    static void MaskedCopy(QImage &target, const QPoint &to, const QImage &source,
                           const QRect &from, TColor mask);

    void paintEvent(QPaintEvent *event) override;
    // Emits OnDblClick, then handles the second press as a press, so that two
    // quick clicks are two clicks.
    void mouseDoubleClickEvent(QMouseEvent *event) override;

signals:
    void OnClick();
    void OnDblClick();
    void OnMouseDown(QMouseEvent *event);
    void OnMouseMove(QMouseEvent *event);
    void OnMouseUp(QMouseEvent *event);

private:
    void attach(QWidget *parent);

    QPointer<TSkinForm> m_form;
    QString m_graphicName;
    TSkinClipRect m_clipRect;
    TColor m_maskColor = clNone;
    QImage m_graphic;
    TColor m_designColor = 255;
    bool m_cursorTracking = false;
    QCursor m_ownCursor;
    mutable QImage m_background;
    mutable qint64 m_backgroundKey = -1;
    mutable QRect m_backgroundRect;
};
