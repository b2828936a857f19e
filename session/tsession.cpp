#include "session/tsession.h"

#include "audio/installeddecoders.h"
#include "common/errors.h"
#include "common/exedir.h"
#include "common/guard.h"
#include "common/pathcodec.h"
#include "schedule/tautoclosestate.h"
#include "session/folderscan.h"
#include "session/playlistfile.h"
#include "session/playlistformats.h"
#include "session/tfileworker.h"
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

QString TSession::noTrackTitle()
{
    // The main window's context, where it was first shown and is translated.
    return QCoreApplication::translate("TForm_main", "No MP3 Playing...");
}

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
      m_playlist(new TPlaylist(settingsFile(QStringLiteral("list.ini")), this)),
      m_playback(playback ? playback : m_core), m_autoClose(new TAutoCloseState(this)),
      m_files(new TFileWorker(this))
{
    connect(m_files, &TFileWorker::idle, this, &TSession::intakeFinished);
    m_core->attachPlaylist(m_playlist);
    m_playlist->attachPlayback(m_playback);
    m_playlist->attachSession(this);
    m_title = noTrackTitle();
    // The title follows what is heard, with or without a window to show it.
    connect(m_playback, &TPlayback::entryStarted, this,
            [this](int, const QString &name) { setTitle(name); });
    connect(m_playback, &TPlayback::stopped, this, [this] { setTitle(noTrackTitle()); });
}

TSession::~TSession() = default;

void TSession::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged(m_title);
}

void TSession::setTimeDisplay(const QString &text)
{
    if (text == m_timeDisplay)
        return;
    m_timeDisplay = text;
    emit timeDisplayChanged(m_timeDisplay);
}

void TSession::setAutoCloseIndicator(bool on)
{
    if (on == m_autoCloseIndicator)
        return;
    m_autoCloseIndicator = on;
    emit autoCloseIndicatorChanged(on);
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

TSession::Gathered TSession::gather(const QStringList &paths)
{
    Gathered g;
    for (const QString &path : paths) {
        // A NUL would cut the name short and stat another file: such a path goes to
        // the list as it is, which refuses it.
        struct stat st;
        const bool known =
            !holdsLineBreakOrNul(path) && ::stat(encodePath(path).constData(), &st) == 0;
        if (known && S_ISDIR(st.st_mode)) {
            const QStringList files = filesInFolder(path, playableAudioFile);
            if (files.isEmpty())
                g.problems << noAudioFilesMessage(path);
            g.entries << files;
        } else if (known && S_ISREG(st.st_mode) && isPlaylistFileName(path)) {
            try {
                const QStringList entries = readPlaylistAnyFormat(path);
                if (entries.isEmpty())
                    g.problems << noEntriesMessage(path);
                g.entries << entries;
            } catch (const EDawnlarkError &e) {
                g.problems << e.message();
            }
        } else {
            g.entries << path;
        }
    }
    return g;
}

void TSession::intake(const QStringList &paths, Done done)
{
    m_files->run<Gathered>(
        [paths] { return gather(paths); },
        [this, done = std::move(done)](const Gathered &g) { appendGathered(g, false, done); });
}

void TSession::intakeAndPlay(const QStringList &paths, Done done)
{
    m_files->run<Gathered>(
        [paths] { return gather(paths); },
        [this, done = std::move(done)](const Gathered &g) { appendGathered(g, true, done); });
}

bool TSession::intakeBusy() const
{
    return m_files->busy();
}

void TSession::appendGathered(const Gathered &gathered, bool play, const Done &done)
{
    QString problems;
    const int before = m_playlist->count();
    try {
        QStringList listed = gathered.problems;
        const QStringList refused = m_playlist->append(gathered.entries);
        if (!refused.isEmpty())
            listed.prepend(lineBreakRefusal(refused));
        m_playlist->followPaths();
        finishAppend(gathered.entries.size() > refused.size(), listed);
    } catch (const EDawnlarkError &e) {
        problems = e.message();
    }
    // What was refused is told once the first entry has started.
    if (play && m_playlist->count() > before) {
        m_playlist->setShownCurrent(before);
        guarded([this] { playShown(); })();
    }
    if (done)
        done(problems);
    else if (!problems.isEmpty())
        showErrorBox(problems);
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
    struct Read
    {
        QStringList paths;
        QString failure;
    };
    m_files->run<Read>(
        [file] {
            Read r;
            try {
                r.paths = readPlaylistAnyFormat(file);
                if (r.paths.isEmpty())
                    r.failure = noEntriesMessage(file);
            } catch (const EDawnlarkError &e) {
                r.failure = e.message();
            }
            return r;
        },
        guarded([this](const Read &r) {
            if (!r.failure.isEmpty())
                throw EDawnlarkError(r.failure);
            const QStringList refused = m_playlist->replace(r.paths);
            if (!refused.isEmpty())
                throw EDawnlarkError(lineBreakRefusal(refused));
        }));
}

void TSession::playShown()
{
    m_playback->startEntry(m_playlist->chooseShown());
}
