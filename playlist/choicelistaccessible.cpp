#include "playlist/choicelistaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QHash>
#include <QItemSelectionModel>
#include <QListView>
#include <QPointer>

namespace {

// One row of an open or closed choice list.
class ChoiceAccessible : public QAccessibleInterface
{
public:
    ChoiceAccessible(QListView *view, int row) : m_view(view), m_row(row) {}

    bool isValid() const override { return m_view && index().isValid(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_view.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? index().data(Qt::DisplayRole).toString()
                                                   : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!open())
            return {};
        const QRect r = m_view->visualRect(index());
        return QRect(m_view->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        const QRect drawn = m_view->visualRect(index());
        s.invisible = !open() || !m_view->viewport()->rect().intersects(drawn);
        s.offscreen = s.invisible;
        s.selectable = true;
        s.focusable = true;
        s.selected = m_view->selectionModel() && m_view->selectionModel()->isSelected(index());
        s.focused = m_view->hasFocus() && m_view->currentIndex() == index();
        return s;
    }

private:
    QModelIndex index() const
    {
        return m_view && m_view->model()
                   ? m_view->model()->index(m_row, m_view->modelColumn(), m_view->rootIndex())
                   : QModelIndex();
    }
    bool open() const { return m_view && m_view->isVisible(); }

    QPointer<QListView> m_view;
    int m_row;
};

class ChoiceListAccessible : public QAccessibleWidget
{
public:
    explicit ChoiceListAccessible(QListView *view) : QAccessibleWidget(view, QAccessible::List) {}
    ~ChoiceListAccessible() override
    {
        for (QAccessible::Id id : std::as_const(m_rows))
            QAccessible::deleteAccessibleInterface(id);
    }
    QListView *view() const { return static_cast<QListView *>(object()); }

    // The drop-down that shows the list, as its interface lists the list among its
    // children (the list itself lies in a window of its own).
    QAccessibleInterface *parent() const override
    {
        for (QObject *o = view()->parent(); o; o = o->parent())
            if (qobject_cast<QComboBox *>(o))
                return QAccessible::queryAccessibleInterface(o);
        return QAccessibleWidget::parent();
    }

    int childCount() const override
    {
        return view()->model() ? view()->model()->rowCount(view()->rootIndex()) : 0;
    }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (const auto found = m_rows.constFind(index); found != m_rows.cend())
            return QAccessible::accessibleInterface(*found);
        auto *row = new ChoiceAccessible(view(), index);
        m_rows.insert(index, QAccessible::registerAccessibleInterface(row));
        return row;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QModelIndex at = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return at.isValid() ? child(at.row()) : nullptr;
    }

private:
    // A view's rows by number, made as a reader asks for them.
    mutable QHash<int, QAccessible::Id> m_rows;
};

QAccessibleInterface *choiceListFactory(const QString &className, QObject *object)
{
    // The private class of the list every QComboBox makes for itself.
    if (className == QLatin1String("QComboBoxListView") && object && object->isWidgetType())
        if (auto *view = qobject_cast<QListView *>(object))
            return new ChoiceListAccessible(view);
    return nullptr;
}

} // namespace

void installChoiceListAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(choiceListFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
