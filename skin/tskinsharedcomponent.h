#pragma once

#include "skin/tskincomponent.h"

#include <QList>

class TSkinChangeLink;

// A component whose changes are passed on to registered links.
class TSkinSharedComponent : public TSkinComponent
{
    Q_OBJECT
public:
    explicit TSkinSharedComponent(QObject *parent = nullptr);
    // Unregisters the links that are left, last first, telling each (its OnRemove).
    ~TSkinSharedComponent() override;

    // Sets the link's Sender to this component and appends it.
    void RegisterChanges(TSkinChangeLink *link);
    // When the link is registered: clears its Sender and removes it; else nothing.
    void UnRegisterChanges(TSkinChangeLink *link);
    // Calls Change on every registered link, in registration order.
    void Notify();

    int LinkCount() const { return int(m_links.size()); }

protected:
    // Unregisters every link, last first, and calls its OnRemove. Derived classes
    // call it first thing in their destructor, while their state is still whole.
    void releaseLinks();

private:
    QList<TSkinChangeLink *> m_links;
};
