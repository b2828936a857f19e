#include "skin/tskinchangelink.h"

#include "skin/tskinsharedcomponent.h"

TSkinChangeLink::~TSkinChangeLink()
{
    if (m_sender)
        m_sender->UnRegisterChanges(this);
}

void TSkinChangeLink::Change()
{
    if (m_onChange)
        m_onChange(m_sender);
}
