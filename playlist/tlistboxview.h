#pragma once

#include <QElapsedTimer>
#include <QListView>
#include <functional>

class QMimeData;
class TListBox;

// The visible list: a list view over a TListBox. The user's clicks and keys set the
// list's current entry and selection; the list's selection is shown as it changes.
// The keyboard's current item is the user's own: a current entry set from code (an
// entry starting to play) leaves it where it was, unless it had none or the list was
// filled anew. Dragging an entry
// inside the view is reported to the owner (the list does not reorder itself),
// and so are files dropped from outside.
class TListBoxView : public QListView
{
    Q_OBJECT
public:
    explicit TListBoxView(TListBox *list, QWidget *parent = nullptr);

    TListBox *list() const { return m_list; }
    int ItemHeight() const { return m_itemHeight; }

    // The payload of a drag that starts in this view; a drop is taken as an inner
    // move only when it carries exactly this view's mark.
    QMimeData *createDragData() const;
    bool isOwnDrag(const QMimeData *mime) const;

    // Handlers set by the owner.
    std::function<void(int y, bool &accept)> onDragOver;   // an inner drag moves over
    std::function<void(int x, int y)> onDragDrop;          // an inner drag is dropped
    std::function<void(const QMimeData *data)> onFileDrop; // files dropped from outside
    std::function<void()> onDblClick;

    // Scrolls by whole lines (negative: up).
    void scrollLines(int lines);
    int topIndex() const;

    // Scrolls `row` into view, unless the user is scrolling the list: the scroll bar
    // is held, or the user scrolled it within the last kUserScrollMs.
    static constexpr int kUserScrollMs = 3000;
    void showEntry(int row);
    bool userScrolling() const;
    // Makes the keyboard's current item the list's current entry, for what acts on
    // the current entry from the keyboard or the menu.
    void takeKeyboardCurrent();

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void pushIndex();
    void pushSelection();

    TListBox *m_list;
    int m_itemHeight = 13;
    bool m_syncing = false;
    QByteArray m_dragMark;
    QElapsedTimer m_userScrolled; // since the user's last scroll
};
