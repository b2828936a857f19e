#include "player/commandline.h"

#include "common/pathcodec.h"

#include <QDir>
#include <QSysInfo>
#include <QUrl>
#include <cctype>
#include <cerrno>
#include <unistd.h>

QString localPathOfUri(const QByteArray &uri)
{
    const QUrl url = QUrl::fromEncoded(uri.trimmed());
    if (!url.isValid() || !url.isLocalFile())
        return {};
    // A file of another machine is not the file of the same path here.
    const QString host = url.host();
    if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0 &&
        host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) != 0)
        return {};
    // As a drop: the raw bytes, since toLocalFile would replace those that are not UTF-8.
    return decodePath(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

TCommandLine TCommandLine::parse(const QList<QByteArray> &arguments, const QByteArray &cwd)
{
    TCommandLine line;
    if (!arguments.isEmpty() && arguments.first() == "-auto") {
        line.alarm = true;
        return line;
    }
    const QString folder = decodePath(cwd);
    for (const QByteArray &argument : arguments) {
        if (argument.isEmpty())
            continue;
        // A scheme is letters, digits, "+", "-" and "." before the first ":"; a path
        // with a colon in a later part ("./a:b", "/x/a:b") is no URI.
        const qsizetype colon = argument.indexOf(':');
        const qsizetype slash = argument.indexOf('/');
        const bool uri = colon > 0 && (slash < 0 || colon < slash) &&
                         std::isalpha(static_cast<unsigned char>(argument.at(0))) &&
                         QUrl::fromEncoded(argument).scheme().size() == colon;
        if (uri) {
            const QString path = localPathOfUri(argument);
            if (path.isEmpty())
                line.refused << QString::fromUtf8(argument);
            else
                line.paths << path;
            continue;
        }
        const QString path = decodePath(argument);
        line.paths << (path.startsWith(QLatin1Char('/'))
                           ? QDir::cleanPath(path)
                           : QDir::cleanPath(folder + QLatin1Char('/') + path));
    }
    return line;
}

TCommandLine TCommandLine::fromArgv(int argc, char **argv)
{
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    QByteArray cwd(4096, '\0');
    while (!getcwd(cwd.data(), size_t(cwd.size()))) {
        if (errno != ERANGE) {
            cwd = "/";
            break;
        }
        cwd.resize(cwd.size() * 2);
    }
    cwd.truncate(qstrlen(cwd.constData()));
    return parse(arguments, cwd);
}
