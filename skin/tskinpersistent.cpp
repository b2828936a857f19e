#include "skin/tskinpersistent.h"

void TSkinPersistent::BeginUpdate()
{
    ++m_updateCount;
}

void TSkinPersistent::EndUpdate()
{
    if (m_updateCount > 0)
        --m_updateCount;
    Changed();
}

void TSkinPersistent::Changed()
{
    if (m_updateCount == 0 && m_onChange)
        m_onChange(this);
}
