#pragma once

#include <QString>

// The one service of a user: an exclusive lock on "dawnlark.lock" in the user's
// runtime folder ($XDG_RUNTIME_DIR, else /run/user/<uid> when it is the user's),
// held for the life of the process and released by the kernel when it ends. The
// descriptor is closed on exec, so the players the service starts do not hold it.
class TServiceLock
{
public:
    enum class Result
    {
        Held,     // this process holds the lock
        Taken,    // another process holds it; holder() names it
        Unusable, // no runtime folder or no file there; the service runs unguarded
    };

    TServiceLock() = default;
    ~TServiceLock();
    TServiceLock(const TServiceLock &) = delete;
    TServiceLock &operator=(const TServiceLock &) = delete;

    Result acquire();

    // The lock file's path, empty when there is no runtime folder.
    const QString &path() const { return m_path; }
    // After Taken: the process id the holder wrote, or an empty text. After
    // Unusable: the reason.
    const QString &detail() const { return m_detail; }

    static QString runtimeFolder();

private:
    int m_fd = -1;
    QString m_path;
    QString m_detail;
};
