#include "common/guard.h"

#include "common/apptitle.h"
#include "common/errors.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <cstdio>

namespace {
ErrorBoxPresenter &presenter()
{
    static ErrorBoxPresenter p;
    return p;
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
    QMessageBox box(QMessageBox::Critical, applicationTitle(), message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void runGuarded(const std::function<void()> &fn) noexcept
{
    try {
        fn();
    } catch (const EDawnlarkError &e) {
        showErrorBox(e.message());
    } catch (const std::exception &e) {
        showErrorBox(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        showErrorBox(QStringLiteral("Unknown error"));
    }
}
