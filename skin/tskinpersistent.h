#pragma once

#include <QtGlobal>
#include <functional>

// The skin library's change-counted base object. Compound changes run between
// BeginUpdate and EndUpdate so that they report exactly one change at their end.
class TSkinPersistent
{
public:
    using TNotifyEvent = std::function<void(TSkinPersistent *sender)>;

    TSkinPersistent() = default;
    virtual ~TSkinPersistent() = default;
    TSkinPersistent(const TSkinPersistent &) = delete;
    TSkinPersistent &operator=(const TSkinPersistent &) = delete;

    // Adds 1 to the update count.
    void BeginUpdate();
    // Subtracts 1 when the count is above 0, then calls Changed.
    void EndUpdate();
    // Calls OnChange(this) when the update count is 0 and a handler is set.
    void Changed();

    qint32 UpdateCount() const { return m_updateCount; }

    const TNotifyEvent &OnChange() const { return m_onChange; }
    void SetOnChange(TNotifyEvent handler) { m_onChange = std::move(handler); }

private:
    qint32 m_updateCount = 0;
    TNotifyEvent m_onChange;
};

// Holds BeginUpdate/EndUpdate around a scope, also when it is left by an exception.
class TSkinUpdateGuard
{
public:
    explicit TSkinUpdateGuard(TSkinPersistent &object) : m_object(object)
    {
        m_object.BeginUpdate();
    }
    ~TSkinUpdateGuard() { m_object.EndUpdate(); }
    TSkinUpdateGuard(const TSkinUpdateGuard &) = delete;
    TSkinUpdateGuard &operator=(const TSkinUpdateGuard &) = delete;

private:
    TSkinPersistent &m_object;
};
