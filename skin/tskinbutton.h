#pragma once

#include "skin/tskinskingraphiccontrol.h"

#include <QString>

enum TSkinButtonStyle
{
    bsButton = 0,
    bsSwitch = 1
};

// A push button (or, as bsSwitch, a push-on/push-off switch) drawn from a strip
// of five frames in ClipRect: 0 normal, 1 pressed (or down, for a switch),
// 2 disabled, 3 disabled and down, 4 hover. With a graphic it is
// ClipRect.Width/5 x ClipRect.Height whatever size is asked. Only pixels of the
// drawn frame that differ from MaskColor react to the mouse.
//
// OnClick is emitted on the release of a left press that started on an opaque
// pixel, when the mouse stayed over the control's opaque pixels.
class TSkinButton : public TSkinSkinGraphicControl
{
    Q_OBJECT
public:
    explicit TSkinButton(QWidget *parent);

    // GraphicName, ClipRect (changes of its fields Fit the button) and MaskColor
    // are those of every skinned control.
    TSkinButtonStyle Style() const { return m_style; }
    void SetStyle(TSkinButtonStyle style);
    bool Down() const { return m_down; }
    // Redraws when changed; raises no event.
    void SetDown(bool down);
    // A completed click, for the keyboard and assistive technologies: a switch
    // changes Down, then OnClick. Nothing while disabled.
    void Click();

    bool Pressing() const { return m_pressing; }
    bool Hover() const { return m_hover; }
    // The frame the button shows in its current state.
    int FrameIndex() const;
    // The hit test: true with MaskColor clNone, else the drawn frame's pixel at
    // (x, y) differs from MaskColor.
    bool HitTest(int x, int y) const;

protected:
    QSize forcedSize(const QSize &asked) const override;
    void paintFace(QImage &face) override;
    bool hitsOpaque(const QPoint &p) const override { return HitTest(p.x(), p.y()); }
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    TSkinButtonStyle m_style = bsButton;
    bool m_down = false;
    bool m_pressing = false;
    bool m_hover = false;
    QImage m_frame;
};
