#include "player/twindowsight.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <xcb/xcb.h>

namespace {

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

// A CARDINAL property of one item, or `fallback`.
uint32_t cardinal(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property, uint32_t fallback)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    uint32_t value = fallback;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        value = *static_cast<const uint32_t *>(xcb_get_property_value(reply));
    std::free(reply);
    return value;
}

constexpr uint32_t kAllDesktops = 0xFFFFFFFF;

} // namespace

TWindowSight::TWindowSight(QWidget *window) : QObject(window), m_window(window)
{
    m_window->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
    update();
}

TWindowSight::~TWindowSight()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

void TWindowSight::askForNotices()
{
    // Other platforms (offscreen among them) may answer for X11 without being it.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !m_window->testAttribute(Qt::WA_WState_Created))
        return;
    const auto xid = quint32(m_window->winId());
    if (xid == m_xid)
        return;
    m_xid = xid;
    m_covered = false;
    // Qt's own mask is kept: the notices are added to it.
    xcb_connection_t *c = x11->connection();
    m_connection = c;
    if (m_currentDesktop == XCB_ATOM_NONE) {
        m_currentDesktop = atom(c, "_NET_CURRENT_DESKTOP");
        m_windowDesktop = atom(c, "_NET_WM_DESKTOP");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    }
    readDesktops();
    xcb_get_window_attributes_reply_t *attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, xid), nullptr);
    if (!attributes)
        return;
    const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
    std::free(attributes);
    xcb_change_window_attributes(c, xid, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
}

// A window manager unmaps the windows of the workspaces not shown, and an unmapped
// window gets no visibility notice: the workspaces are compared instead.
void TWindowSight::readDesktops()
{
    auto *c = static_cast<xcb_connection_t *>(m_connection);
    const uint32_t mine = cardinal(c, m_xid, m_windowDesktop, kAllDesktops);
    m_elsewhere = mine != kAllDesktops && mine != cardinal(c, m_root, m_currentDesktop, mine);
}

void TWindowSight::update()
{
    const bool seen =
        m_window->isVisible() && !m_window->isMinimized() && !m_covered && !m_elsewhere;
    if (seen == m_seen)
        return;
    m_seen = seen;
    emit changed(seen);
}

bool TWindowSight::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::WinIdChange:
            askForNotices();
            update();
            break;
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            update();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool TWindowSight::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (m_xid == 0 || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY) {
        const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if ((change->window == m_root && change->atom == m_currentDesktop) ||
            (change->window == m_xid && change->atom == m_windowDesktop)) {
            readDesktops();
            update();
        }
        return false;
    }
    if ((event->response_type & 0x7F) != XCB_VISIBILITY_NOTIFY)
        return false;
    const auto *notice = reinterpret_cast<const xcb_visibility_notify_event_t *>(event);
    if (notice->window != m_xid)
        return false;
    m_covered = notice->state == XCB_VISIBILITY_FULLY_OBSCURED;
    update();
    return false;
}
