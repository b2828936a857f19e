#include "common/staletemporaries.h"

#include "common/logging.h"
#include "common/replacefile.h"

#include <QFile>

namespace {

// Older than any write takes, so that a write going on in another process on a
// file system where locks do not reach it is left alone.
constexpr int kOlderThanSeconds = 30;

} // namespace

void removeStaleTemporaries(const QString &folder, const QStringList &names)
{
    for (const QString &name : names)
        for (const QByteArray &gone : removeKilledTemporaries(
                 QFile::encodeName(folder + QLatin1Char('/') + name), kOlderThanSeconds))
            qCInfo(lcPlayer) << "removed the leftover of an interrupted write:" << gone.constData();
}
