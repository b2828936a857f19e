#include "session/tplaylist.h"

#include "common/guard.h"
#include "session/playlistfile.h"
#include "session/shownname.h"
#include "session/tagreader.h"
#include "session/tlistbox.h"
#include "session/tnamefill.h"
#include "session/tplayback.h"
#include "session/tsession.h"

#include <QFile>
#include <algorithm>

TPlaylist::TPlaylist(QString listIni, QObject *parent)
    : QObject(parent), m_listIni(std::move(listIni)), m_paths(new TListBox(this)),
      m_names(new TListBox(this)), m_pool(new TListBox(this)), m_fill(std::make_unique<TNameFill>())
{
    connect(m_fill.get(), &TNameFill::namesRead, this,
            guarded([this](const QList<TNameResult> &r) { applyReadNames(r); }));
    connect(m_fill.get(), &TNameFill::finished, this, &TPlaylist::shownNamesFilled);
}

TPlaylist::~TPlaylist() = default;

int TPlaylist::count() const
{
    return std::min(m_paths->Count(), m_names->Count());
}

QString TPlaylist::path(int k) const
{
    return m_paths->Strings(k);
}

QString TPlaylist::name(int k) const
{
    return m_names->Strings(k);
}

int TPlaylist::current() const
{
    return m_paths->ItemIndex();
}

int TPlaylist::shownCurrent() const
{
    return m_names->ItemIndex();
}

void TPlaylist::makeCurrent(int k)
{
    m_paths->setItemIndex(k);
    m_names->setItemIndex(m_paths->ItemIndex());
}

void TPlaylist::setCurrent(int k)
{
    m_paths->setItemIndex(k);
}

void TPlaylist::setShownCurrent(int k)
{
    m_names->setItemIndex(k);
}

void TPlaylist::followShown()
{
    m_paths->setItemIndex(m_names->ItemIndex());
}

void TPlaylist::followPaths()
{
    m_names->setItemIndex(m_paths->ItemIndex());
}

bool TPlaylist::shuffleOn() const
{
    return m_playback && m_playback->shuffle();
}

// --- Membership -----------------------------------------------------------------

namespace {

// Every way into the playlist ends here, so no reader or caller has to be trusted
// to have checked.
QStringList admit(const QStringList &paths, QStringList *refused)
{
    QStringList taken;
    for (const QString &p : paths)
        (holdsLineBreakOrNul(p) ? *refused : taken) << p;
    return taken;
}

} // namespace

QStringList TPlaylist::append(const QStringList &paths)
{
    QStringList refused;
    const QStringList taken = admit(paths, &refused);
    m_paths->AddStrings(taken);
    if (shuffleOn())
        m_pool->AddStrings(taken);
    addShownNames(taken);
    return refused;
}

void TPlaylist::removeSelected()
{
    const int n = count();
    m_paths->ClearSelection();
    for (int i = 0; i < n; ++i)
        if (m_names->Selected(i))
            m_paths->setSelected(i, true);
    m_names->DeleteSelected();
    m_paths->DeleteSelected();
    if (shuffleOn())
        refillPool();
}

void TPlaylist::clear()
{
    const bool pending = m_fill->busy();
    m_fill->cancel();
    m_names->Clear();
    m_paths->Clear();
    if (shuffleOn())
        refillPool();
    // No entry is left to wait for: whoever waits for the names goes on.
    if (pending)
        emit shownNamesFilled();
}

void TPlaylist::move(int from, int to)
{
    m_names->Move(from, to);
    m_names->setItemIndex(to);
    m_paths->Move(from, to);
}

QStringList TPlaylist::replace(const QStringList &paths)
{
    QStringList refused;
    const QStringList taken = admit(paths, &refused);
    if (taken.isEmpty() && !refused.isEmpty())
        return refused;
    writeOwnPlaylistFile(m_listIni, taken);
    m_paths->Assign(taken);
    nameAfterLoad();
    return refused;
}

void TPlaylist::rewrite()
{
    write();
    nameAfterLoad();
}

void TPlaylist::nameAfterLoad()
{
    rebuildShownNames();
    followPaths();
    if (shuffleOn())
        refillPool();
}

void TPlaylist::selectAll()
{
    m_names->SelectAll();
    m_paths->SelectAll();
}

void TPlaylist::invertSelection()
{
    m_names->InvertSelection();
}

// --- list.ini and the pool --------------------------------------------------------

void TPlaylist::write() const
{
    writeOwnPlaylistFile(m_listIni, m_paths->Items());
}

