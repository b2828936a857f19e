#include "skin/tskinchangelink.h"
#include "skin/tskincliprect.h"
#include "skin/tskinengine.h"
#include "skin/tskingraphics.h"
#include "tests/skin/skintestutil.h"

#include "common/errors.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace skintest;

namespace {

// Loads and returns the error message ("" when it loaded).
QString loadError(TSkinGraphics &store, const QByteArray &bytes)
{
    try {
        store.LoadFromBytes(bytes);
    } catch (const EInvalidFormat &e) {
        return e.message();
    }
    return {};
}

TSkinGraphics &sample(TSkinGraphics &store)
{
    add(store, QStringLiteral("a.bmp"),
        painted(2, 2, [](int x, int y) { return TColor(0x010203 * (1 + x + 2 * y)); }));
    add(store, QString(), solid(1, 1, 0x00FF00));
    add(store, QStringLiteral("e"), QImage());
    return store;
}

} // namespace

TEST(SkinStore, IndexOfIgnoresCaseAndFindsTheFirstOfEqualNames)
{
    TSkinGraphics store;
    add(store, QStringLiteral("maincopy.bmp"), solid(3, 3, 1));
    add(store, QStringLiteral("Min.bmp"), solid(3, 3, 2));
    add(store, QStringLiteral("min.BMP"), solid(3, 3, 3));
    add(store, QString(), solid(3, 3, 4));
    const struct
    {
        const char *name;
        int index;
    } cases[] = {{"MIN.BMP", 1}, {"min.bmp", 1}, {"Maincopy.BMP", 0}, {"", 3}, {"max.bmp", -1}};
    for (const auto &c : cases)
        EXPECT_EQ(store.IndexOf(QString::fromLatin1(c.name)), c.index) << c.name;
}

TEST(SkinStore, ItemsAndDeleteOutsideTheListRaiseTheListIndexError)
{
    TSkinGraphics store;
    add(store, QStringLiteral("x"), solid(1, 1, 0));
    for (int index : {-1, 1}) {
        try {
            store.Items(index);
            ADD_FAILURE() << index;
        } catch (const EStringListError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("List index out of bounds (%1)").arg(index));
        }
        EXPECT_THROW(store.Delete(index), EStringListError);
    }
    EXPECT_EQ(store.Count(), 1);
}

TEST(SkinStore, SavesTheExactByteLayout)
{
    TSkinGraphics store;
    const QByteArray b = sample(store).SaveToBytes();

    ASSERT_EQ(b.left(8), QByteArray::fromHex("b6fdb20403000000"));
    // Entry 1: name, flag 0, then a 24-bit BMP of 2x2 with rows padded to 8 bytes.
    EXPECT_EQ(int32At(b, 8), 5);
    EXPECT_EQ(b.mid(12, 5), QByteArray("a.bmp"));
    EXPECT_EQ(b[17], '\0');
    const qsizetype bmp = 18;
    EXPECT_EQ(b.mid(bmp, 2), QByteArray("BM"));
    EXPECT_EQ(int32At(b, bmp + 2), 54 + 16);
    EXPECT_EQ(int32At(b, bmp + 6), 0);
    EXPECT_EQ(int32At(b, bmp + 10), 54);
    EXPECT_EQ(int32At(b, bmp + 14), 40);
    EXPECT_EQ(int32At(b, bmp + 18), 2);
    EXPECT_EQ(int32At(b, bmp + 22), 2);
    EXPECT_EQ(qFromLittleEndian<quint16>(b.constData() + bmp + 28), 24);
    // Bottom row first (y = 1: colours 3 and 4 times 0x010203), blue byte first.
    EXPECT_EQ(b.mid(bmp + 54, 8), QByteArray::fromHex("03060904080c0000"));
    // Entry 2: empty name, straight to the flag.
    const qsizetype e2 = bmp + 70;
    EXPECT_EQ(int32At(b, e2), 0);
    EXPECT_EQ(b[e2 + 4], '\0');
    EXPECT_EQ(int32At(b, e2 + 5 + 2), 54 + 4);
    // Entry 3: an empty bitmap is its name and the single byte 1, and the value ends.
    const qsizetype e3 = e2 + 5 + 58;
    EXPECT_EQ(b.mid(e3), QByteArray::fromHex("0100000065") + QByteArray(1, '\1'));
}

