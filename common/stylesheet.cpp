#include "common/stylesheet.h"

#include "common/logging.h"
#include "common/skinpalette.h"

#include <QFile>

namespace {
const struct
{
    const char *name;
    skinpalette::Rgb rgb;
} kPaletteNames[] = {
    {"@listText@", skinpalette::kListText},
    {"@listSelection@", skinpalette::kListSelection},
    {"@accent@", skinpalette::kAccent},
    {"@warning@", skinpalette::kWarning},
};
} // namespace

QString loadStyleSheet(const QString &resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcSkin) << "no style sheet" << resourcePath;
        return {};
    }
    QString sheet = QString::fromUtf8(file.readAll());
    for (const auto &colour : kPaletteNames)
        sheet.replace(QLatin1String(colour.name),
                      QStringLiteral("#%1").arg(colour.rgb & 0xFFFFFF, 6, 16, QLatin1Char('0')));
    return sheet;
}
