#include "common/errorbox.h"

#include "common/apptitle.h"
#include "common/guard.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <cstdio>

namespace {
// The one box that is open and what it names.
struct OpenBox
{
    QPointer<QMessageBox> box;
    QSet<QString> named;
};

OpenBox &openBox()
{
    static OpenBox b;
    return b;
}

QString joinedErrorText(const QString &shown, const QString &message, QSet<QString> &named)
{
    // A line the box names already is not named again; blank lines only part what
    // is left.
    QStringList fresh;
    for (const QString &line : message.split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty()) {
            if (!fresh.isEmpty() && !fresh.last().isEmpty())
                fresh << QString();
            continue;
        }
        if (named.contains(line))
            continue;
        named.insert(line);
        fresh << line;
    }
    while (!fresh.isEmpty() && fresh.last().isEmpty())
        fresh.removeLast();
    if (fresh.isEmpty())
        return shown;
    const QString added = fresh.join(QLatin1Char('\n'));
    return shown.isEmpty() ? added : shown + QLatin1Char('\n') + added;
}

void showBox(const QString &message)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return;
    }
    OpenBox &b = openBox();
    if (b.box) {
        // A failure while the box is open joins it: a run of them is one box.
        b.box->setText(joinedErrorText(b.box->text(), message, b.named));
        // Hidden with the window it belongs to, it is not closed: it comes back.
        if (!b.box->isVisible())
            b.box->show();
        return;
    }
    b.named.clear();
    // Modal for the user, but no loop of its own: the handler that failed returns,
    // and the player goes on serving its timers and callers while the box is open.
    auto *box = new QMessageBox(QMessageBox::Critical, applicationTitle(),
                                joinedErrorText({}, message, b.named), QMessageBox::Ok,
                                QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    // Closed (it deletes itself) or taken away with its window: what waits for it
    // runs next, out of the handler that closed it.
    QObject::connect(box, &QDialog::finished, box, [box] {
        if (openBox().box == box)
            openBox().box.clear();
        errorBoxClosed();
    });
    QObject::connect(box, &QObject::destroyed, [] { errorBoxClosed(); });
    b.box = box;
    box->show();
}
} // namespace

void installErrorBox()
{
    setErrorBoxView({showBox, [] { return !openBox().box.isNull(); }});
}
