#include "player/windowplaces.h"

#include "common/exedir.h"
#include "common/logging.h"
#include "common/readfile.h"
#include "common/replacefile.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <cstring>

namespace {

const char *const kKeys[] = {"normal", "small"};
// Enough of the face to take hold of and drag back.
constexpr int kGrabWidth = 64;
constexpr int kGrabHeight = 20;
// Two short lines; anything much longer is not ours.
constexpr qint64 kMaxFileSize = 4096;
bool s_keepOffscreen = false;

std::optional<QPoint> parsePoint(QByteArrayView text)
{
    const qsizetype comma = text.indexOf(',');
    if (comma < 0)
        return std::nullopt;
    bool okX = false, okY = false;
    const int x = text.first(comma).trimmed().toInt(&okX);
    const int y = text.sliced(comma + 1).trimmed().toInt(&okY);
    if (!okX || !okY)
        return std::nullopt;
    return QPoint(x, y);
}

} // namespace

TWindowPlaces::TWindowPlaces(QWidget *window, std::function<Mode()> mode, const QString &file)
    : QObject(window), m_window(window), m_mode(std::move(mode)),
      m_file(file.isEmpty() ? defaultFile() : file), m_saveTimer(new QTimer(this))
{
    // Refused when it is no regular file: a pipe there must not hold up the start.
    const FileContent in = readOwnFile(QFile::encodeName(m_file), kMaxFileSize);
    if (in.ok()) {
        for (const QByteArray &line : in.bytes.split('\n')) {
            const qsizetype eq = line.indexOf('=');
            if (eq < 0)
                continue;
            const QByteArray key = line.first(eq).trimmed();
            for (int i = 0; i < 2; ++i)
                if (key == kKeys[i])
                    m_places[i] = parsePoint(QByteArrayView(line).sliced(eq + 1));
        }
    }
    m_saveTimer->setSingleShot(true);
    m_saveTimer->setInterval(500);
    connect(m_saveTimer, &QTimer::timeout, this, &TWindowPlaces::save);
    window->installEventFilter(this);
}

TWindowPlaces::~TWindowPlaces()
{
    if (m_saveTimer->isActive())
        save();
}

QString TWindowPlaces::defaultFile()
{
    return stateDirectory() + QStringLiteral("/window.ini");
}

QPoint TWindowPlaces::place(Mode mode, QSize size, QPoint fallback) const
{
    const std::optional<QPoint> &kept = m_places[int(mode)];
    if (!kept)
        return fallback;
    const QRect rect(*kept, size);
    const int wantWidth = std::min(kGrabWidth, size.width());
    const int wantHeight = std::min(kGrabHeight, size.height());
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect seen = rect & screen->geometry();
        if (seen.width() >= wantWidth && seen.height() >= wantHeight)
            return *kept;
    }
    return fallback;
}

bool TWindowPlaces::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        note();
    return QObject::eventFilter(watched, event);
}

void TWindowPlaces::keepOffscreenPlaces(bool keep)
{
    s_keepOffscreen = keep;
}

void TWindowPlaces::holdStill()
{
    m_still = m_window->pos();
}

void TWindowPlaces::note()
{
    if (!s_keepOffscreen && QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    const QPoint now = m_window->pos();
    if (m_still) {
        if (now == *m_still)
            return;
        m_still.reset();
    }
    std::optional<QPoint> &kept = m_places[int(m_mode())];
    if (kept == now)
        return;
    kept = now;
    m_saveTimer->start();
}

void TWindowPlaces::save()
{
    m_saveTimer->stop();
    QByteArray text;
    for (int i = 0; i < 2; ++i)
        if (m_places[i])
            text += QByteArray(kKeys[i]) + '=' + QByteArray::number(m_places[i]->x()) + ',' +
                    QByteArray::number(m_places[i]->y()) + '\n';
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    // The same writer as every other file of ours, so that a kill leaves no temporary.
    if (!replaceFileAtomically(QFile::encodeName(m_file), text))
        qCWarning(lcPlayer, "Cannot keep the window's place in %s: %s", qPrintable(m_file),
                  std::strerror(errno));
}
