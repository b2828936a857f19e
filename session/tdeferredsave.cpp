#include "session/tdeferredsave.h"

#include "common/errors.h"
#include "common/guard.h"
#include "common/logging.h"
#include "common/pathcodec.h"
#include "session/playlistformats.h"
#include "session/shownname.h"
#include "session/tagcache.h"
#include "session/tagreader.h"
#include "session/tfileworker.h"
#include "session/tlistbox.h"
#include "session/tplaylist.h"

namespace {

// The tags behind each shown name, as the tag store holds them: the row the
// reading of the name left, so that no file is read here. A row that does not
// give the name shown (the file changed, the store was set aside) gives nothing.
QList<TTrackInfo> storedTracks(const QString &fileName, const QStringList &paths,
                               const QStringList &names)
{
    QList<TTrackInfo> tracks;
    if (playlistFormatOf(fileName) == PlaylistFormat::Plain)
        return tracks;
    TTagCache store;
    tracks.resize(paths.size());
    for (qsizetype i = 0; i < paths.size() && i < names.size(); ++i) {
        TTagRead row;
        if (!store.lookup(encodePath(paths.at(i)), &row))
            continue;
        const int n = int(i) + 1;
        const bool tagged = !row.tagText.isEmpty();
        const QString rowName =
            tagged ? shownNameFromTags(n, paths.at(i), row) : fileNameForm(n, paths.at(i));
        if (rowName != names.at(i))
            continue;
        TTrackInfo &t = tracks[i];
        t.lengthMs = row.lengthMs;
        if (tagged) {
            t.artist = row.artist;
            t.title = row.title;
            t.album = row.album;
        }
    }
    return tracks;
}

void writeWithTracks(const QString &fileName, const QStringList &paths, const QStringList &names)
{
    writePlaylistAs(fileName, paths, names, storedTracks(fileName, paths, names));
}

// The same on the file worker, when there is one: what failed goes to the box.
void writeOn(TFileWorker *files, const QString &fileName, const QStringList &paths,
             const QStringList &names)
{
    if (!files) {
        writeWithTracks(fileName, paths, names);
        return;
    }
    files->runToEnd<QString>(
        [fileName, paths, names] {
            try {
                writeWithTracks(fileName, paths, names);
            } catch (const EDawnlarkError &e) {
                return e.message();
            }
            return QString();
        },
        [](const QString &failure) {
            if (!failure.isEmpty())
                showErrorBox(failure);
        });
}

} // namespace

TDeferredSave::TDeferredSave(TPlaylist &playlist, const QString &fileName, TFileWorker *files,
                             QObject *parent)
    : QObject(parent), m_playlist(playlist), m_files(files), m_file(fileName),
      m_paths(playlist.ListBox_hide().Items()), m_names(playlist.listbox_show().Items())
{
    connect(&playlist, &TPlaylist::shownNamesFilled, this, guarded([this] { namesFilled(); }));
}

TDeferredSave::~TDeferredSave()
{
    if (m_written)
        return;
    // The window goes, and the program with it: written here, before it ends.
    try {
        m_written = true;
        writeWithTracks(m_file, m_paths, m_names);
    } catch (const EDawnlarkError &e) {
        qCWarning(lcPlaylist) << "the playlist" << m_file << "was not saved:" << e.message();
    }
}

void TDeferredSave::save(TPlaylist &playlist, const QString &fileName, QObject *parent,
                         TFileWorker *files)
{
    if (!playlist.namesPending() || playlistFormatOf(fileName) == PlaylistFormat::Plain) {
        writeOn(files, fileName, playlist.ListBox_hide().Items(), playlist.listbox_show().Items());
        return;
    }
    new TDeferredSave(playlist, fileName, files, parent);
}

void TDeferredSave::namesFilled()
{
    deleteLater();
    write(m_playlist.ListBox_hide().Items() == m_paths ? m_playlist.listbox_show().Items()
                                                       : m_names);
}

void TDeferredSave::write(const QStringList &names)
{
    m_written = true;
    writeOn(m_files, m_file, m_paths, names);
}
