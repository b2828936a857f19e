#include "schedule/convert.h"

#include "common/errors.h"

#include <QRegularExpression>
#include <limits>

int StrToInt(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?)([0-9]+)\\s*$"));
    const auto m = number.match(text);
    if (m.hasMatch()) {
        QString digits = m.captured(2);
        while (digits.size() > 1 && digits.front() == u'0')
            digits.remove(0, 1);
        bool ok = false;
        const qlonglong magnitude = digits.size() <= 11 ? digits.toLongLong(&ok) : 0;
        if (ok) {
            const qlonglong v = m.captured(1) == QLatin1String("-") ? -magnitude : magnitude;
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                return int(v);
        }
    }
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

QString TimeToStr(const QTime &time)
{
    return time.toString(QStringLiteral("HH:mm:ss"));
}

QTime StrToTime(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral("^\\s*([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?\\s*(?:([AaPp])[Mm])?\\s*$"));
    const auto m = form.match(text);
    if (m.hasMatch()) {
        int h = m.captured(1).toInt();
        const int min = m.captured(2).toInt();
        const int s = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
        const QString half = m.captured(4).toUpper();
        bool ok = true;
        if (!half.isEmpty()) {
            // 12 AM is midnight, 12 PM noon; a 24-hour hour with a day half is no time.
            ok = h >= 1 && h <= 12;
            h = h % 12 + (half == QLatin1String("P") ? 12 : 0);
        }
        const QTime t(h, min, s);
        if (ok && t.isValid())
            return t;
    }
    throw EConvertError(QStringLiteral("'%1' is not a valid time").arg(text));
}
