#include "schedule/convert.h"

#include "common/errors.h"

#include <limits>

#include <QCoreApplication>

// Hand-written scanners rather than regular expressions: every start of the player
// reads its settings through these, and the regular expression engine alone would
// add half a megabyte of code to the program's memory and its compile to the start.
namespace {

// The blanks of a regular expression's \s: space, tab, line feed, vertical tab,
// form feed, carriage return.
bool isBlank(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

struct Scanner
{
    const QString &text;
    qsizetype at = 0;

    bool atEnd() const { return at >= text.size(); }
    QChar peek() const { return atEnd() ? QChar() : text.at(at); }
    void skipBlanks()
    {
        while (!atEnd() && isBlank(text.at(at)))
            ++at;
    }
    bool take(QChar c)
    {
        if (atEnd() || text.at(at) != c)
            return false;
        ++at;
        return true;
    }
    // Between min and max digits; -1 when fewer than min stand here.
    qlonglong digits(int min, int max)
    {
        qlonglong value = 0;
        int count = 0;
        while (count < max && !atEnd() && isDigit(text.at(at))) {
            value = value * 10 + (text.at(at).unicode() - u'0');
            ++at;
            ++count;
        }
        return count >= min ? value : -1;
    }
};

} // namespace

int StrToInt(const QString &text)
{
    Scanner s{text};
    s.skipBlanks();
    const bool negative = s.take(u'-');
    if (!negative)
        s.take(u'+');
    // Leading zeros do not count towards the length.
    const qsizetype first = s.at;
    while (s.peek() == u'0' && s.at + 1 < text.size() && isDigit(text.at(s.at + 1)))
        ++s.at;
    const qsizetype significant = s.at;
    const qlonglong magnitude = s.digits(1, 12);
    const bool tooLong = isDigit(s.peek()) || s.at - significant > 11;
    while (isDigit(s.peek()))
        ++s.at;
    s.skipBlanks();
    if (magnitude >= 0 && !tooLong && s.atEnd() && s.at > first) {
        const qlonglong v = negative ? -magnitude : magnitude;
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return int(v);
    }
    throw EConvertError(
        QCoreApplication::translate("Convert", "'%1' is not a valid integer value").arg(text));
}

QString TimeToStr(const QTime &time)
{
    return time.toString(QStringLiteral("HH:mm:ss"));
}

QTime StrToTime(const QString &text)
{
    Scanner s{text};
    s.skipBlanks();
    int h = int(s.digits(1, 2));
    bool ok = h >= 0 && s.take(u':');
    const int min = ok ? int(s.digits(2, 2)) : -1;
    int sec = 0;
    ok = ok && min >= 0;
    if (ok && s.take(u':')) {
        sec = int(s.digits(2, 2));
        ok = sec >= 0;
    }
    if (ok) {
        s.skipBlanks();
        const QChar half = s.peek().toUpper();
        if (half == u'A' || half == u'P') {
            ++s.at;
            ok = s.peek().toUpper() == u'M';
            ++s.at;
            // 12 AM is midnight, 12 PM noon; a 24-hour hour with a day half is no time.
            ok = ok && h >= 1 && h <= 12;
            h = h % 12 + (half == u'P' ? 12 : 0);
        }
        s.skipBlanks();
        ok = ok && s.atEnd();
    }
    const QTime t(h, min, sec);
    if (ok && t.isValid())
        return t;
    throw EConvertError(
        QCoreApplication::translate("Convert", "'%1' is not a valid time").arg(text));
}
