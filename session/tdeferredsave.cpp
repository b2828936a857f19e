#include "session/tdeferredsave.h"

#include "common/errors.h"
#include "common/guard.h"
#include "common/logging.h"
#include "session/playlistformats.h"
#include "session/tlistbox.h"
#include "session/tplaylist.h"

TDeferredSave::TDeferredSave(TPlaylist &playlist, const QString &fileName, QObject *parent)
    : QObject(parent), m_playlist(playlist), m_file(fileName),
      m_paths(playlist.ListBox_hide().Items()), m_names(playlist.listbox_show().Items())
{
    connect(&playlist, &TPlaylist::shownNamesFilled, this, guarded([this] { namesFilled(); }));
}

TDeferredSave::~TDeferredSave()
{
    if (m_written)
        return;
    try {
        write(m_names);
    } catch (const EDawnlarkError &e) {
        qCWarning(lcPlaylist) << "the playlist" << m_file << "was not saved:" << e.message();
    }
}

void TDeferredSave::save(TPlaylist &playlist, const QString &fileName, QObject *parent)
{
    if (!playlist.namesPending() || playlistFormatOf(fileName) == PlaylistFormat::Plain) {
        writePlaylistAs(fileName, playlist.ListBox_hide().Items(), playlist.listbox_show().Items());
        return;
    }
    new TDeferredSave(playlist, fileName, parent);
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
    writePlaylistAs(m_file, m_paths, names);
}