TEST(SkinStore, RoundTripKeepsNamesPixelsAndEmptyBitmaps)
{
    TSkinGraphics store;
    const QByteArray saved = sample(store).SaveToBytes();
    TSkinGraphics back;
    add(back, QStringLiteral("left over"), solid(4, 4, 7));
    back.LoadFromBytes(saved);
    ASSERT_EQ(back.Count(), 3);
    EXPECT_EQ(back.Items(0).Name(), QStringLiteral("a.bmp"));
    EXPECT_EQ(back.Items(1).Name(), QString()); // not the preceding entry's name
    EXPECT_EQ(back.Items(2).Name(), QStringLiteral("e"));
    EXPECT_EQ(back.Items(0).Bitmap().format(), QImage::Format_RGB32);
    EXPECT_EQ(back.Items(0).Bitmap(), store.Items(0).Bitmap());
    EXPECT_EQ(back.Items(1).Bitmap(), store.Items(1).Bitmap());
    EXPECT_TRUE(back.Items(2).IsEmpty());
    EXPECT_EQ(back.SaveToBytes(), saved);
}

TEST(SkinStore, ReadsBmpFilesOfOtherLayouts)
{
    // An 8-bit BMP with a colour table, as another writer would make it.
    QImage indexed(3, 2, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 0)});
    indexed.fill(0);
    indexed.setPixel(2, 1, 1);
    QByteArray bmp;
    QBuffer buf(&bmp);
    buf.open(QIODevice::WriteOnly);
    ASSERT_TRUE(indexed.save(&buf, "BMP"));

    QByteArray store = QByteArray::fromHex("b6fdb20401000000") + QByteArray::fromHex("0100000069") +
                       QByteArray(1, '\0') + bmp;
    TSkinGraphics graphics;
    ASSERT_EQ(loadError(graphics, store), QString());
    ASSERT_EQ(graphics.Count(), 1);
    EXPECT_EQ(PixelColor(graphics.Items(0).Bitmap(), 0, 0), 0x1E140Au);
    EXPECT_EQ(PixelColor(graphics.Items(0).Bitmap(), 2, 1), 0x0064C8u);
}

TEST(SkinStore, TwentyFourBitRowsReadAsTheGeneralDecoderReadsThem)
{
    // Three pixels a row leave three bytes of padding; both row orders.
    const QImage picture =
        painted(3, 2, [](int x, int y) { return TColor(0x102030 * (1 + x) + 0x0A0000 * y); });
    QByteArray bottomUp;
    QBuffer buf(&bottomUp);
    buf.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.convertToFormat(QImage::Format_RGB888).save(&buf, "BMP"));
    ASSERT_EQ(qFromLittleEndian<quint16>(bottomUp.constData() + 28), 24);
    const quint32 offBits = qFromLittleEndian<quint32>(bottomUp.constData() + 10);
    QByteArray topDown = bottomUp;
    qToLittleEndian<qint32>(-2, topDown.data() + 22);
    const qsizetype row = 12;
    topDown.replace(offBits, row, bottomUp.mid(offBits + row, row));
    topDown.replace(offBits + row, row, bottomUp.mid(offBits, row));

    for (const QByteArray &bmp : {bottomUp, topDown}) {
        const QImage expected = QImage::fromData(bmp, "BMP").convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(expected.isNull());
        const QByteArray store = QByteArray::fromHex("b6fdb20401000000") +
                                 QByteArray::fromHex("0100000069") + QByteArray(1, '\0') + bmp;
        TSkinGraphics graphics;
        ASSERT_EQ(loadError(graphics, store), QString());
        EXPECT_EQ(graphics.Items(0).Bitmap(), expected);
        EXPECT_EQ(graphics.Items(0).Bitmap(), picture.convertToFormat(QImage::Format_RGB32));
    }
}

