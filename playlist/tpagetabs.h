#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class TSkinCheckBox;

// The row of skinned tabs of a window, for the keyboard and for screen readers. It
// takes no room of its own: it lies under the tabs, which stay the skin surface's
// children.
//
// Keyboard: the chosen tab is the row's one stop in the Tab chain; Left/Up and
// Right/Down choose the neighbouring tab and keep the focus on it, Home and End the
// first and the last; Space and Enter choose the focused tab. A focused tab wears a
// ring in the list's green.
//
// Screen readers see a page tab list holding the tabs as page tabs, selected while
// chosen, each with the action Press.
class TPageTabs : public QWidget
{
    Q_OBJECT
public:
    // `choose` switches the window to the page of tab i; the window calls setCurrent.
    TPageTabs(QWidget *face, const QList<TSkinCheckBox *> &tabs, std::function<void(int)> choose);

    const QList<TSkinCheckBox *> &tabs() const { return m_tabs; }
    int current() const { return m_current; }
    // The chosen tab is the one the Tab key stops at.
    void setCurrent(int index);
    // Chooses tab `index` (wrapped around) as a click would.
    void choose(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showRing(QWidget *tab);

    QList<TSkinCheckBox *> m_tabs;
    std::function<void(int)> m_choose;
    QWidget *m_ring;
    int m_current = 0;
};
