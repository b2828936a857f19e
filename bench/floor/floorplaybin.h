#pragma once
// The audio stack's part of the floors: GStreamer set up and a playbin for the file
// named on the command line, with nothing set but its URI. Null, after a message on
// standard error, when there is no file or it cannot be named as a URI.
#include <gst/gst.h>

inline GstElement *makeFloorPlaybin(int *argc, char ***argv)
{
    gst_init(argc, argv);
    if (*argc < 2) {
        g_printerr("usage: %s FILE\n", (*argv)[0]);
        return nullptr;
    }
    GError *err = nullptr;
    gchar *uri = gst_filename_to_uri((*argv)[1], &err);
    if (!uri) {
        g_printerr("%s\n", err->message);
        g_error_free(err);
        return nullptr;
    }
    GstElement *play = gst_element_factory_make("playbin", nullptr);
    g_object_set(play, "uri", uri, nullptr);
    g_free(uri);
    return play;
}
