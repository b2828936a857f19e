#pragma once

#include "skin/tskinskingraphiccontrol.h"

#include <QString>

enum TSkinSliderDirection
{
    sdHorz = 0,
    sdVert = 1
};

// A value picker drawn as a thumb (two frames side by side in ClipRect: enabled,
// disabled) moving along a track that is part of the window picture beneath.
// sdHorz runs left to right, sdVert bottom to top. The slider keeps the size it
// is given.
//
// Signals: OnChange() after Position changed (from code or the mouse). On a press
// of the left button OnMouseDown is emitted before the thumb moves; on a move
// OnMouseMove is emitted after it; on the left button's release OnMouseUp after
// the drag ended. Other buttons are left to the parent (the window's menu).
class TSkinSlider : public TSkinSkinGraphicControl
{
    Q_OBJECT
public:
    explicit TSkinSlider(QWidget *parent);

    // GraphicName, ClipRect (changes of its fields redraw the slider) and MaskColor
    // are those of every skinned control.

    int MinValue() const { return m_min; }
    // Ignored when equal or not below MaxValue; pulls Position up when needed.
    void SetMinValue(int value);
    int MaxValue() const { return m_max; }
    // Ignored when equal or not above MinValue; pulls Position down when needed.
    void SetMaxValue(int value);
    int Position() const { return m_position; }
    // Clamped to MinValue..MaxValue; when it changes: redraw, then OnChange.
    void SetPosition(int value);
    TSkinSliderDirection Direction() const { return m_direction; }
    void SetDirection(TSkinSliderDirection direction);

    QSize ThumbSize() const;
    // Where the thumb is drawn for the current Position.
    QRect ThumbRect() const;
    // Client width - thumb width (sdHorz) or client height - thumb height (sdVert).
    int Travel() const;
    // Leading edge of the thumb for a value (left edge, or top edge for sdVert).
    int ValueToPixel(int value) const;
    // Value for a leading thumb edge; with a travel of 0, the current Position.
    int PixelToValue(int pixel) const;
    // Clamps the pixel to the track, converts it and sets Position.
    void SetFromPixel(int pixel);
    // Moves the thumb to `value` as a click on the track there does, for the
    // keyboard and assistive technologies: OnMouseDown, Position (OnChange),
    // OnMouseMove, OnMouseUp, each mouse event at the thumb. Nothing while disabled.
    void MoveTo(int value);
    bool Dragging() const { return m_dragging; }
    // Whether assistive technologies are told the position as a percentage of the
    // range (0 to 100), as a display beside the slider shows it, rather than the
    // raw Position.
    bool SpokenPercent() const { return m_spokenPercent; }
    void SetSpokenPercent(bool on) { m_spokenPercent = on; }

signals:
    void OnChange();

protected:
    void graphicUpdated() override { Redraw(); }
    void clipRectChanged() override { Redraw(); }
    void paintFace(QImage &face) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int m_min = 0;
    int m_max = 100;
    int m_position = 0;
    TSkinSliderDirection m_direction = sdHorz;
    bool m_dragging = false;
    bool m_spokenPercent = false;
    int m_grab = 0;
};
