#pragma once

#include <QListView>
#include <functional>

class QMimeData;
class TListBox;

// The visible list: a list view over a TListBox that keeps the view's current
// entry and selection and the list's own in step, both ways. Dragging an entry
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

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void pushIndex();
    void pushSelection();

    TListBox *m_list;
    int m_itemHeight = 13;
    bool m_syncing = false;
    QByteArray m_dragMark;
};
