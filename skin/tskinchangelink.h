#pragma once

#include <functional>

class TSkinSharedComponent;

// A subscription to a shared component's changes. Not owned by the component.
class TSkinChangeLink
{
public:
    using THandler = std::function<void(TSkinSharedComponent *sender)>;

    TSkinChangeLink() = default;
    explicit TSkinChangeLink(THandler onChange) : m_onChange(std::move(onChange)) {}
    // A link destroyed while registered unregisters itself first.
    ~TSkinChangeLink();
    TSkinChangeLink(const TSkinChangeLink &) = delete;
    TSkinChangeLink &operator=(const TSkinChangeLink &) = delete;

    // The component it is registered with, or nullptr.
    TSkinSharedComponent *Sender() const { return m_sender; }
    void SetSender(TSkinSharedComponent *sender) { m_sender = sender; }

    // Calls the change handler with Sender when a handler is set.
    void Change();

    void SetOnChange(THandler handler) { m_onChange = std::move(handler); }
    // Called with the component when it is destroyed while this link is still
    // registered (after the link has been unregistered): the owner drops its
    // reference to the component here.
    void SetOnRemove(THandler handler) { m_onRemove = std::move(handler); }

private:
    friend class TSkinSharedComponent;

    TSkinSharedComponent *m_sender = nullptr;
    THandler m_onChange;
    THandler m_onRemove;
};
