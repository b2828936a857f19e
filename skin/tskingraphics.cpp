#include "skin/tskingraphics.h"

#include "common/errors.h"

#include <QIODevice>

TSkinGraphics::TSkinGraphics() = default;
TSkinGraphics::~TSkinGraphics() = default;

TSkinGraphic &TSkinGraphics::Items(int index)
{
    if (index < 0 || index >= Count())
        throwListIndexError(index);
    return *m_items[size_t(index)];
}

const TSkinGraphic &TSkinGraphics::Items(int index) const
{
    if (index < 0 || index >= Count())
        throwListIndexError(index);
    return *m_items[size_t(index)];
}

int TSkinGraphics::Add(const TSkinGraphic &graphic)
{
    auto copy = std::make_unique<TSkinGraphic>();
    copy->Assign(graphic);
    m_items.push_back(std::move(copy));
    Changed();
    return Count() - 1;
}

void TSkinGraphics::Delete(int index)
{
    if (index < 0 || index >= Count())
        throwListIndexError(index);
    m_items.erase(m_items.begin() + index);
    Changed();
}

void TSkinGraphics::Clear()
{
    TSkinUpdateGuard update(*this);
    while (Count() > 0)
        Delete(0);
}

int TSkinGraphics::IndexOf(const QString &name) const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_items[size_t(i)]->Name().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void TSkinGraphics::Assign(const TSkinGraphics *other)
{
    if (!other) {
        Clear();
        return;
    }
    if (other == this)
        return;
    TSkinUpdateGuard update(*this);
    Clear();
    for (const auto &g : other->m_items)
        Add(*g);
}

void TSkinGraphics::LoadFromStream(QIODevice &) {}
void TSkinGraphics::SaveToStream(QIODevice &) const {}
void TSkinGraphics::LoadFromFile(const QString &) {}
void TSkinGraphics::SaveToFile(const QString &) const {}
QByteArray TSkinGraphics::SaveToBytes() const
{
    return {};
}
void TSkinGraphics::LoadFromBytes(const QByteArray &) {}
void TSkinGraphics::WritePropertyData(QIODevice &stream) const
{
    SaveToStream(stream);
}
void TSkinGraphics::ReadPropertyData(QIODevice &stream)
{
    TSkinUpdateGuard update(*this);
    Clear();
    LoadFromStream(stream);
}
void TSkinGraphics::loadEntries(QIODevice &) {}
