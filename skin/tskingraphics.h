#pragma once

#include "skin/tskingraphic.h"
#include "skin/tskinpersistent.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

class DeferredSource;
class QIODevice;

// The ordered store of named skin bitmaps.
//
// Binary format (little-endian): magic B6 FD B2 04, a signed 32-bit count, then
// per entry: signed 32-bit name length n, n name bytes, one flag byte (0: a
// complete BMP file follows, bfSize bytes from its "BM"; anything else: no
// bitmap). Bitmaps are written as 24-bit BMPs with the pixels at offset 54.
class TSkinGraphics : public TSkinPersistent
{
public:
    // The magic value at the start of every store.
    static constexpr quint32 kMagic = 0x04B2FDB6;

    TSkinGraphics();
    ~TSkinGraphics() override;

    int Count() const { return int(m_items.size()); }
    // The graphic at a zero-based index; outside 0..Count-1 throws EStringListError
    // ("List index out of bounds (%d)").
    TSkinGraphic &Items(int index);
    const TSkinGraphic &Items(int index) const;

    // Appends a new graphic copying name and bitmap of `graphic` (the caller keeps
    // its own); calls Changed; returns the new index.
    int Add(const TSkinGraphic &graphic);
    // Frees and removes the graphic at the index (list index error outside);
    // calls Changed.
    void Delete(int index);
    // Deletes index 0 until empty, inside one update bracket.
    void Clear();
    // Index of the first graphic whose name equals `name` ignoring letter case, or -1.
    int IndexOf(const QString &name) const;
    // With nullptr: Clear. Otherwise, inside one update bracket: Clear, then Add a
    // copy of each of the other's graphics in order.
    void Assign(const TSkinGraphics *other);

    // Clears, then reads the binary format from the device's current position.
    // Wrong magic throws EInvalidFormat("Invalid file format."); a truncated or
    // inconsistent store throws EInvalidFormat with a message naming the fault.
    // After any failure the store is empty. Sizes read from the stream are checked
    // against what the stream still holds before anything is allocated for them.
    void LoadFromStream(QIODevice &stream);
    // Writes the binary format at the device's current position.
    void SaveToStream(QIODevice &stream) const;
    // Opens the file (Qt resource paths work) and loads it inside one update
    // bracket, so it reports one change. A file that cannot be opened throws
    // EDawnlarkError naming the file. From a Qt resource, which cannot change, the
    // plain 24-bit pictures are checked now and decoded when first asked for.
    void LoadFromFile(const QString &path);
    // Creates or truncates the file and saves into it; failure throws EFCreateError
    // ("Cannot create file \"%s\". %s").
    void SaveToFile(const QString &path) const;

    // The store as one value, and loading from one (same rules as the streams).
    QByteArray SaveToBytes() const;
    void LoadFromBytes(const QByteArray &bytes);

    // Persistence of the engine's "Graphics" property in a window description: it
    // is written only when Count is above 0; reading clears the store and loads
    // the value, all inside one update bracket.
    bool HasPropertyData() const { return Count() > 0; }
    void WritePropertyData(QIODevice &stream) const;
    void ReadPropertyData(QIODevice &stream);

private:
    // With a source (the bytes of a Qt resource the stream reads), its plain pictures
    // are decoded when first asked for; without, every picture is decoded now.
    void load(QIODevice &stream, const std::shared_ptr<DeferredSource> &source);
    void loadEntries(QIODevice &stream, const std::shared_ptr<DeferredSource> &source);

    std::vector<std::unique_ptr<TSkinGraphic>> m_items;
};
