#pragma once

#include <QDBusVirtualObject>

class TMprisService;

// The object /org/mpris/MediaPlayer2 on the bus: the interfaces org.mpris.MediaPlayer2,
// org.mpris.MediaPlayer2.Player and org.dawnlark.Player1, with their properties,
// each call handed to the service.
//
// A virtual object rather than adaptors: QtDBus answers a property write of an
// adaptor itself, with no way to refuse a value (LoopStatus "Track") or to return
// the failure of the command behind it as an error.
class TMprisObject : public QDBusVirtualObject
{
    Q_OBJECT
public:
    explicit TMprisObject(TMprisService *service);

    QString introspect(const QString &path) const override;
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;

private:
    // Runs the call and sends its reply or error.
    void answer(const QDBusMessage &message, const QDBusConnection &connection);

    TMprisService *m_service;
};
