#pragma once

#include <functional>
#include <utility>

// A window's control that is made on first use, through the builder the window
// gives. Nothing reaches it implicitly: ensure() is the one place it may be made,
// so that each call site shows that a page may be built there; ifBuilt() looks
// without making it.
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

    // The control, made now if it has not been. Making it does not change what the
    // window shows, so this is const for the window.
    T *ensure() const
    {
        if (!m_object)
            m_object = m_build();
        return m_object;
    }

    bool isBuilt() const { return m_object != nullptr; }
    // The control if it has been made, else nullptr; never makes it.
    T *ifBuilt() const { return m_object; }

private:
    Builder m_build;
    mutable T *m_object = nullptr;
};
