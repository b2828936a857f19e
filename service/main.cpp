#include "common/programoptions.h"
#include "service/tdawnlark.h"
#include "service/tserviceinstaller.h"

#include <QStringList>

int main(int argc, char **argv)
{
    const int status = answerProgramOptions(argc, argv, 1, {"Dawnlark", kServiceUsage});
    if (status >= 0)
        return status;
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const TServiceSwitches switches = ParseServiceSwitches(args);
    if (switches.install || switches.uninstall)
        return RunInstaller(argc, argv, switches);

    TDawnlark service;
    return service.Run();
}
