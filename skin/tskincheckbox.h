#pragma once

#include "skin/tskinskingraphiccontrol.h"

#include <QString>

enum TSkinCheckBoxState
{
    vcUnchecked = 0,
    vcChecked = 1,
    vcGrayed = 2
};

// A two-state (or, with AllowGrayed, three-state) switch drawn from a strip of six
// frames in ClipRect: unchecked, checked, grayed, then the same three disabled.
// The indicator sits at the left edge, vertically centred; an optional caption
// follows after Spacing pixels. Only the indicator's non-mask pixels react.
//
// OnClick is emitted after the state has already toggled, on the release of a
// left press that started and ended on the indicator. Setting State or Checked
// from code raises no OnClick.
class TSkinCheckBox : public TSkinSkinGraphicControl
{
    Q_OBJECT
public:
    explicit TSkinCheckBox(QWidget *parent);

    // GraphicName, ClipRect (changes of its fields Fit the check box) and
    // MaskColor are those of every skinned control.
    TSkinCheckBoxState State() const { return m_state; }
    void SetState(TSkinCheckBoxState state);
    bool AllowGrayed() const { return m_allowGrayed; }
    void SetAllowGrayed(bool on) { m_allowGrayed = on; }
    bool Checked() const { return m_state == vcChecked; }
    void SetChecked(bool checked) { SetState(checked ? vcChecked : vcUnchecked); }
    int Spacing() const { return m_spacing; }
    void SetSpacing(int spacing);
    const QString &Caption() const { return m_caption; }
    // Fits and redraws. The caption is drawn in the widget's font.
    void SetCaption(const QString &caption);
    // A caption written over the indicator by the skin's own caption writer
    // (TSkinEngine::WriteCaption), in the frame's lettering; nothing without one.
    const QString &FaceCaption() const { return m_faceCaption; }
    void SetFaceCaption(const QString &caption);

    int FrameIndex() const;
    // Where the indicator is drawn: the left edge, vertically centred (empty
    // without a graphic).
    QRect IndicatorRect() const { return indicatorPlace(); }
    bool HitTest(int x, int y) const;
    // unchecked -> grayed (AllowGrayed) or checked; checked -> unchecked;
    // grayed -> checked.
    void Toggle();
    // A completed click, for the keyboard and assistive technologies: Toggle, then
    // OnClick. Nothing while disabled.
    void Click();

protected:
    QSize forcedSize(const QSize &asked) const override;
    void paintFace(QImage &face) override;
    void paintOver(QPainter &painter) override;
    bool hitsOpaque(const QPoint &p) const override { return HitTest(p.x(), p.y()); }
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRect indicatorPlace() const;

    TSkinCheckBoxState m_state = vcUnchecked;
    bool m_allowGrayed = false;
    int m_spacing = 5;
    QString m_caption;
    QString m_faceCaption;
    QImage m_indicator;
    bool m_pressedInside = false;
    bool m_hover = false;
};
