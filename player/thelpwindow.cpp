#include "player/thelpwindow.h"

#include "translations/apptranslation.h"

#include <QFile>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

THelpWindow::THelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(tr(kTitle));
    setObjectName(QStringLiteral("HelpWindow"));
    m_browser = new QTextBrowser(this);
    m_browser->setOpenExternalLinks(true);
    m_browser->setSource(QUrl(manualFor(installedTranslation())));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(640, 720);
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

void THelpWindow::showManual()
{
    m_browser->home();
    show();
    raise();
    activateWindow();
}
