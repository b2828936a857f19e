#include "skin/tskingraphics.h"
#include "tests/skin/skintestutil.h"

#include "common/errors.h"

#include <QBuffer>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

using namespace skintest;

namespace {

QByteArray validStore()
{
    TSkinGraphics store;
    add(store, QStringLiteral("close.bmp"),
        painted(9, 3, [](int x, int y) { return TColor((x * 37 + y * 91) & 0xFFFFFF); }));
    add(store, QString(), QImage());
    add(store, QStringLiteral("vol.bmp"), solid(4, 2, 0x006600));
    return store.SaveToBytes();
}

// A device that cannot tell its size, as a pipe: the reader must stay bounded.
class Pipe : public QIODevice
{
public:
    explicit Pipe(const QByteArray &data) : m_data(data) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return m_data.size() - m_at + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char *out, qint64 max) override
    {
        const qint64 n = std::min<qint64>(max, m_data.size() - m_at);
        std::memcpy(out, m_data.constData() + m_at, size_t(n));
        m_at += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_at = 0;
};

// Loads into a store that already holds something, so that "empty after an
// error" is a real check. Returns false when the load failed.
bool load(const QByteArray &bytes, bool sequential, int *count)
{
    TSkinGraphics store;
    add(store, QStringLiteral("before"), solid(1, 1, 0));
    bool ok = true;
    try {
        if (sequential) {
            Pipe pipe(bytes);
            store.LoadFromStream(pipe);
        } else {
            store.LoadFromBytes(bytes);
        }
    } catch (const EInvalidFormat &) {
        ok = false;
    }
    *count = store.Count();
    return ok;
}

} // namespace

TEST(SkinStoreFuzz, EveryTruncationFailsCleanly)
{
    const QByteArray valid = validStore();
    for (qsizetype n = 0; n < valid.size(); ++n) {
        for (bool sequential : {false, true}) {
            int count = -1;
            EXPECT_FALSE(load(valid.left(n), sequential, &count)) << n;
            EXPECT_EQ(count, 0) << n;
        }
    }
    int count = 0;
    EXPECT_TRUE(load(valid, false, &count));
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(load(valid, true, &count));
    EXPECT_EQ(count, 3);
}

TEST(SkinStoreFuzz, MutatedStoresLoadOrFailCleanly)
{
    const QByteArray valid = validStore();
    std::mt19937 random(20240611);
    const qint32 extremes[] = {0, -1, 1, 53, 54, 0x7FFFFFFF, qint32(0x80000000), 1 << 20, 1 << 30};
    int failures = 0;
    for (int round = 0; round < 4000; ++round) {
        QByteArray b = valid;
        const int edits = 1 + int(random() % 4);
        for (int e = 0; e < edits; ++e) {
            const qsizetype at = qsizetype(random() % quint32(b.size()));
            switch (random() % 4) {
            case 0: // flip one bit
                b[at] = char(b[at] ^ char(1 << (random() % 8)));
                break;
            case 1: // a random byte
                b[at] = char(random());
                break;
            case 2: // a suspicious 32-bit value
                if (at + 4 <= b.size())
                    putInt32(b, at, extremes[random() % std::size(extremes)]);
                break;
            default: // cut the tail
                b.truncate(at);
                break;
            }
            if (b.isEmpty())
                break;
        }
        int count = -1;
        const bool ok = load(b, round % 2 == 1, &count);
        if (!ok) {
            ++failures;
            EXPECT_EQ(count, 0) << "round " << round;
        }
    }
    // The mutations must reach the error paths, or this test shows nothing.
    EXPECT_GT(failures, 100);
}
