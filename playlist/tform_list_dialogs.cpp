#include "playlist/tform_list.h"

#include "schedule/dialogfolder.h"
#include "session/tdeferredsave.h"
#include "session/tsession.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>

// The list's own file dialogs: Load List From and Save List To.

void TForm_list::SaveSBtnClick()
{
    QFileDialog *dialog = fileDialog(true);
    dialog->setWindowTitle(tr("Save to ..."));
    const QString file = runDialog(dialog);
    if (file.isEmpty())
        return;
    TDeferredSave::save(*m_playlist, file, this, &m_session.files());
}

void TForm_list::LoadSBtnClick()
{
    QFileDialog *dialog = fileDialog(false);
    dialog->setWindowTitle(tr("Load from ..."));
    const QString file = runDialog(dialog);
    m_session.load(file);
}

void TForm_list::setDialogRunner(DialogRunner runner)
{
    m_dialogRunner = std::move(runner);
}

QFileDialog *TForm_list::fileDialog(bool save)
{
    // Made on first use: building a file dialog (its icons, its folder watcher thread)
    // costs more than the rest of the window's start-up. Once made it stays, so each
    // dialog keeps its folder and filter between uses.
    QFileDialog *&dialog = save ? SaveDialog : OpenDialog;
    if (dialog)
        return dialog;
    dialog = new QFileDialog(this);
    if (save) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    // A name typed without an extension takes the chosen filter's, which decides
    // the format it is saved in; "All files" leaves it as typed (one path a line).
    // Loading starts with every kind at once, so no list hides behind one format.
    static const char *const filters[][2] = {
        {QT_TR_NOOP("All playlists (*.m3u8 *.m3u *.pls *.xspf *.txt)"), ""},
        {QT_TR_NOOP("M3U8 playlist (*.m3u8)"), "m3u8"},
        {QT_TR_NOOP("M3U playlist (*.m3u)"), "m3u"},
        {QT_TR_NOOP("PLS playlist (*.pls)"), "pls"},
        {QT_TR_NOOP("XSPF playlist (*.xspf)"), "xspf"},
        {QT_TR_NOOP("Plain text (*.txt)"), "txt"},
        {QT_TR_NOOP("All files (*)"), ""},
    };
    const qsizetype first = save ? 1 : 0;
    QStringList names;
    for (const auto &f : filters)
        names << tr(f[0]);
    names = names.mid(first);
    dialog->setNameFilters(names);
    dialog->selectNameFilter(names.first());
    dialog->setDefaultSuffix(QString::fromLatin1(filters[first][1]));
    connect(dialog, &QFileDialog::filterSelected, dialog,
            [dialog, names, first](const QString &chosen) {
                const qsizetype i = names.indexOf(chosen);
                if (i >= 0)
                    dialog->setDefaultSuffix(QString::fromLatin1(filters[first + i][1]));
            });
    return dialog;
}

QString TForm_list::runDialog(QFileDialog *dialog)
{
    // Where the last dialog of any kind was used: a Load starts where Save put the list.
    if (const QString folder = dialogStartFolder(); !folder.isEmpty())
        dialog->setDirectory(folder);
    QString chosen;
    if (m_dialogRunner)
        chosen = m_dialogRunner(dialog);
    else if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        chosen = dialog->selectedFiles().constFirst();
    // A name typed quickly and confirmed can leave the name field's completion list
    // open after the dialog: it would hold the keyboard.
    for (QCompleter *completer : dialog->findChildren<QCompleter *>())
        if (completer->popup())
            completer->popup()->hide();
    takeKeyboardBack();
    keepDialogFolder(chosen);
    return chosen;
}
