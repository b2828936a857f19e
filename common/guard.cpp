#include "common/guard.h"

#include "common/errors.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <deque>

namespace {
ErrorBoxPresenter &presenter()
{
    static ErrorBoxPresenter p;
    return p;
}

ErrorBoxView &view()
{
    static ErrorBoxView v;
    return v;
}

// The work that waits for the box to close.
std::deque<std::function<void()>> &waiting()
{
    static std::deque<std::function<void()>> w;
    return w;
}

void runWaiting()
{
    // What one of them shows holds the rest back again, as the box did that came first.
    while (!errorBoxOpen() && !waiting().empty()) {
        const std::function<void()> fn = std::move(waiting().front());
        waiting().pop_front();
        guard_detail::run(fn, showErrorBox);
    }
}
} // namespace

void setErrorBoxPresenter(ErrorBoxPresenter p)
{
    presenter() = std::move(p);
}

void setErrorBoxView(ErrorBoxView v)
{
    view() = std::move(v);
}

void showErrorBox(const QString &message)
{
    if (presenter()) {
        presenter()(message);
        return;
    }
    if (view().show) {
        view().show(message);
        return;
    }
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

bool errorBoxOpen()
{
    return view().open && view().open();
}

void errorBoxClosed()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        QTimer::singleShot(0, app, runWaiting);
}

void afterErrorBox(std::function<void()> fn)
{
    if (!errorBoxOpen() && waiting().empty()) {
        guard_detail::run(fn, showErrorBox);
        return;
    }
    waiting().push_back(std::move(fn));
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
