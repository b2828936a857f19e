#include "service/servicelog.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace {
bool g_toJournal = false;

void writeLine(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    const QByteArray text = message.toLocal8Bit();
    if (g_toJournal) {
        int priority = 6; // info
        switch (type) {
        case QtDebugMsg:
            priority = 7;
            break;
        case QtInfoMsg:
            priority = 6;
            break;
        case QtWarningMsg:
            priority = 4;
            break;
        case QtCriticalMsg:
        case QtFatalMsg:
            priority = 3;
            break;
        }
        std::fprintf(stderr, "<%d>%s\n", priority, text.constData());
    } else {
        std::fprintf(stderr, "%s\n", text.constData());
    }
    std::fflush(stderr);
}
} // namespace

void installServiceLog()
{
    g_toJournal = !qEnvironmentVariableIsEmpty("JOURNAL_STREAM");
    qInstallMessageHandler(writeLine);
}
