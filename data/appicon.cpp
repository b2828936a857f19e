#include "data/appicon.h"

#include "common/skinpalette.h"
#include "data/pixelart.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

using pixelart::mix;
using namespace skinpalette;

namespace {

// Beside the skin's colours: the sun's highlight and its fainter light on the ground.
constexpr QRgb kSky = kPlate;
constexpr QRgb kGround = kLcd;
constexpr QRgb kAccentLight = qRgb(168, 236, 160);
constexpr QRgb kStreakDim = qRgb(60, 120, 64);

// The lark in flight, for the sizes where a few pixels can still make a bird.
const std::vector<std::string_view> kLarkSmall = {"#...#", ".#.#.", "..#.."};
const std::vector<std::string_view> kLarkLarge = {"##.......##", ".##.....##.", "..##...##..",
                                                  "...##.##...", "....###....", ".....#....."};

class Icon
{
public:
    explicit Icon(int size) : m_size(size), m_image(size, size, QImage::Format_ARGB32)
    {
        m_image.fill(Qt::transparent);
    }

    void set(int x, int y, QRgb c)
    {
        if (x >= 0 && y >= 0 && x < m_size && y < m_size)
            m_image.setPixel(x, y, c | 0xff000000u);
    }
    bool opaque(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < m_size && y < m_size && qAlpha(m_image.pixel(x, y)) != 0;
    }
    void bitmap(int x, int y, const std::vector<std::string_view> &rows, int scale, QRgb c)
    {
        for (int r = 0; r < int(rows.size()); ++r)
            for (int col = 0; col < int(rows[size_t(r)].size()); ++col)
                if (rows[size_t(r)][size_t(col)] == '#')
                    for (int dy = 0; dy < scale; ++dy)
                        for (int dx = 0; dx < scale; ++dx)
                            set(x + col * scale + dx, y + r * scale + dy, c);
    }
    QImage take() { return std::move(m_image); }

private:
    int m_size;
    QImage m_image;
};

// Whether the pixel whose centre is (x + .5, y + .5) lies in the disc.
bool inDisc(int x, int y, double cx, double cy, double r)
{
    const double dx = x + 0.5 - cx;
    const double dy = y + 0.5 - cy;
    return dx * dx + dy * dy <= r * r;
}

} // namespace

QImage drawAppIcon(int s)
{
    Icon icon(s);
    const int margin = std::max(1, s / 16);
    const int lo = margin;
    const int hi = s - 1 - margin;
    const double corner = std::max(2.0, (hi - lo + 1) / 5.0);
    auto inTile = [&](int x, int y) {
        if (x < lo || x > hi || y < lo || y > hi)
            return false;
        // The corners are quarter discs around a centre `corner` in from each side.
        const double cx = std::clamp(x + 0.5, lo + corner, hi + 1 - corner);
        const double cy = std::clamp(y + 0.5, lo + corner, hi + 1 - corner);
        return inDisc(x, y, cx, cy, corner);
    };

    const int horizon = lo + int(std::lround((hi - lo + 1) * 0.66));
    const double cx = s / 2.0;
    const double radius = (hi - lo + 1) * 0.25;
    for (int y = lo; y <= hi; ++y) {
        const double t = double(y - lo) / std::max(1, hi - lo);
        for (int x = lo; x <= hi; ++x) {
            if (!inTile(x, y))
                continue;
            QRgb c = y < horizon ? mix(kSky, mix(kFaceTop, kFaceBottom, t), 0.5) : kGround;
            if (y < horizon && inDisc(x, y, cx, horizon, radius))
                c = inDisc(x, y, cx - radius * 0.25, horizon - radius * 0.3, radius * 0.45) &&
                            s >= 32
                        ? kAccentLight
                        : kAccent;
            icon.set(x, y, c);
        }
    }

    // Rays: pixels along lines from the disc outwards, one whole pixel wide.
    const int rays = s >= 32 ? 7 : 5;
    const double gap = std::max(1.0, s / 24.0);
    const double length = std::max(1.5, s / 9.0);
    const double width = s >= 64 ? s / 64.0 : 0.0;
    for (int i = 0; i < rays; ++i) {
        const double a = M_PI * (i + 1) / (rays + 1);
        const double dx = -std::cos(a);
        const double dy = -std::sin(a);
        for (double d = radius + gap; d <= radius + gap + length; d += 0.25) {
            const double px = cx + dx * d;
            const double py = horizon + dy * d;
            for (int oy = -int(width); oy <= int(width); ++oy)
                for (int ox = -int(width); ox <= int(width); ++ox) {
                    const int x = int(std::floor(px)) + ox;
                    const int y = int(std::floor(py)) + oy;
                    if (y < horizon - 1 && inTile(x, y))
                        icon.set(x, y, kAccent);
                }
        }
    }

    // The sun's light on the ground: shorter streaks further down.
    const int streaks = s >= 48 ? 3 : s >= 22 ? 2 : 1;
    const int step = std::max(2, (hi - horizon) / (streaks + 1));
    for (int i = 0; i < streaks; ++i) {
        const int y = horizon + 1 + i * step;
        const int half = int(std::lround(radius * (0.8 - 0.25 * i)));
        for (int row = y; row < y + std::max(1, s / 64); ++row)
            for (int x = int(cx) - half; x < int(std::ceil(cx)) + half; ++x)
                if (inTile(x, row))
                    icon.set(x, row, i == 0 ? kAccent : kStreakDim);
    }

    if (s >= 48) {
        const int scale = s / 48;
        icon.bitmap(hi - margin - 11 * scale - s / 12, lo + s / 10, kLarkLarge, scale, kInk);
    } else if (s >= 24) {
        icon.bitmap(hi - 6 - s / 16, lo + 2, kLarkSmall, 1, kInk);
    }

    // The tile's edge, lit from the top left.
    for (int y = lo; y <= hi; ++y)
        for (int x = lo; x <= hi; ++x) {
            if (!inTile(x, y))
                continue;
            const bool outUp = !inTile(x, y - 1) || !inTile(x - 1, y);
            const bool outDown = !inTile(x, y + 1) || !inTile(x + 1, y);
            if (outUp && !outDown)
                icon.set(x, y, kEdgeLight);
            else if (outDown)
                icon.set(x, y, kEdgeDark);
        }
    return icon.take();
}
