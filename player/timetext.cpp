#include "player/timetext.h"

namespace {
QString twoDigits(int n)
{
    QString text = QString::number(n);
    return text.size() == 1 ? QLatin1Char('0') + text : text;
}
} // namespace

QString format_mmss(int32_t milliseconds)
{
    const int32_t s = milliseconds / 1000;
    return twoDigits((s / 60) % 60) + QLatin1Char(':') + twoDigits(s % 60);
}

int progressPermille(int32_t position, int32_t length)
{
    if (length <= 0)
        return 0;
    return static_cast<int>(static_cast<double>(position) / length * 1000.0);
}

int32_t seekTarget(int32_t length, int barPosition)
{
    return static_cast<int32_t>(length * (barPosition / 1000.0));
}
