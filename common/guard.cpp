#include "common/guard.h"

#include "common/apptitle.h"
#include "common/errors.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <deque>

namespace {
ErrorBoxPresenter &presenter()
{
    static ErrorBoxPresenter p;
    return p;
}

// The one box that is open, what it names, and the work that waits for it.
struct OpenBox
{
    QPointer<QMessageBox> box;
    QSet<QString> named;
    std::deque<std::function<void()>> waiting;
};

OpenBox &openBox()
{
    static OpenBox b;
    return b;
}

void runWaiting()
{
    OpenBox &b = openBox();
    // What one of them shows holds the rest back again, as the box did that came first.
    while (!b.box && !b.waiting.empty()) {
        const std::function<void()> fn = std::move(b.waiting.front());
        b.waiting.pop_front();
        guard_detail::run(fn, showErrorBox);
    }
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
} // namespace

void setErrorBoxPresenter(ErrorBoxPresenter p)
{
    presenter() = std::move(p);
}

void showErrorBox(const QString &message)
{
    if (presenter()) {
        presenter()(message);
        return;
    }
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
        QTimer::singleShot(0, QCoreApplication::instance(), runWaiting);
    });
    QObject::connect(box, &QObject::destroyed, [] {
        if (QCoreApplication *app = QCoreApplication::instance())
            QTimer::singleShot(0, app, runWaiting);
    });
    b.box = box;
    box->show();
}

bool errorBoxOpen()
{
    return !openBox().box.isNull();
}

void afterErrorBox(std::function<void()> fn)
{
    if (!errorBoxOpen() && openBox().waiting.empty()) {
        guard_detail::run(fn, showErrorBox);
        return;
    }
    openBox().waiting.push_back(std::move(fn));
}

bool guard_detail::run(const std::function<void()> &fn,
                       const std::function<void(const QString &)> &report) noexcept
{
    try {
        fn();
        return true;
    } catch (const EDawnlarkError &e) {
        report(e.message());
    } catch (const std::exception &e) {
        report(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        report(QCoreApplication::translate("Errors", "Unknown error"));
    }
    return false;
}