// A store of one graphic "r" holding an RLE8 bitmap of w x h whose pixel data are
// `runs` (count, colour index) pairs and the end-of-bitmap mark.
static QByteArray rle8Store(qint32 w, qint32 h, int runs)
{
    QByteArray pixels;
    for (int i = 0; i < runs; ++i)
        pixels.append(char(255)).append(char(1));
    pixels.append(QByteArray::fromHex("0001"));
    QByteArray bmp(54, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    putInt32(bmp, 2, 54 + 8 + qint32(pixels.size()));
    putInt32(bmp, 10, 54 + 8);
    putInt32(bmp, 14, 40);
    putInt32(bmp, 18, w);
    putInt32(bmp, 22, h);
    bmp[26] = 1; // planes
    bmp[28] = 8; // bits per pixel
    bmp[30] = 1; // RLE8
    bmp[46] = 2; // colours used
    bmp.append(QByteArray::fromHex("0a141e00c8640000")).append(pixels);
    return QByteArray::fromHex("b6fdb20401000000") + QByteArray::fromHex("0100000072") +
           QByteArray(1, '\0') + bmp;
}

TEST(SkinStore, CompressedBitmapsMustHoldThePixelsTheyClaim)
{
    TSkinGraphics graphics;
    ASSERT_EQ(loadError(graphics, rle8Store(255, 4, 4)), QString());
    ASSERT_EQ(graphics.Count(), 1);
    EXPECT_EQ(graphics.Items(0).Bitmap().size(), QSize(255, 4));
    EXPECT_EQ(PixelColor(graphics.Items(0).Bitmap(), 254, 3), 0xC86400u);

    // A few bytes that claim a picture of 4000 x 4000.
    EXPECT_TRUE(loadError(graphics, rle8Store(4000, 4000, 1))
                    .startsWith(QStringLiteral("Invalid file format: the bitmap of entry 1")));
    EXPECT_EQ(graphics.Count(), 0);
}

// Graphics beyond 4096 pixels a side, or more than 64 MiB of them decoded, are no
// skin: a store of a few hundred kilobytes must not cost hundreds of megabytes.
TEST(SkinStore, PicturesTooLargeForASkinAreAFormatError)
{
    const auto runsFor = [](qint32 w, qint32 h) { return int((qint64(w) * h + 254) / 255); };
    TSkinGraphics graphics;
    const struct
    {
        qint32 w, h;
    } tooLarge[] = {{5790, 5790}, {4097, 1}, {1, 4097}};
    for (const auto &c : tooLarge) {
        SCOPED_TRACE(c.w);
        EXPECT_EQ(loadError(graphics, rle8Store(c.w, c.h, runsFor(c.w, c.h))),
                  QStringLiteral("Invalid file format: the bitmap of entry 1 is larger than "
                                 "4096 x 4096 pixels."));
        EXPECT_EQ(graphics.Count(), 0);
    }
    // Two that each fit, but not together; the first alone loads.
    const QByteArray one = rle8Store(4096, 2100, runsFor(4096, 2100));
    const QByteArray entry = one.mid(8);
    QByteArray two = one.left(4) + QByteArray::fromHex("02000000") + entry + entry;
    EXPECT_EQ(loadError(graphics, two),
              QStringLiteral("Invalid file format: the graphics up to entry 2 take more than "
                             "64 MiB."));
    EXPECT_EQ(graphics.Count(), 0);
    ASSERT_EQ(loadError(graphics, one), QString());
    EXPECT_EQ(graphics.Items(0).Bitmap().size(), QSize(4096, 2100));
}

TEST(SkinStore, BadValuesGiveAClearErrorAndAnEmptyStore)
{
    TSkinGraphics good;
    sample(good);
    const QByteArray valid = good.SaveToBytes();
    const qsizetype bmp = 18; // the first entry's "BM"

    auto with = [&](qsizetype at, qint32 v) {
        QByteArray b = valid;
        putInt32(b, at, v);
        return b;
    };
    const struct
    {
        const char *what;
        QByteArray bytes;
        const char *message; // start of the message
    } cases[] = {
        {"wrong magic", QByteArray::fromHex("b6fdb205") + valid.mid(4), "Invalid file format."},
        {"shorter than the magic", valid.left(3), "Invalid file format."},
        {"no count", valid.left(6), "Invalid file format: the count"},
        {"huge count", with(4, 0x7FFFFFFF), "Invalid file format: entry 4 of"},
        {"name past the end", with(8, 1 << 30), "Invalid file format: the name of entry 1"},
        {"not a BMP",
         [&] {
             QByteArray b = valid;
             b[bmp] = 'X';
             return b;
         }(),
         "Invalid file format: entry 1 does not hold"},
        {"bfSize below a header", with(bmp + 2, 53), "Invalid file format: the bitmap of entry 1"},
        {"bfSize past the end", with(bmp + 2, 1 << 30),
         "Invalid file format: the bitmap of entry 1"},
        {"rows beyond bfSize", with(bmp + 22, 1000), "Invalid file format: the bitmap of entry 1"},
        {"width beyond reason", with(bmp + 18, 0x7FFFFFFF), "Invalid file format: the bitmap of"},
        {"pixels before the headers", with(bmp + 10, 20), "Invalid file format: the bitmap of"},
        {"unknown depth", with(bmp + 28, 0x0007), "Invalid file format: the bitmap of entry 1"},
    };
    for (const auto &c : cases) {
        TSkinGraphics store;
        sample(store);
        const QString message = loadError(store, c.bytes);
        EXPECT_TRUE(message.startsWith(QString::fromLatin1(c.message)))
            << c.what << ": " << qPrintable(message);
        EXPECT_EQ(store.Count(), 0) << c.what;
    }
    // The wrong magic's message is exactly the one the player relies on.
    TSkinGraphics store;
    EXPECT_EQ(loadError(store, QByteArray("BM\0\0\0\0\0\0", 8)),
              QStringLiteral("Invalid file format."));
}

TEST(SkinStore, ZeroOrNegativeCountLoadsNothingWithoutError)
{
    for (qint32 count : {0, -5}) {
        QByteArray b = QByteArray::fromHex("b6fdb20400000000");
        putInt32(b, 4, count);
        TSkinGraphics store;
        sample(store);
        EXPECT_EQ(loadError(store, b), QString()) << count;
        EXPECT_EQ(store.Count(), 0);
    }
}

TEST(SkinStore, FilesRoundTripAndReportOneChange)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("skin.bin"));
    TSkinGraphics store;
    sample(store).SaveToFile(path);

    TSkinGraphics back;
    add(back, QStringLiteral("old"), solid(1, 1, 0));
    int changes = 0;
    back.SetOnChange([&](TSkinPersistent *sender) {
        EXPECT_EQ(sender, &back);
        ++changes;
    });
    back.LoadFromFile(path);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(back.Count(), 3);

    EXPECT_THROW(back.LoadFromFile(dir.filePath(QStringLiteral("missing"))), EDawnlarkError);
    EXPECT_THROW(store.SaveToFile(dir.filePath(QStringLiteral("no/such/dir/x"))), EFCreateError);
}

