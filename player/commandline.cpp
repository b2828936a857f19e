#include "player/commandline.h"

#include "common/pathcodec.h"

#include <QSysInfo>
#include <QUrl>
#include <cctype>
#include <cerrno>
#include <unistd.h>

const char *const kPlayerUsage =
    "[FILE|URI]...\n"
    "       Pebbleplay -auto\n"
    "\n"
    "Dawnlark Player: an audio player that doubles as an alarm clock.\n"
    "\n"
    "  FILE|URI...    append the files (paths or file:// URIs) to the playlist and\n"
    "                 play the first of them; a player that runs already is handed\n"
    "                 them\n"
    "  -auto          start the Auto Play run: what the wake service does when an\n"
    "                 alarm falls due (it plays without a window when no display is\n"
    "                 there)\n"
    "  -h, --help     print this help and exit\n"
    "  -v, --version  print the version and exit\n"
    "  --             the arguments after it are files, even when they start with\n"
    "                 \"-\"; a file named \"-h\" may also be given as \"./-h\"\n"
    "\n"
    "The wake service is Dawnlark: \"Dawnlark -install\" registers it as the systemd\n"
    "user unit dawnlark.service, \"Dawnlark -uninstall\" removes it, and \"-silent\"\n"
    "leaves out the success message. The player does this for you at its first start.\n"
    "\n"
    "Settings: auto.ini and list.ini in $XDG_CONFIG_HOME/dawnlark (~/.config/dawnlark),\n"
    "or beside the program when it runs from its build folder. Press F1 in the player\n"
    "for its manual; see also Pebbleplay(1) and Dawnlark(1).\n";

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
    return cleanAbsolutePath(
        decodePath(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1())));
}

TCommandLine TCommandLine::parse(const QList<QByteArray> &arguments, const QByteArray &cwd)
{
    TCommandLine line;
    if (!arguments.isEmpty() && arguments.first() == "-auto") {
        line.alarm = true;
        return line;
    }
    const QString folder = decodePath(cwd);
    // Every other "--" option has been answered before; after "--" all are files.
    bool options = true;
    for (const QByteArray &argument : arguments) {
        if (argument.isEmpty())
            continue;
        if (options && argument == "--") {
            options = false;
            continue;
        }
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
        line.paths << cleanAbsolutePath(decodePath(argument), folder);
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
