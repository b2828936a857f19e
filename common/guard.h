#pragma once

#include <QString>
#include <functional>
#include <type_traits>
#include <utility>

// The one place where failures are caught. Every event handler (clicks, menu
// items, timers, drops, calls from outside) runs through guarded(), so no
// exception ever crosses Qt's event loop: its message is shown in the
// application's standard error box and the program goes on.

namespace guard_detail {
// Runs fn; an exception leaving it goes to `report` with its message. False then.
bool run(const std::function<void()> &fn,
         const std::function<void(const QString &)> &report) noexcept;

// Calls fn with the arguments when it takes them, else with none, so one handler
// that ignores a signal's arguments fits every signal.
template <typename F, typename... Args> void call(const F &fn, Args &&...args)
{
    if constexpr (std::is_invocable_v<const F &, Args...>)
        std::invoke(fn, std::forward<Args>(args)...);
    else
        std::invoke(fn);
}
} // namespace guard_detail

// The application's standard error box (installErrorBox() of common/errorbox.h,
// which a program with windows calls at its start): a critical message box titled
// with the application's display name, holding the message. It keeps the user's
// input from the windows until it is closed, but returns at once: no event loop
// runs inside the handler that failed. At most one is open: a failure while it is
// open adds its lines to it, each line named once. Without a box installed, the
// message goes to the standard error stream.
void showErrorBox(const QString &message);

// Whether that box is open now.
bool errorBoxOpen();

// Runs fn once no error box is open: at once, or after the user has closed it,
// in the order of the calls. Work that must follow what the user was shown goes
// through here. What fn throws is shown in the box.
void afterErrorBox(std::function<void()> fn);

// Wraps a handler for QObject::connect or any callback: calling the result runs
// fn with the call's arguments (or none, when fn takes none); an exception
// leaving fn is shown with showErrorBox(). Run at once: guarded(fn)().
template <typename F> auto guarded(F fn)
{
    return [fn = std::move(fn)](auto &&...args) {
        guard_detail::run([&] { guard_detail::call(fn, std::forward<decltype(args)>(args)...); },
                          showErrorBox);
    };
}

// The same for a command that came from outside and answers its caller: an
// exception leaving fn goes to `report` with its message instead of the box, and
// the call returns false.
template <typename F, typename R> auto guarded(F fn, R report)
{
    return [fn = std::move(fn), report = std::move(report)](auto &&...args) -> bool {
        return guard_detail::run(
            [&] { guard_detail::call(fn, std::forward<decltype(args)>(args)...); }, report);
    };
}

// Tests replace the box with a recorder; nullptr restores the box.
using ErrorBoxPresenter = std::function<void(const QString &)>;
void setErrorBoxPresenter(ErrorBoxPresenter presenter);

// The box itself, kept apart so that a program without windows links no widgets:
// `show` opens it or adds to the open one, `open` tells whether it is open, and the
// box calls errorBoxClosed() when the user has closed it.
struct ErrorBoxView
{
    std::function<void(const QString &)> show;
    std::function<bool()> open;
};
void setErrorBoxView(ErrorBoxView view);
// Runs the work that waits for the box (afterErrorBox), out of the handler that
// closed it.
void errorBoxClosed();
