#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TListBox;
class TPlayback;
class TNameFill;
class TSession;
struct TNameResult;

// The playlist's three lists and the rule that binds them: ListBox_hide holds the
// paths in play order (the content of list.ini), listbox_show the shown name of
// each at the same index, List2 the shuffle pool (the paths, drawn entries blank).
// The two lists of the playlist have one length after every operation. The
// operations change the lists and write nothing; the caller writes list.ini once
// they are done, so that a write that fails leaves them aligned. Only the two ends
// of a Load write themselves: replace() before it changes anything, because a Load
// that fails must change nothing, and rewrite().
//
// Read the lists through the accessors; change the membership and order only
// through the operations here. The visible list (its view) sets the shown list's
// selection and current entry, which the operations read.
class TPlaylist : public QObject
{
    Q_OBJECT
public:
    // `listIni`: the file the playlist is written to and read from.
    explicit TPlaylist(QString listIni, QObject *parent = nullptr);
    ~TPlaylist() override;
    // Set by the session once its parts are built: the playback whose shuffle play
    // it keeps the pool for and whose open file it names as unreadable, and the
    // session whose title it renumbers.
    void attachPlayback(const TPlayback *playback) { m_playback = playback; }
    void attachSession(TSession *session) { m_session = session; }

    const TListBox &ListBox_hide() const { return *m_paths; }
    const TListBox &listbox_show() const { return *m_names; }
    const TListBox &List2() const { return *m_pool; }
    // The shown list as the visible list's model: the view, that is the user, sets
    // its selection and current entry through it; nothing else changes it.
    TListBox *shownModel() const { return m_names; }

    // Entries in both lists (they are of one length but for a moment inside an
    // operation).
    int count() const;
    bool isEmpty() const { return count() == 0; }
    // Entry k: its path and its shown name; throw EStringListError outside the list.
    QString path(int k) const;
    QString name(int k) const;
    // The current entry of the path list and of the shown list. They differ while
    // the user has moved through the visible list without playing.
    int current() const;
    int shownCurrent() const;

    // Makes entry k current in both lists (outside the list: unchanged).
    void makeCurrent(int k);
    // The path list's current entry alone, as the advance and the shuffle draw it,
    // and the shown list's alone, as a click in the visible list sets it.
    void setCurrent(int k);
    void setShownCurrent(int k);
    // The path list follows the shown list's current entry, and the other way.
    void followShown();
    void followPaths();

    // Appends the paths, their shown names numbered on and, while shuffle play is
    // on, the pool entries; writes nothing. They are listed in the file-name form
    // and named from their tags in the background. A path that one
    // line of list.ini cannot hold (holdsLineBreakOrNul) is left out and returned, for
    // the caller's error box (lineBreakRefusal).
    [[nodiscard]] QStringList append(const QStringList &paths);
    // Deletes the entries selected in the shown list from both lists; the pool is
    // refilled while shuffle play is on.
    void removeSelected();
    // Empties both lists, and the pool while shuffle play is on; names still being
    // read are forgotten.
    void clear();
    // Moves entry `from` of both lists to `to`; the shown list's current entry
    // goes with it.
    void move(int from, int to);
    // Writes `paths` to list.ini and, once that has worked, makes them the path
    // list; then, as after rewrite(), names them anew. Throws EFCreateError with
    // the lists unchanged. Paths that list.ini cannot hold are left out and
    // returned as by append(); when nothing else is left, nothing is written and
    // the lists stay as they are.
    [[nodiscard]] QStringList replace(const QStringList &paths);
    // Writes the paths as they are and names them anew; the shown list follows the
    // path list's current entry and the pool is refilled while shuffle play is on.
    void rewrite();
    // Selection of both lists, all; the shown list's, inverted.
    void selectAll();
    void invertSelection();

    // list.ini <- the paths; throws EFCreateError "Cannot create file "%s". %s".
    void write() const;
    // The paths from list.ini (empty when the file is missing), named anew; the
    // path list's current entry becomes the shown list's. Throws when the file
    // exists but cannot be read, and then changes nothing.
    void reload();

    // List2 becomes a copy of the paths.
    void refillPool();
    // Draws from the pool, which is filled first when it no longer matches the
    // playlist (shuffle play switched on from the menu, which does not fill it).
    int drawFromPool(const std::function<int(QStringList &pool)> &draw);
    // Blanks entry k of the pool (drawn); nothing outside the pool.
    void markDrawn(int k);
    // The user's choice in the shown list, to be played: the path list follows it
    // and, in shuffle play, the pool is refilled with it drawn. Returns the entry.
    int chooseShown();

    // Entries still listed in the file-name form while their tags are read.
    bool namesPending() const;

signals:
    // The tags of every entry listed in the file-name form have been read.
    void shownNamesFilled();

private:
    bool shuffleOn() const;
    void addShownNames(const QStringList &paths);
    // After a Load: named anew, the shown list on the path list's current entry,
    // the pool refilled while shuffle play is on.
    void nameAfterLoad();
    // Names every path anew (numbers from 1), the device's open file and unreadable
    // files by the number and the title strip's suffix, which retitles the strip.
    // The others show the file-name form until the background reading names them.
    void rebuildShownNames();
    // Names from the background reading, for entries that still hold the path they
    // were read for.
    void applyReadNames(const QList<TNameResult> &results);

    const TPlayback *m_playback = nullptr;
    TSession *m_session = nullptr;
    QString m_listIni;
    TListBox *m_paths;
    TListBox *m_names;
    TListBox *m_pool;
    // Last, so that its reading stops before the lists go.
    std::unique_ptr<TNameFill> m_fill;
};
