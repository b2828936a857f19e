#include "audio/installeddecoders.h"

#include "common/audiotypes.h"
#include "common/logging.h"

#include <QSet>
#include <gst/gst.h>

namespace {

QSet<QString> playableExtensions()
{
    QSet<QString> out;
    if (!gst_init_check(nullptr, nullptr, nullptr))
        return out;
    // Parsers are left out: aacparse takes AAC without being able to decode it.
    GList *factories = gst_element_factory_list_get_elements(
        GST_ELEMENT_FACTORY_TYPE_DECODER | GST_ELEMENT_FACTORY_TYPE_DEMUXER, GST_RANK_MARGINAL);
    for (const AudioType &type : audioTypes()) {
        GstCaps *caps = gst_caps_from_string(type.caps);
        if (!caps)
            continue;
        for (GList *l = factories; l; l = l->next)
            if (gst_element_factory_can_sink_any_caps(GST_ELEMENT_FACTORY(l->data), caps)) {
                out.insert(QString::fromLatin1(type.extension));
                break;
            }
        gst_caps_unref(caps);
    }
    gst_plugin_feature_list_free(factories);
    qCDebug(lcAudio) << "playable audio files:" << out;
    return out;
}

} // namespace

bool playableAudioFile(const QString &fileName)
{
    if (!hasAudioExtension(fileName))
        return false;
    static const QSet<QString> playable = playableExtensions();
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return playable.contains(fileName.mid(dot + 1).toLower());
}
