#include "data/skinstore.h"
#include "skin/tskinchangelink.h"
#include "skin/tskinengine.h"
#include "skin/tskingraphics.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

struct Expected
{
    const char *name;
    int width, height;
};

// The store's table: names, sizes and stored order.
constexpr Expected kTable[] = {
    {"maincopy.bmp", 340, 59},    {"close.bmp", 45, 9},      {"Min.bmp", 45, 9},
    {"newCH.bmp", 60, 9},         {"newRad.bmp", 66, 8},     {"list_play.bmp", 95, 20},
    {"next.bmp", 100, 18},        {"prv.bmp", 100, 18},      {"stop.bmp", 95, 20},
    {"pause.bmp", 95, 20},        {"play.bmp", 95, 20},      {"stat.bmp", 21, 13},
    {"dig1.bmp", 84, 13},         {"vol.bmp", 20, 6},        {"LB.bmp", 90, 16},
    {"main_list.bmp", 317, 300},  {"list_stop.bmp", 95, 20}, {"listBtn.bmp", 60, 11},
    {"newinfo.bmp", 60, 11},      {"openM.bmp", 60, 11},     {"other.bmp", 45, 9},
    {"maincopyMin.bmp", 340, 30}, {"autoclose.bmp", 60, 10}, {"cofig.bmp", 60, 11},
    {"bt1.bmp", 336, 26},         {"bt2.bmp", 336, 26},      {"bt3.bmp", 336, 26},
    {"bt4.bmp", 336, 26},
};

TEST(ArtStore, DeliveredStoreHoldsTheTableInOrder)
{
    const QByteArray bytes = deliveredSkinStore();
    EXPECT_EQ(bytes.size(), 548164);

    TSkinGraphics store;
    store.LoadFromBytes(bytes);
    ASSERT_EQ(store.Count(), int(std::size(kTable)));
    for (int i = 0; i < store.Count(); ++i) {
        SCOPED_TRACE(kTable[i].name);
        const TSkinGraphic &g = store.Items(i);
        EXPECT_EQ(g.Name(), QLatin1String(kTable[i].name));
        EXPECT_EQ(g.Bitmap().size(), QSize(kTable[i].width, kTable[i].height));
    }
}

TEST(ArtStore, EveryBitmapIs24BitWithPixelsAtOffset54)
{
    const QByteArray bytes = deliveredSkinStore();
    qsizetype at = 8;
    for (const Expected &e : kTable) {
        SCOPED_TRACE(e.name);
        const qint32 nameLength = qFromLittleEndian<qint32>(bytes.constData() + at);
        ASSERT_EQ(bytes.mid(at + 4, nameLength), QByteArray(e.name));
        at += 4 + nameLength;
        ASSERT_EQ(bytes[at], '\0');
        const char *bmp = bytes.constData() + at + 1;
        ASSERT_EQ(QByteArray(bmp, 2), QByteArray("BM"));
        EXPECT_EQ(qFromLittleEndian<quint32>(bmp + 10), 54u);
        EXPECT_EQ(qFromLittleEndian<quint16>(bmp + 28), 24u);
        at += 1 + qFromLittleEndian<quint32>(bmp + 2);
    }
    EXPECT_EQ(at, bytes.size());
}

TEST(ArtStore, SavingTheLoadedStoreGivesTheSameBytes)
{
    const QByteArray bytes = deliveredSkinStore();
    TSkinGraphics store;
    store.LoadFromBytes(bytes);
    EXPECT_EQ(store.SaveToBytes(), bytes);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    store.SaveToStream(buffer);
    EXPECT_EQ(buffer.data(), bytes);
}

// Loaded from the program's resource the pictures are decoded when first asked for;
// they are the same pictures, and the store saves to the same bytes.
TEST(ArtStore, PicturesDecodedOnFirstUseEqualThoseDecodedAtOnce)
{
    TSkinGraphics now;
    now.LoadFromBytes(deliveredSkinStore());
    TSkinGraphics later;
    loadDeliveredSkin(later);
    ASSERT_EQ(later.Count(), now.Count());
    // The first picture comes from the read that loaded the store; once the event
    // loop has run, the others read it again.
    EXPECT_EQ(later.Items(0).Bitmap(), now.Items(0).Bitmap());
    QCoreApplication::processEvents();
    for (int i = 0; i < now.Count(); ++i) {
        SCOPED_TRACE(kTable[i].name);
        EXPECT_FALSE(later.Items(i).IsEmpty());
        TSkinGraphic copy;
        copy.Assign(later.Items(i)); // a copy made before the first use decodes alike
        EXPECT_EQ(later.Items(i).Bitmap(), now.Items(i).Bitmap());
        EXPECT_EQ(copy.Bitmap(), now.Items(i).Bitmap());
    }
    EXPECT_EQ(later.SaveToBytes(), deliveredSkinStore());
}

TEST(ArtStore, LoadsIntoAnEngineAsOneChange)
{
    TSkinEngine engine;
    int changes = 0;
    TSkinChangeLink link([&changes](TSkinSharedComponent *) { ++changes; });
    engine.RegisterChanges(&link);
    loadDeliveredSkin(engine);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(engine.Graphics().Count(), 28);
    EXPECT_EQ(engine.Graphics().IndexOf(QStringLiteral("MIN.BMP")), 2);
}

} // namespace
