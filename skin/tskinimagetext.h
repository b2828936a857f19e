#pragma once

#include "skin/tskincliprect.h"
#include "skin/tskinskingraphiccontrol.h"
#include "skin/tskinwindowdrag.h"

#include <QString>

// A short text drawn with glyphs cut from equally wide cells of one bitmap row:
// the n-th character of Layout names the n-th cell of ClipRect. Glyphs start at
// the left edge, Spacing pixels apart, vertically centred; characters missing
// from Layout leave an empty cell. A left press drags the window when FormDrag
// is on (after OnMouseDown). The control keeps the size it is given.
class TSkinImageText : public TSkinSkinGraphicControl
{
    Q_OBJECT
public:
    explicit TSkinImageText(QWidget *parent);

    const QString &GraphicName() const { return m_graphicName; }
    void SetGraphicName(const QString &name);
    // Changes of its fields redraw the text.
    TSkinClipRect &ClipRect() { return m_clipRect; }
    // Compared byte for byte; each character is one 8-bit cell name.
    const QString &Layout() const { return m_layout; }
    void SetLayout(const QString &layout);
    int Spacing() const { return m_spacing; }
    void SetSpacing(int spacing);
    TColor MaskColor() const { return m_maskColor; }
    void SetMaskColor(TColor color);
    bool FormDrag() const { return m_formDrag; }
    void SetFormDrag(bool on) { m_formDrag = on; }
    const QString &Text() const { return m_text; }
    void SetText(const QString &text);

    bool HasGraphic() const { return !m_graphic.isNull(); }
    int CellWidth() const;

    void UpdateGraphic(bool reset) override;

protected:
    void paintFace(QImage &face) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_graphicName;
    TSkinClipRect m_clipRect;
    QString m_layout;
    int m_spacing = 2;
    TColor m_maskColor = clNone;
    bool m_formDrag = true;
    QString m_text;
    QImage m_graphic;
    TSkinWindowDrag m_drag;
};
