#include "tests/skin/xshapequery.h"

#include <QGuiApplication>
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

bool queryBoundingShape(unsigned long window, QList<QRect> *rects)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    Display *display = x11->display();
    XSync(display, False);
    int boundingShaped = 0, clipShaped = 0, xb, yb, xc, yc;
    unsigned wb, hb, wc, hc;
    XShapeQueryExtents(display, window, &boundingShaped, &xb, &yb, &wb, &hb, &clipShaped, &xc, &yc,
                       &wc, &hc);
    int count = 0, ordering = 0;
    XRectangle *list = XShapeGetRectangles(display, window, ShapeBounding, &count, &ordering);
    rects->clear();
    for (int i = 0; i < count; ++i)
        rects->append(QRect(list[i].x, list[i].y, list[i].width, list[i].height));
    XFree(list);
    return boundingShaped != 0;
}

bool windowManagerRunning()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    Display *display = x11->display();
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char *data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                          AnyPropertyType, &type, &format, &items, &after, &data);
    const bool running = status == Success && items > 0;
    if (data)
        XFree(data);
    return running;
}
