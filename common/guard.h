#pragma once

#include <QString>
#include <functional>
#include <utility>

// The one place where failures are caught. Every event handler (clicks, menu
// items, timers, drops) is connected through guard(), so no exception ever
// crosses Qt's event loop: its message is shown in the application's standard
// error box and the program goes on.

// Runs fn; an exception leaving it is shown with showErrorBox().
void runGuarded(const std::function<void()> &fn) noexcept;

// Runs fn; an exception leaving it goes to `report` with its message instead of
// the box (a command that came from outside answers its caller). False then.
bool runGuarded(const std::function<void()> &fn,
                const std::function<void(const QString &)> &report) noexcept;

// Wraps a handler for QObject::connect; the arguments of the signal are passed on.
template <typename F> auto guard(F fn)
{
    return [fn = std::move(fn)](auto &&...args) {
        runGuarded([&] { fn(std::forward<decltype(args)>(args)...); });
    };
}

// The application's standard error box: a critical message box titled with the
// application's display name, holding the message.
void showErrorBox(const QString &message);

// Tests replace the modal box with a recorder; nullptr restores the box.
using ErrorBoxPresenter = std::function<void(const QString &)>;
void setErrorBoxPresenter(ErrorBoxPresenter presenter);
