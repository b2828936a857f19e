#pragma once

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

    // GraphicName, ClipRect (changes of its fields redraw the text) and MaskColor
    // are those of every skinned control.
    // Compared byte for byte; each character is one 8-bit cell name.
    const QString &Layout() const { return m_layout; }
    void SetLayout(const QString &layout);
    int Spacing() const { return m_spacing; }
    void SetSpacing(int spacing);
    bool FormDrag() const { return m_formDrag; }
    void SetFormDrag(bool on) { m_formDrag = on; }
    const QString &Text() const { return m_text; }
    void SetText(const QString &text);
    // What the text means in words, for assistive technologies: Spoken(Text()),
    // or the text itself without a Spoken function (digits and colons read well).
    using Spoken = QString (*)(const QString &text);
    void SetSpoken(Spoken spoken) { m_spoken = spoken; }
    QString SpokenText() const { return m_spoken ? m_spoken(m_text) : m_text; }

    int CellWidth() const;

protected:
    // A new picture of the same size leaves the clip rectangle as it was, so it
    // would not repaint by itself.
    void graphicUpdated() override { Redraw(); }
    void clipRectChanged() override { Redraw(); }
    void paintFace(QImage &face) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_layout;
    int m_spacing = 2;
    bool m_formDrag = true;
    QString m_text;
    Spoken m_spoken = nullptr;
    TSkinWindowDrag m_drag;
};
