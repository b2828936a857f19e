#include "player/installerbox.h"

#include "common/tuserunit.h"

#include <QMessageBox>

void showInstallerBox(int status, const QString &said)
{
    if (said.isEmpty())
        return;
    const QMessageBox::Icon icon = status == 0                  ? QMessageBox::Information
                                   : status == kNoManagerStatus ? QMessageBox::Warning
                                                                : QMessageBox::Critical;
    // A window of its own, as the installer's when it was a program apart: it keeps
    // nobody from the player's windows.
    auto *box = new QMessageBox(icon, QStringLiteral("Dawnlark"), said, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}
