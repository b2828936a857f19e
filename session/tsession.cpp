#include "session/tsession.h"

#include "audio/installeddecoders.h"
#include "common/errors.h"
#include "common/exedir.h"
#include "common/guard.h"
#include "common/pathcodec.h"
#include "session/folderscan.h"
#include "session/playlistfile.h"
#include "session/playlistformats.h"
#include "session/tplaybackcore.h"
#include "session/tplaylist.h"
#include "session/tservicecontrol.h"

#include <QCoreApplication>
#include <QDir>
#include <exception>
#include <sys/stat.h>

namespace {

// The texts keep the playlist window's context: the window showed them first, and
// their translations are filed under it.
QString noAudioFilesMessage(const QString &folder)
{
    return QCoreApplication::translate("TForm_list",
                                       "The folder \"%1\" holds no audio file to add.")
        .arg(QDir::toNativeSeparators(folder));
}

} // namespace

QString TSession::noEntriesMessage(const QString &file)
{
    return QCoreApplication::translate("TForm_list",
                                       "\"%1\" holds no playlist entry; the playlist is unchanged.")
        .arg(QDir::toNativeSeparators(file));
}

TSession::TSession(std::unique_ptr<TServiceControl> service, TPlayback *playback, QObject *parent)
    : QObject(parent),
      m_service(service ? std::move(service) : std::make_unique<TServiceControl>()),
      m_core(new TPlaybackCore(this)),
      m_playlist(new TPlaylist(nullptr, settingsFile(QStringLiteral("list.ini")), this)),
      m_playback(playback ? playback : m_core)
{
    m_core->attachPlaylist(m_playlist);
    m_playlist->attachPlayback(m_playback);
}

TSession::~TSession() = default;

void TSession::attachHost(TPlayerHost *host)
{
    m_host = host;
    m_playlist->attachHost(host);
}

void TSession::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged(m_title);
}

void TSession::finishAppend(bool changed, const QStringList &problems)
{
    const QString report = problems.join(QStringLiteral("\n\n"));
    if (changed) {
        try {
            m_playlist->write();
        } catch (const EDawnlarkError &) {
            // Both are worth seeing; the write's failure is the one passed on.
            if (!report.isEmpty())
                showErrorBox(report);
            throw;
        }
    }
    if (!report.isEmpty())
        throw EDawnlarkError(report);
}

void TSession::intake(const QStringList &paths)
{
    QStringList added, problems;
    for (const QString &path : paths) {
        // A NUL would cut the name short and stat another file: such a path goes to
        // the list as it is, which refuses it.
        struct stat st;
        const bool known =
            !holdsLineBreakOrNul(path) && ::stat(encodePath(path).constData(), &st) == 0;
        if (known && S_ISDIR(st.st_mode)) {
            const QStringList files = filesInFolder(path, playableAudioFile);
            if (files.isEmpty())
                problems << noAudioFilesMessage(path);
            added << files;
        } else if (known && S_ISREG(st.st_mode) && isPlaylistFileName(path)) {
            try {
                const QStringList entries = readPlaylistAnyFormat(path);
                if (entries.isEmpty())
                    problems << noEntriesMessage(path);
                added << entries;
            } catch (const EDawnlarkError &e) {
                problems << e.message();
            }
        } else {
            added << path;
        }
    }
    const QStringList refused = m_playlist->append(added);
    if (!refused.isEmpty())
        problems.prepend(lineBreakRefusal(refused));
    m_playlist->followPaths();
    finishAppend(added.size() > refused.size(), problems);
}

void TSession::intakeAndPlay(const QStringList &paths)
{
    const int before = m_playlist->count();
    std::exception_ptr refused;
    try {
        intake(paths);
    } catch (const EDawnlarkError &) {
        refused = std::current_exception();
    }
    if (m_playlist->count() > before) {
        m_playlist->setShownCurrent(before);
        playShown();
    }
    if (refused)
        std::rethrow_exception(refused);
}

void TSession::addChosen(const QStringList &chosen)
{
    const QStringList refused = m_playlist->append(chosen);
    const int added = int(chosen.size() - refused.size());
    if (added > 0)
        m_playlist->makeCurrent(m_playlist->count() - added);
    finishAppend(added > 0,
                 refused.isEmpty() ? QStringList() : QStringList{lineBreakRefusal(refused)});
}

void TSession::load(const QString &file)
{
    if (file.isEmpty()) {
        m_playlist->rewrite();
        return;
    }
    const QStringList paths = readPlaylistAnyFormat(file);
    if (paths.isEmpty())
        throw EDawnlarkError(noEntriesMessage(file));
    const QStringList refused = m_playlist->replace(paths);
    if (!refused.isEmpty())
        throw EDawnlarkError(lineBreakRefusal(refused));
}

void TSession::playShown()
{
    m_playback->startEntry(m_playlist->chooseShown());
}
