#include "service/tservicelock.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

TServiceLock::~TServiceLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QString TServiceLock::runtimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime))
        return runtime;
    // Not one everybody may write to: a folder of another user's could hold the lock.
    const QString own = QStringLiteral("/run/user/%1").arg(::getuid());
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(own).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
        st.st_uid == ::getuid())
        return own;
    return QString();
}

TServiceLock::Result TServiceLock::acquire()
{
    const QString folder = runtimeFolder();
    if (folder.isEmpty()) {
        m_detail = QStringLiteral("no runtime folder ($XDG_RUNTIME_DIR is not set)");
        return Result::Unusable;
    }
    m_path = folder + QStringLiteral("/dawnlark.lock");
    const QByteArray name = QFile::encodeName(m_path);
    m_fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd < 0) {
        m_detail = QString::fromLocal8Bit(std::strerror(errno));
        return Result::Unusable;
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error != EWOULDBLOCK) {
            m_detail = QString::fromLocal8Bit(std::strerror(error));
            ::close(m_fd);
            m_fd = -1;
            return Result::Unusable;
        }
        char pid[32] = {};
        const ssize_t n = ::pread(m_fd, pid, sizeof pid - 1, 0);
        m_detail = n > 0 ? QString::fromLatin1(pid, int(n)).trimmed() : QString();
        ::close(m_fd);
        m_fd = -1;
        return Result::Taken;
    }
    // The holder's id, for the log line of the one that has to give way.
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    if (::ftruncate(m_fd, 0) == 0)
        (void)!::pwrite(m_fd, pid.constData(), size_t(pid.size()), 0);
    return Result::Held;
}
