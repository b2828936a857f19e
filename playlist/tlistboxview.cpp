#include "playlist/tlistboxview.h"

#include "session/tlistbox.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace {

const QString kDragFormat = QStringLiteral("application/x-dawnlark-listbox-show");

// Every row has the list's fixed item height, whatever the font would ask.
class TFixedHeightDelegate : public QStyledItemDelegate
{
public:
    TFixedHeightDelegate(int height, QObject *parent)
        : QStyledItemDelegate(parent), m_height(height)
    {
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), m_height);
    }

private:
    int m_height;
};

} // namespace

TListBoxView::TListBoxView(TListBox *list, QWidget *parent) : QListView(parent), m_list(list)
{
    setModel(list);
    setItemDelegate(new TFixedHeightDelegate(m_itemHeight, this));
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    // The owner scrolls by its own bands while something is dragged over the list.
    setAutoScroll(false);
    m_dragMark = QByteArray::number(QCoreApplication::applicationPid()) + '/' +
                 QByteArray::number(quintptr(this), 16);

    connect(list, &TListBox::itemIndexChanged, this, [this] {
        if (!currentIndex().isValid())
            pushIndex();
    });
    // Only the user's own scrolling holds the list still; a scroll made by the
    // program (showEntry, the keyboard's current item) does not.
    QScrollBar *bar = verticalScrollBar();
    connect(bar, &QAbstractSlider::actionTriggered, this, [this] { m_userScrolled.start(); });
    connect(bar, &QAbstractSlider::sliderReleased, this, [this] { m_userScrolled.start(); });
    connect(list, &TListBox::selectionReset, this, [this] { pushSelection(); });
    connect(list, &QAbstractItemModel::modelReset, this, [this] {
        pushSelection();
        pushIndex();
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (!m_syncing && current.isValid())
                    m_list->viewSetItemIndex(current.row());
            });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected, const QItemSelection &deselected) {
                if (m_syncing)
                    return;
                for (const QItemSelectionRange &r : deselected)
                    m_list->viewSetSelected(r.top(), r.bottom(), false);
                for (const QItemSelectionRange &r : selected)
                    m_list->viewSetSelected(r.top(), r.bottom(), true);
            });
    // A view made over a list that is already in use starts where the list stands.
    pushSelection();
    pushIndex();
}

void TListBoxView::pushIndex()
{
    if (m_list->Count() == 0)
        return;
    const QModelIndex target = m_list->index(m_list->ItemIndex());
    if (selectionModel()->currentIndex() == target)
        return;
    m_syncing = true;
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
    m_syncing = false;
}

void TListBoxView::pushSelection()
{
    QItemSelection sel;
    const int n = m_list->Count();
    for (int i = 0; i < n;) {
        if (!m_list->Selected(i)) {
            ++i;
            continue;
        }
        int j = i;
        while (j + 1 < n && m_list->Selected(j + 1))
            ++j;
        sel.select(m_list->index(i), m_list->index(j));
        i = j + 1;
    }
    m_syncing = true;
    selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
    m_syncing = false;
}

QMimeData *TListBoxView::createDragData() const
{
    auto *mime = new QMimeData;
    mime->setData(kDragFormat, m_dragMark);
    return mime;
}

bool TListBoxView::isOwnDrag(const QMimeData *mime) const
{
    return mime && mime->data(kDragFormat) == m_dragMark;
}

void TListBoxView::scrollLines(int lines)
{
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(bar->value() + lines);
}

int TListBoxView::topIndex() const
{
    return verticalScrollBar()->value();
}

bool TListBoxView::userScrolling() const
{
    return verticalScrollBar()->isSliderDown() ||
           (m_userScrolled.isValid() && m_userScrolled.elapsed() < kUserScrollMs);
}

void TListBoxView::showEntry(int row)
{
    if (row < 0 || row >= m_list->Count() || userScrolling())
        return;
    scrollTo(m_list->index(row), QAbstractItemView::EnsureVisible);
}

void TListBoxView::takeKeyboardCurrent()
{
    const QModelIndex current = currentIndex();
    if (current.isValid())
        m_list->viewSetItemIndex(current.row());
}

void TListBoxView::startDrag(Qt::DropActions)
{
    auto *drag = new QDrag(this);
    drag->setMimeData(createDragData());
    drag->exec(Qt::MoveAction);
}

void TListBoxView::dragEnterEvent(QDragEnterEvent *event)
{
    if (isOwnDrag(event->mimeData()) || event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TListBoxView::dragMoveEvent(QDragMoveEvent *event)
{
    if (isOwnDrag(event->mimeData())) {
        bool accept = false;
        if (onDragOver)
            onDragOver(event->position().toPoint().y(), accept);
        if (accept)
            event->acceptProposedAction();
        else
            event->ignore();
        return;
    }
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TListBoxView::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
}

void TListBoxView::dropEvent(QDropEvent *event)
{
    const QMimeData *mime = event->mimeData();
    if (isOwnDrag(mime)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        if (onDragDrop)
            onDragDrop(event->position().toPoint().x(), event->position().toPoint().y());
        return;
    }
    if (mime->hasUrls()) {
        event->acceptProposedAction();
        if (onFileDrop)
            onFileDrop(mime);
        return;
    }
    event->ignore();
}

void TListBoxView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QListView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && onDblClick)
        onDblClick();
}

void TListBoxView::wheelEvent(QWheelEvent *event)
{
    m_userScrolled.start();
    QListView::wheelEvent(event);
}

void TListBoxView::mousePressEvent(QMouseEvent *event)
{
    // A right press opens the popup menu and leaves the selection and the current
    // entry alone.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}
