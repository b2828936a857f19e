#include "data/skinfont.h"

#include <map>
#include <string>

namespace skinfont {

using pixelart::Bitmap;

namespace {

// Seven segments with mitred ends, one dark pixel between neighbours, as on
// a real LCD: a top, b upper right, c lower right, d bottom, e lower left,
// f upper left, g middle.
Bitmap segments(std::string_view on)
{
    static std::map<std::string, std::vector<std::string>> cache;
    auto [it, fresh] = cache.try_emplace(std::string(on));
    if (fresh) {
        std::vector<std::string> rows(13, std::string(7, '.'));
        auto put = [&rows](int x, int y) { rows[size_t(y)][size_t(x)] = '#'; };
        for (char s : on) {
            switch (s) {
            case 'a':
                for (int x = 1; x <= 5; ++x)
                    put(x, 0);
                for (int x = 2; x <= 4; ++x)
                    put(x, 1);
                break;
            case 'd':
                for (int x = 1; x <= 5; ++x)
                    put(x, 12);
                for (int x = 2; x <= 4; ++x)
                    put(x, 11);
                break;
            case 'g':
                for (int x = 1; x <= 5; ++x)
                    put(x, 6);
                for (int x = 2; x <= 4; ++x) {
                    put(x, 5);
                    put(x, 7);
                }
                break;
            case 'f':
            case 'b':
            case 'e':
            case 'c': {
                const bool right = s == 'b' || s == 'c';
                const int top = (s == 'f' || s == 'b') ? 1 : 7;
                const int outer = right ? 6 : 0;
                const int inner = right ? 5 : 1;
                for (int y = top; y <= top + 4; ++y)
                    put(outer, y);
                for (int y = top + 1; y <= top + 3; ++y)
                    put(inner, y);
                break;
            }
            case ':':
                for (int y : {3, 4, 8, 9})
                    for (int x : {2, 3})
                        put(x, y);
                break;
            }
        }
        it->second = std::move(rows);
    }
    return Bitmap(it->second.begin(), it->second.end());
}

const std::map<char, Bitmap> &lcdGlyphs()
{
    static const std::map<char, Bitmap> glyphs = {
        {'0', segments("abcdef")}, {'1', segments("bc")},   {'2', segments("abdeg")},
        {'3', segments("abcdg")},  {'4', segments("bcfg")}, {'5', segments("acdfg")},
        {'6', segments("acdefg")}, {'7', segments("abc")},  {'8', segments("abcdefg")},
        {'9', segments("abcdfg")}, {':', segments(":")},    {'-', segments("g")},
    };
    return glyphs;
}

const std::map<char, Bitmap> &stateGlyphs()
{
    static const std::map<char, Bitmap> glyphs = {
        {'1',
         {".......", ".......", ".#.....", ".##....", ".###...", ".####..", ".#####.", ".####..",
          ".###...", ".##....", ".#.....", ".......", "......."}},
        {'2',
         {".......", ".......", ".##.##.", ".##.##.", ".##.##.", ".##.##.", ".##.##.", ".##.##.",
          ".##.##.", ".##.##.", ".##.##.", ".......", "......."}},
        {'3',
         {".......", ".......", ".......", ".......", ".#####.", ".#####.", ".#####.", ".#####.",
          ".#####.", ".......", ".......", ".......", "......."}},
    };
    return glyphs;
}

// The capital is two rows taller than the small capitals; all share the baseline.
const std::map<char, Bitmap> &logoGlyphs()
{
    static const std::map<char, Bitmap> glyphs = {
        {'D',
         {"#####..", "##..##.", "##...##", "##...##", "##...##", "##...##", "##...##", "##..##.",
          "#####.."}},
        {'a', {"..##..", ".####.", "##..##", "##..##", "######", "##..##", "##..##"}},
        {'w', {"##....##", "##....##", "##.##.##", "##.##.##", "########", "###..###", "##....##"}},
        {'n', {"##...##", "###..##", "####.##", "##.####", "##..###", "##...##", "##...##"}},
        {'l', {"##...", "##...", "##...", "##...", "##...", "##...", "#####"}},
        {'r', {"#####.", "##..##", "##..##", "#####.", "##.##.", "##..##", "##..##"}},
        {'k', {"##..##", "##.##.", "####..", "###...", "####..", "##.##.", "##..##"}},
    };
    return glyphs;
}

const std::map<char, Bitmap> &labelGlyphs()
{
    static const std::map<char, Bitmap> glyphs = {
        {'A', {".##.", "#..#", "####", "#..#", "#..#"}},
        {'B', {"###.", "#..#", "###.", "#..#", "###."}},
        {'C', {".###", "#...", "#...", "#...", ".###"}},
        {'E', {"####", "#...", "###.", "#...", "####"}},
        {'I', {"###", ".#.", ".#.", ".#.", "###"}},
        {'L', {"#...", "#...", "#...", "#...", "####"}},
        {'O', {".##.", "#..#", "#..#", "#..#", ".##."}},
        {'P', {"###.", "#..#", "###.", "#...", "#..."}},
        {'S', {".###", "#...", ".##.", "...#", "###."}},
        {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
        {'U', {"#..#", "#..#", "#..#", "#..#", ".##."}},
        {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}},
    };
    return glyphs;
}

const Bitmap &lookup(const std::map<char, Bitmap> &glyphs, char c)
{
    static const Bitmap none;
    auto it = glyphs.find(c);
    return it == glyphs.end() ? none : it->second;
}

constexpr std::string_view kLogo = "Dawnlark";

} // namespace

const Bitmap &lcdGlyph(char c)
{
    return lookup(lcdGlyphs(), c);
}

const Bitmap &stateGlyph(char c)
{
    return lookup(stateGlyphs(), c);
}

const Bitmap &logoGlyph(char c)
{
    return lookup(logoGlyphs(), c);
}

int logoWidth()
{
    int w = 0;
    for (char c : kLogo)
        w += pixelart::bitmapWidth(logoGlyph(c)) + 1;
    return w - 1;
}

int drawLogo(pixelart::Canvas c, int x, int y, QRgb ink, QRgb shadow)
{
    const int start = x;
    for (char ch : kLogo) {
        const Bitmap &g = logoGlyph(ch);
        const int top = y + 9 - pixelart::bitmapHeight(g);
        if (shadow)
            c.glyph(x + 1, top + 1, g, shadow);
        x += pixelart::bitmapWidth(g) + 1;
    }
    x = start;
    for (char ch : kLogo) {
        const Bitmap &g = logoGlyph(ch);
        c.glyph(x, y + 9 - pixelart::bitmapHeight(g), g, ink);
        x += pixelart::bitmapWidth(g) + 1;
    }
    return x - 1 - start;
}

int labelWidth(std::string_view text)
{
    int w = 0;
    for (char ch : text) {
        const Bitmap &g = lookup(labelGlyphs(), ch);
        w += g.empty() ? 2 : pixelart::bitmapWidth(g) + 1;
    }
    return text.empty() ? 0 : w - 1;
}

void drawLabel(pixelart::Canvas c, int x, int y, std::string_view text, QRgb ink, QRgb shadow)
{
    for (int pass = shadow ? 0 : 1; pass < 2; ++pass) {
        int at = x;
        for (char ch : text) {
            const Bitmap &g = lookup(labelGlyphs(), ch);
            if (pass == 0)
                c.glyph(at + 1, y + 1, g, shadow);
            else
                c.glyph(at, y, g, ink);
            at += g.empty() ? 2 : pixelart::bitmapWidth(g) + 1;
        }
    }
}

} // namespace skinfont
