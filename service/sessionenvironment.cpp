#include "service/sessionenvironment.h"

#include "common/logging.h"

#include <systemd/sd-bus.h>

#include <cstring>

namespace {
QByteArray nameOf(const QByteArray &entry)
{
    const qsizetype eq = entry.indexOf('=');
    return eq < 0 ? entry : entry.left(eq);
}
} // namespace

QStringList ManagerEnvironment(int timeoutMs)
{
    sd_bus *bus = nullptr;
    int rc = sd_bus_open_user(&bus);
    // Without a user bus, or without a manager on it, the service's own environment
    // is all there is; that is no fault of the service.
    if (rc < 0)
        return {};
    sd_bus_set_method_call_timeout(bus, uint64_t(timeoutMs) * 1000);
    sd_bus_error error = SD_BUS_ERROR_NULL;
    char **entries = nullptr;
    rc = sd_bus_get_property_strv(bus, "org.freedesktop.systemd1", "/org/freedesktop/systemd1",
                                  "org.freedesktop.systemd1.Manager", "Environment", &error,
                                  &entries);
    QStringList result;
    if (rc < 0) {
        // Only a manager that is there and fails is worth a line.
        if (!sd_bus_error_has_names(&error, SD_BUS_ERROR_SERVICE_UNKNOWN,
                                    SD_BUS_ERROR_NAME_HAS_NO_OWNER, SD_BUS_ERROR_UNKNOWN_OBJECT,
                                    SD_BUS_ERROR_UNKNOWN_INTERFACE, SD_BUS_ERROR_UNKNOWN_PROPERTY))
            qCWarning(lcService, "The user manager did not give its environment: %s",
                      error.message ? error.message : std::strerror(-rc));
    } else {
        for (char **e = entries; e && *e; ++e) {
            result << QString::fromLocal8Bit(*e);
            std::free(*e);
        }
        std::free(entries);
    }
    sd_bus_error_free(&error);
    sd_bus_flush_close_unref(bus);
    return result;
}

QByteArrayList ProgramEnvironment(const char *const *own, const QStringList &manager)
{
    QByteArrayList env;
    for (const char *const *e = own; e && *e; ++e)
        env << QByteArray(*e);
    for (const QString &entry : manager) {
        const QByteArray bytes = entry.toLocal8Bit();
        const QByteArray name = nameOf(bytes);
        if (name.isEmpty() || name.size() == bytes.size())
            continue;
        env.removeIf([&](const QByteArray &e) { return nameOf(e) == name; });
        env << bytes;
    }
    env.removeIf([](const QByteArray &e) { return nameOf(e) == "NOTIFY_SOCKET"; });
    return env;
}
