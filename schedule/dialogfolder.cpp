#include "schedule/dialogfolder.h"

#include "common/errors.h"
#include "common/exedir.h"
#include "common/logging.h"
#include "schedule/settingskeys.h"
#include "schedule/tinifile.h"

#include <QFileInfo>

QString dialogStartFolder()
{
    using namespace SettingsKeys;
    const QString folder =
        TIniFile(settingsFile(kFileName))
            .ReadString(kDialogs, kDialogFolder.name, kDialogFolder.defaultValue);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void keepDialogFolder(const QString &chosen)
{
    using namespace SettingsKeys;
    if (chosen.isEmpty())
        return;
    const QString folder = QFileInfo(chosen).absolutePath();
    // The file holds UTF-8 lines with their blanks trimmed: a name that would not
    // read back the same would start the dialogs somewhere else.
    const bool holds = QString::fromUtf8(folder.toUtf8()) == folder && folder.trimmed() == folder &&
                       !folder.contains(QLatin1Char('\n')) && !folder.contains(QLatin1Char('\r')) &&
                       !folder.contains(QChar(0));
    if (!holds)
        return;
    try {
        TIniFile ini(settingsFile(kFileName));
        if (ini.ReadString(kDialogs, kDialogFolder.name, QString()) != folder)
            ini.WriteString(kDialogs, kDialogFolder.name, folder);
    } catch (const EDawnlarkError &e) {
        qCWarning(lcSchedule) << "the dialogs' folder is not kept:" << e.message();
    }
}
