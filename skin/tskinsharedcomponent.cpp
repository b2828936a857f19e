#include "skin/tskinsharedcomponent.h"

#include "skin/tskinchangelink.h"

TSkinSharedComponent::TSkinSharedComponent(QObject *parent) : TSkinComponent(parent) {}

TSkinSharedComponent::~TSkinSharedComponent()
{
    releaseLinks();
}

void TSkinSharedComponent::RegisterChanges(TSkinChangeLink *link)
{
    if (!link)
        return;
    // A link belongs to one component at a time.
    if (link->m_sender && link->m_sender != this)
        link->m_sender->UnRegisterChanges(link);
    link->m_sender = this;
    m_links.append(link);
}

void TSkinSharedComponent::UnRegisterChanges(TSkinChangeLink *link)
{
    const qsizetype i = m_links.indexOf(link);
    if (i < 0)
        return;
    link->m_sender = nullptr;
    m_links.removeAt(i);
}

void TSkinSharedComponent::Notify()
{
    // A handler may unregister links; walk a copy and skip the ones that left.
    const QList<TSkinChangeLink *> links = m_links;
    for (TSkinChangeLink *link : links) {
        if (m_links.contains(link))
            link->Change();
    }
}

void TSkinSharedComponent::releaseLinks()
{
    while (!m_links.isEmpty()) {
        TSkinChangeLink *link = m_links.last();
        UnRegisterChanges(link);
        if (link->m_onRemove)
            link->m_onRemove(this);
    }
}
