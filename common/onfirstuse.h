#pragma once

#include <functional>
#include <utility>

// A window's control that is made the first time anything reaches it, through the
// builder the window gives. It reads as the plain pointer it stands for.
//
// The playlist window starts hidden and most runs never show it. Its pages hold Qt's
// item view, spin boxes and combo boxes; making them at start-up maps in code and
// data that a player or an alarm run never needs.
//
// The builder may make several controls at once and hand each to its holder with
// set(). The control is a child of the window, which owns it; the holder never
// deletes it.
template <typename T> class TOnFirstUse
{
public:
    using Builder = std::function<T *()>;

    TOnFirstUse() = default;
    TOnFirstUse(const TOnFirstUse &) = delete;
    TOnFirstUse &operator=(const TOnFirstUse &) = delete;

    void setBuilder(Builder build) { m_build = std::move(build); }
    void set(T *object) { m_object = object; }

    // Making the control does not change what the window shows, so reaching it is
    // const for the window.
    T *get() const
    {
        if (!m_object)
            m_object = m_build();
        return m_object;
    }
    T *operator->() const { return get(); }
    T &operator*() const { return *get(); }
    operator T *() const { return get(); }

    bool isBuilt() const { return m_object != nullptr; }
    // The control if it has been made, else nullptr; never makes it.
    T *ifBuilt() const { return m_object; }

private:
    Builder m_build;
    mutable T *m_object = nullptr;
};
