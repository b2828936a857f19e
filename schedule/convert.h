#pragma once

#include <QString>
#include <QTime>

// Text conversions of the settings, with the messages the user sees.

// Decimal text to a signed 32-bit number. Blanks around the digits and one sign
// are accepted. Anything else throws EConvertError "'<text>' is not a valid integer value".
int StrToInt(const QString &text);

// Time of day to the stored form "HH:MM:SS" (24-hour, seconds always shown).
QString TimeToStr(const QTime &time);

// Stored text back to a time of day. Accepts "H:MM", "H:MM:SS" (one or two digits
// for the hour) and an optional trailing "AM"/"PM" (any case, blank before it
// optional), so that "12:00:00" is noon and "7:30 PM" is 19:30. Anything else throws
// EConvertError "'<text>' is not a valid time".
QTime StrToTime(const QString &text);
