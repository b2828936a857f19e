#include "player/thelpwindow.h"

#include "player/helpaccessible.h"

#include "translations/apptranslation.h"

#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

THelpWindow::THelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(tr(kTitle));
    setObjectName(QStringLiteral("HelpWindow"));
    m_browser = new THelpBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setAccessibleName(tr(kTitle));
    m_browser->setOpenExternalLinks(true);
    m_browser->setSource(QUrl(manualFor(installedTranslation())));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

QString THelpWindow::manualFor(const QString &translation)
{
    const QString page = QStringLiteral(":/help/manual_%1.html").arg(translation);
    if (!translation.isEmpty() && QFile::exists(page))
        return QLatin1String("qrc") + page;
    return QLatin1String(kSource);
}

QRect THelpWindow::placeOn(const QRect &available)
{
    // The page's own size where it fits; on a small screen, or at a large scale,
    // nine tenths of the room, so that the edges and the scroll bar stay in sight.
    const QSize size = QSize(640, 720).boundedTo(available.size() * 9 / 10);
    QRect place(QPoint(), size);
    place.moveCenter(available.center());
    return place;
}

void THelpWindow::showManual()
{
    m_browser->home();
    if (!isVisible()) {
        const QWidget *from = parentWidget() ? parentWidget()->window() : nullptr;
        const QScreen *screen =
            from && from->screen() ? from->screen() : QGuiApplication::primaryScreen();
        if (screen)
            setGeometry(placeOn(screen->availableGeometry()));
        else
            resize(640, 720);
    }
    show();
    raise();
    activateWindow();
}
