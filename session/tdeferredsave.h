#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class TFileWorker;
class TPlaylist;

// A playlist file whose titles are the shown names, asked for while some of those
// names are still being read: written once the reading is done, so that the file
// holds the titles and not the file names they stand in for. The entries are the
// ones listed when it was asked for; so are the names, should the list have
// changed meanwhile. When this goes before the names are in (the program ends), it
// writes what was shown when it was asked for.
class TDeferredSave : public QObject
{
    Q_OBJECT
public:
    // Waits for the names of `playlist`; a write that fails then goes to the error box.
    TDeferredSave(TPlaylist &playlist, const QString &fileName, TFileWorker *files,
                  QObject *parent);
    ~TDeferredSave() override;

    // Saves the playlist to `fileName` in the form its name asks for: at once when no
    // name is pending or the form holds no titles, otherwise through a TDeferredSave.
    // The write (and the tag store's fields it takes) runs on `files` when given, and
    // a failure then goes to the error box; without, here, and it throws.
    static void save(TPlaylist &playlist, const QString &fileName, QObject *parent,
                     TFileWorker *files = nullptr);

private:
    void namesFilled();
    void write(const QStringList &names);

    TPlaylist &m_playlist;
    TFileWorker *m_files;
    QString m_file;
    QStringList m_paths;
    QStringList m_names;
    bool m_written = false;
};
