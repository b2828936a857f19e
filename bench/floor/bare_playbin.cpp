// The stack's floor: GStreamer's playbin playing one file to its end through the
// desktop's default output, with nothing else in the process.
#include <gst/gst.h>

int main(int argc, char **argv)
{
    gst_init(&argc, &argv);
    if (argc < 2) {
        g_printerr("usage: bare_playbin FILE\n");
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
    gst_element_set_state(play, GST_STATE_PLAYING);
    GstBus *bus = gst_element_get_bus(play);
    GstMessage *msg = gst_bus_timed_pop_filtered(
        bus, GST_CLOCK_TIME_NONE, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    const int rc = GST_MESSAGE_TYPE(msg) == GST_MESSAGE_EOS ? 0 : 1;
    gst_message_unref(msg);
    gst_object_unref(bus);
    gst_element_set_state(play, GST_STATE_NULL);
    gst_object_unref(play);
    return rc;
}
