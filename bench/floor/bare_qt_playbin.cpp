// Both floors in one process: the floor window shown while GStreamer's playbin plays
// one file to its end through the desktop's default output. A player can cost no
// less than this: it pays for the toolkit and the audio stack at once, each library
// they share counted once.
#include "floorwindow.h"

#include <QApplication>
#include <gst/gst.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    gst_init(&argc, &argv);
    if (argc < 2) {
        g_printerr("usage: bare_qt_playbin FILE\n");
        return 2;
    }
    GError *err = nullptr;
    gchar *uri = gst_filename_to_uri(argv[1], &err);
    if (!uri) {
        g_printerr("%s\n", err->message);
        return 1;
    }
    GstElement *play = gst_element_factory_make("playbin", nullptr);
    g_object_set(play, "uri", uri, nullptr);
    g_free(uri);

    // Qt's event loop is GLib's here, so the bus is watched on it like any source.
    int rc = 1;
    struct Watch
    {
        int *rc;
    } watch{&rc};
    GstBus *bus = gst_element_get_bus(play);
    gst_bus_add_watch(
        bus,
        [](GstBus *, GstMessage *msg, gpointer data) -> gboolean {
            const GstMessageType type = GST_MESSAGE_TYPE(msg);
            if (type == GST_MESSAGE_EOS || type == GST_MESSAGE_ERROR) {
                *static_cast<Watch *>(data)->rc = type == GST_MESSAGE_EOS ? 0 : 1;
                QCoreApplication::quit();
            }
            return TRUE;
        },
        &watch);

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