TEST(SkinStore, PropertyDataIsWrittenOnlyForAFilledStore)
{
    TSkinGraphics store;
    EXPECT_FALSE(store.HasPropertyData());
    sample(store);
    ASSERT_TRUE(store.HasPropertyData());
    QBuffer value;
    value.open(QIODevice::ReadWrite);
    store.WritePropertyData(value);
    value.seek(0);

    TSkinGraphics back;
    add(back, QStringLiteral("old"), solid(1, 1, 0));
    int changes = 0;
    back.SetOnChange([&](TSkinPersistent *) { ++changes; });
    back.ReadPropertyData(value);
    EXPECT_EQ(back.Count(), 3);
    EXPECT_EQ(changes, 1);
}

TEST(SkinStore, UpdateBracketsMergeChanges)
{
    TSkinGraphics store;
    int changes = 0;
    store.SetOnChange([&](TSkinPersistent *) { ++changes; });
    add(store, QStringLiteral("a"), solid(1, 1, 0));
    add(store, QStringLiteral("b"), solid(1, 1, 0));
    EXPECT_EQ(changes, 2);
    store.Clear();
    EXPECT_EQ(changes, 3);

    TSkinGraphics other;
    sample(other);
    store.Assign(&other);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(store.Count(), 3);
    store.Assign(nullptr);
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(store.Count(), 0);

    // An unbalanced EndUpdate does not drive the count below zero.
    store.EndUpdate();
    EXPECT_EQ(store.UpdateCount(), 0);
    EXPECT_EQ(changes, 6);
}

