#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

// One of the playlist's three lists: ordered text entries, a current index and a
// selected flag per entry. It is a plain list model, so the visible list shows it
// through a view while the two hidden lists cost no more than their strings.
//
// Current index: in a list that is not empty it always names an entry; it is 0 in
// an empty list, after Clear() and after Assign(); setting it outside the list
// leaves it unchanged. It is independent of the selection.
class TListBox : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit TListBox(QObject *parent = nullptr);

    int Count() const { return int(m_items.size()); }
    const QStringList &Items() const { return m_items; }

    // Entry i; throws EStringListError "List index out of bounds (i)" outside the list.
    QString Strings(int i) const;
    void setStrings(int i, const QString &text);
    // Sets several entries at once (each index inside the list, else throws).
    void setStrings(const QList<std::pair<int, QString>> &changes);

    void Add(const QString &text);
    void AddStrings(const QStringList &texts);
    void Insert(int i, const QString &text); // 0 <= i <= Count(), else throws
    void Delete(int i);                      // throws outside the list
    // Takes entry `from` out and inserts it at `to` (both inside the list, else throws).
    void Move(int from, int to);
    void Clear();
    // Replaces every entry ("filled anew"): selection cleared, current index 0.
    void Assign(const QStringList &texts);
    // Edits the entries in place (for example blanking a drawn shuffle entry).
    // When the edit changes the count the list counts as filled anew.
    void Modify(const std::function<void(QStringList &)> &edit);

    int ItemIndex() const { return m_itemIndex; }
    void setItemIndex(int index);

    bool Selected(int i) const; // false outside the list
    void setSelected(int i, bool selected);
    int SelCount() const;
    void SelectAll();
    void InvertSelection();
    void ClearSelection();
    // Deletes every selected entry, from the last to the first.
    void DeleteSelected();

    // QAbstractListModel
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // The current index was set or moved by a change of the list.
    void itemIndexChanged(int index);
    // The selected flags changed in a way the view cannot follow row by row.
    void selectionReset();

private:
    friend class TListBoxView;
    // The view reports the user's own clicks through these; they raise no signal.
    void viewSetItemIndex(int index);
    void viewSetSelected(int first, int last, bool selected);

    void setIndexInternal(int index);
    void clampIndex();

    QStringList m_items;
    std::vector<char> m_selected;
    int m_itemIndex = 0;
};
