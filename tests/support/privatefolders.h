#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

// A test program's own runtime, configuration, cache and state folders, for as long
// as it lives, so that nothing reads or writes the user's settings, units or tags.
class PrivateFolders
{
public:
    PrivateFolders()
    {
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        qunsetenv("DAWNLARK_CONFIG_DIR");
        qputenv("XDG_CACHE_HOME", m_cache.path().toLocal8Bit());
        qputenv("XDG_STATE_HOME", m_state.path().toLocal8Bit());
    }

private:
    QTemporaryDir m_runtime, m_config, m_cache, m_state;
};