TEST(SkinClipRect, SetterReportsOnlyRealChanges)
{
    TSkinClipRect r;
    int changes = 0;
    r.SetOnChange([&](TSkinPersistent *) { ++changes; });
    r.SetClipRect(0, 0, 0, 0);
    EXPECT_EQ(changes, 0);
    r.SetWidth(100);
    r.SetHeight(18);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(r.Rect(), QRect(0, 0, 100, 18));
    r.SetCorners(10, 2, 30, 12);
    EXPECT_EQ(r.Rect(), QRect(10, 2, 20, 10));
    TSkinClipRect copy;
    int copyChanges = 0;
    copy.SetOnChange([&](TSkinPersistent *) { ++copyChanges; });
    copy.Assign(r);
    EXPECT_EQ(copy.Rect(), r.Rect());
    EXPECT_EQ(copyChanges, 1);
}

TEST(SkinEngine, PassesStoreChangesToItsLinksInOrder)
{
    auto engine = std::make_unique<TSkinEngine>();
    QList<int> calls;
    TSkinChangeLink first([&](TSkinSharedComponent *s) {
        EXPECT_EQ(s, engine.get());
        calls << 1;
    });
    TSkinChangeLink second([&](TSkinSharedComponent *) { calls << 2; });
    int removed = 0;
    second.SetOnRemove([&](TSkinSharedComponent *) { ++removed; });
    engine->RegisterChanges(&first);
    engine->RegisterChanges(&second);
    EXPECT_EQ(first.Sender(), engine.get());

    add(engine->Graphics(), QStringLiteral("a"), solid(1, 1, 0));
    EXPECT_EQ(calls, (QList<int>{1, 2}));

    TSkinGraphics other;
    sample(other);
    calls.clear();
    engine->SetGraphics(other);
    EXPECT_EQ(calls, (QList<int>{1, 2}));
    EXPECT_EQ(engine->Graphics().Count(), 3);

    engine->UnRegisterChanges(&first);
    engine->UnRegisterChanges(&first); // not registered: nothing
    EXPECT_EQ(first.Sender(), nullptr);
    calls.clear();
    engine->Graphics().Delete(0);
    EXPECT_EQ(calls, (QList<int>{2}));

    {
        TSkinChangeLink shortLived;
        engine->RegisterChanges(&shortLived);
        EXPECT_EQ(engine->LinkCount(), 2);
    }
    EXPECT_EQ(engine->LinkCount(), 1);

    engine.reset();
    EXPECT_EQ(second.Sender(), nullptr);
    EXPECT_EQ(removed, 1);
}
