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
