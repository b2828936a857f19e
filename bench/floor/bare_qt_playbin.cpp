// Both floors in one process: the floor window shown while GStreamer's playbin plays
// one file to its end through the desktop's default output. A player's memory comes
// to no less than this: it pays for the toolkit and the audio stack at once, each
// library they share counted once. (Its CPU is no floor: playbin's default output
// keeps the sound server busier than the player's does.)
#include "floorplaybin.h"
#include "floorwindow.h"

#include <QApplication>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    GstElement *play = makeFloorPlaybin(&argc, &argv);
    if (!play)
        return 2;

    // Qt's event loop is GLib's here, so the bus is watched on it like any source.
    int rc = 1;
    GstBus *bus = gst_element_get_bus(play);
    gst_bus_add_watch(
        bus,
        [](GstBus *, GstMessage *msg, gpointer result) -> gboolean {
            const GstMessageType type = GST_MESSAGE_TYPE(msg);
            if (type == GST_MESSAGE_EOS || type == GST_MESSAGE_ERROR) {
                *static_cast<int *>(result) = type == GST_MESSAGE_EOS ? 0 : 1;
                QCoreApplication::quit();
            }
            return TRUE;
        },
        &rc);

    FloorFace w;
    w.show();
    gst_element_set_state(play, GST_STATE_PLAYING);
    app.exec();
    gst_bus_remove_watch(bus);
    gst_object_unref(bus);
    gst_element_set_state(play, GST_STATE_NULL);
    gst_object_unref(play);
    return rc;
}