void TPlaylist::reload()
{
    if (const std::optional<QStringList> paths = readOwnPlaylistFile(m_listIni))
        m_paths->Assign(*paths);
    else
        m_paths->Clear();
    rebuildShownNames();
    followShown();
}

void TPlaylist::refillPool()
{
    m_pool->Assign(m_paths->Items());
}

int TPlaylist::drawFromPool(const std::function<int(QStringList &pool)> &draw)
{
    if (m_pool->Count() != m_paths->Count())
        refillPool();
    int picked = 0;
    m_pool->Modify([&](QStringList &pool) { picked = draw(pool); });
    return picked;
}

void TPlaylist::markDrawn(int k)
{
    if (k >= 0 && k < m_pool->Count())
        m_pool->setStrings(k, QString());
}

int TPlaylist::chooseShown()
{
    followShown();
    const int k = current();
    if (shuffleOn()) {
        refillPool();
        markDrawn(k);
    }
    return k;
}

// --- Shown names ------------------------------------------------------------------

bool TPlaylist::namesPending() const
{
    return m_fill->busy();
}

void TPlaylist::addShownNames(const QStringList &paths)
{
    // Named in the background, however few: a file on a slow disk would otherwise
    // hold up the window (and every MPRIS answer) for each read of its tags.
    const int base = m_names->Count();
    // The suffix of a name that cannot be read comes from the title strip once the
    // shown list holds an entry, as if the names went in one by one.
    const QString suffix = m_session ? titleSuffix(m_session->title()) : QString();
    QStringList names;
    names.reserve(paths.size());
    QList<TNameJob> jobs;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const int n = base + int(i) + 1;
        names << fileNameForm(n, paths.at(i));
        jobs << TNameJob{n - 1, paths.at(i), n > 1 ? suffix : QString(), false};
    }
    m_names->AddStrings(names);
    m_fill->enqueue(std::move(jobs));
}

void TPlaylist::rebuildShownNames()
{
    const bool pending = m_fill->busy();
    m_fill->cancel();
    const int remembered = m_names->ItemIndex();
    const QString suffix =
        m_names->Count() > 0 && m_session ? titleSuffix(m_session->title()) : QString();
    // The device's open file counts as unreadable, as it does where the device
    // holds its file exclusively: that is what renumbers the playing title.
    const QString openFile = m_playback ? m_playback->openFileName() : QString();
    const QStringList &paths = m_paths->Items();
    QStringList names;
    names.reserve(paths.size());
    QList<TNameJob> jobs;
    QString retitle;
    bool retitled = false;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const int n = int(i) + 1;
        const QString &path = paths.at(i);
        const bool isOpen = !openFile.isEmpty() && path == openFile;
        if (isOpen) {
            retitle = QString::number(n) + suffix;
            retitled = true;
            names << retitle;
        } else {
            names << fileNameForm(n, path);
            // The current entry, the one the strip may show, is named first.
            if (i == remembered)
                jobs.prepend(TNameJob{int(i), path, suffix, true});
            else
                jobs << TNameJob{int(i), path, suffix, true};
        }
    }
    m_names->Assign(names);
    if (retitled && m_session)
        m_session->setTitle(retitle);
    m_names->setItemIndex(remembered);
    m_fill->enqueue(std::move(jobs));
    if (pending && !m_fill->busy())
        emit shownNamesFilled();
}

void TPlaylist::applyReadNames(const QList<TNameResult> &results)
{
    const QStringList &paths = m_paths->Items();
    const int count = std::min(m_names->Count(), m_paths->Count());
    const int current = m_paths->ItemIndex();
    const QString strip = m_session ? m_session->title() : QString();
    QList<std::pair<int, QString>> changes;
    QString retitle;
    for (const TNameResult &r : results) {
        const int i = r.job.index;
        // An entry that moved or went since it was asked for keeps its name: the
        // refresh that follows every reordering asks again.
        if (i < 0 || i >= count || paths.at(i) != r.job.path)
            continue;
        const int n = i + 1;
        QString name;
        if (!r.tags.readable) {
            name = QString::number(n) + r.job.fallbackSuffix;
            if (r.job.retitles)
                retitle = name;
        } else {
            name = shownNameFromTags(n, r.job.path, r.tags);
        }
        const QString &old = m_names->Items().at(i);
        if (name == old)
            continue;
        // The entry started before its tags were read shows its name in the strip.
        if (i == current && old == strip && retitle.isEmpty())
            retitle = name;
        changes.append({i, std::move(name)});
    }
    m_names->setStrings(changes);
    if (!retitle.isEmpty() && m_session)
        m_session->setTitle(retitle);
}
