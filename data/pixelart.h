#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <string_view>
#include <vector>

// Small pixel-exact drawing kit for the skin art. Everything is set pixel by
// pixel: no anti-aliasing ever touches an edge that meets a mask colour.
namespace pixelart {

QRgb mix(QRgb a, QRgb b, double t);

// A set of pixels of a w x h area; pixels outside the area are never set.
class Shape
{
public:
    Shape(int w, int h);

    // A rectangle with cut corners: inset[i] pixels are left out at both ends of
    // the i-th row from the top (and from the bottom, unless `bottom` is given).
    static Shape rounded(int w, int h, QRect r, const std::vector<int> &inset,
                         const std::vector<int> &bottom = {-1});

    int width() const { return m_w; }
    int height() const { return m_h; }
    bool at(int x, int y) const;
    void set(int x, int y, bool on);
    QRect bounds() const;
    // The pixels whose four neighbours all lie in the shape.
    Shape eroded() const;

private:
    int m_w, m_h;
    std::vector<char> m_bits;
};

// A drawing target: an image and an origin inside it.
class Canvas
{
public:
    Canvas(QImage &image, QPoint origin = {}) : m_image(image), m_origin(origin) {}
    Canvas at(QPoint offset) const { return Canvas(m_image, m_origin + offset); }

    void set(int x, int y, QRgb c);
    QRgb get(int x, int y) const;
    void fill(const QRect &r, QRgb c);
    void hline(int x0, int x1, int y, QRgb c) { fill(QRect(x0, y, x1 - x0 + 1, 1), c); }
    void vline(int x, int y0, int y1, QRgb c) { fill(QRect(x, y0, 1, y1 - y0 + 1), c); }
    // Rows from `top` to `bottom` colour, across the rectangle.
    void gradient(const QRect &r, QRgb top, QRgb bottom);

    // Fills the shape with a vertical gradient over its bounding rows.
    void fillShape(const Shape &s, QRgb top, QRgb bottom);
    // Colours the border pixels of the shape: light where the outside lies above
    // or to the left, dark below or to the right, `mid` where both meet.
    void bevel(const Shape &s, QRgb light, QRgb dark, QRgb mid);
    // A one-pixel ring around r (on its outermost pixels): dark top and left,
    // light bottom and right, as a surface pressed into a face lit from the top left.
    void inset(const QRect &r, QRgb dark, QRgb light);
    void raised(const QRect &r, QRgb light, QRgb dark) { inset(r, light, dark); }

    // A bitmap of rows; '#' is drawn in `ink`, '+' in `second` (when given),
    // any other character is left alone.
    void glyph(int x, int y, const std::vector<std::string_view> &rows, QRgb ink, QRgb second = 0);

private:
    QImage &m_image;
    QPoint m_origin;
};

using Bitmap = std::vector<std::string_view>;
int bitmapWidth(const Bitmap &b);
inline int bitmapHeight(const Bitmap &b)
{
    return int(b.size());
}

} // namespace pixelart
