// Draws the delivered skin and writes it as a skin store; with --preview also
// writes pictures of both windows for a person to look at; with --icons the
// program's icon at every size, as <folder>/<n>x<n>/apps/<app id>.png.
//
//   drawskin <store file>
//   drawskin --preview <folder> [<store file>]
//   drawskin --icons <folder>

#include "common/appid.h"
#include "data/appicon.h"
#include "data/skinart.h"
#include "data/skinpreview.h"
#include "skin/tskingraphics.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: drawskin <store file>\n"
                         "       drawskin --preview <folder> [<store file>]\n"
                         "       drawskin --icons <folder>\n");
    return 2;
}

void drawStore(TSkinGraphics &store)
{
    for (const TSkinArtGraphic &g : drawSkinArt())
        store.Add(TSkinGraphic(g.name, g.image));
}

void writePng(const QImage &image, const QString &path)
{
    if (image.isNull() || !image.save(path, "PNG"))
        throw std::runtime_error(QString(QStringLiteral("cannot write ") + path).toStdString());
}

void writePreview(const QString &folder, const TSkinGraphics &drawn)
{
    // The pictures come back out of the store format, so the preview shows what
    // the player will load.
    TSkinGraphics store;
    store.LoadFromBytes(drawn.SaveToBytes());
    QStringList names;
    for (int i = 0; i < store.Count(); ++i)
        names.append(store.Items(i).Name());
    const TSkinPreview preview = renderSkinPreview(
        [&store](const QString &name) {
            const int i = store.IndexOf(name);
            return i < 0 ? QImage() : store.Items(i).Bitmap();
        },
        names);
    QDir().mkpath(folder);
    const QDir dir(folder);
    const std::pair<const char *, const QImage &> pictures[] = {
        {"main-normal", preview.normal}, {"main-small", preview.small}, {"list", preview.list}};
    for (const auto &[name, image] : pictures) {
        writePng(image, dir.filePath(QLatin1String(name) + QStringLiteral(".png")));
        writePng(enlarged(image, 4), dir.filePath(QLatin1String(name) + QStringLiteral("-4x.png")));
    }
    writePng(preview.sheet, dir.filePath(QStringLiteral("graphics-4x.png")));
}

void writeIcons(const QString &folder)
{
    for (const int size : kAppIconSizes) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        QDir().mkpath(dir);
        writePng(drawAppIcon(size), dir + QLatin1Char('/') + appId() + QStringLiteral(".png"));
    }
}

} // namespace

int main(int argc, char **argv)
{
    std::unique_ptr<QCoreApplication> app;
    if (argc == 3 && std::string_view(argv[1]) == "--icons") {
        app = std::make_unique<QCoreApplication>(argc, argv);
        try {
            writeIcons(QString::fromLocal8Bit(argv[2]));
        } catch (const std::exception &e) {
            std::fprintf(stderr, "drawskin: %s\n", e.what());
            return 1;
        }
        return 0;
    }
    const bool preview = argc >= 3 && std::string_view(argv[1]) == "--preview";
    if (preview) {
        // The preview writes the panels' texts, which needs fonts and so a GUI
        // application; the store itself is drawn pixel by pixel without one.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else if (argc != 2) {
        return usage();
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    try {
        TSkinGraphics store;
        drawStore(store);
        if (preview) {
            writePreview(QString::fromLocal8Bit(argv[2]), store);
            if (argc >= 4)
                store.SaveToFile(QString::fromLocal8Bit(argv[3]));
        } else {
            store.SaveToFile(QString::fromLocal8Bit(argv[1]));
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "drawskin: %s\n", e.what());
        return 1;
    }
    return 0;
}
