#include "data/skinfont.h"

#include <map>
#include <optional>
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

// Capitals 5 pixels high; the Cyrillic letters that look like Latin ones share
// their bitmaps. Descenders (Д, Ц, Щ, Q) take a sixth row.
const std::map<char32_t, Bitmap> &labelGlyphs()
{
    static const std::map<char32_t, Bitmap> glyphs = [] {
        std::map<char32_t, Bitmap> g = {
            {U'A', {".##.", "#..#", "####", "#..#", "#..#"}},
            {U'B', {"###.", "#..#", "###.", "#..#", "###."}},
            {U'C', {".###", "#...", "#...", "#...", ".###"}},
            {U'D', {"###.", "#..#", "#..#", "#..#", "###."}},
            {U'E', {"####", "#...", "###.", "#...", "####"}},
            {U'F', {"####", "#...", "###.", "#...", "#..."}},
            {U'G', {".###", "#...", "#.##", "#..#", ".###"}},
            {U'H', {"#..#", "#..#", "####", "#..#", "#..#"}},
            {U'I', {"###", ".#.", ".#.", ".#.", "###"}},
            {U'J', {"...#", "...#", "...#", "#..#", ".##."}},
            {U'K', {"#..#", "#.#.", "##..", "#.#.", "#..#"}},
            {U'L', {"#...", "#...", "#...", "#...", "####"}},
            {U'M', {"#...#", "##.##", "#.#.#", "#...#", "#...#"}},
            {U'N', {"#..#", "##.#", "#.##", "#..#", "#..#"}},
            {U'O', {".##.", "#..#", "#..#", "#..#", ".##."}},
            {U'P', {"###.", "#..#", "###.", "#...", "#..."}},
            {U'Q', {".##.", "#..#", "#..#", "#.#.", ".#.#"}},
            {U'R', {"###.", "#..#", "###.", "#.#.", "#..#"}},
            {U'S', {".###", "#...", ".##.", "...#", "###."}},
            {U'T', {"###", ".#.", ".#.", ".#.", ".#."}},
            {U'U', {"#..#", "#..#", "#..#", "#..#", ".##."}},
            {U'V', {"#...#", "#...#", ".#.#.", ".#.#.", "..#.."}},
            {U'W', {"#...#", "#...#", "#.#.#", "##.##", "#...#"}},
            {U'X', {"#..#", "#..#", ".##.", "#..#", "#..#"}},
            {U'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}},
            {U'Z', {"####", "...#", ".##.", "#...", "####"}},
            {U'0', {".##.", "#..#", "#..#", "#..#", ".##."}},
            {U'1', {".#.", "##.", ".#.", ".#.", "###"}},
            {U'2', {"###.", "...#", ".##.", "#...", "####"}},
            {U'3', {"###.", "...#", ".##.", "...#", "###."}},
            {U'4', {"#..#", "#..#", "####", "...#", "...#"}},
            {U'5', {"####", "#...", "###.", "...#", "###."}},
            {U'6', {".##.", "#...", "###.", "#..#", ".##."}},
            {U'7', {"####", "...#", "..#.", ".#..", ".#.."}},
            {U'8', {".##.", "#..#", ".##.", "#..#", ".##."}},
            {U'9', {".##.", "#..#", ".###", "...#", ".##."}},
            {U'-', {"...", "...", "###", "...", "..."}},
            {U'.', {".", ".", ".", ".", "#"}},
            {U'\'', {"#", "#", ".", ".", "."}},
            {U'/', {"...#", "..#.", ".#..", ".#..", "#..."}},
            {U'&', {".#..", "#.#.", ".#..", "#.#.", ".#.#"}},
            {U'\u0141', {".#..", ".#..", ".##.", "##..", ".###"}},               // Ł
            {U'\u00D8', {".###", "#.##", "#..#", "##.#", "###."}},               // Ø
            {U'\u00DF', {"###.", "#..#", "#.#.", "#..#", "#.#."}},               // ß, if ever kept
            {U'\u0411', {"####", "#...", "###.", "#..#", "###."}},               // Б
            {U'\u0413', {"####", "#...", "#...", "#...", "#..."}},               // Г
            {U'\u0414', {".###.", ".#.#.", ".#.#.", ".#.#.", "#####", "#...#"}}, // Д
            {U'\u0416', {"#.#.#", "#.#.#", ".###.", "#.#.#", "#.#.#"}},          // Ж
            {U'\u0417', {"###.", "...#", ".##.", "...#", "###."}},               // З
            {U'\u0418', {"#..#", "#.##", "##.#", "#..#", "#..#"}},               // И
            {U'\u041B', {".###", ".#.#", ".#.#", ".#.#", "#..#"}},               // Л
            {U'\u041F', {"####", "#..#", "#..#", "#..#", "#..#"}},               // П
            {U'\u0423', {"#..#", "#..#", ".###", "...#", "###."}},               // У
            {U'\u0424', {".###.", "#.#.#", "#.#.#", ".###.", "..#.."}},          // Ф
            {U'\u0426', {"#..#.", "#..#.", "#..#.", "#..#.", "#####", "....#"}}, // Ц
            {U'\u0427', {"#..#", "#..#", ".###", "...#", "...#"}},               // Ч
            {U'\u0428', {"#.#.#", "#.#.#", "#.#.#", "#.#.#", "#####"}},          // Ш
            {U'\u0429', {"#.#.#.", "#.#.#.", "#.#.#.", "#.#.#.", "######", ".....#"}}, // Щ
            {U'\u042A', {"##...", ".#...", ".###.", ".#..#", ".###."}},                // Ъ
            {U'\u042B', {"#...#", "#...#", "###.#", "#..##", "###.#"}},                // Ы
            {U'\u042C', {"#...", "#...", "###.", "#..#", "###."}},                     // Ь
            {U'\u042D', {"###.", "...#", ".###", "...#", "###."}},                     // Э
            {U'\u042E', {"#.##.", "#.#.#", "###.#", "#.#.#", "#.##."}},                // Ю
            {U'\u042F', {".###", "#..#", ".###", ".#.#", "#..#"}},                     // Я
        };
        // Cyrillic capitals drawn as their Latin twins.
        const std::pair<char32_t, char32_t> twins[] = {
            {U'\u0410', U'A'}, {U'\u0412', U'B'}, {U'\u0415', U'E'}, {U'\u041A', U'K'},
            {U'\u041C', U'M'}, {U'\u041D', U'H'}, {U'\u041E', U'O'}, {U'\u0420', U'P'},
            {U'\u0421', U'C'}, {U'\u0422', U'T'}, {U'\u0425', U'X'}, {U'\u0406', U'I'},
        };
        for (const auto &[cyrillic, latin] : twins)
            g.emplace(cyrillic, g.at(latin));
        return g;
    }();
    return glyphs;
}

// Marks of the accented capitals, one row each, drawn above the letter with a
// row of space between (or in the row below it, for the ogonek and the cedilla).
struct LabelMark
{
    Bitmap rows;
    bool below;
    enum Align
    {
        Centre,
        Right,
        Spread
    } align;
};

const LabelMark *labelMark(char16_t combining)
{
    static const std::map<char16_t, LabelMark> marks = {
        {u'\u0301', {{".#"}, false, LabelMark::Centre}},  // acute
        {u'\u0300', {{"#."}, false, LabelMark::Centre}},  // grave
        {u'\u0302', {{"#.#"}, false, LabelMark::Centre}}, // circumflex
        {u'\u0308', {{"#"}, false, LabelMark::Spread}},   // diaeresis
        {u'\u0303', {{"##"}, false, LabelMark::Centre}},  // tilde
        {u'\u030A', {{"#"}, false, LabelMark::Centre}},   // ring
        {u'\u030C', {{".#."}, false, LabelMark::Centre}}, // caron
        {u'\u0307', {{"#"}, false, LabelMark::Centre}},   // dot above
        {u'\u0306', {{"#.#"}, false, LabelMark::Centre}}, // breve (Й)
        {u'\u0328', {{"#"}, true, LabelMark::Right}},     // ogonek
        {u'\u0327', {{"#"}, true, LabelMark::Centre}},    // cedilla
    };
    auto it = marks.find(combining);
    return it == marks.end() ? nullptr : &it->second;
}

// One drawable letter: a base glyph and at most one mark.
struct LabelLetter
{
    const Bitmap *glyph = nullptr; // null for a space
    const LabelMark *mark = nullptr;
};

// The letters of `text`, or nothing when one of its characters has no glyph.
std::optional<std::vector<LabelLetter>> labelLetters(const QString &text)
{
    std::vector<LabelLetter> letters;
    for (char32_t ch : text.toUcs4()) {
        if (ch == U' ') {
            letters.push_back({});
            continue;
        }
        const auto &glyphs = labelGlyphs();
        if (auto it = glyphs.find(ch); it != glyphs.end()) {
            letters.push_back({&it->second, nullptr});
            continue;
        }
        // An accented capital: its base letter and the mark on it.
        const QString parts = QString::fromUcs4(&ch, 1).normalized(QString::NormalizationForm_D);
        if (parts.size() != 2)
            return std::nullopt;
        auto base = glyphs.find(parts.at(0).unicode());
        const LabelMark *mark = labelMark(parts.at(1).unicode());
        if (base == glyphs.end() || !mark)
            return std::nullopt;
        letters.push_back({&base->second, mark});
    }
    return letters;
}

template <typename Key> const Bitmap &lookup(const std::map<Key, Bitmap> &glyphs, Key c)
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

bool labelCovers(const QString &text)
{
    return labelLetters(text).has_value();
}

int labelWidth(const QString &text)
{
    const auto letters = labelLetters(text);
    if (!letters || letters->empty())
        return 0;
    int w = 0;
    for (const LabelLetter &l : *letters)
        w += l.glyph ? pixelart::bitmapWidth(*l.glyph) + 1 : 2;
    return w - 1;
}

void drawLabel(pixelart::Canvas c, int x, int y, const QString &text, QRgb ink, QRgb shadow)
{
    const auto letters = labelLetters(text);
    if (!letters)
        return;
    for (int pass = shadow ? 0 : 1; pass < 2; ++pass) {
        const QRgb colour = pass == 0 ? shadow : ink;
        const int d = pass == 0 ? 1 : 0;
        int at = x;
        for (const LabelLetter &l : *letters) {
            if (!l.glyph) {
                at += 2;
                continue;
            }
            const int w = pixelart::bitmapWidth(*l.glyph);
            c.glyph(at + d, y + d, *l.glyph, colour);
            if (const LabelMark *m = l.mark) {
                const int my = m->below ? y + 5 : y - 2;
                const int mw = pixelart::bitmapWidth(m->rows);
                if (m->align == LabelMark::Spread) {
                    c.glyph(at + d, my + d, m->rows, colour);
                    c.glyph(at + w - mw + d, my + d, m->rows, colour);
                } else {
                    const int mx = m->align == LabelMark::Right ? at + w - mw : at + (w - mw) / 2;
                    c.glyph(mx + d, my + d, m->rows, colour);
                }
            }
            at += w + 1;
        }
    }
}

} // namespace skinfont
