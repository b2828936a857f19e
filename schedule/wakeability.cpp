#include "schedule/wakeability.h"

#include "common/exedir.h"
#include "common/replacefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<WakeAbility, const char *>, 4> kWords{{
    {WakeAbility::Wakes, "wakes"},
    {WakeAbility::NoWakeClock, "no-wake-clock"},
    {WakeAbility::NoPermission, "no-permission"},
    {WakeAbility::Failed, "failed"},
}};
} // namespace

QString WakeAbilityFile()
{
    return stateDirectory() + QStringLiteral("/wake");
}

WakeAbility ReadWakeAbility(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return WakeAbility::Unknown;
    const QByteArray word = f.read(64).trimmed();
    for (const auto &[ability, text] : kWords) {
        if (word == text)
            return ability;
    }
    return WakeAbility::Unknown;
}

bool WriteWakeAbility(WakeAbility ability, const QString &file)
{
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    QByteArray text;
    for (const auto &[known, word] : kWords) {
        if (known == ability)
            text = QByteArray(word) + '\n';
    }
    return replaceFileAtomically(QFile::encodeName(file), text, 0600);
}

QString NoWakeReason(WakeAbility ability, bool translate)
{
    const char *text = nullptr;
    switch (ability) {
    case WakeAbility::Unknown:
    case WakeAbility::Wakes:
        return QString();
    case WakeAbility::NoWakeClock:
        text = QT_TRANSLATE_NOOP("NextAlarm", "will not wake the computer from sleep: no wake-up "
                                              "clock");
        break;
    case WakeAbility::NoPermission:
        text = QT_TRANSLATE_NOOP("NextAlarm", "will not wake the computer from sleep: the service "
                                              "may not use the wake-up clock");
        break;
    case WakeAbility::Failed:
        text = QT_TRANSLATE_NOOP("NextAlarm", "will not wake the computer from sleep: the wake-up "
                                              "clock does not work");
        break;
    }
    return translate ? QCoreApplication::translate("NextAlarm", text) : QString::fromLatin1(text);
}
