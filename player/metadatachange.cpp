#include "player/metadatachange.h"

#include <cstdlib>

namespace {
const QString kLength = QStringLiteral("mpris:length");
constexpr qlonglong kSecondUs = 1000000;
} // namespace

void holdLengthJitter(const QVariantMap &announced, QVariantMap &now)
{
    if (!announced.contains(kLength) || !now.contains(kLength))
        return;
    const qlonglong was = announced.value(kLength).toLongLong();
    const qlonglong is = now.value(kLength).toLongLong();
    if (was == is || std::llabs(is - was) >= kSecondUs)
        return;
    QVariantMap held = now;
    held.insert(kLength, was);
    if (held == announced)
        now = held;
}
