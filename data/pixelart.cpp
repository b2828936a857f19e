#include "data/pixelart.h"

#include <algorithm>
#include <cmath>

namespace pixelart {

QRgb mix(QRgb a, QRgb b, double t)
{
    auto ch = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgb(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)));
}

Shape::Shape(int w, int h) : m_w(w), m_h(h), m_bits(size_t(w * h), 0) {}

Shape Shape::rounded(int w, int h, QRect r, const std::vector<int> &top,
                     const std::vector<int> &bottom)
{
    std::vector<int> low(bottom);
    if (low.size() == 1 && low[0] < 0)
        low = top;
    Shape s(w, h);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const int fromTop = y - r.top();
        const int fromBottom = r.bottom() - y;
        int cut = 0;
        if (fromTop < int(top.size()))
            cut = std::max(cut, top[size_t(fromTop)]);
        if (fromBottom < int(low.size()))
            cut = std::max(cut, low[size_t(fromBottom)]);
        for (int x = r.left() + cut; x <= r.right() - cut; ++x)
            s.set(x, y, true);
    }
    return s;
}

bool Shape::at(int x, int y) const
{
    return x >= 0 && y >= 0 && x < m_w && y < m_h && m_bits[size_t(y * m_w + x)];
}

void Shape::set(int x, int y, bool on)
{
    if (x >= 0 && y >= 0 && x < m_w && y < m_h)
        m_bits[size_t(y * m_w + x)] = on;
}

QRect Shape::bounds() const
{
    QRect r;
    for (int y = 0; y < m_h; ++y)
        for (int x = 0; x < m_w; ++x)
            if (at(x, y))
                r |= QRect(x, y, 1, 1);
    return r;
}

Shape Shape::eroded() const
{
    Shape s(m_w, m_h);
    for (int y = 0; y < m_h; ++y)
        for (int x = 0; x < m_w; ++x)
            s.set(x, y, at(x, y) && at(x - 1, y) && at(x + 1, y) && at(x, y - 1) && at(x, y + 1));
    return s;
}

void Canvas::set(int x, int y, QRgb c)
{
    const int px = x + m_origin.x();
    const int py = y + m_origin.y();
    if (px >= 0 && py >= 0 && px < m_image.width() && py < m_image.height())
        m_image.setPixel(px, py, c);
}

QRgb Canvas::get(int x, int y) const
{
    return m_image.pixel(x + m_origin.x(), y + m_origin.y());
}

void Canvas::fill(const QRect &r, QRgb c)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            set(x, y, c);
}

void Canvas::gradient(const QRect &r, QRgb top, QRgb bottom)
{
    const int rows = std::max(1, r.height() - 1);
    for (int y = r.top(); y <= r.bottom(); ++y)
        hline(r.left(), r.right(), y, mix(top, bottom, double(y - r.top()) / rows));
}

void Canvas::fillShape(const Shape &s, QRgb top, QRgb bottom)
{
    const QRect b = s.bounds();
    const int rows = std::max(1, b.height() - 1);
    for (int y = b.top(); y <= b.bottom(); ++y) {
        const QRgb c = mix(top, bottom, double(y - b.top()) / rows);
        for (int x = b.left(); x <= b.right(); ++x)
            if (s.at(x, y))
                set(x, y, c);
    }
}

void Canvas::bevel(const Shape &s, QRgb light, QRgb dark, QRgb mid)
{
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            if (!s.at(x, y))
                continue;
            const int lit = !s.at(x, y - 1) + !s.at(x - 1, y);
            const int shade = !s.at(x, y + 1) + !s.at(x + 1, y);
            if (lit == 0 && shade == 0)
                continue;
            set(x, y, lit > shade ? light : shade > lit ? dark : mid);
        }
    }
}

void Canvas::inset(const QRect &r, QRgb dark, QRgb light)
{
    hline(r.left(), r.right() - 1, r.top(), dark);
    vline(r.left(), r.top(), r.bottom() - 1, dark);
    hline(r.left() + 1, r.right(), r.bottom(), light);
    vline(r.right(), r.top() + 1, r.bottom(), light);
    const QRgb corner = mix(dark, light, 0.5);
    set(r.right(), r.top(), corner);
    set(r.left(), r.bottom(), corner);
}

void Canvas::glyph(int x, int y, const std::vector<std::string_view> &rows, QRgb ink, QRgb second)
{
    for (int j = 0; j < int(rows.size()); ++j) {
        for (int i = 0; i < int(rows[size_t(j)].size()); ++i) {
            const char c = rows[size_t(j)][size_t(i)];
            if (c == '#')
                set(x + i, y + j, ink);
            else if (c == '+' && second)
                set(x + i, y + j, second);
        }
    }
}

int bitmapWidth(const Bitmap &b)
{
    int w = 0;
    for (auto row : b)
        w = std::max(w, int(row.size()));
    return w;
}

} // namespace pixelart
