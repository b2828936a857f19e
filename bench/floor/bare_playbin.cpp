// The stack's floor: GStreamer's playbin playing one file to its end through the
// desktop's default output, with nothing else in the process.
#include "floorplaybin.h"

int main(int argc, char **argv)
{
    GstElement *play = makeFloorPlaybin(&argc, &argv);
    if (!play)
        return 2;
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
