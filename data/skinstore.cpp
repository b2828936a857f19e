#include "data/skinstore.h"

#include "common/errors.h"
#include "data/skinart.h"
#include "skin/tskinengine.h"

#include <QFile>

QString deliveredSkinPath()
{
    return QStringLiteral(":/skin/skin.store");
}

QByteArray deliveredSkinStore()
{
    QFile file(deliveredSkinPath());
    if (!file.open(QIODevice::ReadOnly))
        throw EDawnlarkError(QStringLiteral("The delivered skin is missing from the program."));
    return file.readAll();
}

void loadDeliveredSkin(TSkinGraphics &graphics)
{
    graphics.LoadFromFile(deliveredSkinPath());
}

void loadDeliveredSkin(TSkinEngine &engine)
{
    // The writer first: the load's one change then repaints with it.
    engine.SetCaptionWriter(&drawTabCaption);
    loadDeliveredSkin(engine.Graphics());
}
