#include "session/tlistbox.h"

#include "common/errors.h"

#include <algorithm>

TListBox::TListBox(QObject *parent) : QAbstractListModel(parent) {}

QString TListBox::Strings(int i) const
{
    if (i < 0 || i >= Count())
        throwListIndexError(i);
    return m_items.at(i);
}

void TListBox::setStrings(int i, const QString &text)
{
    if (i < 0 || i >= Count())
        throwListIndexError(i);
    m_items[i] = text;
    const QModelIndex mi = index(i);
    emit dataChanged(mi, mi, {Qt::DisplayRole});
}

void TListBox::setStrings(const QList<std::pair<int, QString>> &changes)
{
    if (changes.isEmpty())
        return;
    int first = Count();
    int last = -1;
    for (const auto &[i, text] : changes) {
        if (i < 0 || i >= Count())
            throwListIndexError(i);
        m_items[i] = text;
        first = std::min(first, i);
        last = std::max(last, i);
    }
    emit dataChanged(index(first), index(last), {Qt::DisplayRole});
}

void TListBox::Add(const QString &text)
{
    Insert(Count(), text);
}

void TListBox::AddStrings(const QStringList &texts)
{
    if (texts.isEmpty())
        return;
    const int first = Count();
    beginInsertRows(QModelIndex(), first, first + int(texts.size()) - 1);
    m_items += texts;
    m_selected.resize(m_items.size(), 0);
    endInsertRows();
    if (first == 0)
        setIndexInternal(0);
}

void TListBox::Insert(int i, const QString &text)
{
    if (i < 0 || i > Count())
        throwListIndexError(i);
    const bool wasEmpty = m_items.isEmpty();
    beginInsertRows(QModelIndex(), i, i);
    m_items.insert(i, text);
    m_selected.insert(m_selected.begin() + i, 0);
    endInsertRows();
    if (wasEmpty)
        setIndexInternal(0);
}

void TListBox::Delete(int i)
{
    if (i < 0 || i >= Count())
        throwListIndexError(i);
    beginRemoveRows(QModelIndex(), i, i);
    m_items.removeAt(i);
    m_selected.erase(m_selected.begin() + i);
    endRemoveRows();
    clampIndex();
}

void TListBox::Move(int from, int to)
{
    if (from < 0 || from >= Count())
        throwListIndexError(from);
    if (to < 0 || to >= Count())
        throwListIndexError(to);
    if (from == to)
        return;
    // The moved entry arrives unselected, as a delete and an insert would leave it.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
    m_items.move(from, to);
    m_selected.erase(m_selected.begin() + from);
    m_selected.insert(m_selected.begin() + to, 0);
    endMoveRows();
    emit selectionReset();
    emit itemIndexChanged(m_itemIndex);
}

void TListBox::Clear()
{
    Assign({});
}

void TListBox::Assign(const QStringList &texts)
{
    beginResetModel();
    m_items = texts;
    m_selected.assign(m_items.size(), 0);
    m_itemIndex = 0;
    endResetModel();
    emit selectionReset();
    emit itemIndexChanged(m_itemIndex);
}

void TListBox::Modify(const std::function<void(QStringList &)> &edit)
{
    QStringList items = m_items;
    edit(items);
    if (items.size() != m_items.size()) {
        Assign(items);
        return;
    }
    m_items = std::move(items);
    if (!m_items.isEmpty())
        emit dataChanged(index(0), index(Count() - 1), {Qt::DisplayRole});
}

void TListBox::setItemIndex(int i)
{
    if (i < 0 || i >= Count())
        return;
    setIndexInternal(i);
}

void TListBox::setIndexInternal(int i)
{
    m_itemIndex = i;
    emit itemIndexChanged(i);
}

void TListBox::clampIndex()
{
    if (m_itemIndex >= Count())
        m_itemIndex = std::max(0, Count() - 1);
    emit itemIndexChanged(m_itemIndex);
}

bool TListBox::Selected(int i) const
{
    return i >= 0 && i < Count() && m_selected[size_t(i)];
}

void TListBox::setSelected(int i, bool selected)
{
    if (i < 0 || i >= Count())
        throwListIndexError(i);
    if (bool(m_selected[size_t(i)]) == selected)
        return;
    m_selected[size_t(i)] = selected;
    emit selectionReset();
}

int TListBox::SelCount() const
{
    return int(std::count(m_selected.begin(), m_selected.end(), 1));
}

void TListBox::SelectAll()
{
    std::fill(m_selected.begin(), m_selected.end(), 1);
    emit selectionReset();
}

void TListBox::InvertSelection()
{
    for (char &s : m_selected)
        s = !s;
    emit selectionReset();
}

void TListBox::ClearSelection()
{
    std::fill(m_selected.begin(), m_selected.end(), 0);
    emit selectionReset();
}

void TListBox::DeleteSelected()
{
    if (SelCount() == 0)
        return;
    // One reset instead of a removal per entry: a view over thousands of rows
    // would otherwise relayout once per deleted row.
    QStringList kept;
    kept.reserve(Count());
    for (int i = 0; i < Count(); ++i)
        if (!m_selected[size_t(i)])
            kept << m_items.at(i);
    const int index = m_itemIndex;
    beginResetModel();
    m_items = std::move(kept);
    m_selected.assign(m_items.size(), 0);
    m_itemIndex = std::min(index, std::max(0, Count() - 1));
    endResetModel();
    emit selectionReset();
    emit itemIndexChanged(m_itemIndex);
}

void TListBox::viewSetItemIndex(int i)
{
    if (i >= 0 && i < Count())
        m_itemIndex = i;
}

void TListBox::viewSetSelected(int first, int last, bool selected)
{
    first = std::max(first, 0);
    last = std::min(last, Count() - 1);
    for (int i = first; i <= last; ++i)
        m_selected[size_t(i)] = selected;
}

int TListBox::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Count();
}

QVariant TListBox::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= Count())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return m_items.at(index.row());
    return {};
}

Qt::ItemFlags TListBox::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}
