#include "playlist/tpagetabs.h"

#include "common/skinpalette.h"
#include "skin/tskinaccessible.h"
#include "skin/tskincheckbox.h"
#include "skin/tskinform.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPainter>

namespace {

// Drawn over the focused tab; the skin's frames have no focused state.
class TFocusRing : public QWidget
{
public:
    explicit TFocusRing(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(QPen(QColor(skinpalette::kListText), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(2, 2, -3, -3));
    }
};

TPageTabs *rowOf(const QWidget *tab)
{
    if (!tab || !tab->parentWidget())
        return nullptr;
    for (auto *row :
         tab->parentWidget()->findChildren<TPageTabs *>(QString(), Qt::FindDirectChildrenOnly))
        if (row->tabs().contains(static_cast<const TSkinCheckBox *>(tab)))
            return row;
    return nullptr;
}

class PageTabListAccessible : public QAccessibleWidget
{
public:
    explicit PageTabListAccessible(TPageTabs *row)
        : QAccessibleWidget(row, QAccessible::PageTabList)
    {
    }
    TPageTabs *row() const { return static_cast<TPageTabs *>(object()); }

    int childCount() const override { return int(row()->tabs().size()); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= row()->tabs().size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(row()->tabs().at(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(row()->tabs().indexOf(qobject_cast<TSkinCheckBox *>(child->object())))
                     : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface *c = child(i); c && c->rect().contains(x, y))
                return c;
        return nullptr;
    }
    QRect rect() const override
    {
        // The row itself is as small as the tabs it lies under.
        QRect r;
        for (const TSkinCheckBox *tab : row()->tabs())
            r |= QRect(tab->mapToGlobal(QPoint(0, 0)), tab->size());
        return r;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = false;
        return s;
    }
};

class PageTabAccessible : public QAccessibleWidget
{
public:
    PageTabAccessible(TSkinCheckBox *tab, TPageTabs *row)
        : QAccessibleWidget(tab, QAccessible::PageTab), m_row(row)
    {
    }
    TSkinCheckBox *tab() const { return static_cast<TSkinCheckBox *>(object()); }

    QAccessibleInterface *parent() const override
    {
        return m_row ? QAccessible::queryAccessibleInterface(m_row.data())
                     : QAccessibleWidget::parent();
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return tab()->accessibleName().isEmpty() ? tab()->toolTip() : tab()->accessibleName();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = tab()->Checked();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name != pressAction() || !m_row)
            return;
        // Run from the event loop: the request arrives as a D-Bus call.
        QMetaObject::invokeMethod(
            m_row.data(),
            [row = m_row, tab = QPointer<TSkinCheckBox>(tab())] {
                if (row && tab)
                    row->choose(int(row->tabs().indexOf(tab.data())));
            },
            Qt::QueuedConnection);
    }

private:
    QPointer<TPageTabs> m_row;
};

// The skin surface that holds a row of tabs shows the row in their place.
class FaceAccessible : public QAccessibleWidget
{
public:
    explicit FaceAccessible(QWidget *face) : QAccessibleWidget(face) {}

    // The face's controls in their order, with each row in the place of its first tab
    // (the row itself lies below every other control).
    QList<QWidget *> shown() const
    {
        QList<QWidget *> out;
        QHash<QWidget *, TPageTabs *> rowOfTab;
        for (auto *row : widget()->findChildren<TPageTabs *>(QString(), Qt::FindDirectChildrenOnly))
            for (TSkinCheckBox *tab : row->tabs())
                rowOfTab.insert(tab, row);
        for (QObject *o : widget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (!w || w->isWindow() || qobject_cast<TPageTabs *>(w))
                continue;
            if (TPageTabs *row = rowOfTab.value(w)) {
                if (!out.contains(row))
                    out << row;
                continue;
            }
            out << w;
        }
        return out;
    }
    int childCount() const override { return int(shown().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> list = shown();
        return index >= 0 && index < list.size()
                   ? QAccessible::queryAccessibleInterface(list[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(shown().indexOf(static_cast<QWidget *>(child->object())));
    }
};

QAccessibleInterface *pageTabsFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *w = static_cast<QWidget *>(object);
    if (className == QLatin1String("TPageTabs"))
        return new PageTabListAccessible(static_cast<TPageTabs *>(w));
    if (className == QLatin1String("TSkinCheckBox"))
        if (TPageTabs *row = rowOf(w))
            return new PageTabAccessible(static_cast<TSkinCheckBox *>(w), row);
    if (className == QLatin1String("TSkinForm") &&
        w->findChild<TPageTabs *>(QString(), Qt::FindDirectChildrenOnly))
        return new FaceAccessible(w);
    return skinAccessibleFactory(className, object);
}

} // namespace

TPageTabs::TPageTabs(QWidget *face, const QList<TSkinCheckBox *> &tabs,
                     std::function<void(int)> choose)
    : QWidget(face), m_tabs(tabs), m_choose(std::move(choose)), m_ring(new TFocusRing(face))
{
    // In the place of the skin's own factory, which it asks for every other control:
    // the tabs must not be taken for check boxes first.
    static const bool installed = [] {
        installSkinAccessibility();
        QAccessible::removeFactory(skinAccessibleFactory);
        QAccessible::installFactory(pageTabsFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("pageTabs"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QRect area;
    for (TSkinCheckBox *tab : m_tabs) {
        area |= tab->geometry();
        tab->installEventFilter(this);
        // A tab goes before the row when their surface is destroyed.
        connect(tab, &QObject::destroyed, this, [this, tab] { m_tabs.removeAll(tab); });
        // The tab's interface, made as a check box's when its name was set, is made
        // anew as a page tab's.
        QAccessible::deleteAccessibleInterface(
            QAccessible::uniqueId(QAccessible::queryAccessibleInterface(tab)));
    }
    setGeometry(area);
    lower();
    setCurrent(0);
}

void TPageTabs::setCurrent(int index)
{
    m_current = index;
    for (int i = 0; i < m_tabs.size(); ++i)
        m_tabs[i]->setFocusPolicy(i == index ? Qt::StrongFocus : Qt::ClickFocus);
}

void TPageTabs::choose(int index)
{
    const int n = int(m_tabs.size());
    if (n == 0 || !m_choose)
        return;
    m_choose(((index % n) + n) % n);
}

void TPageTabs::showRing(QWidget *tab)
{
    if (!tab) {
        m_ring->hide();
        return;
    }
    m_ring->setGeometry(tab->geometry());
    m_ring->raise();
    m_ring->show();
}

bool TPageTabs::eventFilter(QObject *watched, QEvent *event)
{
    auto *tab = qobject_cast<TSkinCheckBox *>(watched);
    const int i = tab ? int(m_tabs.indexOf(tab)) : -1;
    if (i < 0)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        showRing(tab);
        break;
    case QEvent::FocusOut:
    case QEvent::Hide:
        showRing(nullptr);
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (tab->hasFocus())
            showRing(tab);
        break;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            break;
        int target = -1;
        switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            target = i - 1;
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            target = i + 1;
            break;
        case Qt::Key_Home:
            target = 0;
            break;
        case Qt::Key_End:
            target = int(m_tabs.size()) - 1;
            break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            target = i;
            break;
        default:
            return false;
        }
        choose(target);
        const int n = int(m_tabs.size());
        m_tabs[((target % n) + n) % n]->setFocus(Qt::TabFocusReason);
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
